/*
 * Runs the game's own start-up on top of the framework's entry steps, calling the base version
 * first in awake, OnSceneCreated and start. Adverts are initialised before any is loaded, and
 * attribution gets its key and app id before it is started. The quit listener spans the object's
 * life, from awake to onDestroy.
 */
#include "game/content/GameEntry.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Attribution.h"
#include "game/framework/BuildSettings.h"
#include "game/framework/PellKit.h"
#include "game/model/CoinManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/PlayerProgress.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"

void GameEntry::awake() {
    GameEntryBase::awake();
    // The lambda keeps a raw `this`, so the returned id is stored to remove the listener later.
    quitListener_ = engine::Application::addQuitListener([this] { OnApplicationQuit(); });
}

void GameEntry::OnSceneCreated() {
    GameEntryBase::OnSceneCreated();
    engine::Application::setTargetFrameRate(60);
    // A ratio of 1.33 gets the fixed size of 120, while exactly 1.4 keeps the size the camera
    // already has. Without a main camera nothing is changed.
    if (PellKit::Ratio() < 1.4f)
        if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = 120.0f;
    engine::Application::setMultiTouchEnabled(false);
}

void GameEntry::start() {
    GameEntryBase::start();
    AdsController::InitAds();
    // With no advert object present the preloading is skipped and the rest of the start goes on.
    if (AdDemoIOS::_instance) {
        AdDemoIOS::_instance->LoadRewardVideo();
        AdDemoIOS::_instance->LoadInterstitial();
    }
    const BuildSettings& settings = BuildSettings::Get();
    engine::Attribution::setDeveloperKey(settings.attributionDeveloperKey);
    engine::Attribution::setAppId(settings.packageIdentifier);
    engine::Attribution::init(settings.attributionDeveloperKey, settings.attributionCallbackObject);
}

void GameEntry::OnApplicationQuit() {
    GameAnalytics::AnalyticsLogEvent("app_exit",
                                     {{"level_id", PlayerProgress::gameLevel},
                                      {"coin_produce_all", PellKit::BigToString(CoinManager::level_produce)},
                                      {"coin_consume_all", PellKit::BigToString(CoinManager::level_consume)}},
                                     false);
}

void GameEntry::onDestroy() {
    // Without this, quitting after the object is destroyed would call into freed memory.
    engine::Application::removeQuitListener(quitListener_);
}
