#include "game/model/ModelStatics.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Haptics.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/time/MainThread.h"
#include "game/framework/GameEntryBase.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/framework/TextExtend.h"
#include "game/model/BuffController.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/GameTimer.h"
#include "game/model/GiftManager.h"
#include "game/model/TutorialController.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/services/AudioListenerManager.h"
#include "game/services/BGMManager.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"

void ResetModelStatics() {
    engine::Application::reset();
    engine::Input::reset();
    engine::Ads::reset();
    engine::Haptics::reset();
    engine::AudioListener::reset();
    if (auto* silent = engine::Audio::silentBackend()) silent->clear();
    engine::RatingPrompt::reset();
    engine::Analytics::reset();
    engine::RemoteConfig::reset();
    engine::MainThread::reset();
    engine::Random::seedAll(1);
    GameEntryBase::ResetStatics();
    GoManager::ResetStatics();
    PellKit::ResetStatics();
    StringClass::ResetStatics();
    SFXManager::ResetStatics();
    BGMManager::ResetStatics();
    AudioListenerManager::ResetStatics();
    HapticController::ResetStatics();
    AdDemoIOS::ResetStatics();
    AdsController::ResetStatics();
    CoinManager::ResetStatics();
    GameController::ResetStatics();
    TutorialController::ResetStatics();
    CarManager::ResetStatics();
    DailySignIn::ResetStatics();
    BuffController::ResetStatics();
    GameTimer::ResetStatics();
    GiftManager::ResetStatics();
    TextExtend::ResetStatics();
}
