#pragma once
// 4-bit IMA ADPCM, as WAV files store it: blocks that each start with a header per channel (the
// first sample and the step index) followed by the channels' nibbles in turns of four bytes.
// Decoding is a few integer steps a sample, far cheaper than the general WAV loader the mixer has.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One channel's decoder: the last sample and the step index (0 to 88). Encoders run the same
// steps to know what a player will hear.
struct ImaAdpcmChannel {
    int sample = 0;
    int index = 0;

    int step() const;
    // Decodes one 4-bit code to the next sample.
    std::int16_t next(unsigned nibble);
};

// Sample frames in one block of `blockAlign` bytes for `channels` channels.
int imaAdpcmFramesPerBlock(int blockAlign, int channels);

// Appends the interleaved 16-bit samples of every whole block in `data` to `out`. False (and
// nothing appended) for a block size that holds no whole header and nibble groups.
bool decodeImaAdpcm(std::span<const std::uint8_t> data, int channels, int blockAlign,
                    std::vector<std::int16_t>& out);

}  // namespace engine
