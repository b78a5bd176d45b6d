// Music, effects and haptics as a player meets them: the stored switches survive a restart, and
// the sound and haptics buttons of the main screen change what plays and what vibrates.
#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Haptics.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/services/AudioEventDriver.h"
#include "game/services/AudioListenerManager.h"
#include "game/services/BGMManager.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

using engine::Settings;

namespace {

// Stands in for the vibrating device and appends the kind of each pulse to a list it does not own.
// That list must outlive the device.
class RecordingHaptics : public engine::HapticsDevice {
public:
    explicit RecordingHaptics(std::vector<int>* into) : into_(into) {}
    void pulse(int kind) override { into_->push_back(kind); }

private:
    std::vector<int>* into_;
};

class SoundAndHapticsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Installed after the base set-up has reset the engine. The device writes into the
        // fixture's own list, which gathers the pulses of the whole test, across a restart as
        // well.
        engine::Haptics::install(std::make_unique<RecordingHaptics>(&pulses));
    }
    void TearDown() override {
        // The device points into this fixture, so it is taken out while the fixture's list still
        // exists.
        engine::Haptics::install(nullptr);
        GameFixture::TearDown();
    }
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    engine::SilentAudioBackend& audio() { return *engine::Audio::silentBackend(); }
    // The plays of a clip since the start of the scene.
    std::vector<engine::SilentAudioBackend::Play> playsOf(const std::string& clip) {
        // Gives copies in the order they were played, so the last element is the latest play.
        // Muted plays are in it too, with volume 0.
        std::vector<engine::SilentAudioBackend::Play> out;
        for (const auto& p : audio().plays)
            if (p.clip == clip) out.push_back(p);
        return out;
    }
    bool musicPlaying() {
        return BGMManager::Instance && BGMManager::Instance->audiosource->isPlaying() &&
               BGMManager::Instance->audiosource->clip->name() == "bgm0";
    }
    std::vector<int> pulses;
};

}  // namespace

TEST_F(SoundAndHapticsTest, AFirstStartStoresBothVolumesAtOneAndPlaysTheMusicLoop) {
    startGame();
    EXPECT_EQ(Settings::getInt("FirstLoadBGMVolume"), 1);
    EXPECT_EQ(Settings::getInt("FirstLoadSFXVolume"), 1);
    EXPECT_FLOAT_EQ(Settings::getFloat("BGMVolume", -1), 1.0f);
    EXPECT_FLOAT_EQ(Settings::getFloat("SFXVolume", -1), 1.0f);
    // The stored value is reversed: 0 means haptics are on and 1 means off. The fallback of -1
    // tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings::getInt("iosfeedbackenable", -1), 0);
    EXPECT_TRUE(musicPlaying());
    ASSERT_EQ(playsOf("bgm0").size(), 1u);
    EXPECT_TRUE(playsOf("bgm0")[0].loop);
    EXPECT_TRUE(BGMManager::SoundOn() && SFXManager::SoundOn() && AudioListenerManager::SoundOn());
    // Seven clips make 0 to 6 the valid effect numbers.
    EXPECT_EQ(SFXManager::Instance->clip_list.size(), 7u);
    for (const auto& clip : SFXManager::Instance->clip_list) EXPECT_TRUE(clip);
}

TEST_F(SoundAndHapticsTest, MutingIsSilentAndStaysAfterARestartWhileTheMusicPlaysAndUnmutingPlaysClipZero) {
    startGame();
    pressOn(main().soundbtnBtn);
    EXPECT_FLOAT_EQ(Settings::getFloat("SFXVolume", -1), 0.0f);
    // The press that mutes still plays its clip, but at volume 0. Muting works through the volume
    // and does not drop the play, so these tests look at the volume and not at whether a play was
    // recorded.
    ASSERT_EQ(playsOf("sfx0_close").size(), 1u);
    EXPECT_FLOAT_EQ(playsOf("sfx0_close")[0].volume, 0.0f) << "muting is silent";
    EXPECT_TRUE(main().soundoffImg->gameObject().activeSelf());

    restart();
    EXPECT_FALSE(SFXManager::SoundOn());
    EXPECT_TRUE(main().soundoffImg->gameObject().activeSelf());
    EXPECT_FALSE(main().soundonImg->gameObject().activeSelf());
    EXPECT_TRUE(musicPlaying()) << "the switch mutes the effects only";
    EXPECT_FLOAT_EQ(BGMManager::Instance->audiosource->volume(), 1.0f);
    SFXManager::Play(2);
    EXPECT_FLOAT_EQ(playsOf("sfx2_purchase").back().volume, 0.0f);

    pressOn(main().soundbtnBtn);
    EXPECT_FLOAT_EQ(Settings::getFloat("SFXVolume", -1), 1.0f);
    // Must hold before the last element is read, as an empty list has none.
    ASSERT_FALSE(playsOf("sfx0_close").empty());
    EXPECT_FLOAT_EQ(playsOf("sfx0_close").back().volume, 1.0f) << "unmuting plays clip 0 at once";
    EXPECT_TRUE(main().soundonImg->gameObject().activeSelf());
}

TEST_F(SoundAndHapticsTest, HapticsOffIsRememberedAfterARestartAndSwitchingOnGivesOneHeavyPulse) {
    startGame();
    pressOn(main().shakebtnBtn);
    EXPECT_EQ(Settings::getInt("iosfeedbackenable"), 1);
    // The list is not cleared by the restart below, so the later check for no pulses covers both
    // runs.
    EXPECT_TRUE(pulses.empty()) << "switching off gives no pulse";

    restart();
    EXPECT_FALSE(HapticController::feedbackEnable());
    EXPECT_TRUE(main().shakeoffImg->gameObject().activeSelf());
    // Unlike a muted effect, which is still recorded at volume 0, a request made now never reaches
    // the device.
    HapticController::IOSFeedback(1);
    EXPECT_TRUE(pulses.empty()) << "requests are dropped while haptics are off";

    pressOn(main().shakebtnBtn);
    EXPECT_TRUE(HapticController::feedbackEnable());
    // The whole list is compared, so this proves a single pulse of kind 3 and also that nothing
    // came before it.
    EXPECT_EQ(pulses, std::vector<int>{3});
    HapticController::IOSFeedback(4);
    EXPECT_EQ(pulses.back(), 4) << "the kind reaches the device as it is";
}

TEST_F(SoundAndHapticsTest, AStoredListenerOffSilencesEverythingFromTheStart) {
    // Here a stored 1 means off. It is written before the scene is built, so that the game finds
    // it on loading.
    Settings::setInt("AudioListenerSound", 1);
    startGame();
    EXPECT_FALSE(AudioListenerManager::SoundOn());
    EXPECT_FALSE(audio().listenerEnabled);
    int told = 0;
    AudioListenerManager::UpdateVolume = [&] { ++told; };
    AudioListenerManager::SetSoundOn(true);
    EXPECT_TRUE(audio().listenerEnabled);
    EXPECT_EQ(told, 1);
    // The sound is on by now but the stored value still says off, so the change lasts only for
    // this run.
    EXPECT_EQ(Settings::getInt("AudioListenerSound"), 1) << "the switch does not store";
}

TEST_F(SoundAndHapticsTest, TheEventDriverReportsProgressWhilePlayingAndTheEndOnce) {
    startGame();
    engine::AudioSource* source = SFXManager::Instance->audiosource;
    // The driver watches the same source that effects use, with the last clip of the list put on
    // it by hand.
    source->clip = SFXManager::Instance->clip_list[6];
    auto* driver = source->gameObject().addComponent<AudioEventDriver>();
    std::vector<float> progress;
    int ends = 0;
    driver->OnUpdate(source, [&](float f) { progress.push_back(f); });
    driver->OnComplete(source, [&] { ++ends; });
    source->play();
    // Two seconds are enough for the clip to reach its end, which the count of ends below
    // confirms.
    runSeconds(2.0);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Progress is reported once a frame, so the last report may fall just short of the end; the
    // range allows for that but not for a value above 1.
    EXPECT_GT(progress.back(), 0.9f);
    EXPECT_LE(progress.back(), 1.0f);
    EXPECT_EQ(ends, 1);
    // Nothing is registered again: the same callbacks serve the second playback and take the count
    // from 1 to 2.
    source->play();
    runSeconds(2.0);
    EXPECT_EQ(ends, 2) << "each playback ends once";
}

TEST_F(SoundAndHapticsTest, EffectNumbersOutsideTheListPlayNothing) {
    startGame();
    const std::size_t before = audio().plays.size();
    // With seven clips, 7 is the first number past the end and -1 the first below the start. The
    // play of 6 further down shows that the last valid number still works.
    SFXManager::Play(7);
    SFXManager::Play(-1);
    EXPECT_EQ(audio().plays.size(), before);
    SFXManager::Play(6);
    EXPECT_EQ(audio().plays.back().clip, "sfx6_levelup");
}
