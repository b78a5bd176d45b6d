#pragma once
// Seedable random numbers. Two process-wide generators: game() draws every random choice of the
// game rules, cosmetic() everything that only changes the look (particles, jitter, ids), so that
// drawing or not drawing frames never changes what the game does.
#include <cstdint>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    std::uint32_t nextU32();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value();
    // A random GUID text: 36 characters, lowercase hexadecimal with hyphens (version 4 layout).
    std::string guid();

    static Random& game();
    static Random& cosmetic();
    // Seeds both process-wide generators (the cosmetic one from a derived seed).
    static void seedAll(std::uint64_t seed);
    // Both generators back to the state the process starts them in.
    static void resetAll();

private:
    std::uint32_t s_[4];
};

}  // namespace engine
