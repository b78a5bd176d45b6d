/*
 * Sends the analytics events of rewarded video offers and keeps a video button in step with
 * whether a video is ready. The session id passed in ties the events of one offer together.
 * Nothing is stored here: the caller owns the session and the ready flag, and the button's
 * interactable state tells the next check what the last one found.
 */
#include "game/ui/RewardOffer.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/framework/PellKit.h"
#include "game/model/GameAnalytics.h"
#include "game/model/PlayerProgress.h"
#include "game/services/AdDemoIOS.h"

std::string RewardOffer::NewSession() {
    // Drawn from the cosmetic generator, not the game one that sets the bubble's delay.
    return engine::Random::cosmetic().guid();
}

void RewardOffer::LogOpportunity(const std::string& session, int ready, const std::string& scene) {
    GameAnalytics::AnalyticsLogEvent("reward_opportunity",
                                     {{"opp_session_id", session},
                                      {"ad_ready", ready},
                                      {"scene", scene},
                                      {"level_id", PlayerProgress::gameLevel}},
                                     true);
}

void RewardOffer::LogShown(const std::string& session, int ready, const std::string& scene,
                           bool checkvideoing) {
    GameAnalytics::AnalyticsLogEvent("reward_btn_show",
                                     {{"opp_session_id", session},
                                      {"ad_ready", ready},
                                      {"scene", scene},
                                      {"level_id", PlayerProgress::gameLevel}},
                                     checkvideoing);
}

void RewardOffer::LogChanged(const std::string& session, bool ready, const std::string& scene) {
    // Shares its event name with LogShown; btn_hide is the extra parameter that tells them apart.
    // A lost video logs ad_ready 0 and btn_hide 1.
    GameAnalytics::AnalyticsLogEvent("reward_btn_show",
                                     {{"opp_session_id", session},
                                      {"ad_ready", ready ? 1 : 0},
                                      {"scene", scene},
                                      {"level_id", PlayerProgress::gameLevel},
                                      {"btn_hide", ready ? 0 : 1}},
                                     true);
}

void RewardOffer::UpdateVideoButton(engine::UiButton* button, engine::UiImage* image,
                                    engine::TweenAnimation* tween, bool logReady, int& videoReday,
                                    const std::string& session, const std::string& scene) {
    if (!button) return;
    // Must be read before setInteractable below, since events are logged only when this state
    // changes.
    const bool wasInteractable = button->interactable();
    if (AdDemoIOS::RewardReady()) {
        // logReady silences only this event; losing the video is logged whatever its value.
        if (logReady && !wasInteractable) LogChanged(session, true, scene);
        button->setInteractable(true);
        if (image) image->setColor(glm::vec4(1.0f));
        if (tween) tween->play();
        videoReday = 1;
        return;
    }
    if (wasInteractable) LogChanged(session, false, scene);
    videoReday = 0;
    button->setInteractable(false);
    if (image) image->setColor(Darkened);
    // Asked at every check that finds no video, not just at the change.
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->LoadRewardVideo();
    if (tween) tween->pause();
}

// A null element, or one without a RectTransform, gives the origin, which is the centre of the
// canvas.
glm::vec2 UiPositionOf(const engine::Component* element) {
    auto* rect = element ? element->gameObject().getComponent<engine::RectTransform>() : nullptr;
    return rect ? PellKit::ScreenToUgui(rect->screenRect().center()) : glm::vec2(0.0f);
}
