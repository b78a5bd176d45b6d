/*
 * Converts GMP integers to and from 64-bit integers, decimal text and doubles. The 64-bit paths
 * move a bare magnitude through GMP's import and export, which carry no sign, and handle the sign
 * apart.
 */
#include "game/framework/BigInteger.h"

#include <cmath>
#include <limits>

BigInteger::BigInteger(long long v) {
    const bool negative = v < 0;
    // Negating in unsigned arithmetic also works for the smallest value: -2^63 gives 2^63, where
    // -v would overflow.
    const auto magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    mpz_import(v_.get_mpz_t(), 1, 1, sizeof magnitude, 0, 0, &magnitude);
    if (negative) v_ = -v_;
}

std::optional<std::int64_t> BigInteger::ToInt64() const {
    if (mpz_sizeinbase(v_.get_mpz_t(), 2) > 64) return std::nullopt;
    // GMP exports no words for zero, so this initial 0 is then the result.
    unsigned long long magnitude = 0;
    mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, v_.get_mpz_t());
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    if (Sign() >= 0) {
        if (magnitude > kMax) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > kMax + 1) return std::nullopt;
    // 2^63 fits only as the negative minimum, and negating its signed cast would overflow.
    return magnitude == kMax + 1 ? std::numeric_limits<std::int64_t>::min()
                                 : -static_cast<std::int64_t>(magnitude);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') i = 1;
    if (i == text.size()) return std::nullopt;
    // GMP's own parser skips white space, so the digits are checked first.
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    mpz_class v;
    if (v.set_str(std::string(text), 10) != 0) return std::nullopt;
    return BigInteger(v);
}

BigInteger BigInteger::FromDouble(double v) {
    // NaN and the infinities have no integer value and become zero; a finite -2.7 becomes -2.
    if (!std::isfinite(v)) return BigInteger();
    return BigInteger(mpz_class(std::trunc(v)));
}

BigInteger BigInteger::Pow10(unsigned exponent) {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, exponent);
    return BigInteger(v);
}
