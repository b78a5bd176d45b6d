/*
 * Drives two upgrade strips, index 0 for the wash and 1 for the gas pumps, over the current
 * station's objects. The tab handlers set selectObIndex, and the purchase handlers act on that
 * object. UpdateBottomText refreshes both strips: RefreshFigures rewrites texts and costs only
 * when the levels, station or prefix changed, then the buttons are compared with the current
 * coins. The tutorial index decides which wash buttons are visible, and buying an upgrade at step
 * 3 moves it on.
 */
#include "game/ui/BottomUpgradeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/StationBehaviour.h"
#include "game/services/HapticController.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/UIManager.h"

namespace {
// Widget pointers start as null and may stay unset, so these helpers skip a missing widget.
void setText(engine::UiText* t, const std::string& s) {
    if (t) t->setText(s);
}
void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
template <typename C>
void showComponent(C* c, bool on) {
    if (c) c->gameObject().setActive(on);
}
// A row with a plain maximum: buyable iff below it and affordable; the mask shows otherwise.
void refreshRow(engine::UiButton* button, engine::GameObject* mask, int level, int max,
                const BigInteger& cost) {
    // With a maximum of 30, level 29 and a cost of 500, having 500 coins enables the button and
    // 499 shows the mask. At level 30 the mask stays whatever the balance.
    const bool can = level < max && CoinManager::coin() >= cost;
    if (button) button->setInteractable(can);
    show(mask, !can);
}
}  // namespace

void BottomUpgradeUI::start() {
    for (int i = 0; i < 2; ++i) {
        // The buttons of both strips share one handler and do not pass their index. The purchase
        // goes to the object in selectObIndex, so the visible strip and that index must change
        // together.
        if (speedbtnBtns[i]) speedbtnBtns[i]->onClick.addListener([this] { OnSpeedBtnBtnClick(); });
        if (pricebtnBtns[i]) pricebtnBtns[i]->onClick.addListener([this] { OnPriceBtnBtnClick(); });
        if (upgradebtnBtns[i]) upgradebtnBtns[i]->onClick.addListener([this] { OnUpgradeBtnBtnClick(); });
        setText(speedTexts[i], StringClass::Get(19));
        setText(priceTexts[i], StringClass::Get(20));
        setText(upgradeTexts[i], StringClass::Get(3));
    }
    setText(washText, StringClass::Get(21));
    setText(gasText, StringClass::Get(18));
    UpdateTutorial();
}

// Looked up on each call, so a change of station is picked up without any reset here.
ObjectsClass& BottomUpgradeUI::Selected() const {
    return GameController::currentStation().object(selectObIndex);
}

const BottomUpgradeUI::RowFigures& BottomUpgradeUI::RefreshFigures(const ObjectsClass& o) {
    const int i = o.objectsid;
    // The index is used unchecked here; RefreshObject has already limited it to 0 or 1.
    RowFigures& shown = shown_[static_cast<std::size_t>(i)];
    const std::string& prefix = StringClass::Get(22);
    // All inputs of the texts and costs are compared. The station is part of the key because
    // another station's object can have equal levels, and the prefix is there so that changed
    // wording rewrites the labels. Anything new that affects a text or cost must be added to this
    // test and to the copies below, or old figures stay on screen.
    if (shown.station == o.index && shown.speedLevel == o.speedLevel && shown.priceLevel == o.priceLevel &&
        shown.sceneLevel == o.sceneLevel && shown.levelPrefix == prefix)
        return shown;
    shown.station = o.index;
    shown.speedLevel = o.speedLevel;
    shown.priceLevel = o.priceLevel;
    shown.sceneLevel = o.sceneLevel;
    shown.levelPrefix = prefix;
    // Costs are kept with the texts, so a refresh caused only by coins need not work them out
    // again.
    shown.speedCost = o.SpeedLevelUpCost();
    shown.priceCost = o.PriceLevelUpCost();
    shown.sceneCost = o.SceneLevelUpCost();
    setText(speedlevelTexts[i], prefix + std::to_string(o.speedLevel));
    setText(pricelevelTexts[i], prefix + std::to_string(o.priceLevel));
    setText(upgradelevelTexts[i], prefix + std::to_string(o.sceneLevel));
    // A row at its maximum shows that instead of a cost.
    const std::string& max = StringClass::Get(25);
    setText(speedcostTexts[i], o.speedLevel < MaxSpeed ? PellKit::BigToString(shown.speedCost) : max);
    setText(pricecostTexts[i], o.priceLevel < MaxPrice ? PellKit::BigToString(shown.priceCost) : max);
    setText(upgradecostTexts[i], o.sceneLevel < MaxUpgrade ? PellKit::BigToString(shown.sceneCost) : max);
    return shown;
}

void BottomUpgradeUI::RefreshObject(const ObjectsClass& o) {
    const int i = o.objectsid;
    // Each widget array has two slots, so an object with another id has no strip and is ignored.
    if (i < 0 || i > 1) return;
    const RowFigures& figures = RefreshFigures(o);
    const BigInteger &speedCost = figures.speedCost, &priceCost = figures.priceCost,
                     &sceneCost = figures.sceneCost;
    refreshRow(speedbtnBtns[i], speedMasks[i], o.speedLevel, MaxSpeed, speedCost);
    refreshRow(pricebtnBtns[i], priceMasks[i], o.priceLevel, MaxPrice, priceCost);

    // The upgrade row is grayed out besides being masked.
    engine::UiButton* up = upgradebtnBtns[i];
    // The image sits on the button's own object; without a button there is nothing to tint.
    auto* image = up ? up->gameObject().getComponent<engine::UiImage>() : nullptr;
    const glm::vec4 gray{0.5f, 0.5f, 0.5f, 1.0f};
    // The same test as in refreshRow, written out because this row also changes colour. With a
    // maximum of 16, level 15 is the last one that can be bought from.
    if (o.sceneLevel < MaxUpgrade && CoinManager::coin() >= sceneCost) {
        if (up) up->setInteractable(true);
        if (image) image->setColor({1, 1, 1, 1});
        show(upgradeMasks[i], false);
    } else {
        if (up) up->setInteractable(false);
        if (image) image->setColor(gray);
        show(upgradeMasks[i], true);
    }
}

// Both objects are refreshed, not just the selected one, so the hidden strip is already current
// when its tab is opened.
void BottomUpgradeUI::UpdateBottomText(const StationClass& station) {
    for (int i = 0; i < 2; ++i)
        if (objectSwitchBtns[i]) objectSwitchBtns[i]->UpdateInfo(station.object(i));
    RefreshObject(station.object(0));
    RefreshObject(station.object(1));
}

void BottomUpgradeUI::LogPurchase(const char* row, int rank, const std::string& cost) const {
    // For example, index 1 with row "speed" gives "gas_bottom_speed". The name follows the
    // selection, so this must run before the selection can change.
    const std::string name = std::string(selectObIndex == 1 ? "gas_bottom_" : "wash_bottom_") + row;
    GameController::AnalyticsLogEvent(
        "btn_click",
        {{"level_id", GameController::gameLevel},
         {"name", name},
         {"rank", rank},
         {"scene", "scene_" + GameController::currentStationStr()},
         {"coin_consume", cost},
         {"coin_consume_all", PellKit::BigToString(CoinManager::level_consume)},
         {"coin_produce_all", PellKit::BigToString(CoinManager::level_produce)}},
        false);
}

void BottomUpgradeUI::OnSpeedBtnBtnClick() {
    ObjectsClass& o = Selected();
    // The cost is copied before the purchase, because it depends on the level that the purchase
    // raises. Buying from level 4 logs the cost at level 4 together with rank 5.
    const BigInteger cost = o.SpeedLevelUpCost();
    o.SpeedLevelUp();
    HapticController::IOSFeedback(1);
    LogPurchase("speed", o.speedLevel, PellKit::BigToString(cost));
}

void BottomUpgradeUI::OnPriceBtnBtnClick() {
    ObjectsClass& o = Selected();
    const BigInteger cost = o.PriceLevelUpCost();
    o.PriceLevelUp();
    HapticController::IOSFeedback(1);
    LogPurchase("price", o.priceLevel, PellKit::BigToString(cost));
}

void BottomUpgradeUI::OnUpgradeBtnBtnClick() {
    ObjectsClass& o = Selected();
    const BigInteger cost = o.SceneLevelUpCost();
    o.SceneLevelUp();
    LogPurchase("upgrade", o.sceneLevel, PellKit::BigToString(cost));
    HapticController::IOSFeedback(1);
    if (TutorialController::tutorialIndex() == 3) {
        // The step advances before the calls below, so whatever they read from the tutorial index
        // is already 4. Later upgrades skip this block, since the index is no longer 3.
        TutorialController::setTutorialIndex(4);
        GameHooks::Current().hideUpgradeHint();
        GameHooks::Current().hideTutorialPanel();
        if (auto* main = UIManager::FindPanel<GameingPanel>()) main->UpdateTutorial();
        if (auto* daily = GoManager::FindController<DailySignIn>()) daily->ShowPanel();
    }
}

namespace {
// Each lookup may come back empty, such as a station without scenery or an object without an
// anchor; the camera then stays where it is.
void glideTo(int objectsid) {
    engine::GameObject* scenery = GameController::currentStationBehaviour();
    auto* station = scenery ? scenery->getComponent<StationBehaviour>() : nullptr;
    engine::GameObject* anchor = station ? station->ObjectCameraAnchor(objectsid) : nullptr;
    if (anchor && CameraController::_instance)
        CameraController::_instance->SetCameraPos(anchor->transform().position());
}
}  // namespace

// Tab marks, visible strip and selectObIndex change together here and in OnGasSwitch. If the index
// were left behind, a click on the visible strip would buy for the hidden object.
void BottomUpgradeUI::OnWashSwitch() {
    if (objectSwitchBtns[0]) objectSwitchBtns[0]->Select();
    if (objectSwitchBtns[1]) objectSwitchBtns[1]->UnSelect();
    show(washObject, true);
    show(gasObject, false);
    selectObIndex = 0;
    glideTo(0);
}

void BottomUpgradeUI::OnGasSwitch() {
    if (objectSwitchBtns[0]) objectSwitchBtns[0]->UnSelect();
    if (objectSwitchBtns[1]) objectSwitchBtns[1]->Select();
    show(washObject, false);
    show(gasObject, true);
    selectObIndex = 1;
    glideTo(1);
    // Opening this tab asks the pumps to unlock every time, which the wash tab does not do for its
    // object.
    GameController::currentStation().object(1).UnLockThisObject();
}

// Affects only the wash strip, index 0. Before step 3 its three buttons are hidden, at step 3 only
// the upgrade button shows, and from step 4 all three do.
void BottomUpgradeUI::UpdateTutorial() {
    const int t = TutorialController::tutorialIndex();
    auto showButton = [](engine::UiButton* b, bool on) { showComponent(b, on); };
    if (t == 3) {
        showButton(speedbtnBtns[0], false);
        showButton(pricebtnBtns[0], false);
        showButton(upgradebtnBtns[0], true);
        // The finger is aimed at the centre of the button, converted from screen to interface
        // coordinates. The button is shown first, and without one no finger is requested.
        if (upgradebtnBtns[0])
            GameHooks::Current().showTutorialFingerAt(
                PellKit::ScreenToUgui(upgradebtnBtns[0]
                                          ->gameObject()
                                          .getComponent<engine::RectTransform>()
                                          ->screenRect()
                                          .center()));
    } else {
        const bool on = t > 3;
        showButton(speedbtnBtns[0], on);
        showButton(pricebtnBtns[0], on);
        showButton(upgradebtnBtns[0], on);
    }
}
