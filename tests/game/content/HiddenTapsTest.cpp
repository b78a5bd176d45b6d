// The two hidden tap controls of the developer build, tapped where a developer taps them.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/content/dev/HiddenTaps.h"
#include "game/framework/DeveloperMode.h"
#include "game/model/CoinManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/PlayerProgress.h"
#include "tests/game/support/GameFixture.h"

// Each gap is run for 21 taps. At 0.29 s the count reaches 21, at 0.3 s it is back at 1, so the
// cut-off lies between the two.
TEST(TapStreak, CountsTapsLessThanAThirdOfASecondApartAndRestartsAfterAPause) {
    struct Case {
        double gap;
        int after21;
    } cases[] = {{0.1, 21}, {0.29, 21}, {0.3, 1}, {0.5, 1}};
    for (const Case& c : cases) {
        TapStreak streak;
        int n = 0;
        for (int i = 0; i < 21; ++i) n = streak.Tap(10.0 + c.gap * i);
        EXPECT_EQ(n, c.after21) << "gap " << c.gap;
    }
    TapStreak streak;
    for (int i = 0; i < 30; ++i) streak.Tap(0.1 * i);
    // The loop's last tap came at 2.9 s, so this one at 3.6 s is 0.7 s late and counts as 1; the
    // next, 0.1 s after it, counts as 2.
    EXPECT_EQ(streak.Tap(3.0 + 0.6), 1) << "a pause starts a new streak";
    EXPECT_EQ(streak.Tap(3.0 + 0.7), 2);
}

namespace {
class HiddenTapsTest : public GameFixture {
protected:
    void startDeveloperGame() {
        // The switch is set before the game is built. The last test starts the same game without
        // it and finds neither control in the scene.
        DeveloperMode::set(true);
        startGame(true, true);
        runSeconds(1.0);  // the camera's start-up glide
    }
    glm::vec2 screenOf(const char* path) {
        engine::GameObject* o = scene->find(path);
        EXPECT_NE(o, nullptr) << path;
        const glm::vec3 p = engine::Camera::main()->worldToScreenPoint(o->transform().position());
        return {p.x, p.y};
    }
    // Taps `n` times, two frames (1/30 s) apart.
    void tapTimes(const char* path, int n) {
        // The point is worked out once for the whole run of taps, so it holds only while the
        // camera stands still. That is why startDeveloperGame waits for the glide to end.
        const glm::vec2 at = screenOf(path);
        for (int i = 0; i < n; ++i) tap(at);
    }
    static constexpr const char* Roof = "[Scenes]/Stations/Station0/WashRoofTap";
    static constexpr const char* Sign = "[Scenes]/Stations/Station0/ParkSignTap";
};
}  // namespace

TEST_F(HiddenTapsTest, TheRoofPaysAndLevelsUpAtEveryTapFromTheTwentyFirstOfAQuickStreak) {
    startDeveloperGame();
    tapTimes(Roof, 20);
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_EQ(PlayerProgress::gameLevel, 1);
    tapTimes(Roof, 1);
    EXPECT_EQ(CoinManager::coin(), BigInteger(100'000'000));
    EXPECT_EQ(PlayerProgress::gameLevel, 2);
    // Taps 22 and 23 of the same streak each add a level, taking it from 2 to 4.
    tapTimes(Roof, 2);
    EXPECT_EQ(PlayerProgress::gameLevel, 4);

    runSeconds(0.5);  // a pause: the next streak starts from one
    tapTimes(Roof, 20);
    EXPECT_EQ(PlayerProgress::gameLevel, 4);
    tapTimes(Roof, 1);
    EXPECT_EQ(PlayerProgress::gameLevel, 5);
}

TEST_F(HiddenTapsTest, TheRoofCountsNoTapAtOrBelowMinusFourHundredInterfaceUnits) {
    startDeveloperGame();
    // The handler is called directly, so the pointer can be put at a chosen height without having
    // to hit the roof on screen.
    auto* roof = scene->find(Roof)->getComponent<HiddenCoinTap>();
    // Interface y is measured from the screen's centre: a 540 x 960 screen shows 750 x 1333 units.
    const float unitsPerPixel = 750.0f / 540.0f;
    // For a limit of -400 units this is 480 - 400 / 1.389 = 480 - 288 = 192 pixels from the
    // bottom.
    const float lowY = 480.0f + HiddenCoinTap::LowestInterfaceY / unitsPerPixel;
    for (int i = 0; i < 30; ++i) {
        engine::Input::pointerMoved({270.0f, lowY - 1.0f});
        roof->onPointerDown();
        frame();
    }
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    // Exactly one payment shows that the 30 low taps did not feed the streak either; had they
    // counted, each of these 21 taps would have paid.
    for (int i = 0; i < 21; ++i) {
        engine::Input::pointerMoved({270.0f, lowY + 2.0f});
        roof->onPointerDown();
        frame();
    }
    EXPECT_EQ(CoinManager::coin(), BigInteger(100'000'000));
}

TEST_F(HiddenTapsTest, TheSignSwitchesOnTheAnalyticsEchoFromTheTwentyFirstTap) {
    startDeveloperGame();
    // 35 taps in all stay without effect, since the 0.4 s pause splits them into 15 and 20. The
    // next tap is the 21st of its streak.
    tapTimes(Sign, 15);
    runSeconds(0.4);
    tapTimes(Sign, 20);
    EXPECT_FALSE(GameAnalytics::logAnalytics) << "the pause restarted the count";
    tapTimes(Sign, 1);
    EXPECT_TRUE(GameAnalytics::logAnalytics);
    EXPECT_EQ(PlayerProgress::gameLevel, 1) << "the sign is not the roof";
}

TEST_F(HiddenTapsTest, APlayersGameHasNeitherControl) {
    startGame(true, true);
    runSeconds(1.0);
    EXPECT_EQ(scene->find(Roof), nullptr);
    EXPECT_EQ(scene->find(Sign), nullptr);
}
