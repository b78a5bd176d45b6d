/*
 * Follows the pending state of the rating prompt: update compares it with open_ and opens or hides
 * the dialog only when the two differ. Star taps set the count that colours the row and unlocks
 * the submit button. Both answer buttons only report to the prompt; the dialog goes when the
 * prompt is no longer pending.
 */
#include "game/ui/RatingDialogPanel.h"

#include <string>

#include "engine/sdk/RatingPrompt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/ChildLookup.h"

namespace {
constexpr glm::vec4 StarOn{1.0f, 0.78f, 0.16f, 1.0f};
constexpr glm::vec4 StarOff{0.78f, 0.82f, 0.88f, 1.0f};
}  // namespace

void RatingDialogPanel::awake() {
    UIPanel::awake();
    engine::GameObject& root = gameObject();
    dialog = root.find("Dialog");
    back = root.find("Dialog/Back");
    for (int i = 0; i < StarCount; ++i) {
        // The children are numbered from 1: index 0 finds Star1 and reports one star.
        const std::string path = "Dialog/Back/Stars/Star" + std::to_string(i + 1);
        starBtns[i] = ChildAt<engine::UiButton>(root, path.c_str());
        if (starBtns[i]) starBtns[i]->onClick.addListener([this, i] { OnStarClick(i + 1); });
    }
    submitBtn = ChildAt<engine::UiButton>(root, "Dialog/Back/SubmitBtn");
    laterBtn = ChildAt<engine::UiButton>(root, "Dialog/Back/LaterBtn");
    titleText = ChildAt<engine::UiText>(root, "Dialog/Back/Title");
    messageText = ChildAt<engine::UiText>(root, "Dialog/Back/Message");
    submitText = ChildAt<engine::UiText>(root, "Dialog/Back/SubmitBtn/Text");
    laterText = ChildAt<engine::UiText>(root, "Dialog/Back/LaterBtn/Text");
    if (submitBtn) submitBtn->onClick.addListener([this] { OnSubmitClick(); });
    if (laterBtn) laterBtn->onClick.addListener([this] { OnLaterClick(); });
    // Matches the initial open_ = false, so the first pending prompt counts as a change.
    SetShown(dialog, false);
}

void RatingDialogPanel::Adapt() {
    if (titleText) titleText->setText(StringClass::Get(105));
    if (messageText) messageText->setText(StringClass::Get(106));
    if (submitText) submitText->setText(StringClass::Get(107));
    if (laterText) laterText->setText(StringClass::Get(108));
}

void RatingDialogPanel::ShowStandalone() {
    Show();
    // Only raises the request; the dialog itself appears from update once the prompt is pending.
    engine::RatingPrompt::show();
}

void RatingDialogPanel::Open() {
    // Clears the choice of an earlier opening, which also locks the submit button again through
    // ShowStars.
    stars = 0;
    ShowStars();
    SetShown(dialog, true);
    if (back) {
        back->transform().setLocalScale(glm::vec3(0.6f));
        // OutBack runs a little past full size before it settles at 1.
        engine::Tweens::scaleTo(back->transform(), glm::vec3(1.0f), 0.3f).setEase(engine::Ease::OutBack);
    }
}

void RatingDialogPanel::update() {
    const bool pending = engine::RatingPrompt::pending();
    // Without this return Open would run in every frame of a pending prompt, wiping the chosen
    // stars and restarting the pop-up.
    if (pending == open_) return;
    open_ = pending;
    if (pending)
        Open();
    else
        SetShown(dialog, false);
}

void RatingDialogPanel::ShowStars() {
    // With stars = 3, indices 0 to 2 are lit and 3 and 4 are gray.
    for (int i = 0; i < StarCount; ++i)
        if (starBtns[i])
            if (auto* img = starBtns[i]->gameObject().getComponent<engine::UiImage>())
                img->setColor(i < stars ? StarOn : StarOff);
    if (submitBtn) submitBtn->setInteractable(stars > 0);
}

void RatingDialogPanel::OnStarClick(int chosen) {
    stars = chosen;
    HapticController::IOSFeedback(1);
    ShowStars();
}

void RatingDialogPanel::OnSubmitClick() {
    // Zero is the answer OnLaterClick sends, so a submit must carry at least one star.
    if (stars <= 0) return;
    SFXManager::Play(0);
    engine::RatingPrompt::answer(stars);
}

void RatingDialogPanel::OnLaterClick() {
    SFXManager::Play(0);
    engine::RatingPrompt::answer(0);
}
