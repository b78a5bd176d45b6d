#include "game/framework/BigInteger.h"

#include <cmath>

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') i = 1;
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    mpz_class v;
    if (v.set_str(std::string(text), 10) != 0) return std::nullopt;
    return BigInteger(v);
}

BigInteger BigInteger::FromDouble(double v) {
    if (!std::isfinite(v)) return BigInteger();
    return BigInteger(mpz_class(std::trunc(v)));
}

BigInteger BigInteger::Pow10(unsigned exponent) {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, exponent);
    return BigInteger(v);
}
