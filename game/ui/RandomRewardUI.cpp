/*
 * Counts down to the next coin bubble, opens an offer session for it and scales the bubble up if a
 * video is ready. A second countdown rechecks a visible bubble and withdraws it when the video is
 * lost. The bubble's scale is the one record of whether it shows, so opening, Collapse and Visible
 * all work through it. A tap hands the session id and the coins to AdsController and leaves the
 * bubble standing.
 */
#include "game/ui/RandomRewardUI.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiButton.h"
#include "game/framework/BigInteger.h"
#include "game/model/PlayerProgress.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/RewardOffer.h"

void RandomRewardUI::awake() {
    UIPanel::awake();
    bubble = gameObject().find("Bubble");
    bubbleBtn = ChildAt<engine::UiButton>(gameObject(), "Bubble");
    if (bubble) {
        bubble->transform().setLocalScale(glm::vec3(0.0f));
        pathTween = bubble->getComponent<engine::TweenAnimation>();
    }
    if (bubbleBtn) bubbleBtn->onClick.addListener([this] { OnBubbleClick(); });
}

bool RandomRewardUI::Visible() const {
    return bubble && bubble->transform().localScale().x > 0.5f;
}

void RandomRewardUI::ShowStandalone() {
    Show();
    standalone_ = true;
}

void RandomRewardUI::update() {
    const float dt = engine::Time::deltaTime();
    if (standalone_ && AdDemoIOS::RewardReady()) {
        // One shot: the zero set here drops below zero at the subtraction that follows, so the
        // offer comes in this same frame.
        standalone_ = false;
        timer = 0.0f;
    }
    timer -= dt;
    // The timer keeps falling behind a modal, so an overdue bubble appears as soon as the modal
    // closes.
    if (timer < 0.0f && !CameraController::ModalOpen()) {
        // Rearmed before the tutorial check, so a turn that falls in the tutorial is used up.
        timer = static_cast<float>(engine::Random::game().range(100, 200));
        if (TutorialController::tutorialIndex() > 3) {
            sessionId = RewardOffer::NewSession();
            const bool ready = AdDemoIOS::RewardReady();
            if (ready && bubble) {
                if (pathTween) pathTween->restart();
                engine::Tweens::killTweensOf(bubble);
                engine::Tweens::scaleTo(bubble->transform(), glm::vec3(1.0f), 0.3f);
                RewardOffer::LogShown(sessionId, 1, Scene, false);
            }
            RewardOffer::LogOpportunity(sessionId, ready ? 1 : 0, Scene);
        }
    }
    checktimer -= dt;
    if (checktimer <= 0.0f && Visible() && !CameraController::ModalOpen()) {
        checktimer = 2.0f;
        CheckVideo();
    }
}

void RandomRewardUI::CheckVideo() {
    if (AdDemoIOS::Videoing() || !Visible() || AdDemoIOS::RewardReady()) return;
    RewardOffer::LogChanged(sessionId, false, Scene);
    Collapse();
}

void RandomRewardUI::Collapse() {
    if (!bubble) return;
    // A scale-up still running would write over the zero scale and bring the bubble back.
    engine::Tweens::killTweensOf(bubble);
    bubble->transform().setLocalScale(glm::vec3(0.0f));
    if (pathTween) pathTween->pause();
}

void RandomRewardUI::OnBubbleClick() {
    // With a level-up earning of 200 the payload is 1000, fixed at the tap.
    AdsController::ShowVideo(VideoType::Coin, sessionId,
                             PlayerProgress::LevelUPEarning() * BigInteger(RewardLevelUps));
}
