/*
 * Puts the engine's process-wide state back to its starting values by calling into the subsystems
 * in four groups: core, services, device and settings store. The groups run in that order from one
 * entry point, and no state is kept here.
 */
#include "engine/reset/EngineReset.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Paths.h"
#include "engine/random/Random.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Haptics.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/storage/Settings.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
void resetCore() {
    Time::reset();
    Clock::useSystem();
    Screen::reset();
    Application::reset();
    Input::reset();
    Random::resetAll();
    Scene::resetCurrent();
}

void resetServices() {
    Ads::reset();
    // Analytics::reset() further down clears only the forced check status, so the installed sink
    // is let go here.
    Analytics::install(nullptr);
    Attribution::reset();
    RatingPrompt::reset();
    Haptics::reset();
    // A fetch in flight ends before the calls it would post are dropped.
    Analytics::reset();
    RemoteConfig::reset();
    MainThread::reset();
    Audio::reset();
    AudioListener::reset();
}

void resetDevice() {
    Device::clearLanguageOverride();
    Paths::clearOverrides();
    LogFile::uninstall();
    Log::setStderrLevel(LogLevel::Info);
}

void resetStore() {
    // Removed first, so that the emptying below reaches the built-in fallback store and not the
    // contents of an installed one.
    Settings::install(nullptr);
    Settings::store().replaceAll({});
}
}  // namespace

void resetEngineStatics() {
    resetCore();
    resetServices();
    resetDevice();
    resetStore();
}

}  // namespace engine
