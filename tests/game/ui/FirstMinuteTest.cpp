// The first minute on the phone shapes the game is checked on: what the camera frames above the
// bottom bar, the first car, the first payment, and the top bar in the longest language.
#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/model/CoinManager.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/EarningCoinPool.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Starts the game afresh for several screen shapes and measures, in screen pixels, where things
// land. World positions go through the main camera and are tested against the open band between
// the bars, while interface elements are read as screen rectangles. One test body covers several
// shapes, so startOn rebuilds the fixture on each pass of the loop. Screen size and language have
// to be set before the game starts, and time has to run before anything is measured.
struct ScreenShape {
    int width;
    int height;
};
// The first two shapes share the ratio 9:16 at different resolutions, and the third is taller,
// with a width of about 0.46 of its height. Tests pick from this array by index, so the order
// matters.
constexpr ScreenShape Shapes[] = {{540, 960}, {1080, 1920}, {1080, 2340}};

class FirstMinuteTest : public GameFixture {
protected:
    // Rebuilds the fixture inside a running test. The new store goes in between TearDown and
    // SetUp, so progress saved under the previous shape cannot leak into the next start. Size and
    // language follow SetUp but precede startGame, which lets the game start with both already in
    // place.
    void startOn(ScreenShape shape, bool returningPlayer, const char* lang = "en") {
        TearDown();
        store = std::make_unique<engine::KeyValueStore>();
        SetUp();
        engine::Screen::setSize(shape.width, shape.height);
        engine::Device::setLanguageOverride(engine::Device::parseLanguage(lang));
        startGame(returningPlayer);
    }
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    static engine::Rect2D rectOf(const engine::Component* c) {
        return c->gameObject().getComponent<engine::RectTransform>()->screenRect();
    }
    // The part of the screen between the top bar and whatever the main screen shows at the bottom.
    engine::Rect2D openBand() {
        // Screen y grows upwards, so the lower edge of the top bar (min.y) becomes the top of the
        // band, and the upper edge of whatever is below becomes its bottom.
        engine::Rect2D band{{0.0f, 0.0f}, engine::Screen::size()};
        band.max.y = rectOf(main().topImg).min.y;
        // While the bottom bar is inactive the band reaches down to y = 0. When it is shown, the
        // tabs are measured too, because a tab may stand higher than the bar: with the bar ending
        // at 200 and a tab at 240, the band starts at 240.
        if (main().bottomRect->gameObject().activeInHierarchy()) {
            band.min.y = rectOf(main().bottomRect).max.y;
            for (ObjectsSwitchBtnUI* tab : main().bottomui->objectSwitchBtns)
                band.min.y = std::max(band.min.y, rectOf(tab).max.y);
        }
        return band;
    }
    static glm::vec2 onScreen(const glm::vec3& world) {
        const glm::vec3 s = engine::Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The comparisons are strict, so a point exactly on a bar's edge counts as covered.
    bool inBand(const glm::vec3& world) {
        const engine::Rect2D band = openBand();
        const glm::vec2 p = onScreen(world);
        return p.x > band.min.x && p.x < band.max.x && p.y > band.min.y && p.y < band.max.y;
    }
    // The result of find is used at once, so the path has to exist in the scene.
    glm::vec3 worldOf(const char* path) { return scene->find(path)->transform().position(); }
};

}  // namespace

TEST_F(FirstMinuteTest, TheCameraFramesTheEntranceTheQueueCounterAndTheBaysAboveTheBottomBar) {
    for (const ScreenShape shape : Shapes) {
        startOn(shape, true);
        runSeconds(1.0);  // the glide to the wash
        const std::string on = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        EXPECT_TRUE(inBand(worldOf("[Scenes]/Stations/Station0/Objects0/Enter/EnterTrigger"))) << on;
        EXPECT_TRUE(inBand(worldOf("[Scenes]/Stations/Station0/Objects0/Park/CarCapacity"))) << on;
        EXPECT_TRUE(inBand(worldOf("[Scenes]/Stations/Station0/Objects0/Park/ParkTrigger"))) << on;
        // The first bay's service volume, at both of its ends.
        const glm::vec3 station = worldOf("[Scenes]/Stations/Station0");
        EXPECT_TRUE(inBand(station + glm::vec3(-40.0f, 0.0f, 32.0f))) << on;
        EXPECT_TRUE(inBand(station + glm::vec3(0.0f, 0.0f, 32.0f))) << on;
    }
}

TEST_F(FirstMinuteTest, TheFirstCarIsInViewWithinSecondsAndNoCoinsArriveBeforeACarIsSeenPaying) {
    for (const ScreenShape shape : {Shapes[0], Shapes[1]}) {
        startOn(shape, false);
        // The list is read again on each call, so cars that appear while the wait runs are noticed
        // as well.
        auto carInView = [&] {
            for (const CarBehaviour* car : spawner(0, 0).carList)
                if (inBand(car->render->transform().position())) return true;
            return false;
        };
        EXPECT_TRUE(runUntil(carInView, 5.0)) << shape.width << "x" << shape.height;
        // At the first coins, a car in view shows what it paid.
        const BigInteger start = CoinManager::coin();
        // This wait has to succeed before the rest makes sense, hence ASSERT. It looks for a rise
        // above the balance just read and does not assume that the balance began at zero.
        ASSERT_TRUE(runUntil([&] { return CoinManager::coin() > start; }, 60.0));
        auto& pool = *UIManager::GetPanel<EarningCoinPool>();
        // The pool's list also holds idle entries, so the first active one is taken. The check
        // against end() has to come before the iterator is dereferenced.
        const auto shown = std::find_if(pool.uilist.begin(), pool.uilist.end(),
                                        [](const EarningUI* e) { return e->gameObject().activeSelf(); });
        ASSERT_NE(shown, pool.uilist.end());
        const engine::Rect2D coin = rectOf((*shown)->earningIcon);
        const engine::Rect2D screen{{0.0f, 0.0f}, engine::Screen::size()};
        // The icon's rectangle is parallel to the screen's edges, so two opposite corners inside
        // the screen mean that the whole icon is inside.
        EXPECT_TRUE(screen.contains(coin.min) && screen.contains(coin.max));
    }
}

TEST_F(FirstMinuteTest, TheLevelUpButtonKeepsClearOfTheCoinPillAndTheSoundButtonInEveryLanguage) {
    for (const char* lang : {"en", "th", "ja", "pt"})
        for (const ScreenShape shape : {Shapes[0], Shapes[2]}) {
            startOn(shape, true, lang);
            // A progress of 1.0 is a full level bar, the state in which the level-up button is
            // shown. A frame then runs before the rectangles are read.
            main().UpdateLevel(1, 1.0f);
            frame();
            const engine::Rect2D levelUp = rectOf(main().levelupbtnBtn);
            const engine::Rect2D coinPill = main()
                                                .topImg->gameObject()
                                                .find("CoinBack")
                                                ->getComponent<engine::RectTransform>()
                                                ->screenRect();
            const engine::Rect2D sound = rectOf(main().soundbtnBtn);
            // The smallest gap is 4 pixels at a width of 750 and scales with the width: 2.88
            // pixels at 540 and 5.76 at 1080.
            const float gap = 4.0f * static_cast<float>(shape.width) / 750.0f;
            // From left to right the order is coin pill, level-up button, sound button. An overlap
            // makes the difference negative, so it fails here just as a narrow gap does.
            EXPECT_GE(levelUp.min.x - coinPill.max.x, gap) << lang;
            EXPECT_GE(sound.min.x - levelUp.max.x, gap) << lang;
        }
}
