#pragma once
// The single entry of every rewarded-video request: a purpose, the offer's analytics session id
// and an optional payload. When the video pays out, the reward of the purpose is granted through
// the reward table, which the layers owning the rewards fill; after every video, reward buttons
// re-check readiness through RewardStateChanged.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "game/framework/Action.h"

enum class VideoType {
    ClaimX3 = 0,
    OffLine = 1,
    DoubleEarning = 2,
    DoubleXP = 3,
    DoubleSpeed = 4,
    Vip = 5,
    Coin = 6,
    DailySigninX3 = 7,
    ResearchCar = 8
};

class AdsController {
public:
    static void InitAds();
    static void ShowVideo(VideoType type, const std::string& session, std::any payload = {});
    static void ShowInsert();
    static void VideoReturn();
    static void VideoClose();
    static std::string typeStr();

    static inline VideoType returntype = VideoType::ClaimX3;
    static inline std::string sessionId;
    static inline std::any getob;
    static inline std::map<VideoType, std::function<void(const std::any&)>> rewards;
    static inline Action<> RewardStateChanged;

    static void ResetStatics();
};
