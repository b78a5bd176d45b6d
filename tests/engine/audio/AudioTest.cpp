// Clips, sources and the listener over the silent backend, and the sound card's backend on the
// game's own files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioClip;

namespace {

const fs::path AudioDir = fs::path(SUDS_RESOURCE_DIR) / "Audio";

std::shared_ptr<const AudioClip> clipOf(const char* file) {
    std::string error;
    auto clip = AudioClip::load(AudioDir / file, &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

struct AudioFixture : ::testing::Test {
    void SetUp() override {
        Audio::reset();
        engine::AudioListener::reset();
        engine::Time::reset();
    }
    void TearDown() override {
        scene.reset();
        Audio::reset();
    }
    engine::SilentAudioBackend& silent() { return *Audio::silentBackend(); }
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
    frames(170);  // 17 s
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.0f, 0.05f);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FLOAT_EQ(effect->time(), coin->length());
    ASSERT_EQ(silent().plays.size(), 2u);
    EXPECT_EQ(silent().plays[0].clip, "bgm0");
    EXPECT_TRUE(silent().plays[0].loop);
    EXPECT_FALSE(silent().plays[1].loop);
}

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
    frames(5);
    EXPECT_EQ(source->oneShotsPlaying(), 0u);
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
    EXPECT_EQ(silent().volumes.size(), 1u);
    scene->destroy(&music->gameObject());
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
    EXPECT_EQ(files, 8);
    auto coin = AudioClip::load(AudioDir / "sfx1_coin.wav");
    const engine::VoiceId voice = backend->play(*coin, 1.0f, false);
    EXPECT_NE(voice, 0u);
    backend->setVolume(voice, 0.2f);
    backend->setListenerEnabled(false);
    backend->stop(voice);
}
