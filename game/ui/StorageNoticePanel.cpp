/*
 * Polls the save store each frame and turns its health into what the card shows. update first
 * looks for a recovery, which brings up a short confirmation, then lets a running confirmation
 * finish, and otherwise passes the health to Follow, which shows, keeps or hides the problem
 * notice. showing_ says what is up, shown_ is the trouble last shown and dismissed_ means the
 * player closed that one, so the three have to be kept in step. LShow and LHide switch the card
 * alone, because update must go on running.
 */
#include "game/ui/StorageNoticePanel.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/GameingPanel.h"

using engine::StoreHealth;
using engine::StoreProblem;

namespace {
template <typename T>
T* at(engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

// The card's heights: a notice with its text and button, and the one-line word after it.
constexpr float NoticeHeight = 330.0f;
constexpr float ConfirmationHeight = 120.0f;
constexpr float GapUnderTopBar = 14.0f;
constexpr glm::vec4 Amber{1.0f, 0.69f, 0.13f, 1.0f};
constexpr glm::vec4 Green{0.18f, 0.68f, 0.29f, 1.0f};

// An id missing from the string table gives an empty text; the static string lets the function
// return a reference that stays valid.
const std::string& text(int id) {
    static const std::string missing;
    return StringClass::stringDict.count(id) ? StringClass::Get(id) : missing;
}
}  // namespace

StorageNoticePanel::Texts StorageNoticePanel::TextsFor(const StoreHealth& health) {
    if (health.problem == StoreProblem::OtherVersion) return {202, 211};
    const int title = health.saveLoaded ? 200 : 201;
    // Two blocks of four body texts in the same order: 203 to 206 when the save was loaded, 207 to
    // 210 when it was not. NoPermission with a loaded save gives 204, InUse without one gives 210,
    // and a device error takes the third of its block, 205 or 209.
    const int first = health.saveLoaded ? 203 : 207;
    switch (health.problem) {
        case StoreProblem::StorageFull:
            return {title, first};
        case StoreProblem::NoPermission:
            return {title, first + 1};
        case StoreProblem::InUse:
            return {title, first + 3};
        case StoreProblem::DeviceError:
        case StoreProblem::OtherVersion:
        case StoreProblem::None:
            break;
    }
    return {title, first + 2};
}

void StorageNoticePanel::awake() {
    UIPanel::awake();
    GetCompontent();
    FitUnderTheTopBar();
}

void StorageNoticePanel::GetCompontent() {
    engine::GameObject& root = gameObject();
    cardRect = at<engine::RectTransform>(root, "Card");
    iconbackImg = at<engine::UiImage>(root, "Card/IconBack");
    iconImg = at<engine::UiImage>(root, "Card/IconBack/Icon");
    titleText = at<engine::UiText>(root, "Card/Title");
    bodyText = at<engine::UiText>(root, "Card/Body");
    okbtnBtn = at<engine::UiButton>(root, "Card/OkBtn");
    oktextText = at<engine::UiText>(root, "Card/OkBtn/OkText");
    if (okbtnBtn) okbtnBtn->onClick.addListener([this] { OnOkBtnClick(); });
}

// The card hangs under the top bar, which is taller on tall screens.
void StorageNoticePanel::FitUnderTheTopBar() {
    if (!cardRect) return;
    const float topBar = PellKit::Ratio() > GameingPanel::TallRatio ? 170.0f : 130.0f;
    // A tall screen puts the card at y -184 (170 + 14), others at -144.
    cardRect->setAnchoredPosition({0.0f, -(topBar + GapUnderTopBar)});
}

void StorageNoticePanel::LShow() {
    if (cardRect) cardRect->gameObject().setActive(true);
}

// Put away by its button, its time up, or whoever else hides panels: it shows nothing until the
// store's health says otherwise.
void StorageNoticePanel::LHide() {
    if (cardRect) cardRect->gameObject().setActive(false);
    // dismissed_ is left alone here, so a notice the player put away does not come back on the
    // next frame.
    showing_ = Showing::Nothing;
    sample_ = false;
}

// Opened on its own (the developer tools, --panel): the trouble of the save now, and with none the
// notice of a full disk, so that it can be looked at; it stays until put away.
void StorageNoticePanel::ShowStandalone() {
    const StoreHealth health = engine::Settings::store().health();
    if (health.problem != StoreProblem::None) {
        Follow(health);
        return;
    }
    ShowProblem({StoreProblem::StorageFull, true});
    // Set after ShowProblem, which clears it; without the flag Follow would hide the sample on a
    // later update, as the store reports no problem.
    sample_ = true;
}

void StorageNoticePanel::update() {
    const engine::StoreRecovery recovery = engine::Settings::store().takeRecovery();
    if (recovery != engine::StoreRecovery::None) {
        ShowConfirmation(recovery);
        return;
    }
    if (showing_ == Showing::Confirmation) {
        // Counted in unscaled time, so a paused game does not hold the word on screen. Until the
        // time is up Follow is not called; once it is, the health is followed in the same frame.
        confirmationLeft_ -= engine::Time::unscaledDeltaTime();
        if (confirmationLeft_ > 0.0f) return;
        showing_ = Showing::Nothing;
        Hide();
    }
    Follow(engine::Settings::store().health());
}

bool StorageNoticePanel::Same(const StoreHealth& a, const StoreHealth& b) {
    return a.problem == b.problem && a.saveLoaded == b.saveLoaded;
}

void StorageNoticePanel::Follow(const StoreHealth& health) {
    if (health.problem == StoreProblem::None && sample_) return;
    if (health.problem == StoreProblem::None) {
        // With the save healthy the dismissal is forgotten, so the same trouble shows again if it
        // returns.
        dismissed_ = false;
        if (showing_ == Showing::Problem) {
            showing_ = Showing::Nothing;
            Hide();
        }
        return;
    }
    if (showing_ == Showing::Problem && Same(health, shown_)) return;
    // A dismissed notice stays away while problem and saveLoaded are both unchanged; a change in
    // either brings up a new one.
    if (dismissed_ && Same(health, shown_)) return;
    ShowProblem(health);
}

void StorageNoticePanel::ShowProblem(const StoreHealth& health) {
    const Texts texts = TextsFor(health);
    shown_ = health;
    dismissed_ = false;
    sample_ = false;
    showing_ = Showing::Problem;
    if (titleText) titleText->setText(text(texts.title));
    if (bodyText) {
        bodyText->setText(text(texts.body));
        bodyText->gameObject().setActive(true);
    }
    if (oktextText) oktextText->setText(text(OkText));
    if (okbtnBtn) okbtnBtn->gameObject().setActive(true);
    if (iconbackImg) iconbackImg->setColor(Amber);
    if (iconImg && alertSprite) iconImg->setSprite(alertSprite);
    SetCardHeight(NoticeHeight);
    Show();
    if (cardRect) {
        // The card unfolds from zero height, in unscaled time so that it also opens while the game
        // is paused.
        cardRect->transform().setLocalScale({1.0f, 0.0f, 1.0f});
        engine::Tweens::scaleTo(cardRect->transform(), glm::vec3(1.0f), 0.3f)
            .setEase(engine::Ease::OutBack)
            .setUnscaled();
    }
}

void StorageNoticePanel::ShowConfirmation(engine::StoreRecovery recovery) {
    showing_ = Showing::Confirmation;
    dismissed_ = false;
    // Nothing counts as shown any more, so the next trouble is compared with a fresh state and not
    // with the one just solved.
    shown_ = {};
    confirmationLeft_ = ConfirmationSeconds;
    if (titleText)
        titleText->setText(
            text(recovery == engine::StoreRecovery::SaveReopened ? SaveReopenedText : SavingAgainText));
    if (bodyText) bodyText->gameObject().setActive(false);
    if (okbtnBtn) okbtnBtn->gameObject().setActive(false);
    if (iconbackImg) iconbackImg->setColor(Green);
    if (iconImg && checkSprite) iconImg->setSprite(checkSprite);
    SetCardHeight(ConfirmationHeight);
    Show();
}

void StorageNoticePanel::SetCardHeight(float height) {
    if (cardRect) cardRect->setSizeDelta({cardRect->sizeDelta().x, height});
    // The title sits beside the icon in the word that saving works again, above the text otherwise.
    if (auto* title = titleText ? titleText->gameObject().getComponent<engine::RectTransform>() : nullptr) {
        const bool alone = height <= ConfirmationHeight;
        // The confirmation centres the title in the card's height: a card of 120 and a title of 40
        // give y -40. A notice uses a fixed -24.
        title->setAnchoredPosition(
            {title->anchoredPosition().x, alone ? -(height - title->sizeDelta().y) / 2 : -24.0f});
    }
}

void StorageNoticePanel::OnOkBtnClick() {
    SFXManager::Play(0);
    HapticController::IOSFeedback(2);
    dismissed_ = true;
    sample_ = false;
    showing_ = Showing::Nothing;
    Hide();
}
