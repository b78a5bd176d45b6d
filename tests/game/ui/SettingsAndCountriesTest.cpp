// The settings panel, the country selection and the scene's taps that open the upgrade panels.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/StationLayout.h"
#include "game/framework/GoManager.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/ServedStats.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/BuildingUpgradePanel.h"
#include "game/ui/CountryBtnUI.h"
#include "game/ui/GamBlingUpPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ParkUpgradePanel.h"
#include "game/ui/SelectCountryPanel.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
// Drives the settings panel, the country selection and taps on scene objects by screen position,
// so a press reaches a button only if the game itself would let it through. Panels are opened from
// the main screen's side buttons and closed again before the next one is opened. The checks then
// compare the panel with the state behind it: stored settings, PlayerProgress, and the icons of
// the main screen. Scene objects have no screen rectangle, so the camera is first moved to them
// and their position projected onto the screen.
class SettingsAndCountriesTest : public GameFixture {
protected:
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    SettingPanel& settings() { return *UIManager::GetPanel<SettingPanel>(); }
    SelectCountryPanel& countries() { return *UIManager::GetPanel<SelectCountryPanel>(); }
    glm::vec2 centreOf(const engine::Component* c) {
        return c->gameObject().getComponent<engine::RectTransform>()->screenRect().center();
    }
    void pressOn(const engine::Component* c) { tap(centreOf(c)); }
    // Objects found by path arrive as a GameObject and not as a component, hence the second
    // overload; both end in a tap at the centre of the rectangle.
    void pressOn(const engine::GameObject* o) {
        tap(o->getComponent<engine::RectTransform>()->screenRect().center());
    }
    // Through the main screen's side button, as a player opens it.
    void openFromSide(const char* buttonPath) {
        pressOn(main().gameObject().find(buttonPath));
        runSeconds(0.8);
    }
    // at() checks the range: an index past the list throws, and a negative one turns into a huge
    // unsigned number and throws as well.
    CountryBtnUI& country(int i) { return *countries().countryBtns.at(static_cast<std::size_t>(i)); }
    static bool shown(const engine::Component* c) { return c->gameObject().activeInHierarchy(); }
    static bool shown(const engine::GameObject* o) { return o->activeInHierarchy(); }
    // Stands the camera over a scene object and taps it where it shows on the screen.
    void tapObject(const char* path) {
        engine::GameObject* target = scene->find(path);
        ASSERT_NE(target, nullptr) << path;
        const glm::quat yaw = glm::angleAxis(glm::radians(layout::CameraYaw), glm::vec3(0, 1, 0));
        engine::GameObject* camera = GoManager::GetController<CameraController>()->cameraTrans;
        // The offset is turned by the yaw before it is added, so the camera stands on the same
        // side of the target as the layout describes. A yaw of 90 degrees, for example, would turn
        // an offset along z into one along x.
        camera->transform().setPosition(target->transform().position() + yaw * layout::CameraOffset);
        // The frame lets the moved camera take effect before the projection below; otherwise the
        // tap could land where the target showed before the move.
        frame();
        // The projection returns a depth as its third value, and the conversion to vec2 drops it.
        tap(glm::vec2(engine::Camera::main()->worldToScreenPoint(target->transform().position())));
        frame();
    }
};
}  // namespace

TEST_F(SettingsAndCountriesTest, SideButtonsOpenTheirPanelsOnceTheTutorialIsOver) {
    startGame(true, true);
    for (const char* path : {"Side/CountryBtn", "Side/BuildingBtn", "Side/SettingBtn"})
        EXPECT_TRUE(main().gameObject().find(path)->activeInHierarchy()) << path;
    openFromSide("Side/SettingBtn");
    EXPECT_TRUE(settings().ShowIng());
    EXPECT_TRUE(CameraController::ModalOpen());
    pressOn(settings().closebtnBtn);
    EXPECT_FALSE(settings().ShowIng());
    openFromSide("Side/CountryBtn");
    EXPECT_TRUE(countries().ShowIng());
    // Closed before the next side button is pressed, since an open panel would lie over the main
    // screen.
    pressOn(countries().closebtnBtn);
    openFromSide("Side/BuildingBtn");
    EXPECT_TRUE(UIManager::GetPanel<BuildingUpgradePanel>()->ShowIng());
}

TEST_F(SettingsAndCountriesTest, TogglesInSettingsMoveTheMainScreensIconsToo) {
    startGame(true, true);
    openFromSide("Side/SettingBtn");
    // The button toggles, so the test needs the sound on at first; from off, the same press would
    // switch it on.
    ASSERT_TRUE(SFXManager::SoundOn());
    EXPECT_TRUE(shown(settings().soundonImg));
    pressOn(settings().soundbtnBtn);
    EXPECT_FALSE(SFXManager::SoundOn());
    EXPECT_TRUE(shown(settings().soundoffImg));
    EXPECT_FALSE(shown(settings().soundonImg));
    EXPECT_TRUE(main().soundoffImg->gameObject().activeSelf()) << "the main screen's icon follows";
    EXPECT_FALSE(main().soundonImg->gameObject().activeSelf());
    // The default of 1 differs from the expected 0, so a volume that was not stored at all fails
    // the check.
    EXPECT_FLOAT_EQ(engine::Settings::getFloat("SFXVolume", 1.0f), 0.0f);

    ASSERT_TRUE(HapticController::feedbackEnable());
    pressOn(settings().shakebtnBtn);
    EXPECT_FALSE(HapticController::feedbackEnable());
    EXPECT_TRUE(shown(settings().shakeoffImg));
    EXPECT_TRUE(main().shakeoffImg->gameObject().activeSelf());

    // Prompts are counted from here, so one shown earlier does not matter.
    const int prompts = engine::RatingPrompt::shownCount();
    pressOn(settings().ratebtnBtn);
    EXPECT_EQ(engine::RatingPrompt::shownCount(), prompts + 1);
    EXPECT_EQ(settings().ratetextText->text(), StringClass::Get(29));
}

TEST_F(SettingsAndCountriesTest, CountryButtonsShowTheirLevelUntilReachedThenTheRedDotUntilEntered) {
    startGame(true, true);
    // One level short of the 35 that the second country asks for, to test the limit from below.
    PlayerProgress::gameLevel = 34;
    openFromSide("Side/CountryBtn");
    EXPECT_EQ(countries().titleText->text(), StringClass::Get(12));
    ASSERT_EQ(countries().countryBtns.size(), 4u);
    EXPECT_FALSE(country(1).button->interactable());
    EXPECT_TRUE(shown(country(1).lockImg));
    EXPECT_FALSE(shown(country(1).newRed));
    // The label is joined directly from text 22 and the level, with nothing between them.
    EXPECT_EQ(country(1).lockLevelText->text(), StringClass::Get(22) + "35") << "no space";
    EXPECT_EQ(country(1).lockName->text(), StringClass::Get(14));
    EXPECT_FALSE(shown(country(0).newRed)) << "the first country was entered at the first start";
    // The tap goes to the place of the locked button, and the station index must stay 0.
    pressOn(country(1).button);
    EXPECT_EQ(PlayerProgress::stationIndex, 0) << "a locked country takes no press";
    pressOn(countries().closebtnBtn);

    PlayerProgress::gameLevel = 35;
    // Writing gameLevel only changes the number; UpdateInfo follows so that the main screen reacts
    // before its effect is checked. The countries panel is opened afresh below and reads the new
    // level then.
    PlayerProgress::UpdateInfo();
    EXPECT_TRUE(main().conutryEffect->activeSelf()) << "the country button calls for attention";
    openFromSide("Side/CountryBtn");
    EXPECT_TRUE(country(1).button->interactable());
    EXPECT_TRUE(shown(country(1).newRed));
    EXPECT_TRUE(shown(country(1).contryFlag));
    EXPECT_FALSE(shown(country(1).lockImg));
    pressOn(country(1).button);
    EXPECT_EQ(PlayerProgress::stationIndex, 1);
    // The choice must also be in the settings, or the next start would not know which country was
    // entered.
    EXPECT_EQ(engine::Settings::getInt("stationIndex"), 1);
    EXPECT_TRUE(PlayerProgress::stations[1]->unlock);
    EXPECT_FALSE(countries().ShowIng());
    EXPECT_FALSE(main().conutryEffect->activeSelf());
    EXPECT_EQ(main().countryBtnImg->sprite(), main().countryIcons[1]);
    // Opening the panel again shows that the red dot is gone from the refreshed button too, not
    // just hidden along with the closed panel.
    openFromSide("Side/CountryBtn");
    EXPECT_FALSE(shown(country(1).newRed)) << "entered for good";
}

TEST_F(SettingsAndCountriesTest, AnEnteredCountryStandsWhereTheFirstDidAndServesItsCars) {
    startGame();
    runSeconds(4.0);  // past the start-up, when a change shows only the current station
    PlayerProgress::gameLevel = 35;
    openFromSide("Side/CountryBtn");
    pressOn(country(1).button);
    ASSERT_EQ(PlayerProgress::stationIndex, 1);
    engine::GameObject* china = scene->find("[Scenes]/Stations/Station1");
    // Entering moves the station to the origin, where the first one stood, and the first is hidden
    // so that the two do not overlap.
    EXPECT_EQ(china->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(china->activeInHierarchy());
    EXPECT_FALSE(scene->find("[Scenes]/Stations/Station0")->activeInHierarchy());
    // Station 1, object 0: a single served car within 90 seconds is enough to prove that cars
    // reach the new place.
    EXPECT_TRUE(runUntil([] { return ServedStats::Served(1, 0) > 0; }, 90)) << "the wash of China serves";
}

TEST_F(SettingsAndCountriesTest, ATapOnAParkingAreaOpensItsUpgradePanel) {
    startGame(true, true);
    runSeconds(0.5);
    tapObject("[Scenes]/Stations/Station0/Objects0/Park/Cursor");
    runSeconds(0.1);
    auto& park = *UIManager::GetPanel<ParkUpgradePanel>();
    EXPECT_TRUE(park.ShowIng());
    // The id matches the Objects0 part of the tapped path.
    EXPECT_EQ(park.objectsid, 0);
}

TEST_F(SettingsAndCountriesTest, ATapOnTheCasinosBoardOpensTheCasinoPanel) {
    startGame(true, true);
    runSeconds(0.5);
    tapObject("[Scenes]/Stations/Station0/Objects2/LockCover/Board");
    EXPECT_TRUE(UIManager::GetPanel<GamBlingUpPanel>()->ShowIng());
    // Objects2 in the path is object 2 of the station, and it stays locked until something is
    // bought in the panel.
    EXPECT_FALSE(PlayerProgress::currentStation().object(2).unlock) << "the board only opens the panel";
}

TEST_F(SettingsAndCountriesTest, BuildingButtonCallsForAttentionWhenAnUpgradeOfItsPanelIsAffordable) {
    startGame(true, true);
    // One coin below the cost must not light the effect, and the single coin added later must:
    // with a cost of 100, 99 is too little and exactly 100 is enough.
    CoinManager::AddCoin(PlayerProgress::OfflineLevelUpCost() - BigInteger(1));
    frame();
    EXPECT_FALSE(main().buildingEffect->activeSelf());
    CoinManager::AddCoin(BigInteger(1));
    frame();  // coins reach the panels at the end of the frame
    EXPECT_TRUE(main().buildingEffect->activeSelf());
}
