#pragma once
// The single entry of every rewarded-video request: a purpose, the offer's analytics session id
// and an optional payload. When the video closes after earning its reward, the reward of the
// purpose is granted through the reward table, which the layers owning the rewards fill; after
// every video, watched or not, every reward button re-checks readiness through the refresh.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/framework/TempParameter.h"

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
    static void VideoReturn(const std::string& message = {});
    static void VideoClose();
    static std::string typeStr();

    static inline VideoType returntype = VideoType::ClaimX3;
    static inline std::string sessionId;
    static inline std::any getob;

    // Filled by the layers that own the rewards and the reward buttons.
    static inline std::map<VideoType, std::function<void(const std::any& payload)>> rewards;
    // Every reward button re-checks readiness, in the game's fixed order.
    static inline std::function<void()> refresh;
    // The analytics entry and the game level belong to the model, which fills these.
    static inline std::function<void(const std::string&, const std::vector<TempParameter>&, bool)> logEvent;
    static inline std::function<int()> gameLevel;

    // Videos watched to the end in this process, by purpose (the run's report reads them).
    static inline std::map<VideoType, int> granted;
    static int GrantedCount();

    static void LogEvent(const std::string& name, const std::vector<TempParameter>& parameters,
                         bool checkvideoing);
    static int Level() { return gameLevel ? gameLevel() : 0; }

    static void ResetStatics();
};
