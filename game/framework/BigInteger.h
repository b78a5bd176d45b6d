#pragma once
// BigInteger: the arbitrary-precision signed integer of every coin amount.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int v) : v_(static_cast<long>(v)) {}
    BigInteger(long v) : v_(v) {}
    // Not through long, which is 32 bits in WebAssembly.
    BigInteger(long long v);
    BigInteger(std::uint32_t v) : v_(static_cast<unsigned long>(v)) {}
    explicit BigInteger(const mpz_class& v) : v_(v) {}

    // Strict decimal: an optional '-' and digits only; nothing otherwise.
    static std::optional<BigInteger> Parse(std::string_view text);
    // Largest integer not above a finite double (truncates toward zero).
    static BigInteger FromDouble(double v);

    std::string ToString() const { return v_.get_str(10); }
    double ToDouble() const { return v_.get_d(); }
    // The value as a 64-bit integer; nothing when it does not fit.
    std::optional<std::int64_t> ToInt64() const;
    bool IsZero() const { return sgn(v_) == 0; }
    int Sign() const { return sgn(v_); }
    const mpz_class& raw() const { return v_; }

    BigInteger& operator+=(const BigInteger& o) {
        v_ += o.v_;
        return *this;
    }
    BigInteger& operator-=(const BigInteger& o) {
        v_ -= o.v_;
        return *this;
    }
    BigInteger& operator*=(const BigInteger& o) {
        v_ *= o.v_;
        return *this;
    }
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    // Integer division and remainder truncate toward zero, like the game's language.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) {
        mpz_class q;
        mpz_tdiv_q(q.get_mpz_t(), a.v_.get_mpz_t(), b.v_.get_mpz_t());
        return BigInteger(q);
    }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) {
        mpz_class r;
        mpz_tdiv_r(r.get_mpz_t(), a.v_.get_mpz_t(), b.v_.get_mpz_t());
        return BigInteger(r);
    }
    BigInteger operator-() const { return BigInteger(mpz_class(-v_)); }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.v_, b.v_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        const int c = cmp(a.v_, b.v_);
        return c < 0   ? std::strong_ordering::less
               : c > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
    }

    static BigInteger Pow10(unsigned exponent);

private:
    mpz_class v_{0};
};
