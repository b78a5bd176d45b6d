/*
 * Checks that BigInteger carries whole 64-bit values through construction, text and back without
 * loss, and that ToInt64 gives an empty result instead of a wrapped number when the value is too
 * large.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/framework/BigInteger.h"

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

// Amounts and tick counts past 32 bits keep every digit, whatever the width of long.
TEST(BigIntegerTest, SixtyFourBitIntegersKeepEveryDigit) {
    // 4294967296 is 2^32, whose low 32 bits are all zero, so a cut to 32 bits would show up as 0.
    // kMin has no positive counterpart in 64 bits, so code that negates it first would overflow.
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {10'000'000'000LL, "10000000000"},
        {-10'000'000'000LL, "-10000000000"},
        {4'294'967'296LL, "4294967296"},
        {638'000'000'000'000'000LL, "638000000000000000"},
        {kMax, "9223372036854775807"},
        {kMin, "-9223372036854775808"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        const BigInteger v(c.value);
        EXPECT_EQ(v.ToString(), c.text);
        EXPECT_EQ(v.ToInt64(), std::optional<std::int64_t>(c.value)) << c.text;
        EXPECT_EQ(BigInteger::Parse(c.text)->ToInt64(), std::optional<std::int64_t>(c.value)) << c.text;
    }
    EXPECT_EQ((BigInteger(3'000'000'000LL) * BigInteger(3)).ToString(), "9000000000");
}

TEST(BigIntegerTest, ValuesPastSixtyFourBitsDoNotFitAnInt64) {
    // The first two lie one step outside the range on either side; the third is 2^64, which would
    // wrap to 0.
    for (const char* text :
         {"9223372036854775808", "-9223372036854775809", "18446744073709551616", "100000000000000000000000"})
        EXPECT_FALSE(BigInteger::Parse(text)->ToInt64().has_value()) << text;
}
