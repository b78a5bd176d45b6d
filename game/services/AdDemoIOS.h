#pragma once
// The scene component that owns the advert handles: keeps a rewarded video loaded (a new handle at
// most every 10 s), tracks whether a video is playing and whether it earned its reward, preloads
// an interstitial every 20 s and shows it at paced level-ups. It drives the advert service each
// frame. Banners are kept ready for a scene control; no flow of the game shows one.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class BannerAd;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace engine

class AdDemoIOS : public engine::Component {
public:
    static constexpr float LoadGuardSeconds = 10.0f;
    static constexpr float InterstitialReloadSeconds = 20.0f;
    static constexpr float CloseSettleSeconds = 0.1f;

    void awake() override;
    void onDestroy() override;
    void update() override;

    void InitSDK();
    bool IsRewardLoaded() const;
    // Ignored within 10 s of the previous accepted load, and while a video plays.
    void LoadRewardVideo();
    void ShowRewardVideo();
    void LoadInterstitial();
    void ShowInterstitial();
    // Grants the pending request without an advert (a control in the scene may call it).
    void SumiluateVideo();
    void LoadBanner();
    void LoadFixedBanner();
    void HideBanner();

    // True only while an instance exists and has a video ready.
    static bool RewardReady() { return _instance && _instance->IsRewardLoaded(); }
    static bool Videoing() { return _instance && _instance->videoing; }

    static inline AdDemoIOS* _instance = nullptr;
    std::shared_ptr<engine::RewardedVideoAd> rewardVideoAd;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::BannerAd> bannerView;
    bool getreward = false;
    bool videoing = false;
    float loadtimerbase = 0.0f;
    float loadInterBase = InterstitialReloadSeconds;
    std::string apiToken, appkey;
    std::string rewardVideoPlacement, interstitialPlacement, bannerPlacement, nativePlacement;

    // Interstitials shown in this process (the run's report reads it).
    static inline int interstitialsShown = 0;

    static void ResetStatics() {
        _instance = nullptr;
        interstitialsShown = 0;
    }

private:
    void SubscribeRewardVideo(engine::RewardedVideoAd& ad);
    void OnRewardVideoStarted();
    void OnRewardVideoClosed();
    void SubscribeBanner(engine::BannerAd& banner);
};
