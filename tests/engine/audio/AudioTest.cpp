// Clips, sources and the listener over the silent backend, the clips' own decoding against SDL's
// WAV loader, and the sound card's backend on the game's own files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ImaAdpcm.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioClip;

namespace {

const fs::path AudioDir = fs::path(SUDS_RESOURCE_DIR) / "Audio";

// Reports a failed load but still returns the empty pointer, so a test that goes on to use the
// clip has to check it first.
std::shared_ptr<const AudioClip> clipOf(const char* file) {
    std::string error;
    auto clip = AudioClip::load(AudioDir / file, &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Writes the low byte first, as WAV files require, whatever the byte order of the machine: 0x1234
// becomes 34 12.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xffffu);
    put16(b, v >> 16);
}

// An IMA ADPCM file of random blocks: random first samples (the extremes among them, so that
// the decoded wave clips) and step indices (some past the table, 100 and 200: a signed byte).
std::vector<std::uint8_t> randomAdpcmWav(int channels, int blockAlign, int blocks, unsigned seed) {
    // The standard fixes this generator's sequence, so one seed gives the same file everywhere and
    // a failure can be repeated.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> data;
    for (int b = 0; b < blocks; ++b) {
        for (int c = 0; c < channels; ++c) {
            // Blocks 0, 5, 10 and so on start at the largest sample in the first channel and the
            // smallest in the second.
            const unsigned first = b % 5 == 0 ? (c ? 0x8000u : 0x7fffu) : random() & 0xffffu;
            put16(data, first);
            // Valid step indices run from 0 to 88. As a signed byte 200 is -56, so the two special
            // values test the limit at both ends: 200 below the table, 100 above it.
            const unsigned index = b % 7 == 3 ? 200u : b % 7 == 5 ? 100u : random() % 89;
            data.push_back(static_cast<std::uint8_t>(index));
            data.push_back(0);
        }
        // The 4-byte headers of the channels come first, and the rest of the block is sample
        // codes. A mono block of 4 bytes has no codes at all and holds just the sample in its
        // header.
        for (int i = channels * 4; i < blockAlign; ++i) data.push_back(static_cast<std::uint8_t>(random()));
    }
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after itself: the WAVE mark, the fmt chunk with its header,
    // the data header and the data. For 40 blocks of 36 bytes that is 40 + 1440 = 1480.
    put32(wav, static_cast<std::uint32_t>(4 + 8 + 20 + 8 + data.size()));
    for (char ch : std::string("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(ch));
    // The fmt chunk has 16 common bytes, then 2 for the size of the extension and 2 for the
    // extension itself, the frames per block.
    put32(wav, 20);
    put16(wav, 0x11);
    put16(wav, static_cast<unsigned>(channels));
    put32(wav, 22050);
    // The average bytes per second: a mono block of 36 bytes holds 65 frames, so 22050 * 36 / 65
    // gives 12212.
    put32(wav, static_cast<std::uint32_t>(22050 * blockAlign /
                                          engine::imaAdpcmFramesPerBlock(blockAlign, channels)));
    put16(wav, static_cast<unsigned>(blockAlign));
    put16(wav, 4);
    put16(wav, 2);
    put16(wav, static_cast<unsigned>(engine::imaAdpcmFramesPerBlock(blockAlign, channels)));
    for (char ch : std::string("data")) wav.push_back(static_cast<std::uint8_t>(ch));
    put32(wav, static_cast<std::uint32_t>(data.size()));
    wav.insert(wav.end(), data.begin(), data.end());
    return wav;
}

// What SDL's own WAV loader decodes the file to, as 16-bit samples.
std::vector<std::int16_t> sdlDecode(const std::vector<std::uint8_t>& wav) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL close rw itself, on failure too, so no path here has to.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    // The division by two and the plain copy below hold only for 16-bit samples.
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    std::vector<std::int16_t> samples(length / 2);
    std::memcpy(samples.data(), buffer, samples.size() * 2);
    SDL_FreeWAV(buffer);
    return samples;
}

// Runs sources in a scene over the silent backend, which records what was played. Every test
// starts with the shared audio, listener and time state reset.
struct AudioFixture : ::testing::Test {
    void SetUp() override {
        Audio::reset();
        engine::AudioListener::reset();
        engine::Time::reset();
    }
    void TearDown() override {
        // The scene goes first, so that its sources end while the backend they played on is still
        // there.
        scene.reset();
        Audio::reset();
    }
    engine::SilentAudioBackend& silent() { return *Audio::silentBackend(); }
    // Steps the scene by hand, so sound time depends on the number of frames and not on the clock.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene->frame(dt);
    }
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
};

}  // namespace

TEST(AudioClipTest, TheGamesFilesReadWithTheirLengthsAndOtherFilesAreRefused) {
    auto music = clipOf("bgm0.wav");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->length(), 16.0f, 0.01f) << "eight bars at 120 beats a minute";
    EXPECT_EQ(music->sampleRate(), 22050);
    auto coin = clipOf("sfx1_coin.wav");
    ASSERT_TRUE(coin);
    EXPECT_NEAR(coin->length(), 0.42f, 0.01f);
    EXPECT_NE(music->id(), coin->id());

    std::string error;
    // Six bytes break off inside the RIFF header, so there is nothing to read.
    EXPECT_FALSE(AudioClip::fromWav("junk", {'R', 'I', 'F', 'F', 0, 0}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioClip::load(AudioDir / "missing.wav", &error));
    // A header that claims more data than the file holds is read as far as it goes.
    auto bytes = coin->wavBytes();
    bytes.resize(bytes.size() / 2);
    auto cut = AudioClip::fromWav("cut", bytes);
    ASSERT_TRUE(cut);
    EXPECT_LT(cut->length(), coin->length());
}

// Compares sample by sample, first on the game's files, then on made-up ones that reach the limits
// real sounds may never touch.
TEST(AudioClipTest, DecodesToTheSamplesSdlsLoaderGives) {
    for (const auto& entry : fs::directory_iterator(AudioDir)) {
        auto clip = AudioClip::load(entry.path());
        ASSERT_TRUE(clip);
        const auto ours = clip->decodePcm16();
        EXPECT_FALSE(ours.empty()) << entry.path();
        EXPECT_EQ(ours, sdlDecode(clip->wavBytes())) << entry.path();
    }
    // The sizes cover small and large blocks, mono and stereo, and with 4 bytes a mono block of a
    // single frame.
    for (const auto& [channels, blockAlign] : {std::pair{1, 36}, {2, 72}, {2, 2048}, {1, 4}}) {
        SCOPED_TRACE(testing::Message() << channels << " channels, blocks of " << blockAlign);
        auto wav = randomAdpcmWav(channels, blockAlign, 40, static_cast<unsigned>(blockAlign));
        auto clip = AudioClip::fromWav("random", wav);
        ASSERT_TRUE(clip);
        // For mono blocks of 36 bytes this is 40 * 65 = 2600 frames.
        EXPECT_EQ(clip->frames(), 40 * engine::imaAdpcmFramesPerBlock(blockAlign, channels));
        const auto ours = clip->decodePcm16();
        ASSERT_EQ(ours.size(), static_cast<std::size_t>(clip->frames() * channels));
        EXPECT_EQ(ours, sdlDecode(wav));
    }
    // A cut last block is left to the device's loader.
    auto wav = randomAdpcmWav(1, 36, 3, 1);
    // Leaves 26 of the last block's 36 bytes. The clip still loads, but decodePcm16 gives nothing
    // at all, so an empty result has to be expected by its callers.
    wav.resize(wav.size() - 10);
    auto cut = AudioClip::fromWav("cut", wav);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->decodePcm16().empty());
}

TEST_F(AudioFixture, AMusicLoopWrapsAndAClipThatEndsStopsAtItsLength) {
    auto coin = clipOf("sfx1_coin.wav");
    auto* music = scene->createObject("Music")->addComponent<engine::AudioSource>();
    music->clip = clipOf("bgm0.wav");
    music->loop = true;
    music->play();
    auto* effect = scene->createObject("Effect")->addComponent<engine::AudioSource>();
    effect->playOnAwake = false;
    effect->clip = coin;
    effect->play();
    // The 16-second loop is then 1 second into its second round, while the effect of 0.42 seconds
    // ended long before and its time stays at its length.
    frames(170);  // 17 s
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.0f, 0.05f);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FLOAT_EQ(effect->time(), coin->length());
    // Two entries for two calls of play: neither sound was started twice.
    ASSERT_EQ(silent().plays.size(), 2u);
    EXPECT_EQ(silent().plays[0].clip, "bgm0");
    EXPECT_TRUE(silent().plays[0].loop);
    EXPECT_FALSE(silent().plays[1].loop);
}

// What sounds is the source's volume times the one-shot's own: 0.5 * 0.5 gives 0.25 at the start,
// and 1.0 * 0.5 gives 0.5 after the source is turned up. plays keeps the volume of the start,
// volumes the current one of each voice.
TEST_F(AudioFixture, VolumeReachesWhatPlaysAndOneShotsOverlapUntilTheyEnd) {
    auto coin = clipOf("sfx1_coin.wav");
    auto* source = scene->createObject("Sfx")->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->setVolume(0.5f);
    source->playOneShot(*coin);
    source->playOneShot(*coin, 0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 2u);
    source->setVolume(1.0f);
    ASSERT_EQ(silent().plays.size(), 2u);
    EXPECT_FLOAT_EQ(silent().plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(silent().plays[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(silent().volumes[silent().plays[1].voice], 0.5f)
        << "a running one-shot follows the source";
    // Half a second, just longer than the 0.42 seconds of the clip.
    frames(5);
    EXPECT_EQ(source->oneShotsPlaying(), 0u);
    // A volume above 1 is held at 1.
    source->setVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioFixture, TheListenerSwitchMutesWithoutStoppingAndDestroyingASourceStopsIt) {
    auto* camera = scene->createObject("Camera");
    auto* listener = camera->addComponent<engine::AudioListener>();
    auto* music = scene->createObject("Music")->addComponent<engine::AudioSource>();
    music->clip = clipOf("bgm0.wav");
    music->loop = true;
    music->play();
    listener->setEnabled(false);
    EXPECT_FALSE(silent().listenerEnabled);
    frames(3);
    EXPECT_TRUE(music->isPlaying());
    listener->setEnabled(true);
    EXPECT_TRUE(silent().listenerEnabled);
    // One voice is still there after the switch went off and on, so the music was neither stopped
    // nor started again.
    EXPECT_EQ(silent().volumes.size(), 1u);
    scene->destroy(&music->gameObject());
    // The destroyed source is given a frame to go before its voice is looked for.
    frames(1);
    EXPECT_TRUE(silent().volumes.empty()) << "the voice ended with its source";
}

TEST(SdlMixerBackendTest, TheSoundDeviceDecodesEveryFileOfTheGame) {
    std::string error;
    auto backend = engine::SdlMixerBackend::create(&error);
    if (!backend) GTEST_SKIP() << "no sound device here: " << error;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(AudioDir)) {
        auto clip = AudioClip::load(entry.path());
        ASSERT_TRUE(clip) << entry.path();
        EXPECT_TRUE(backend->canDecode(*clip)) << entry.path();
        ++files;
    }
    // The exact count also catches an empty folder, for which the loop would pass without a check.
    // It must be changed when a sound is added or removed.
    EXPECT_EQ(files, 8);
    auto coin = AudioClip::load(AudioDir / "sfx1_coin.wav");
    const engine::VoiceId voice = backend->play(*coin, 1.0f, false);
    // 0 is the id that stands for no voice.
    EXPECT_NE(voice, 0u);
    backend->setVolume(voice, 0.2f);
    backend->setListenerEnabled(false);
    backend->stop(voice);
}
