#include "engine/audio/ImaAdpcm.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::int16_t, 89> StepTable = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> IndexStep = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int MaxIndex = static_cast<int>(StepTable.size()) - 1;
constexpr int HeaderBytes = 4;  // per channel: first sample (2), step index (1), reserved (1)
constexpr int GroupBytes = 4;   // each channel's nibbles come in turns of four bytes

// The delta and the next step index for each step index and the nibble's three magnitude bits,
// worked out once. The delta is built from shifted steps, as the format's reference does (a plain
// multiplication would round differently).
struct Steps {
    std::array<std::array<int, 8>, StepTable.size()> delta{};
    std::array<std::array<std::uint8_t, 8>, StepTable.size()> nextIndex{};
};

constexpr Steps makeSteps() {
    Steps t;
    for (int i = 0; i <= MaxIndex; ++i) {
        const int step = StepTable[static_cast<std::size_t>(i)];
        for (unsigned m = 0; m < 8; ++m) {
            int delta = step >> 3;
            if (m & 4u) delta += step;
            if (m & 2u) delta += step >> 1;
            if (m & 1u) delta += step >> 2;
            t.delta[static_cast<std::size_t>(i)][m] = delta;
            t.nextIndex[static_cast<std::size_t>(i)][m] =
                static_cast<std::uint8_t>(std::clamp(i + IndexStep[m], 0, MaxIndex));
        }
    }
    return t;
}
constexpr Steps StepsByIndex = makeSteps();

}  // namespace

int ImaAdpcmChannel::step() const {
    return StepTable[static_cast<std::size_t>(index)];
}

std::int16_t ImaAdpcmChannel::next(unsigned nibble) {
    const unsigned magnitude = nibble & 7u;
    const auto at = static_cast<std::size_t>(index);
    const int delta = StepsByIndex.delta[at][magnitude];
    sample = std::clamp(nibble & 8u ? sample - delta : sample + delta, -32768, 32767);
    index = StepsByIndex.nextIndex[at][magnitude];
    return static_cast<std::int16_t>(sample);
}

namespace {

// One block; the channel count is a constant so that the interleaved stores compile to fixed
// strides.
template <int Channels>
void decodeBlock(const std::uint8_t* block, int groups, std::int16_t* out) {
    std::array<ImaAdpcmChannel, Channels> state;
    for (int c = 0; c < Channels; ++c) {
        const std::uint8_t* header = block + c * HeaderBytes;
        state[c].sample = static_cast<std::int16_t>(header[0] | header[1] << 8);
        // A step index past the table is clamped into it, read as a signed byte as the general
        // WAV loader reads it (so 200 starts at the smallest step, not the largest).
        const int index = std::clamp<int>(static_cast<std::int8_t>(header[2]), 0, MaxIndex);
        state[c].index = index;
        out[c] = static_cast<std::int16_t>(state[c].sample);
    }
    const std::uint8_t* nibbles = block + Channels * HeaderBytes;
    std::int16_t* frame = out + Channels;  // the first frame after the headers' samples
    for (int g = 0; g < groups; ++g, frame += 8 * Channels) {
        for (int c = 0; c < Channels; ++c, nibbles += GroupBytes) {
            std::int16_t* to = frame + c;
            for (int b = 0; b < GroupBytes; ++b) {
                to[(2 * b) * Channels] = state[c].next(nibbles[b] & 0x0fu);
                to[(2 * b + 1) * Channels] = state[c].next(nibbles[b] >> 4);
            }
        }
    }
}

}  // namespace

int imaAdpcmFramesPerBlock(int blockAlign, int channels) {
    if (channels < 1 || channels > 2) return 0;
    const int nibbleBytes = blockAlign - HeaderBytes * channels;
    if (nibbleBytes < 0 || nibbleBytes % (GroupBytes * channels) != 0) return 0;
    return 1 + nibbleBytes / channels * 2;
}

bool decodeImaAdpcm(std::span<const std::uint8_t> data, int channels, int blockAlign,
                    std::vector<std::int16_t>& out) {
    const int frames = imaAdpcmFramesPerBlock(blockAlign, channels);
    if (frames == 0) return false;
    const std::size_t blocks = data.size() / static_cast<std::size_t>(blockAlign);
    const std::size_t perBlock = static_cast<std::size_t>(frames * channels);
    const std::size_t start = out.size();
    out.resize(start + blocks * perBlock);
    const int groups = (blockAlign - HeaderBytes * channels) / (GroupBytes * channels);
    const auto decode = channels == 1 ? decodeBlock<1> : decodeBlock<2>;
    for (std::size_t b = 0; b < blocks; ++b)
        decode(data.data() + b * static_cast<std::size_t>(blockAlign), groups,
               out.data() + start + b * perBlock);
    return true;
}

}  // namespace engine
