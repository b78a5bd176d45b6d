#pragma once
// WAV files. The music is 4-bit IMA ADPCM: a quarter of the size of 16-bit PCM, read by the sound
// libraries on every platform the game runs on, and its noise hides in a full mix. Blocks hold
// `SamplesPerBlock` samples; the last one is padded with silence. The short effects, where that
// noise would be heard, are 16-bit PCM.
#include <cstdint>
#include <vector>

namespace soundsynth {

constexpr int BlockAlign = 616;
constexpr int SamplesPerBlock = (BlockAlign - 4) * 2 + 1;  // 1225

// Samples in -1..1 (clipped) at `sampleRate`, as the bytes of a WAV file.
std::vector<std::uint8_t> EncodeImaWav(const std::vector<float>& samples, int sampleRate);
std::vector<std::uint8_t> EncodePcmWav(const std::vector<float>& samples, int sampleRate);

}  // namespace soundsynth
