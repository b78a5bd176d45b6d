#include "game/services/AdsController.h"

#include "game/services/AdDemoIOS.h"

void AdsController::InitAds() {
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->InitSDK();
}

void AdsController::ShowVideo(VideoType type, const std::string& session, std::any payload) {
    returntype = type;
    sessionId = session;
    getob = std::move(payload);
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->ShowRewardVideo();
}

void AdsController::ShowInsert() {
    if (AdDemoIOS::_instance) AdDemoIOS::_instance->ShowInterstitial();
}

void AdsController::VideoReturn() {
    if (auto it = rewards.find(returntype); it != rewards.end() && it->second) it->second(getob);
    RewardStateChanged.invoke();
}

void AdsController::VideoClose() {
    RewardStateChanged.invoke();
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
    return "";
}

void AdsController::ResetStatics() {
    returntype = VideoType::ClaimX3;
    sessionId.clear();
    getob.reset();
    rewards.clear();
    RewardStateChanged.clear();
}
