/*
 * Turns a 64-bit seed into four words of state and draws integers, floats and identifiers from
 * them, all through nextU32(). The same seed and the same order of calls therefore repeat the same
 * results, and an extra draw shifts what later calls get. Two shared generators begin with fixed
 * seeds, so they are repeatable even if nobody seeds them.
 */
#include "engine/random/Random.h"

namespace engine {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would stay zero for ever, as nextU32() only shifts, rotates and XORs it.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**: small, fast and the same on every platform.
std::uint32_t Random::nextU32() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the distance between two ints can be larger than an int holds.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's unbiased bounded draw.
    std::uint64_t m = static_cast<std::uint64_t>(nextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the number of low values to reject so that each result is equally
        // likely: for a span of 6 it is 4, so low values 0 to 3 are drawn again.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(nextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

// Keeps the top 24 bits, which a float holds exactly, so both 0 and 1 can come out.
float Random::value() {
    return static_cast<float>(nextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

std::string Random::guid() {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        std::uint32_t nibble = nextU32() & 0xF;
        if (i == 12) nibble = 4;                   // version 4
        if (i == 16) nibble = 8 | (nibble & 0x3);  // RFC 4122 variant
        out.push_back(hex[nibble]);
    }
    return out;
}

namespace {
constexpr std::uint64_t GameStartSeed = 1;
constexpr std::uint64_t CosmeticStartSeed = 0x5eed;
}  // namespace

Random& Random::game() {
    static Random r(GameStartSeed);
    return r;
}

Random& Random::cosmetic() {
    static Random r(CosmeticStartSeed);
    return r;
}

void Random::seedAll(std::uint64_t seed) {
    game().setSeed(seed);
    // The XOR keeps the two sequences apart; with one seed both would draw the same numbers.
    cosmetic().setSeed(seed ^ 0xC05E71Cull);
}

void Random::resetAll() {
    game().setSeed(GameStartSeed);
    cosmetic().setSeed(CosmeticStartSeed);
}

}  // namespace engine
