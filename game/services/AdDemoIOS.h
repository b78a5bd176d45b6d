#pragma once
// The scene component that owns the advert handles: keeps a rewarded video loaded, knows whether
// one is playing, and preloads and shows the interstitial. It drives the advert service each frame.
#include "engine/core/Component.h"

class AdDemoIOS : public engine::Component {
public:
    void awake() override;
    void onDestroy() override;
    void update() override;

    void InitSDK();
    bool IsRewardLoaded() const;
    // Ignored within 10 s of the previous accepted load.
    void LoadRewardVideo();
    void LoadInterstitial();
    void ShowRewardVideo();
    void ShowInterstitial();

    // True only while an instance exists and has a video ready.
    static bool RewardReady() { return _instance && _instance->IsRewardLoaded(); }
    static bool Videoing() { return _instance && _instance->videoing; }

    static inline AdDemoIOS* _instance = nullptr;
    bool getreward = false;
    bool videoing = false;
    float loadtimerbase = 0.0f;
    float loadInterBase = 20.0f;

    static void ResetStatics() { _instance = nullptr; }
};
