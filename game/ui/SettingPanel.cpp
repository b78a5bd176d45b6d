/*
 * Keeps two toggles and a rating button on a modal card. The panel holds no copy of either
 * setting: UpdateShake and UpdateSound read HapticController and SFXManager and switch a pair of
 * on/off icons to match. They run on every LShow and again after a toggle, so a handler has to
 * change the setting first and refresh the icons afterwards.
 */
#include "game/ui/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/PanelKit.h"

using engine::GameObject;
using engine::UiButton;
using engine::UiImage;
using engine::UiText;
using panelkit::At;

void SettingPanel::awake() {
    UIPanel::awake();
    GetCompontent();
}

void SettingPanel::GetCompontent() {
    GameObject& root = gameObject();
    backImg = At<UiImage>(root, "Back");
    contentImg = At<UiImage>(root, "Content");
    settingiconImg = At<UiImage>(root, "Content/SettingIcon");
    ratebtnImg = At<UiImage>(root, "Content/RateBtn");
    ratebtnBtn = At<UiButton>(root, "Content/RateBtn");
    ratetextText = At<UiText>(root, "Content/RateBtn/RateText");
    shakebtnImg = At<UiImage>(root, "Content/ShakeBtn");
    shakebtnBtn = At<UiButton>(root, "Content/ShakeBtn");
    shakeonImg = At<UiImage>(root, "Content/ShakeBtn/ShakeOn");
    shakeoffImg = At<UiImage>(root, "Content/ShakeBtn/ShakeOff");
    soundbtnImg = At<UiImage>(root, "Content/SoundBtn");
    soundbtnBtn = At<UiButton>(root, "Content/SoundBtn");
    soundonImg = At<UiImage>(root, "Content/SoundBtn/SoundOn");
    soundoffImg = At<UiImage>(root, "Content/SoundBtn/SoundOff");
    closebtnImg = At<UiImage>(root, "Content/CloseBtn");
    closebtnBtn = At<UiButton>(root, "Content/CloseBtn");
    if (ratebtnBtn) ratebtnBtn->onClick.addListener([this] { OnRateBtnBtnClick(); });
    if (shakebtnBtn) shakebtnBtn->onClick.addListener([this] { OnShakeBtnBtnClick(); });
    if (soundbtnBtn) soundbtnBtn->onClick.addListener([this] { OnSoundBtnBtnClick(); });
    if (closebtnBtn) closebtnBtn->onClick.addListener([this] { OnCloseBtnBtnClick(); });
}

void SettingPanel::Adapt() {
    panelkit::SetText(ratetextText, StringClass::Get(29));
}

void SettingPanel::LShow() {
    UIPanel::LShow();
    PlayModalPopIn(contentImg ? &contentImg->gameObject() : nullptr,
                   closebtnBtn ? &closebtnBtn->gameObject() : nullptr, 3);
    // The settings may have been changed on the main screen since the last opening, so the icons
    // are read anew.
    UpdateShake();
    UpdateSound();
    // The haptics button is hidden on an iPad, judged by the device model, and shown elsewhere.
    panelkit::Show(shakebtnBtn, !HapticController::IsiPad(engine::Device::model()));
}

void SettingPanel::LHide() {
    UIPanel::LHide();
    ModalMarkerOff();
}

void SettingPanel::UpdateShake() {
    const bool on = HapticController::feedbackEnable();
    panelkit::Show(shakeonImg, on);
    panelkit::Show(shakeoffImg, !on);
}

void SettingPanel::UpdateSound() {
    const bool on = SFXManager::SoundOn();
    panelkit::Show(soundonImg, on);
    panelkit::Show(soundoffImg, !on);
}

void SettingPanel::OnRateBtnBtnClick() {
    SFXManager::Play(0);
    engine::RatingPrompt::show();
    HapticController::IOSFeedback(1);
}

void SettingPanel::OnShakeBtnBtnClick() {
    SFXManager::Play(0);
    // The flag flips before the feedback call, so that call runs under the new setting, and
    // UpdateShake comes last to read the flipped value.
    HapticController::setFeedbackEnable(!HapticController::feedbackEnable());
    HapticController::IOSFeedback(3);
    UpdateShake();
}

void SettingPanel::OnSoundBtnBtnClick() {
    HapticController::IOSFeedback(1);
    // Sound on gives volume 0 and sound off gives volume 1, so a level in between is not restored.
    // The click is played after the change and so goes out at the new volume.
    SFXManager::ChangeVolume(SFXManager::SoundOn() ? 0.0f : 1.0f);
    SFXManager::Play(0);
    UpdateSound();
}

void SettingPanel::OnCloseBtnBtnClick() {
    SFXManager::Play(0);
    Hide();
    HapticController::IOSFeedback(1);
}
