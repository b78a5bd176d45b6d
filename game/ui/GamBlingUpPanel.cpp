/*
 * Shows the current station's casino as locked or ready to open. Widgets are looked up by path
 * once in awake; UpdateInfo then picks the lock button or the opening button, both when the panel
 * shows and on UpdateBottom notices. Pressing the opening button marks the casino as unlocked,
 * refreshes its layout in the scene, and replaces this panel with the upgrade panel.
 */
#include "game/ui/GamBlingUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/LevelController.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/PanelKit.h"
#include "game/ui/ParkUpgradePanel.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using engine::UiButton;
using engine::UiImage;
using engine::UiText;
using panelkit::At;

namespace {
// The casino's slot among a station's objects, also used to find its layout and to open
// ParkUpgradePanel.
constexpr int Casino = 2;
}

void GamBlingUpPanel::awake() {
    UIPanel::awake();
    // The widgets are found before subscribing, because UpdateInfo writes to them when a notice
    // arrives.
    GetCompontent();
    bottomListener_ = PlayerProgress::UpdateBottom.add([this](const StationClass& s) { UpdateInfo(s); });
}

void GamBlingUpPanel::GetCompontent() {
    GameObject& root = gameObject();
    blackImg = At<UiImage>(root, "Black");
    backImg = At<UiImage>(root, "Back");
    lockbtnImg = At<UiImage>(root, "Back/LockBtn");
    lockbtnBtn = At<UiButton>(root, "Back/LockBtn");
    lockRect = At<engine::RectTransform>(root, "Back/LockBtn/Lock");
    locktextText = At<UiText>(root, "Back/LockBtn/Lock/LockText");
    locklevelText = At<UiText>(root, "Back/LockBtn/Lock/LockLevel");
    unlockbtnImg = At<UiImage>(root, "Back/UnLockBtn");
    unlockbtnBtn = At<UiButton>(root, "Back/UnLockBtn");
    unlockRect = At<engine::RectTransform>(root, "Back/UnLockBtn/UnLock");
    unlocktextText = At<UiText>(root, "Back/UnLockBtn/UnLock/UnLockText");
    coiniconImg = At<UiImage>(root, "Back/UnLockBtn/UnLock/CoinIcon");
    cointextText = At<UiText>(root, "Back/UnLockBtn/UnLock/CoinText");
    titleText = At<UiText>(root, "Back/Title");
    closebtnImg = At<UiImage>(root, "Back/CloseBtn");
    closebtnBtn = At<UiButton>(root, "Back/CloseBtn");
    if (lockbtnBtn) lockbtnBtn->onClick.addListener([this] { OnLockBtnBtnClick(); });
    if (unlockbtnBtn) unlockbtnBtn->onClick.addListener([this] { OnUnLockBtnBtnClick(); });
    if (closebtnBtn) closebtnBtn->onClick.addListener([this] { OnCloseBtnBtnClick(); });
}

void GamBlingUpPanel::onDestroy() {
    // The listener captures this panel, so it is removed before the panel is gone.
    PlayerProgress::UpdateBottom.remove(bottomListener_);
}

void GamBlingUpPanel::LShow() {
    UIPanel::LShow();
    // Refreshes on opening, since the player's level may have changed; without stations there is
    // none to read.
    if (!PlayerProgress::stations.empty()) UpdateInfo(PlayerProgress::currentStation());
    PlayModalPopIn(backImg ? &backImg->gameObject() : nullptr,
                   closebtnBtn ? &closebtnBtn->gameObject() : nullptr, 2);
}

void GamBlingUpPanel::LHide() {
    UIPanel::LHide();
    ModalMarkerOff();
}

void GamBlingUpPanel::UpdateInfo(const StationClass& station) {
    const ObjectsClass& casino = station.object(Casino);
    // Reaching the level is enough: with unlockLevel 5, level 4 shows "LEVEL 5" and level 5 shows
    // the opening button.
    const bool locked = PlayerProgress::gameLevel < casino.unlockLevel;
    panelkit::Show(unlockbtnBtn, !locked);
    panelkit::Show(lockbtnBtn, locked);
    if (locked)
        panelkit::SetText(locklevelText, "LEVEL " + std::to_string(casino.unlockLevel));
    else
        panelkit::SetText(cointextText, PellKit::BigToString(casino.SceneLevelUpCost()));
}

void GamBlingUpPanel::OnUnLockBtnBtnClick() {
    StationClass& station = PlayerProgress::currentStation();
    ObjectsClass& casino = station.object(Casino);
    // The button shows only from the casino's level; a press that arrives later changes nothing.
    if (PlayerProgress::gameLevel < casino.unlockLevel) return;
    // The flag is set first, so the layout refresh and the upgrade panel opened below already find
    // the casino unlocked.
    casino.unlock = true;
    // Without a controller or layout the unlock still stands; only the scene refresh is skipped.
    if (auto* levels = GoManager::FindController<LevelController>())
        if (LevelControllerChild* layout = levels->At(station.index, Casino)) layout->ActiveCurrentLevel();
    Hide();
    if (auto* park = UIManager::FindPanel<ParkUpgradePanel>()) park->Show(Casino);
    PlayerProgress::UpdateInfo();
}

void GamBlingUpPanel::OnCloseBtnBtnClick() {
    HapticController::IOSFeedback(2);
    SFXManager::Play(0);
    Hide();
}
