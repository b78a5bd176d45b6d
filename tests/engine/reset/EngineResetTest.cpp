// The one engine reset: whatever a run or a test changed, the next one starts as the process did.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/random/Random.h"
#include "engine/reset/EngineReset.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Haptics.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"

using namespace engine;

TEST(EngineReset, ReturnsEveryProcessWideValueToItsStart) {
    // Resetting first removes whatever earlier tests left, so the values sampled next are a true
    // starting state to compare with.
    resetEngineStatics();
    const auto firstDraw = Random::game().nextU32();
    const auto firstCosmetic = Random::cosmetic().nextU32();
    const auto resources = Paths::resourceDir();
    const DeviceLanguage deviceLanguage = Device::language();
    resetEngineStatics();

    // A run that changed everything it could.
    Time::advance(0.5f);
    Time::setTimeScale(3.0f);
    Clock::setManual(DateTime::fromParts(2030, 1, 2, 3, 4, 5));
    Screen::setSize(1080, 2340);
    Application::setTargetFrameRate(60);
    Application::setMultiTouchEnabled(false);
    // The listener writes to this local counter, so a quit sent after the reset shows whether the
    // registration survived.
    int quits = 0;
    Application::addQuitListener([&] { ++quits; });
    Input::pointerPressed({10, 20});
    Input::keyPressed('l');
    Random::seedAll(99);
    Ads::setFill(AdFill::Never);
    Ads::initialise("token", "key");
    Ads::createRewardedVideo()->load("videos");
    Analytics::install(std::make_shared<MemoryAnalytics>());
    Attribution::init("key", "[Attribution]");
    RatingPrompt::show();
    Haptics::pulse(2);
    Device::setLanguageOverride(DeviceLanguage::Thai);
    Paths::setResourceDir("/nowhere/resources");
    Paths::setDataDir(std::filesystem::temp_directory_path() / "sudsville-reset-test");
    // With no store installed, the write on the next line goes to the fallback store, which the
    // reset must empty too.
    Settings::install(nullptr);
    Settings::setInt("left.behind", 7);
    auto* leaked = new Scene();  // a scene that outlives its run (freed below, after the reset)

    // From here each value changed above must read as it did at the start.
    resetEngineStatics();

    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Clock::manual());
    EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::DefaultHeight);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_TRUE(Application::multiTouchEnabled());
    // A listener that survived the reset would raise quits to 1 here.
    Application::notifyQuit();
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::keyDown('l'));
    // Equal draws mean both streams were rewound: the seed of 99 is gone, and so are the draws
    // that the sampling itself consumed.
    EXPECT_EQ(Random::game().nextU32(), firstDraw);
    EXPECT_EQ(Random::cosmetic().nextU32(), firstCosmetic);
    EXPECT_EQ(Ads::settings().fill, AdFill::Always);
    EXPECT_FALSE(Ads::initialised());
    EXPECT_EQ(Ads::handleCount(), 0);
    EXPECT_FALSE(Ads::playing());
    EXPECT_EQ(Analytics::service(), nullptr);
    EXPECT_FALSE(Attribution::started());
    EXPECT_EQ(RatingPrompt::shownCount(), 0);
    EXPECT_EQ(Haptics::count(), 0u);
    EXPECT_EQ(Device::language(), deviceLanguage);
    EXPECT_EQ(Paths::resourceDir(), resources);
    EXPECT_FALSE(Settings::hasKey("left.behind")) << "the fallback store starts empty";
    // The scene object is still alive at this point, so a null current scene comes from the reset
    // and not from the scene's destructor.
    EXPECT_EQ(Scene::current(), nullptr);
    // Deleting only after the last check keeps the destructor from hiding a reset that forgot the
    // current scene.
    delete leaked;
}
