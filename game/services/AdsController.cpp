/*
 * Carries a rewarded video from request to reward through shared static state. ShowVideo stores
 * the purpose, session id and payload, logs the click and asks the platform object for the video.
 * VideoReturn reads the same fields to log the completion, count it and call the reward handler,
 * then passes on to VideoClose for the button refresh. The fields hold one request at a time, the
 * latest.
 */
#include "game/services/AdsController.h"

#include "engine/time/Time.h"
#include "game/services/AdDemoIOS.h"

void AdsController::InitAds() {
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->InitSDK();
}

void AdsController::LogEvent(const std::string& name, const std::vector<TempParameter>& parameters,
                             bool checkvideoing) {
    if (logEvent) logEvent(name, parameters, checkvideoing);
}

void AdsController::ShowVideo(VideoType type, const std::string& session, std::any payload) {
    // The request is stored before the click is logged, because typeStr reads returntype and the
    // event reads sessionId.
    getob = std::move(payload);
    returntype = type;
    sessionId = session;
    LogEvent("reward_btn_click",
             {{"opp_session_id", sessionId},
              {"ad_ready", 1},
              {"scene", "scene_" + typeStr()},
              {"time_spend", static_cast<std::int32_t>(engine::Time::realtimeSinceStartup())},
              {"level_id", Level()},
              {"click_count", 1}},
             false);
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->ShowRewardVideo();
}

void AdsController::ShowInsert() {
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->ShowInterstitial();
}

void AdsController::VideoReturn(const std::string&) {
    LogEvent("reward_ad_complete",
             {{"opp_session_id", sessionId}, {"scene", "scene_" + typeStr()}, {"level_id", Level()}}, false);
    // A purpose seen for the first time starts at 0 and becomes 1; it counts even if no reward
    // handler is registered.
    ++granted[returntype];
    // A purpose with no entry or an empty function grants nothing, and find does not add an entry
    // as indexing would.
    if (auto it = rewards.find(returntype); it != rewards.end() && it->second) it->second(getob);
    VideoClose();
}

void AdsController::VideoClose() {
    if (refresh) refresh();
}

int AdsController::GrantedCount() {
    int n = 0;
    for (const auto& [type, count] : granted) n += count;
    return n;
}

std::string AdsController::typeStr() {
    switch (returntype) {
        case VideoType::ClaimX3:
            return "LevelUp";
        case VideoType::OffLine:
            return "OffLine";
        case VideoType::DoubleEarning:
            return "DoubleEarning";
        case VideoType::DoubleXP:
            return "DoubleExp";
        case VideoType::DoubleSpeed:
            return "DoubleSpeed";
        case VideoType::Vip:
            return "Vip";
        case VideoType::Coin:
            return "Coin";
        case VideoType::DailySigninX3:
            return "DailySigninX3";
        case VideoType::ResearchCar:
            return "ResearchCar";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

void AdsController::ResetStatics() {
    returntype = VideoType::ClaimX3;
    sessionId.clear();
    getob.reset();
    rewards.clear();
    refresh = nullptr;
    logEvent = nullptr;
    gameLevel = nullptr;
    granted.clear();
}
