#include "tools/soundsynth/ImaAdpcm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace soundsynth {
namespace {

constexpr std::array<int, 89> StepTable = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 16> IndexTable = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

struct Channel {
    int predictor = 0;
    int index = 0;

    // Applies one code as a decoder does.
    void apply(int code) {
        const int step = StepTable[static_cast<std::size_t>(index)];
        int diff = step >> 3;
        if (code & 1) diff += step >> 2;
        if (code & 2) diff += step >> 1;
        if (code & 4) diff += step;
        predictor += (code & 8) ? -diff : diff;
        predictor = std::clamp(predictor, -32768, 32767);
        index = std::clamp(index + IndexTable[static_cast<std::size_t>(code)], 0, 88);
    }
    int encode(int sample) {
        const int step = StepTable[static_cast<std::size_t>(index)];
        int diff = sample - predictor;
        int code = 0;
        if (diff < 0) {
            code = 8;
            diff = -diff;
        }
        int part = step;
        for (int bit = 4; bit >= 1; bit >>= 1) {
            if (diff >= part) {
                code |= bit;
                diff -= part;
            }
            part >>= 1;
        }
        apply(code);
        return code;
    }
};

void put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
std::int16_t toPcm(float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeImaWav(const std::vector<float>& samples, int sampleRate) {
    const std::size_t blocks = (samples.size() + SamplesPerBlock - 1) / SamplesPerBlock;
    const std::size_t frames = blocks * SamplesPerBlock;
    std::vector<std::uint8_t> data;
    data.reserve(blocks * BlockAlign);
    Channel ch;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * SamplesPerBlock;
        auto at = [&](std::size_t i) { return i < samples.size() ? toPcm(samples[i]) : std::int16_t{0}; };
        // The header sample restarts the predictor; the step index carries on from the last block.
        ch.predictor = at(first);
        put16(data, ch.predictor);
        data.push_back(static_cast<std::uint8_t>(ch.index));
        data.push_back(0);
        for (std::size_t i = first + 1; i < first + SamplesPerBlock; i += 2) {
            const int lo = ch.encode(at(i));
            const int hi = ch.encode(at(i + 1));
            data.push_back(static_cast<std::uint8_t>(lo | (hi << 4)));
        }
    }
    std::vector<std::uint8_t> out;
    out.reserve(60 + data.size());
    putTag(out, "RIFF");
    put32(out, static_cast<std::uint32_t>(4 + (8 + 20) + (8 + 4) + (8 + data.size())));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 20);
    put16(out, 0x11);  // IMA ADPCM
    put16(out, 1);     // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out,
          static_cast<std::uint32_t>(static_cast<std::size_t>(sampleRate) * BlockAlign / SamplesPerBlock));
    put16(out, BlockAlign);
    put16(out, 4);
    put16(out, 2);
    put16(out, SamplesPerBlock);
    putTag(out, "fact");
    put32(out, 4);
    put32(out, static_cast<std::uint32_t>(frames));
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> EncodePcmWav(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) put16(out, toPcm(s));
    return out;
}

std::vector<std::int16_t> DecodeImaWav(const std::vector<std::uint8_t>& wav) {
    std::vector<std::int16_t> out;
    std::size_t at = 12;
    while (at + 8 <= wav.size() && std::memcmp(wav.data() + at, "data", 4) != 0) {
        const std::uint32_t size = wav[at + 4] | wav[at + 5] << 8 | wav[at + 6] << 16 |
                                   static_cast<std::uint32_t>(wav[at + 7]) << 24;
        at += 8 + size + (size & 1);
    }
    if (at + 8 > wav.size()) return out;
    at += 8;
    for (; at + BlockAlign <= wav.size(); at += BlockAlign) {
        Channel ch;
        ch.predictor = static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8);
        ch.index = std::clamp<int>(wav[at + 2], 0, 88);
        out.push_back(static_cast<std::int16_t>(ch.predictor));
        for (int i = 4; i < BlockAlign; ++i) {
            const std::uint8_t byte = wav[at + static_cast<std::size_t>(i)];
            ch.apply(byte & 0x0f);
            out.push_back(static_cast<std::int16_t>(ch.predictor));
            ch.apply(byte >> 4);
            out.push_back(static_cast<std::int16_t>(ch.predictor));
        }
    }
    return out;
}

}  // namespace soundsynth
