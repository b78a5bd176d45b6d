// The station scenery follows the model: booths by ticket level, ornaments in purchase order,
// the tap targets' highlights, the unlock captions and the plots of lanes not built yet.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/TweenAnimation.h"
#include "game/content/GameScene.h"
#include "game/framework/GoManager.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameFlow.h"
#include "game/model/ObjectsClass.h"
#include "game/model/StationClass.h"
#include "game/scene/CameraController.h"
#include "game/scene/ObjectPoolController.h"
#include "game/scene/StationBehaviour.h"
#include "tests/game/support/GameFixture.h"

namespace {
class SceneryTest : public GameFixture {
protected:
    // Looked up by path on each call instead of being kept, because some tests destroy the scene
    // and start another, which would leave a stored reference dangling.
    StationBehaviour& scenery(int index = 0) {
        return *scene->find("[Scenes]/Stations/Station" + std::to_string(index))
                    ->getComponent<StationBehaviour>();
    }
    StationClass& station() { return GameController::currentStation(); }
    // Lists the indices of the visible booths in rising order, so a test can compare the result
    // with a plain list.
    std::vector<int> shownBooths() {
        std::vector<int> shown;
        const auto& booths = scenery().tickets;
        for (std::size_t b = 0; b < booths.size(); ++b)
            if (booths[b]->activeSelf()) shown.push_back(static_cast<int>(b));
        return shown;
    }
    // Knows two highlights only: 0 is the wash, and any other id is taken as object 2, the casino.
    // A badge without a tween counts as not playing.
    bool parkTweenPlaying(int objectsid) {
        const std::string path =
            objectsid == 0 ? "Objects0/Park/Cursor/Highlight" : "Objects2/Park/Cursor/Highlight";
        auto* t = scene->find("[Scenes]/Stations/Station0/" + path + "/Badge")
                      ->getComponent<engine::TweenAnimation>();
        return t && t->isPlaying();
    }
};
}  // namespace

TEST_F(SceneryTest, EachBoothShowsExactlyInItsTicketRange) {
    startGame(true, true);
    ASSERT_EQ(scenery().tickets.size(), 7u);
    struct Case {
        int wash, gas;
        std::vector<int> booths;
    };
    // The cases sit on the edges of the ranges. For the wash, booth 0 shows at levels 1 and 9,
    // booth 1 at 10 and 29, booth 2 from 30. For the pumps, booth 3 shows at 1 and 9, booth 4 at
    // 10 and 24, booth 5 at 25 and 34, booth 6 at 35. Level 0 shows no booth, so {10, 1} gives {1,
    // 3}.
    const Case cases[] = {
        {10, 1, {1, 3}},  {0, 0, {}},       {9, 9, {0, 3}},  {29, 10, {1, 4}},
        {30, 24, {2, 4}}, {50, 25, {2, 5}}, {1, 34, {0, 5}}, {1, 35, {0, 6}},
    };
    for (const Case& c : cases) {
        // The levels are written directly into the model, and UpdateInfo then brings the scenery
        // in line with them.
        station().object(0).ticketLevel = c.wash;
        station().object(1).ticketLevel = c.gas;
        GameController::UpdateInfo();
        EXPECT_EQ(shownBooths(), c.booths) << "wash " << c.wash << ", pumps " << c.gas;
    }
}

TEST_F(SceneryTest, HighlightCountsOnlyUpgradesBelowTheirMaximum) {
    startGame(true, true);
    // Enough coins that a dark highlight cannot be down to the price.
    CoinManager::AddCoin(BigInteger(1'000'000'000));
    StationBehaviour& s = scenery();
    ObjectsClass& wash = station().object(0);
    // With the line and the frequency at their maximum, the parking capacity alone decides whether
    // the wash is lit.
    wash.lineCapacityLevel = ObjectsClass::MaxLineCapacity;
    wash.carFrequencyLevel = ObjectsClass::MaxFrequency;
    struct Case {
        int park;
        bool lit;
    };
    // Dark, lit and dark again, so the highlight is seen to change both ways. 7 still leaves an
    // upgrade to buy and 8 does not.
    for (const Case c : {Case{ObjectsClass::MaxParkCapacity, false}, Case{7, true}, Case{8, false}}) {
        wash.parkCapacityLevel = c.park;
        GameController::UpdateInfo();
        // Compares addresses: the cursor has to use the very material object the station holds for
        // that state.
        EXPECT_EQ(&s.parkCurors[0]->sharedMaterial(), c.lit ? s.canmat.get() : s.cantmat.get()) << c.park;
        EXPECT_EQ(parkTweenPlaying(0), c.lit) << c.park;
    }
    // With the coins for it, the casino's highlight waits for the casino to open.
    GameController::UpdateInfo();
    EXPECT_FALSE(s.casinoCursor->activeSelf());
    // The casino's own unlock level is used, so the test does not depend on its number.
    GameController::gameLevel = station().object(2).unlockLevel;
    GameFlow::OpenCasino();
    EXPECT_TRUE(s.casinoCursor->activeSelf());
    EXPECT_TRUE(parkTweenPlaying(2));
}

TEST_F(SceneryTest, CaptionTellsTheUnlockLevelAndHidesOnceTheObjectOpens) {
    startGame(true, true);
    GameController::UpdateInfo();
    StationBehaviour& s = scenery();
    ASSERT_NE(s.object1UnLockText, nullptr);
    // Object 1, the pumps, opens at level 15 and object 2, the casino, at 10. The later object in
    // the numbering thus opens first.
    EXPECT_EQ(s.object1UnLockText->text(), StringClass::Get(11) + " 15");
    EXPECT_EQ(s.object2UnLockText->text(), StringClass::Get(11) + " 10");
    EXPECT_TRUE(s.object2UnLockText->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.object1UnLockText->fontSize(), StationBehaviour::CaptionFontSize);
    // Level 10 is enough for the casino but below the 15 the pumps need, so one caption goes and
    // the other stays.
    GameController::gameLevel = 10;
    GameFlow::OpenCasino();
    EXPECT_FALSE(s.object2UnLockText->gameObject().activeSelf()) << "the casino is open";
    EXPECT_TRUE(s.object1UnLockText->gameObject().activeSelf()) << "the pumps are not";
}

TEST_F(SceneryTest, ThaiCaptionsMoveToTheirSecondTextAndLongLanguagesGetTheSmallerSize) {
    // The language has to be set before startGame, because the check on the first text follows
    // with no further update.
    engine::Device::setLanguageOverride(engine::DeviceLanguage::Thai);
    startGame(true, true);
    engine::GameObject* first = scene->find("[Scenes]/Stations/Station0/Objects1/LockCover/Caption/Text");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getComponent<engine::TextMesh>()->text(), "");
    // The station's own pointer must lead to the child text, or later updates would write into the
    // emptied one.
    EXPECT_EQ(scenery().object1UnLockText, first->child(0)->getComponent<engine::TextMesh>());
    EXPECT_TRUE(first->child(0)->activeSelf());
    EXPECT_EQ(scenery().object1UnLockText->text(), StringClass::Get(11) + " 15");

    for (const engine::DeviceLanguage longer :
         {engine::DeviceLanguage::Portuguese, engine::DeviceLanguage::Spanish}) {
        // Each language needs a game started from nothing: the old scene goes first, then the
        // static model is reset, and the override is in place before the next start.
        scene.reset();
        ResetGameStatics();
        engine::Device::setLanguageOverride(longer);
        startGame(true, true);
        GameController::UpdateInfo();
        EXPECT_FLOAT_EQ(scenery().object1UnLockText->fontSize(), StationBehaviour::LongCaptionFontSize);
        EXPECT_FLOAT_EQ(scenery().object2UnLockText->fontSize(), StationBehaviour::LongCaptionFontSize);
    }
}

TEST_F(SceneryTest, OrnamentsAppearInPurchaseOrderWithASparkleOnEachPiece) {
    startGame(true, true);
    StationBehaviour& s = scenery();
    ASSERT_EQ(s.ornaments.size(), 13u);
    for (engine::GameObject* g : s.ornaments) EXPECT_FALSE(g->activeSelf());
    CoinManager::AddCoin(BigInteger(1'000'000));
    auto* camera = GoManager::GetController<CameraController>();
    const glm::vec3 before = camera->cameraTrans->transform().position();

    station().OrnamentsLevelUp();
    // The first purchase leads to level 2 and shows ornaments[0], so a level of n stands for n - 1
    // groups on show.
    ASSERT_EQ(station().ornamentsLevel, 2);
    // 0.4 seconds is before the half-second mark, and the further 0.15 makes 0.55, just after it.
    runSeconds(0.4);
    EXPECT_FALSE(s.ornaments[0]->activeSelf()) << "it appears half a second after the camera set off";
    EXPECT_GT(glm::length(camera->cameraTrans->transform().position() - before), 1.0f);
    runSeconds(0.15);
    EXPECT_TRUE(s.ornaments[0]->activeSelf());
    EXPECT_FALSE(s.ornaments[1]->activeSelf());
    // Every piece of the group needs its own sparkle, found as a child with an ObjectBase. A piece
    // without such a child leaves `sparkled` false and fails.
    for (const auto& piece : s.ornaments[0]->children()) {
        bool sparkled = false;
        for (const auto& child : piece->children())
            if (auto* effect = child->getComponent<ObjectBase>()) {
                sparkled = effect->active;
                EXPECT_FLOAT_EQ(effect->transform().localScale().x, StationBehaviour::OrnamentSparkleScale);
            }
        EXPECT_TRUE(sparkled) << piece->name();
    }

    // A returning player sees what was bought, and only that.
    station().OrnamentsLevelUp();
    runSeconds(0.6);
    EXPECT_TRUE(s.ornaments[1]->activeSelf());
    // Only the scene is thrown away. The static model is not reset, so the new scene has to show
    // the two groups bought so far, those with index 0 and 1.
    scene.reset();
    startGame(true, true);
    for (std::size_t i = 0; i < scenery().ornaments.size(); ++i)
        EXPECT_EQ(scenery().ornaments[i]->activeSelf(), i < 2) << i;
}

TEST_F(SceneryTest, TicketSparkleStaysTenSecondsFromTheLastUpgrade) {
    startGame(true, true);
    CoinManager::AddCoin(BigInteger(1'000'000));
    StationBehaviour& s = scenery();
    station().object(0).TicketLevelUp();
    EXPECT_TRUE(s.spark->activeSelf());
    EXPECT_FALSE(s.spark2->activeSelf());
    runSeconds(6.0);
    station().object(0).TicketLevelUp();
    // Twelve seconds after the first upgrade and six after the second. If the second had not
    // restarted the time, the sparkle would be gone by now.
    runSeconds(6.0);
    EXPECT_TRUE(s.spark->activeSelf()) << "ten seconds from the second upgrade";
    // Brings the time since the second upgrade to 10.2 seconds.
    runSeconds(4.2);
    EXPECT_FALSE(s.spark->activeSelf());
    // The argument is the object's index: 1 lights spark2, the one at the pumps, where the wash
    // upgrades above lit spark.
    GameController::ShowTicketUpEffect(1);
    EXPECT_TRUE(s.spark2->activeSelf());
}

TEST_F(SceneryTest, LanesNotBuiltYetShowTheirPlotWithTheLevelTheyOpenAt) {
    startGame(true, true);
    GameController::UpdateInfo();
    const auto& plots = scenery().lanePlots[0];
    ASSERT_EQ(plots.size(), 5u);
    // Plot k belongs to lane k + 1. The first lane has no plot, which is why five plots go with a
    // wash of six bays.
    const int opensAt[] = {2, 4, 7, 11, 15};
    for (std::size_t k = 0; k < plots.size(); ++k) {
        EXPECT_EQ(plots[k].opensAt, opensAt[k]);
        EXPECT_EQ(plots[k].sign->text(), StringClass::Get(22) + std::to_string(opensAt[k]));
        EXPECT_TRUE(plots[k].plot->activeSelf()) << "lane " << k + 1;
    }
    station().object(0).sceneLevel = 7;
    GameController::UpdateInfo();
    // Level 7 has opened the lanes of 2, 4 and 7, with indices 0 to 2, so only the plots for 11
    // and 15 remain.
    for (std::size_t k = 0; k < plots.size(); ++k) EXPECT_EQ(plots[k].plot->activeSelf(), k >= 3) << k + 1;
    for (const auto& p : scenery().lanePlots[1])
        EXPECT_FALSE(p.plot->activeSelf()) << "the locked pumps show their site";
}

TEST_F(SceneryTest, OneShortDragFromTheWashBringsTheCasinoOnScreen) {
    startGame(true, true);
    // Lets the camera's glide at the start finish, so that the drag alone moves it.
    runSeconds(1.0);
    auto* camera = GoManager::GetController<CameraController>()->cameraTrans->getComponent<engine::Camera>();
    engine::GameObject* target = scene->find("[Scenes]/Stations/Station0/Objects2/Park/Cursor");
    const auto onScreen = [&] {
        const glm::vec3 p = camera->worldToScreenPoint(target->transform().position());
        // The view is 540 by 960. The point has to be a tenth of the width, 54 pixels, from either
        // side, and between about 307 and 845 in height.
        return p.x > 54 && p.x < 486 && p.y > 0.32f * 960 && p.y < 0.88f * 960;
    };
    EXPECT_FALSE(onScreen()) << "the wash fills the view";
    // Half the screen's width, right to left, at a finger's pace.
    glm::vec2 at(405, 480);
    press(at);
    frame();
    // 18 steps of 15 pixels are 270, half the width, and take the finger from x 405 to 135.
    for (int f = 0; f < 18; ++f) {
        at.x -= 15.0f;
        engine::Input::pointerMoved(at);
        frame();
    }
    release(at);
    frame();
    EXPECT_TRUE(onScreen());
}

TEST_F(SceneryTest, EveryOrnamentOfEveryCountryShowsInTheOpenPartOfTheScreenWhenBought) {
    startGame(true, true);
    auto* camera = GoManager::GetController<CameraController>()->cameraTrans->getComponent<engine::Camera>();
    // Enough to buy every ornament of all four stations, so no purchase fails for lack of coins.
    CoinManager::AddCoin(BigInteger(1'000'000'000'000LL));
    for (int country = 0; country < 4; ++country) {
        // Gives levels 1, 36, 71 and 106 for the four stations, set before the change of station
        // is asked for.
        GameController::gameLevel = 35 * country + 1;
        GameController::_instance->ChangeStation(country);
        runSeconds(0.5);
        StationBehaviour& s = scenery(country);
        for (std::size_t g = 0; g < s.ornaments.size(); ++g) {
            // station() follows the change above and is now the station of this country, the same
            // one that scenery(country) looks up.
            station().OrnamentsLevelUp();
            // An ornament appears half a second after its purchase, so 0.6 seconds is enough for
            // it to show.
            runSeconds(0.6);
            ASSERT_TRUE(s.ornaments[g]->activeSelf());
            // Between the main screen's bars, clear of the screen's sides.
            const glm::vec3 p = camera->worldToScreenPoint(s.ornaments[g]->transform().position());
            EXPECT_TRUE(p.x > 40 && p.x < 500 && p.y > 0.32f * 960 && p.y < 0.88f * 960)
                << "station " << country << ", group " << g << " at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(SceneryTest, TheUnlockTipAnchorsShowOnTheirBuildingSitesWhenTheLevelUpGlidesThere) {
    startGame(true, true);
    auto* camera = GoManager::GetController<CameraController>()->cameraTrans->getComponent<engine::Camera>();
    StationBehaviour& s = scenery();
    struct Case {
        int level;
        engine::GameObject* anchor;
        const char* site;
    };
    // The casino's site comes first because it opens at the lower level. It is opened at the end
    // of its pass, so the pumps' pass starts with the casino already built.
    for (const Case c : {Case{10, s.object2UnLockUIPos, "Objects2/LockCover"},
                         Case{15, s.object1UnLockUIPos, "Objects1/LockCover"}}) {
        // One level short, so that LevelUp itself reaches the unlock level and sets off the glide.
        GameController::gameLevel = c.level - 1;
        GameController::_instance->LevelUp();
        runSeconds(0.5);
        const glm::vec3 p = camera->worldToScreenPoint(c.anchor->transform().position());
        EXPECT_TRUE(p.x > 40 && p.x < 500 && p.y > 0.32f * 960 && p.y < 0.88f * 960)
            << c.site << " at " << p.x << ", " << p.y;
        const glm::vec3 site =
            scene->find(std::string("[Scenes]/Stations/Station0/") + c.site)->transform().position();
        // Measures across the ground in x and z only, since the anchor may float at any height
        // above its site.
        EXPECT_LT(glm::length(glm::vec2(c.anchor->transform().position().x - site.x,
                                        c.anchor->transform().position().z - site.z)),
                  12.0f)
            << "over its site's padlock board";
        if (c.level == 10) GameFlow::OpenCasino();
    }
}
