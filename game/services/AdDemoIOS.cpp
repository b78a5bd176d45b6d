/*
 * Owns the handles for rewarded videos, interstitials and banners and turns their callbacks into
 * game events. A rewarded video passes through started, rewarded and closed: the first clears
 * getreward, the second sets it, and shortly after the third the flag decides between
 * AdsController::VideoReturn and VideoClose. The videoing flag spans that whole time and blocks
 * new loads. The update method drives the advert service and counts down both load timers.
 * Placements and keys are read in awake, which must run before InitSDK or any load.
 */
#include "game/services/AdDemoIOS.h"

#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Attribution.h"
#include "engine/time/Time.h"
#include "game/framework/BuildSettings.h"
#include "game/framework/DelayEventHandler.h"
#include "game/services/AdsController.h"

using engine::Log;

void AdDemoIOS::awake() {
    // The first instance stays the shared one; a later one does not replace it, and onDestroy
    // clears the pointer only if it is its own.
    if (!_instance) _instance = this;
    const BuildSettings& settings = BuildSettings::Get();
    apiToken = settings.advertApiToken;
    appkey = settings.advertAppKey;
    rewardVideoPlacement = settings.rewardVideoPlacement;
    interstitialPlacement = settings.interstitialPlacement;
    bannerPlacement = settings.bannerPlacement;
    nativePlacement = settings.nativePlacement;
    // Without the settings file each kind still needs a placement of its own.
    for (const auto& [placement, fallback] :
         std::initializer_list<std::pair<std::string*, const char*>>{{&rewardVideoPlacement, "reward"},
                                                                     {&interstitialPlacement, "interstitial"},
                                                                     {&bannerPlacement, "banner"}})
        if (placement->empty()) *placement = fallback;
}

void AdDemoIOS::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AdDemoIOS::InitSDK() {
    engine::Ads::initialise(apiToken, appkey);
}

// A video is offered only when a reward can follow it: a scene without the interface grants no
// rewards, so it makes no offer (a boost car, a x3 button).
bool AdDemoIOS::IsRewardLoaded() const {
    return rewardVideoAd && !AdsController::rewards.empty() &&
           rewardVideoAd->isAvailable(rewardVideoPlacement);
}

// ---------------------------------------------------------------- rewarded video

void AdDemoIOS::LoadRewardVideo() {
    // Counted down by update and 0 at the start, so the first call passes. A call refused here or
    // below leaves the guard as it was.
    if (loadtimerbase > 0.0f) return;
    // A new handle would silence the one that is playing, and its close would never come.
    if (videoing || engine::Ads::playing()) return;
    loadtimerbase = LoadGuardSeconds;
    rewardVideoAd = engine::Ads::createRewardedVideo();
    // The handlers are attached before the load is asked for, so that none of its results goes
    // unheard.
    SubscribeRewardVideo(*rewardVideoAd);
    rewardVideoAd->load(rewardVideoPlacement);
}

void AdDemoIOS::SubscribeRewardVideo(engine::RewardedVideoAd& ad) {
    auto& c = ad.callbacks;
    c.loadFailed = [](int code, const std::string& message) {
        Log::debug("rewarded video load failed: {} {}", code, message);
    };
    c.loaded = [](const engine::AdInfo& info) { Log::debug("rewarded video loaded: {}", info.placementId); };
    c.started = [this] { OnRewardVideoStarted(); };
    c.playing = [] { Log::debug("rewarded video playing"); };
    c.closed = [this] { OnRewardVideoClosed(); };
    c.finished = [] { Log::debug("rewarded video finished"); };
    c.clicked = [] { Log::debug("rewarded video clicked"); };
    c.rewarded = [this](const std::string&) { getreward = true; };
    c.error = [this](int code, const std::string& message) {
        Log::debug("rewarded video error: {} {}", code, message);
        // Tries again on the same handle, without going through LoadRewardVideo and its guard.
        if (rewardVideoAd) rewardVideoAd->load(rewardVideoPlacement);
    };
}

void AdDemoIOS::OnRewardVideoStarted() {
    // Drops a reward flag left from an earlier video, so that each one has to earn its own.
    getreward = false;
    videoing = true;
    AdsController::LogEvent("reward_ad_show",
                            {{"opp_session_id", AdsController::sessionId},
                             {"scene", "scene_" + AdsController::typeStr()},
                             {"level_id", AdsController::Level()}},
                            false);
    engine::Attribution::richEvent("ad_watched", {{"ad_watched", AdsController::typeStr()}});
}

void AdDemoIOS::OnRewardVideoClosed() {
    // The flag is read 0.1 s after the close, so a reward reported just behind it still counts.
    // Until then videoing stays true and LoadRewardVideo refuses to replace the handle.
    DelayExtend::Delay(*this, CloseSettleSeconds, [this] {
        videoing = false;
        if (getreward)
            AdsController::VideoReturn();
        else
            AdsController::VideoClose();
        // The next video is asked for at once, on the same handle and past the guard.
        if (rewardVideoAd) rewardVideoAd->load(rewardVideoPlacement);
    });
}

void AdDemoIOS::ShowRewardVideo() {
    if (rewardVideoAd && rewardVideoAd->isAvailable(rewardVideoPlacement))
        rewardVideoAd->show(rewardVideoPlacement);
}

// Takes the place of the start and close callbacks: the result comes after 3 + 2 = 5 seconds, with
// the reward flag set beforehand. No advert handle is used and no show event is logged.
void AdDemoIOS::SumiluateVideo() {
    getreward = true;
    videoing = true;
    DelayExtend::Delay(*this, 3.0f, [this] {
        DelayExtend::Delay(*this, 2.0f, [this] {
            videoing = false;
            if (getreward)
                AdsController::VideoReturn();
            else
                AdsController::VideoClose();
        });
    });
}

// ---------------------------------------------------------------- interstitial

void AdDemoIOS::LoadInterstitial() {
    interstitialAd = engine::Ads::createInterstitial();
    auto& c = interstitialAd->callbacks;
    // The callbacks are stored in the ad itself, so they hold a bare pointer; a shared one would
    // make the ad keep itself alive. The placement is copied, so these handlers do not depend on
    // the component.
    engine::InterstitialAd* ad = interstitialAd.get();
    const std::string placement = interstitialPlacement;
    c.closed = [ad, placement] { ad->load(placement); };
    c.error = [ad, placement](int code, const std::string& message) {
        Log::debug("interstitial error: {} {}", code, message);
        ad->load(placement);
    };
    c.loaded = [](const engine::AdInfo& info) { Log::debug("interstitial loaded: {}", info.adId); };
    // A failed load is only logged; the next attempt comes with the periodic reload in update.
    c.loadFailed = [](int code, const std::string& message) {
        Log::debug("interstitial load failed: {} {}", code, message);
    };
    interstitialAd->load(interstitialPlacement);
}

void AdDemoIOS::ShowInterstitial() {
    // Read once before showing, so that both events below describe the same moment. The
    // opportunity is logged whether or not an advert was ready, the show event only when one was.
    const bool available = interstitialAd && interstitialAd->isAvailable(interstitialPlacement);
    if (available) {
        interstitialAd->show(interstitialPlacement);
        ++interstitialsShown;
    }
    AdsController::LogEvent("int_opportunity",
                            {{"ad_ready", available ? 1 : 0}, {"level_id", AdsController::Level()}}, false);
    if (available) AdsController::LogEvent("int_ad_show", {{"level_id", AdsController::Level()}}, false);
}

// ---------------------------------------------------------------- banners

void AdDemoIOS::SubscribeBanner(engine::BannerAd& banner) {
    auto& c = banner.callbacks;
    c.impression = [] { Log::debug("banner impression"); };
    c.clicked = [] { Log::debug("banner clicked"); };
    c.error = [](int code, const std::string& message) { Log::debug("banner error: {} {}", code, message); };
    c.loaded = [](const engine::AdInfo& info) { Log::debug("banner loaded: {}", info.adId); };
}

void AdDemoIOS::LoadBanner() {
    // The left edge that centres a strip two inches wide: at 1080 pixels and 400 dpi, (1080 - 800)
    // / 2 = 140. On a screen narrower than two inches the result is negative.
    const int x =
        static_cast<int>(static_cast<float>(engine::Screen::width()) - 2.0f * engine::Screen::dpi()) / 2;
    bannerView = engine::Ads::createBanner(bannerPlacement, x, 0);
    SubscribeBanner(*bannerView);
    bannerView->load();
}

void AdDemoIOS::LoadFixedBanner() {
    // Uses the same handle as LoadBanner, so whichever ran last is the banner that HideBanner
    // hides.
    bannerView = engine::Ads::createBottomBanner(bannerPlacement);
    SubscribeBanner(*bannerView);
    bannerView->load();
}

void AdDemoIOS::HideBanner() {
    if (bannerView) bannerView->hide();
}

// ---------------------------------------------------------------- per frame

void AdDemoIOS::update() {
    const float dt = engine::Time::deltaTime();
    // The service is driven by unscaled time, while the two load timers count deltaTime.
    engine::Ads::update(engine::Time::unscaledDeltaTime());
    loadtimerbase -= dt;
    loadInterBase -= dt;
    // The timer starts at 20, so the first interstitial is asked for about 20 seconds in, not at
    // once. Each round creates a new handle in place of the previous one.
    if (loadInterBase < 0.0f) {
        loadInterBase = InterstitialReloadSeconds;
        LoadInterstitial();
    }
}
