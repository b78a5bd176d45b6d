// The game's sounds are the synthesiser's own: the committed files are what it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "tools/soundsynth/ImaAdpcm.h"
#include "tools/soundsynth/Sounds.h"
#include "tools/soundsynth/Synth.h"

namespace fs = std::filesystem;

TEST(SoundSynthTest, TheCommittedSoundsAreWhatTheSynthesiserMakes) {
    const auto files = soundsynth::MakeAllSounds();
    // A sound added to or removed from the synthesiser must change this number as well.
    ASSERT_EQ(files.size(), 8u);
    for (const auto& f : files) {
        std::ifstream in(fs::path(SUDS_RESOURCE_DIR) / "Audio" / f.name, std::ios::binary);
        ASSERT_TRUE(in) << f.name << " is missing; run sudsville-soundsynth resources/Audio";
        // The extra parentheses around the first iterator stop the line from being read as a
        // function declaration.
        const std::vector<std::uint8_t> committed((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
        // Compares inside `EXPECT_TRUE` so that a mismatch prints the file name and the remedy,
        // not the bytes.
        EXPECT_TRUE(committed == f.wav) << f.name << " differs; run sudsville-soundsynth resources/Audio";
    }
}

TEST(SoundSynthTest, TheCompressedMusicKeepsItsSoundAndLoopsOnAWholeBlock) {
    const std::vector<float> music = soundsynth::MakeMusic();
    EXPECT_EQ(music.size() % soundsynth::SamplesPerBlock, 0u) << "no padding, so no gap where it loops";
    const auto clip =
        engine::AudioClip::fromWav("music", soundsynth::EncodeImaWav(music, soundsynth::SampleRate));
    ASSERT_TRUE(clip);
    const auto decoded = clip->decodePcm16();
    // Equal lengths are needed before the loop below, which reads both buffers by the same index.
    ASSERT_EQ(decoded.size(), music.size());
    double signal = 0.0, noise = 0.0;
    for (std::size_t i = 0; i < music.size(); ++i) {
        // Scales the float to the 16-bit range of the decoded samples, so that the difference is
        // pure coding noise.
        const double s = music[i] * 32767.0;
        signal += s * s;
        noise += (s - decoded[i]) * (s - decoded[i]);
    }
    // 25 dB means the signal must have more than about 316 times the power of the noise.
    EXPECT_GT(10.0 * std::log10(signal / noise), 25.0);
}
