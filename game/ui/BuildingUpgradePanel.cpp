/*
 * Shows two upgrade rows, offline earnings and ornaments, and sells a level from each. awake()
 * looks up the widgets, hooks the buttons and listens to GameController::UpdateBottom; each such
 * event runs UpdateInfo(), which redraws both rows from the game's state and coins. The click
 * handlers buy and log but do not redraw the rows themselves, so new prices and levels reach the
 * screen through that event.
 */
#include "game/ui/BuildingUpgradePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/StationClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/PanelKit.h"

using engine::GameObject;
using engine::UiButton;
using engine::UiImage;
using engine::UiText;
using panelkit::At;

void BuildingUpgradePanel::awake() {
    UIPanel::awake();
    GetCompontent();
    // The widgets must be found before this listener is added, since a refresh writes through
    // them, and the listener comes before GameController::UpdateInfo() so that an update raised
    // there reaches the panel.
    bottomListener_ = GameController::UpdateBottom.add([this](const StationClass& s) { UpdateInfo(s); });
    GameController::UpdateInfo();
}

void BuildingUpgradePanel::GetCompontent() {
    GameObject& root = gameObject();
    blackImg = At<UiImage>(root, "Black");
    backImg = At<UiImage>(root, "Back");
    // The pointers go by position: row, icon, button image, button, coin icon, price, caption,
    // level. Swapping two of one type would still compile and fill the wrong field.
    panelkit::FindRow(root, "OffLine", "OffLineBtn", "OffLineUpText",
                      {&offlineImg, &offlineiconImg, &offlinebtnImg, &offlinebtnBtn, &offlinecoiniconImg,
                       &offlineuptextText, &offlinetextText, &offlinelevelText});
    panelkit::FindRow(root, "Pop", "PopBtn", "PopUpText",
                      {&ornamentImg, &ornamenticonImg, &ornamentbtnImg, &ornamentbtnBtn, &ornamentcoiniconImg,
                       &ornamentuptextText, &ornamenttextText, &ornamentlevelText});
    titleText = At<UiText>(root, "Back/Title");
    closebtnImg = At<UiImage>(root, "Back/CloseBtn");
    closebtnBtn = At<UiButton>(root, "Back/CloseBtn");
    if (offlinebtnBtn) offlinebtnBtn->onClick.addListener([this] { OnOffLineBtnBtnClick(); });
    if (ornamentbtnBtn) ornamentbtnBtn->onClick.addListener([this] { OnPopBtnBtnClick(); });
    if (closebtnBtn) closebtnBtn->onClick.addListener([this] { OnCloseBtnBtnClick(); });
}

void BuildingUpgradePanel::onDestroy() {
    // The listener captures this, so leaving it registered would call into a destroyed panel.
    GameController::UpdateBottom.remove(bottomListener_);
}

void BuildingUpgradePanel::Adapt() {
    panelkit::SetText(offlinetextText, StringClass::Get(8));
    panelkit::SetText(ornamenttextText, StringClass::Get(36));
    panelkit::SetText(titleText, StringClass::Get(38));
}

void BuildingUpgradePanel::LShow() {
    UIPanel::LShow();
    panelkit::LogButton("elements");
    PlayModalPopIn(backImg ? &backImg->gameObject() : nullptr,
                   closebtnBtn ? &closebtnBtn->gameObject() : nullptr, 3);
}

void BuildingUpgradePanel::LHide() {
    UIPanel::LHide();
    ModalMarkerOff();
}

void BuildingUpgradePanel::SetBuyable(UiButton* button, UiImage* image, bool buyable) const {
    panelkit::SetBuyable(button, image, buyable ? canUpSprite : cantUpSprite, buyable);
}

void BuildingUpgradePanel::UpdateInfo(const StationClass& station) {
    RefreshOffline();
    RefreshOrnaments(station);
}

void BuildingUpgradePanel::RefreshOffline() {
    const BigInteger cost = GameController::OfflineLevelUpCost();
    panelkit::SetText(offlinelevelText,
                      StringClass::Get(5) + " " + std::to_string(GameController::offlineLevel));
    panelkit::SetText(offlineuptextText, PellKit::BigToString(cost));
    // At the cap the price just written is replaced and the button is off whatever the coins; at
    // level 99 a price equal to the coins can still be paid.
    if (GameController::offlineLevel >= MaxOffline) {
        panelkit::SetText(offlineuptextText, StringClass::Get(25));
        SetBuyable(offlinebtnBtn, offlinebtnImg, false);
    } else {
        SetBuyable(offlinebtnBtn, offlinebtnImg, CoinManager::coin() >= cost);
    }
}

void BuildingUpgradePanel::RefreshOrnaments(const StationClass& station) {
    const BigInteger cost = station.OrnamentsLevelUpCost();
    panelkit::SetText(ornamentlevelText, StringClass::Get(5) + " " + std::to_string(station.ornamentsLevel));
    panelkit::SetText(ornamentuptextText, PellKit::BigToString(cost));
    const int unlockLevel = station.OrnamentsCanUnLockLevel();
    // The lock comes before the cap and coin tests and returns early: at game level 3 with unlock
    // level 5 the row is grey, unbuyable and shows 5 in place of the ornament level.
    if (GameController::gameLevel < unlockLevel) {
        panelkit::SetText(ornamentuptextText, StringClass::Get(26));
        SetBuyable(ornamentbtnBtn, ornamentbtnImg, false);
        panelkit::SetColor(ornamenticonImg, panelkit::Gray);
        panelkit::SetColor(ornamentImg, panelkit::Gray);
        panelkit::SetText(ornamentlevelText, StringClass::Get(11) + " " + std::to_string(unlockLevel));
        return;
    }
    if (station.ornamentsLevel >= MaxOrnaments) {
        panelkit::SetText(ornamentuptextText, StringClass::Get(25));
        SetBuyable(ornamentbtnBtn, ornamentbtnImg, false);
    } else {
        SetBuyable(ornamentbtnBtn, ornamentbtnImg, CoinManager::coin() >= cost);
    }
    // Unlocked but never bought, at level 0, the row stays grey though its button may already be
    // live.
    const glm::vec4& tint = station.ornamentsLevel != 0 ? panelkit::White : panelkit::Gray;
    panelkit::SetColor(ornamenticonImg, tint);
    panelkit::SetColor(ornamentImg, tint);
}

void BuildingUpgradePanel::OnOffLineBtnBtnClick() {
    // Read before the upgrade, since a later call could answer for the next level; the log pairs
    // this price with the level after the upgrade.
    const BigInteger cost = GameController::OfflineLevelUpCost();
    HapticController::IOSFeedback(1);
    if (GameController::_instance) GameController::_instance->OffLineLevelUp();
    panelkit::LogPurchase("offline", GameController::offlineLevel, cost);
}

void BuildingUpgradePanel::OnPopBtnBtnClick() {
    StationClass& station = GameController::currentStation();
    const BigInteger cost = station.OrnamentsLevelUpCost();
    HapticController::IOSFeedback(1);
    // station is a reference, so ornamentsLevel in the log below is the level after this call.
    station.OrnamentsLevelUp();
    panelkit::LogPurchase("ornaments", station.ornamentsLevel, cost);
    Hide();
}

void BuildingUpgradePanel::OnCloseBtnBtnClick() {
    SFXManager::Play(0);
    HapticController::IOSFeedback(2);
    Hide();
}
