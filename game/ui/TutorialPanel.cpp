/*
 * Runs the tutorial's introduction page and the pointing finger. The step number lives in
 * TutorialController: -1 is the page, 0 the step in which the finger follows a car, and above 4
 * the panel hides itself at start. Other code drives the panel through the scene's GameHooks,
 * filled in awake and cleared in onDestroy. The finger has two modes: with followPos set,
 * lateUpdate keeps it over that object; with followPos null it stays where it was last placed. The
 * step methods mostly log, so their order of calls is the order of the analytics events.
 */
#include "game/ui/TutorialPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/GameAnalytics.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/SFXManager.h"
#include "game/ui/AddGoldTween.h"
#include "game/ui/FingerEffectUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/TouchEffectsPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTweens.h"

using engine::GameObject;

namespace {
// Gives null when the path or the component is missing, which is why the members filled from it
// are tested before use.
template <typename T>
T* at(GameObject& root, const char* path) {
    GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}
constexpr float SpotlightFrom = 10.0f;
}  // namespace

// ---------------------------------------------------------------- creation and start

void TutorialPanel::awake() {
    UIPanel::awake();
    GetCompontent();
    FillHooks();
    // The finger is hidden by scale and not by deactivating it, so its children stay active and
    // showing it is a matter of tweening the scale back.
    if (fingerRect) fingerRect->transform().setLocalScale(glm::vec3(0.0f));
}

void TutorialPanel::GetCompontent() {
    GameObject& root = gameObject();
    fingerRect = at<engine::RectTransform>(root, "Finger");
    fingerimgImg = at<engine::UiImage>(root, "Finger/FingerImg");
    fingerposRect = at<engine::RectTransform>(root, "Finger/FingerImg/FingerPos");
    effectpoolRect = at<engine::RectTransform>(root, "Finger/EffectPool");
    mask = root.find("Mask");
    blackImage = at<engine::UiImage>(root, "Black");
    backTrans = at<engine::RectTransform>(root, "Black/Back");
    des1Text = at<engine::UiText>(root, "Black/Back/Des1");
    des2Text = at<engine::UiText>(root, "Black/Back/Des2");
    des3Text = at<engine::UiText>(root, "Black/Back/Des3");
    continueBtn = at<engine::UiButton>(root, "Black/ContinueBtn");
    continueBtnText = at<engine::UiText>(root, "Black/ContinueBtn/Text");
    if (continueBtn) continueBtn->onClick.addListener([this] { OnContinueBtnClick(); });
    // TapLoop writes the image's position as an offset from this point, so it has to be read
    // before the first tap moves the image.
    if (auto* rest =
            fingerimgImg ? fingerimgImg->gameObject().getComponent<engine::RectTransform>() : nullptr)
        fingerRest_ = rest->anchoredPosition();
}

void TutorialPanel::FillHooks() {
    // The panel itself is the owner key of each hook, the same key onDestroy clears them with.
    GameHooks& hooks = GameHooks::Of(scene());
    // The cars point the finger at the tutorial car only while the first step runs.
    hooks.showTutorialFinger.fill(this, [this](GameObject* follow) {
        if (TutorialController::tutorialIndex() == 0) Show(follow);
    });
    hooks.hideTutorialFinger.fill(this, [this] {
        if (TutorialController::tutorialIndex() == 0) HideFinger();
    });
    hooks.moveTutorialPanelBehind.fill(this, [this] { MoveBehind(); });
    hooks.showTutorialFingerAt.fill(this, [this](const glm::vec2& pos) { Show(pos); });
    hooks.hideSpeedUpHint.fill(this, [this] { SpeedUpHide(); });
    hooks.hideLevelUpHint.fill(this, [this] { LevelUpHide(); });
    hooks.hideLevelUpTutorial.fill(this, [this] { HideLevelUpTutorial(); });
    hooks.hideUpgradeHint.fill(this, [this] { UpdagrdeHide(); });
    hooks.hideClaimHint.fill(this, [this] { DoubleHide(); });
    hooks.hideTutorialPanel.fill(this, [this] { Hide(); });
    hooks.bringTutorialToFront.fill(this, [this] { BringToFront(); });
    hooks.showLevelUpHint.fill(this, [this] { ShowLevelUpTutorial(); });
}

void TutorialPanel::onDestroy() {
    // The hooks hold lambdas that capture this, so one left filled would call into a destroyed
    // panel. A hook added to FillHooks needs its clear here.
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.showTutorialFinger.clear(this);
    hooks.hideTutorialFinger.clear(this);
    hooks.moveTutorialPanelBehind.clear(this);
    hooks.showTutorialFingerAt.clear(this);
    hooks.hideSpeedUpHint.clear(this);
    hooks.hideLevelUpHint.clear(this);
    hooks.hideLevelUpTutorial.clear(this);
    hooks.hideUpgradeHint.clear(this);
    hooks.hideClaimHint.clear(this);
    hooks.hideTutorialPanel.clear(this);
    hooks.bringTutorialToFront.clear(this);
    hooks.showLevelUpHint.clear(this);
}

void TutorialPanel::start() {
    GetCompontents();
    Init();
    // A generator child that is already set is kept. The result may still be null, and the places
    // that use it check for that.
    if (!carchild1)
        if (auto* cars = GoManager::FindController<CarGenerator>()) carchild1 = cars->At(0, 0);
    const int step = TutorialController::tutorialIndex();
    // Steps 0 to 4 match neither branch: the panel is left as it is, and the finger waits for a
    // hook or for KeepATutorialCar to bring it up.
    if (step == -1) {
        SetShowing(true);
        invoke([this] { ShowPage(); }, PageDelay);
    } else if (step > 4) {
        SetShowing(false);
        Hide();
    }
}

void TutorialPanel::Adapt() {
    if (des1Text) des1Text->setText(StringClass::Get(39));
    if (des2Text) des2Text->setText(StringClass::Get(40));
    if (des3Text) {
        const std::string text = StringClass::Get(41);
        const auto at = text.find("{0}");
        // The marker {0} stands for a line break, and 3 is its length: "One{0}Two" becomes "One"
        // and "Two" on separate lines. A translation without the marker is used unchanged.
        des3Text->setText(at == std::string::npos ? text : text.substr(0, at) + '\n' + text.substr(at + 3));
    }
    if (continueBtnText) continueBtnText->setText(StringClass::Get(42));
}

// ---------------------------------------------------------------- the introduction page

void TutorialPanel::ShowPage() {
    // Checked again because start calls this after a delay, in which the step may have moved on.
    if (TutorialController::tutorialIndex() != -1) return;
    // A panel opened on its own to be looked at stays in view; the tutorial waits for the next start.
    if (UIPanel* shown = UIManager::StandalonePanel(); shown && shown != this) return;
    LogStep("tutorial_page_show");
    PresentPage();
}

void TutorialPanel::ShowStandalone() {
    // The qualified name picks the base panel's Show without arguments, not the finger overloads
    // of this class.
    UIPanel::Show();
    BringToFront();
    PresentPage();
}

void TutorialPanel::PresentPage() {
    if (blackImage) {
        blackImage->gameObject().setActive(true);
        blackImage->setAlpha(0.0f);
        UiTweens::Fade(*blackImage, 0.3f, 0.3f);
    }
    if (backTrans) {
        backTrans->transform().setLocalScale(glm::vec3(0.0f));
        // The card is made smaller on squat screens: a ratio of 1.33 gives 0.8 and one of 1.78
        // gives full size.
        const float to = PellKit::Ratio() < 1.4f ? 0.8f : 1.0f;
        engine::Tweens::scaleTo(backTrans->transform(), glm::vec3(to), 0.3f).setEase(engine::Ease::OutBack);
    }
    if (continueBtn) {
        // Pressable once it has popped in, so the page is read and the events keep their order.
        engine::UiButton* next = continueBtn;
        next->setInteractable(false);
        engine::Transform& button = next->transform();
        button.setLocalScale(glm::vec3(0.0f));
        engine::Tweens::scaleTo(button, glm::vec3(1.0f), 0.4f)
            .setEase(engine::Ease::OutBack)
            .setDelay(ContinueDelay)
            .onComplete([next] {
                next->setInteractable(true);
                // The page can also be opened on its own outside step -1; then nothing is logged.
                if (TutorialController::tutorialIndex() == -1) LogStep("tutorial_continue_show");
            });
    }
}

void TutorialPanel::OnContinueBtnClick() {
    if (TutorialController::tutorialIndex() != -1) {
        // The page opened on its own: it only closes.
        if (blackImage) blackImage->gameObject().setActive(false);
        return;
    }
    // The step goes from -1 to 0 before CreateFinger runs, because the showTutorialFinger hook
    // ignores calls at any other step than 0.
    TutorialController::setTutorialIndex(TutorialController::tutorialIndex() + 1);
    if (blackImage) blackImage->gameObject().setActive(false);
    if (carchild1) carchild1->CreateFinger();
    SFXManager::Play(2);
    // The events are logged in the order the player goes through them: the click, the end of the
    // page, then the start of the next hint.
    LogStep("tutorial_continue_click");
    LogStep("tutorial_continue_hide");
    LogStep("tutorial_page_hide");
    LogStep("tutorial_speedup_show");
}

// ---------------------------------------------------------------- the finger

void TutorialPanel::update() {
    const float dt = engine::Time::deltaTime();
    TapLoop(dt);
    carCheck_ -= dt;
    // The car list is searched twice a second instead of every frame; a late frame simply starts a
    // new half second.
    if (carCheck_ <= 0.0f) {
        carCheck_ = 0.5f;
        KeepATutorialCar();
    }
}

// Through the first step the finger always has a car to follow: when the road was empty as the
// page closed, or the car it followed has been served, the next car that comes is picked.
void TutorialPanel::KeepATutorialCar() {
    if (TutorialController::tutorialIndex() != 0 || !carchild1) return;
    // One flagged car is enough; CreateFinger is called again just when the list has none.
    for (const CarBehaviour* car : carchild1->carList)
        if (car->tutorial) return;
    carchild1->CreateFinger();
}

// Moves the finger image through one tap per TapCycle, in two straight halves that join without a
// jump. At the start it is at rest height and turned 30 degrees, a quarter in it is 10 up and
// turned 15, at the half 20 up and upright, and the second half runs the same way back.
void TutorialPanel::TapLoop(float dt) {
    tapTime_ += dt;
    if (tapTime_ >= TapCycle) {
        // The surplus is carried over instead of dropped, so the taps keep their rhythm when
        // frames are uneven. The ripple starts as a new cycle begins.
        tapTime_ -= TapCycle;
        StartRipple();
    }
    auto* rect = fingerimgImg ? fingerimgImg->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float half = TapCycle * 0.5f;
    const bool down = tapTime_ < half;
    const float u = std::clamp((down ? tapTime_ : tapTime_ - half) / half, 0.0f, 1.0f);
    const float lift = down ? u : 1.0f - u;
    const float turn = down ? 1.0f - u : u;
    rect->setAnchoredPosition(fingerRest_ + glm::vec2(0.0f, 20.0f * lift));
    fingerimgImg->transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f * turn});
}

// Takes the first idle ripple, or makes one from the template when all are busy, so the pool grows
// to the largest number needed at once and is reused from then on.
void TutorialPanel::StartRipple() {
    if (!fingerposRect || !effectpoolRect) return;
    FingerEffectUI* ripple = nullptr;
    for (FingerEffectUI* e : effects)
        if (!e->gameObject().activeSelf()) {
            ripple = e;
            break;
        }
    if (!ripple && effectTemplate) {
        GameObject* made = scene().instantiate(*effectTemplate, &effectpoolRect->gameObject());
        ripple = made->getComponent<FingerEffectUI>();
        // A template without the component adds nothing to the pool, so the list holds no null
        // entries.
        if (ripple) effects.push_back(ripple);
    }
    if (ripple) ripple->Show(fingerposRect->canvasRect().center());
}

void TutorialPanel::lateUpdate() {
    GameObject* follow = followPos.get();
    if (!follow) return;
    const glm::vec2 pos = PellKit::WorldToUgui(follow->transform().position());
    PlaceFinger(pos);
    // A car still on its way in is not pointed at until it comes into view.
    const glm::vec2 half = PellKit::uisize() * 0.5f;
    // Canvas positions are measured from the centre, and 30 units are kept free at the edges: on a
    // canvas 1080 wide x has to lie between -510 and 510.
    const bool inView = std::abs(pos.x) < half.x - 30.0f && std::abs(pos.y) < half.y - 30.0f;
    // Acts on a change alone; otherwise the tween would be killed and restarted every frame and
    // never finish.
    if (inView == followInView_) return;
    followInView_ = inView;
    if (fingerRect) {
        // The running tween goes first, so that two of them do not pull the scale to different
        // ends.
        engine::Tweens::killTweensOf(&fingerRect->gameObject());
        engine::Tweens::scaleTo(fingerRect->transform(), glm::vec3(inView ? 1.0f : 0.0f),
                                inView ? 0.4f : 0.2f)
            .setEase(inView ? engine::Ease::OutBack : engine::Ease::OutQuad);
    }
}

void TutorialPanel::PlaceFinger(const glm::vec2& pos) {
    if (fingerRect) fingerRect->setAnchoredPosition(pos);
}

void TutorialPanel::Show(GameObject* follow) {
    followPos = follow;
    // Assumed in view, because this method scales the finger up itself. If the object is still
    // outside, the next lateUpdate sees a change and shrinks the finger again.
    followInView_ = true;
    fingerFlip_ = 1.0f;
    if (mask) mask->setActive(false);
    if (!fingerRect) return;
    // Placed at once, so the finger does not grow at its old spot before lateUpdate moves it.
    if (follow) PlaceFinger(PellKit::WorldToUgui(follow->transform().position()));
    engine::Tweens::killTweensOf(&fingerRect->gameObject());
    engine::Tweens::scaleTo(fingerRect->transform(), glm::vec3(1.0f), 0.4f).setEase(engine::Ease::OutBack);
}

void TutorialPanel::Show(const glm::vec2& pos) {
    // From here on lateUpdate leaves the finger alone; with a followed object still set it would
    // drag the finger off the fixed spot.
    followPos = nullptr;
    // A target near the bottom edge is pointed at from above, so the whole hand stays on screen.
    const float room = pos.y + PellKit::uisize().y * 0.5f;
    fingerFlip_ = room < FingerBelow + HandLength ? -1.0f : 1.0f;
    if (fingerRect) {
        // With a flip of 1 the finger sits FingerBelow under the target; with -1 the offset
        // changes sign and puts it above, and the negative y scale below mirrors the hand to point
        // down.
        PlaceFinger(pos - glm::vec2(0.0f, FingerBelow * fingerFlip_));
        engine::Tweens::killTweensOf(&fingerRect->gameObject());
        engine::Tweens::scaleTo(fingerRect->transform(), {1.0f, fingerFlip_, 1.0f}, 0.4f)
            .setEase(engine::Ease::OutBack);
    }
    if (!mask) return;
    mask->setActive(true);
    if (auto* spot = mask->getComponent<engine::RectTransform>()) spot->setAnchoredPosition(pos);
    // The mask starts at ten times its size and closes in on the target within a second.
    mask->transform().setLocalScale(glm::vec3(SpotlightFrom));
    engine::Tweens::scaleTo(mask->transform(), glm::vec3(1.0f), 1.0f);
}

void TutorialPanel::HideFinger() {
    // Cleared before the shrinking starts, or lateUpdate could scale the finger up again when the
    // object comes into view.
    followPos = nullptr;
    if (fingerRect) {
        engine::Tweens::killTweensOf(&fingerRect->gameObject());
        engine::Tweens::scaleTo(fingerRect->transform(), glm::vec3(0.0f), 0.3f);
    }
    if (mask) mask->setActive(false);
}

// ---------------------------------------------------------------- the steps

void TutorialPanel::LogStep(const char* name) {
    // The steps share one event name and are told apart by the name parameter; the scene is a
    // fixed value.
    GameAnalytics::AnalyticsLogEvent(
        "btn_click", {{"level_id", PlayerProgress::gameLevel}, {"name", name}, {"scene", "scene_USA"}},
        false);
}

void TutorialPanel::SpeedUpHide() {
    // The first step is over, so the finger stops tracking the car. It stays where it is until
    // another call moves or hides it.
    followPos = nullptr;
    LogStep("tutorial_speedup_hide");
    LogStep("tutorial_levelup_show");
}

// The step changes only log: the button that ends a step points the finger at the next target
// itself, before or after these run.
void TutorialPanel::LevelUpHide() {
    LogStep("tutorial_levelup_click");
    LogStep("tutorial_levelup_hide");
    LogStep("tutorial_claim_show");
}

void TutorialPanel::DoubleHide() {
    LogStep("tutorial_claim_click");
    LogStep("tutorial_claim_hide");
    LogStep("tutorial_upgrade_show");
}

void TutorialPanel::UpdagrdeHide() {
    // Unlike the steps before it, this one logs no following hint.
    LogStep("tutorial_upgrade_click");
    LogStep("tutorial_upgrade_hide");
}

// ---------------------------------------------------------------- the level-up hint

void TutorialPanel::ShowLevelUpTutorial() {
    // The hand is upright here, so the offset at the end of the slide needs no flip.
    fingerFlip_ = 1.0f;
    SetShowing(true);
    UIPanel::Show();
    BringToFront();
    if (mask) mask->setActive(false);
    followPos = nullptr;
    if (!fingerRect) return;
    PlaceFinger(glm::vec2(0.0f));
    engine::Tweens::killTweensOf(&fingerRect->gameObject());
    // Tweens are cancelled on the object and on the rect as well, because the slide below is
    // started on the rect. An old slide left running would move the finger away from the centre.
    engine::Tweens::killTweensOf(fingerRect);
    fingerRect->transform().setLocalScale(glm::vec3(0.0f));
    engine::Tweens::scaleTo(fingerRect->transform(), glm::vec3(1.0f), 0.3f)
        .setEase(engine::Ease::OutBack)
        .onComplete([this] {
            // The button is looked up when the pop-in ends, so the slide aims at where it is by
            // then. Without the main screen or the button the finger stays in the middle.
            auto* main = UIManager::FindPanel<GameingPanel>();
            auto* button = main && main->levelupbtnImg
                               ? main->levelupbtnImg->gameObject().getComponent<engine::RectTransform>()
                               : nullptr;
            if (!button || !fingerRect) return;
            // The button's rectangle is in screen coordinates and the finger's position in canvas
            // coordinates, so the centre is converted before the offset is taken off.
            const glm::vec2 target = PellKit::ScreenToUgui(button->screenRect().center());
            UiTweens::Anchored(*fingerRect, target - glm::vec2(0.0f, FingerBelow), 2.0f);
        });
}

void TutorialPanel::HideLevelUpTutorial() {
    if (!fingerRect) return;
    engine::Tweens::killTweensOf(&fingerRect->gameObject());
    engine::Tweens::killTweensOf(fingerRect);
    // The panel is hidden when the shrinking ends and not at once, so the player sees the finger
    // go.
    engine::Tweens::scaleTo(fingerRect->transform(), glm::vec3(0.0f), 0.3f).onComplete([this] {
        SetShowing(false);
        Hide();
    });
}

// ---------------------------------------------------------------- drawing order

void TutorialPanel::BringToFront() {
    GameObject& self = gameObject();
    GameObject* root = self.parent();
    if (!root) return;
    // The last sibling is drawn on top, and each later move pushes the panel down by one. With ten
    // children the panel goes to 9, the touch ripples then take 9 and leave it at 8, and the coin
    // burst takes 8 and leaves it at 7.
    self.setSiblingIndex(static_cast<int>(root->children().size()) - 1);
    // The layers of the touch ripples and the coin burst stay over it.
    if (auto* touches = UIManager::FindPanel<TouchEffectsPanel>())
        touches->gameObject().setSiblingIndex(static_cast<int>(root->children().size()) - 1);
    // The burst is moved just when it has the same parent, since the index counts that parent's
    // children.
    if (AddGoldTween* burst = AddGoldTween::addgoldtween)
        if (burst->gameObject().parent() == root)
            burst->gameObject().setSiblingIndex(static_cast<int>(root->children().size()) - 2);
}

void TutorialPanel::MoveBehind() {
    // Index 0 is drawn first, so the panel ends up beneath its siblings.
    gameObject().setSiblingIndex(0);
}
