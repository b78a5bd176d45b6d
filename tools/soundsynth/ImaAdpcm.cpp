/*
 * Turns float samples into complete mono WAV files in memory, either as 4-bit IMA ADPCM or as
 * 16-bit PCM. Both encoders convert samples with `toPcm` and write their headers through the same
 * small byte helpers. The compressed path runs one `Encoder` through all blocks in order, because
 * each code depends on the state left by the codes before it.
 */
#include "tools/soundsynth/ImaAdpcm.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ImaAdpcm.h"

namespace soundsynth {
namespace {

// The encoder runs the game's own decoder step after each code, so it predicts from exactly the
// samples a player hears.
struct Encoder {
    engine::ImaAdpcmChannel channel;

    // Codes the difference from the last decoded sample as a sign bit, 8, and three size bits
    // worth step, step/2 and step/4. With step 16 and a difference of 21, bit 4 takes 16 and
    // leaves 5, 8 does not fit, and 4 sets bit 1, giving code 5.
    int encode(int sample) {
        const int step = channel.step();
        int diff = sample - channel.sample;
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
        // Advances sample and step as the player will, so a rounding error is corrected by the
        // next code instead of adding up.
        channel.next(static_cast<unsigned>(code));
        return code;
    }
};

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 0x1234
// becomes 34 12.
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
    // Clamping comes before scaling, so loud input flattens at plus or minus 32767 instead of
    // wrapping round in the cast.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeImaWav(const std::vector<float>& samples, int sampleRate) {
    // Rounds up to whole blocks: 1226 samples need 2 blocks, or 2450 frames. Empty input gives no
    // blocks.
    const std::size_t blocks = (samples.size() + SamplesPerBlock - 1) / SamplesPerBlock;
    const std::size_t frames = blocks * SamplesPerBlock;
    std::vector<std::uint8_t> data;
    data.reserve(blocks * BlockAlign);
    Encoder ch;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * SamplesPerBlock;
        auto at = [&](std::size_t i) { return i < samples.size() ? toPcm(samples[i]) : std::int16_t{0}; };
        // The header sample restarts the predictor; the step index carries on from the last block.
        ch.channel.sample = at(first);
        put16(data, ch.channel.sample);
        data.push_back(static_cast<std::uint8_t>(ch.channel.index));
        data.push_back(0);
        // The header holds the first sample, and the other 1224 go in pairs into 612 bytes, which
        // with the 4 header bytes makes 616. The count is even, so `i + 1` stays inside the block.
        for (std::size_t i = first + 1; i < first + SamplesPerBlock; i += 2) {
            const int lo = ch.encode(at(i));
            const int hi = ch.encode(at(i + 1));
            // The earlier sample of the pair belongs in the low half of the byte.
            data.push_back(static_cast<std::uint8_t>(lo | (hi << 4)));
        }
    }
    std::vector<std::uint8_t> out;
    out.reserve(60 + data.size());
    putTag(out, "RIFF");
    // Counts everything after this field: the WAVE tag, then each chunk with its 8-byte head. That
    // is 52 plus the data, 8 less than the whole file.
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
    // Two more format bytes follow, holding the samples per block; they bring the chunk to its 20
    // bytes.
    put16(out, 2);
    put16(out, SamplesPerBlock);
    putTag(out, "fact");
    put32(out, 4);
    // Includes the silent padding of the last block, so it can exceed the number of samples passed
    // in.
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
    // The 44-byte header less the 8 bytes of the RIFF tag and this size.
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

}  // namespace soundsynth
