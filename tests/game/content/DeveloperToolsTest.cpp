// The developer build's test panel, test scenes and scenery copy aid, driven as a developer does.
#include <algorithm>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TreeText.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPicker.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/BotHand.h"
#include "game/content/dev/CarShowroom.h"
#include "game/content/dev/PanelCycler.h"
#include "game/content/dev/TestPanel.h"
#include "game/content/dev/TestScenes.h"
#include "game/framework/DeveloperMode.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarRenderCamera.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
class DeveloperToolsTest : public GameFixture {
protected:
    TestPanel& testPanel() { return *scene->find("[Developer]")->getComponent<TestPanel>(); }
    // A wrong path is reported with its name and gives null, as does an object without a button.
    // press() dereferences what it gets, so a path has to lead to a real button.
    engine::UiButton* button(const char* path) {
        engine::GameObject* o = scene->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<engine::UiButton>() : nullptr;
    }
    // A tap where a developer's finger would press the button.
    void press(const engine::UiButton* b) {
        // The point comes from the bot hand's own search, so a button it finds no point for fails
        // here. ASSERT_TRUE leaves only this helper: the tap is skipped, but the calling test runs
        // on to its own checks.
        glm::vec2 at;
        ASSERT_TRUE(BotHand::PressPoint(*b, *scene, at));
        tap(at);
    }
    static constexpr const char* Card = "[Developer]/TestPanel/Card/";
};
}  // namespace

TEST_F(DeveloperToolsTest, APlayersGameHasNoDeveloperInterface) {
    startGame();
    EXPECT_EQ(scene->find("[Developer]"), nullptr);
}

TEST_F(DeveloperToolsTest, TheTestPanelPaysLevelsUpAndStepsTheTutorialAtATap) {
    // Must be set before the game starts; a game started without it has no [Developer] object, as
    // the test above shows.
    DeveloperMode::set(true);
    startGame(true, true);
    press(button("[Developer]/DevBtn"));
    ASSERT_TRUE(testPanel().IsOpen());
    press(button("[Developer]/TestPanel/Card/Coins+1B"));
    // The model counts coins in thousands of what the player reads: 1,000,000 * 1,000 = 1B.
    EXPECT_EQ(CoinManager::coin(), BigInteger(1'000'000)) << "shown as 1B";
    press(button("[Developer]/TestPanel/Card/LevelUp"));
    EXPECT_EQ(PlayerProgress::gameLevel, 2);
    press(button("[Developer]/TestPanel/Card/StepBack"));
    EXPECT_EQ(TutorialController::tutorialIndex(), 9);
    press(button("[Developer]/TestPanel/Card/CloseBtn"));
    EXPECT_FALSE(testPanel().IsOpen());
}

TEST_F(DeveloperToolsTest, TheTestPanelListsEveryRegisteredPanelAndOpensItAsPanelNameDoes) {
    DeveloperMode::set(true);
    startGame(true, true);
    auto* effects = UIManager::GetPanel<EarningEffectsPanel>();
    // Hidden first, so that finding it shown at the end can only be the work of the press.
    effects->Hide();
    testPanel().Open();
    const std::vector<std::string> names = UIManager::PanelNames();
    // The card has a fixed set of buttons, and there may be more or fewer panels than that. Only
    // the pairs that exist on both sides are compared.
    const std::size_t listed = std::min(names.size(), testPanel().panelButtons.size());
    // Starts at listed, which is past the last valid index and so means not found; the ASSERT_LT
    // below then stops the test before the index is used.
    std::size_t at = listed;
    for (std::size_t i = 0; i < listed; ++i) {
        EXPECT_EQ(testPanel().panelTexts[i]->text(), names[i]);
        if (names[i] == "EarningEffectsPanel") at = i;
    }
    if (listed < testPanel().panelButtons.size()) {
        // Checks the first button past the names: with 30 panels and 32 buttons that would be
        // button 30.
        EXPECT_FALSE(testPanel().panelButtons[listed]->gameObject().activeSelf()) << "no spare buttons shown";
    }
    ASSERT_LT(at, listed);
    press(testPanel().panelButtons[at]);
    EXPECT_TRUE(effects->ShowIng());
    EXPECT_TRUE(effects->gameObject().activeSelf());
    EXPECT_FALSE(testPanel().IsOpen()) << "the card makes way for the panel";
}

TEST_F(DeveloperToolsTest, TheClockJumpsAheadAndTheGameOffersWhatTheGapEarned) {
    DeveloperMode::set(true);
    startGame(true, true);
    runSeconds(2.0);  // the offline record is written every second
    BigInteger offered;
    // Catches the amount in place of the offline panel, so the test can compare the number itself.
    GameHooks::Of(*scene).showOfflinePanel.fill(this,
                                                [&offered](const BigInteger& amount) { offered = amount; });
    const engine::DateTime before = engine::Clock::now();
    // Only the clock jumps; no frames are played for the hour. The game finds the gap against its
    // last offline record in the seconds run afterwards.
    testPanel().JumpClock(3600.0);
    EXPECT_NEAR((engine::Clock::now() - before).totalSeconds(), 3600.0, 1.0);
    runSeconds(1.5);
    // The rate is per minute: 3600 seconds are 60 minutes, so a rate of 50 would have to offer
    // 3000.
    EXPECT_EQ(offered, BigInteger(PlayerProgress::offlineEarning()) * BigInteger(60))
        << "an hour away earns sixty minutes";
}

TEST_F(DeveloperToolsTest, TheSceneryUnderThePointerIsCopiedWithItsChildren) {
    startGame(true, true);
    runSeconds(1.0);
    engine::GameObject* wash = scene->find("[Scenes]/Stations/Station0/Objects0/Levels");
    ASSERT_NE(wash, nullptr);
    // A spot on the wash given in world units from its Levels object. Moving or reshaping the
    // building can make the ray miss it, and then this offset has to change.
    const glm::vec3 roof = wash->transform().position() + glm::vec3(-22.0f, 12.0f, 32.0f);
    const glm::vec3 p = engine::Camera::main()->worldToScreenPoint(roof);
    // The pointer position is found by projecting that spot through the main camera, so the pick
    // goes back along the same line of sight.
    engine::GameObject* picked = engine::meshUnder(*scene, {p.x, p.y});
    ASSERT_NE(picked, nullptr);
    const std::string path = engine::pathOf(*picked);
    // rfind with position 0 matches only at the start, so this is a starts-with test. The path
    // must run below Levels, meaning that a part of the building was picked and not something
    // standing in front of it.
    EXPECT_EQ(path.rfind("[Game]/[Scenes]/Stations/Station0/Objects0/Levels/", 0), 0u) << path;
    // The copy is taken from the parent, so the picked object shows up as an indented child under
    // the parent's path on the first line.
    const std::string text = engine::treeText(*picked->parent());
    EXPECT_EQ(text.rfind(engine::pathOf(*picked->parent()) + "\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n  " + picked->name()), std::string::npos) << "children are indented:\n" << text;
    EXPECT_NE(text.find("[MeshRenderer"), std::string::npos) << text;
}

TEST_F(DeveloperToolsTest, ThePanelSceneOpensEachRegisteredPanelInTurn) {
    // The named scene is built into an empty one of its own, without startGame.
    scene = std::make_unique<engine::Scene>();
    ASSERT_TRUE(BuildNamedScene(*scene, "panels"));
    frame();
    auto* cycler = scene->find("[Game]/[PanelCycler]")->getComponent<PanelCycler>();
    const std::vector<std::string> names = UIManager::PanelNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(cycler->current, static_cast<int>(i));
        EXPECT_NE(cycler->caption->text().find(names[i]), std::string::npos) << cycler->caption->text();
        EXPECT_TRUE(UIManager::FindPanelNamed(names[i])->ShowIng()) << names[i];
        // Runs exactly one turn, so the cycler and the loop index move on together. After the last
        // name the cycler has gone one step further, back to 0.
        runSeconds(PanelCycler::SecondsEach);
    }
    EXPECT_EQ(cycler->current, 0) << "round again";
    // An unknown name must be refused with false.
    EXPECT_FALSE(BuildNamedScene(*scene, "nothing"));
}

TEST_F(DeveloperToolsTest, TheCarSceneShowsEveryTemplateWithAPortrait) {
    scene = std::make_unique<engine::Scene>();
    ASSERT_TRUE(BuildNamedScene(*scene, "cars"));
    auto* show = scene->find("[Showroom]/[UI]")->getComponent<ShowroomPortraits>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->images.size(), 40u) << "32 collection cars, 3 daily, 2 VIP and 3 boost-offer cars";
    // Portraits take several frames to finish, so the test waits for them, for 5 seconds at most,
    // then plays one more frame before it reads the images.
    ASSERT_TRUE(runUntil([show] { return show->portraits->finished(); }, 5.0));
    frame();
    for (engine::UiImage* image : show->images) EXPECT_NE(image->sprite(), nullptr);
}
