/*
 * Binds a button to the station at its index and redraws it as open or locked. The index has to be
 * set before awake, which looks up the station and the name once; UpdateInfo can then be called
 * again whenever the lock state may have changed.
 */
#include "game/ui/CountryBtnUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"
#include "game/model/GameController.h"
#include "game/model/StationClass.h"
#include "game/ui/PanelKit.h"
#include "game/ui/SelectCountryPanel.h"
#include "game/ui/UIManager.h"

void CountryBtnUI::awake() {
    // An index outside the list leaves the station null, and UpdateInfo then changes nothing.
    if (index >= 0 && index < static_cast<int>(GameController::stations.size()))
        station = GameController::stations[static_cast<std::size_t>(index)];
    const std::string& name = StringClass::Get(13 + index);
    panelkit::SetText(contryName, name);
    panelkit::SetText(lockName, name);
}

void CountryBtnUI::UpdateInfo() {
    if (!station) return;
    const bool open = station->canunlock();
    if (button) button->setInteractable(open);
    if (backImg) backImg->setSprite(open ? unlockSprite : lockSprite);
    panelkit::Show(contryFlag, open);
    panelkit::Show(contryName, open);
    panelkit::Show(lockFlag, !open);
    panelkit::Show(lockName, !open);
    panelkit::Show(lockImg, !open);
    panelkit::Show(lockLevelText, !open);
    // Being open depends on canunlock, while unlock is a separate flag, so the dot shows only
    // between the two.
    panelkit::Show(newRed, open && !station->unlock);
    if (!open) panelkit::SetText(lockLevelText, StringClass::Get(22) + std::to_string(station->unlockLevel));
}

void CountryBtnUI::OnClick() {
    if (GameController::_instance) GameController::_instance->ChangeStation(index);
    if (auto* panel = UIManager::FindPanel<SelectCountryPanel>()) panel->Hide();
}
