#include "game/services/AdDemoIOS.h"

#include "engine/core/Log.h"
#include "engine/sdk/Ads.h"
#include "engine/time/Time.h"
#include "game/services/AdsController.h"

void AdDemoIOS::awake() {
    if (!_instance) _instance = this;
}

void AdDemoIOS::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AdDemoIOS::InitSDK() {
    engine::Log::info("advert service started");
}

// A video is offered only when a reward can follow it: until the game grants rewards for videos,
// no offer (a boost car, a x3 button) is made.
bool AdDemoIOS::IsRewardLoaded() const {
    return !AdsController::rewards.empty() && engine::Ads::ready(engine::Ads::Kind::Rewarded);
}

void AdDemoIOS::LoadRewardVideo() {
    if (loadtimerbase > 0.0f) return;
    loadtimerbase = 10.0f;
    engine::Ads::load(engine::Ads::Kind::Rewarded);
}

void AdDemoIOS::LoadInterstitial() {
    engine::Ads::load(engine::Ads::Kind::Interstitial);
}

void AdDemoIOS::ShowRewardVideo() {
    if (!IsRewardLoaded()) return;
    getreward = false;
    engine::Ads::show(engine::Ads::Kind::Rewarded, "reward",
                      {[this] { videoing = true; }, [this] { getreward = true; },
                       [this](bool) {
                           // Settle a moment after the close, like the service's own callbacks.
                           invoke(
                               [this] {
                                   videoing = false;
                                   if (getreward)
                                       AdsController::VideoReturn();
                                   else
                                       AdsController::VideoClose();
                               },
                               0.1);
                       }});
}

void AdDemoIOS::ShowInterstitial() {
    if (engine::Ads::ready(engine::Ads::Kind::Interstitial))
        engine::Ads::show(engine::Ads::Kind::Interstitial, "interstitial", {});
}

void AdDemoIOS::update() {
    const float dt = engine::Time::deltaTime();
    engine::Ads::update(engine::Time::unscaledDeltaTime());
    loadtimerbase -= dt;
    loadInterBase -= dt;
    if (loadInterBase < 0.0f) {
        loadInterBase = 20.0f;
        LoadInterstitial();
    }
    if (!engine::Ads::ready(engine::Ads::Kind::Rewarded)) LoadRewardVideo();
}
