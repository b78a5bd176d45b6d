/*
 * Puts the static state of the listed framework, service and model classes back by calling their
 * own ResetStatics one after another. It holds no state itself, so a class takes part only if it
 * has a call here.
 */
#include "game/model/ModelStatics.h"

#include "game/framework/DeveloperMode.h"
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

// A new class with static values needs its own ResetStatics and a line here, or its values carry
// over into the next game run in the same process.
void ResetModelStatics() {
    DeveloperMode::ResetStatics();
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
