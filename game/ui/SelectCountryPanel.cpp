/*
 * Shows the list of countries as a modal card. awake finds the children by path and gathers the
 * country buttons once; every LShow then brings those buttons up to date before the card pops in,
 * and LHide calls ModalMarkerOff as the counterpart of that pop-in.
 */
#include "game/ui/SelectCountryPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/CountryBtnUI.h"
#include "game/ui/PanelKit.h"

using engine::GameObject;
using panelkit::At;

void SelectCountryPanel::awake() {
    UIPanel::awake();
    GameObject& root = gameObject();
    blackImg = At<engine::UiImage>(root, "Black");
    backImg = At<engine::UiImage>(root, "Back");
    titleText = At<engine::UiText>(root, "Back/Title");
    btnsRect = At<engine::RectTransform>(root, "Back/Btns");
    closebtnImg = At<engine::UiImage>(root, "CloseBtn");
    closebtnBtn = At<engine::UiButton>(root, "CloseBtn");
    countryBtns = root.getComponentsInChildren<CountryBtnUI>(true);
    if (closebtnBtn) closebtnBtn->onClick.addListener([this] { OnCloseBtnBtnClick(); });
}

void SelectCountryPanel::Adapt() {
    panelkit::SetText(titleText, StringClass::Get(12));
}

void SelectCountryPanel::LShow() {
    UIPanel::LShow();
    for (CountryBtnUI* b : countryBtns) b->UpdateInfo();
    // A child that was not found is passed on as nullptr, since asking a null pointer for its
    // gameObject would crash.
    PlayModalPopIn(backImg ? &backImg->gameObject() : nullptr,
                   closebtnBtn ? &closebtnBtn->gameObject() : nullptr, 2);
}

void SelectCountryPanel::LHide() {
    UIPanel::LHide();
    ModalMarkerOff();
}

void SelectCountryPanel::OnCloseBtnBtnClick() {
    SFXManager::Play(0);
    Hide();
    HapticController::IOSFeedback(2);
}
