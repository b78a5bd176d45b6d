/*
 * Switches the main camera's audio listener through one static instance. Without an instance or a
 * listener, SoundOn answers false and SetSoundOn only calls UpdateVolume.
 */
#include "game/services/AudioListenerManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"

void AudioListenerManager::awake() {
    Instance = this;
    engine::Camera* camera = engine::Camera::main();
    listener = camera ? camera->gameObject().getComponent<engine::AudioListener>() : nullptr;
    // Runs last, because SetSoundOn works through Instance and listener, which are set just above.
    SetSoundOn(engine::Settings::getInt("AudioListenerSound") == 0);
}

void AudioListenerManager::onDestroy() {
    // A newer manager may have replaced this one; its registration must stay.
    if (Instance == this) Instance = nullptr;
}

bool AudioListenerManager::SoundOn() {
    return Instance && Instance->listener && Instance->listener->enabled();
}

void AudioListenerManager::SetSoundOn(bool on) {
    if (Instance && Instance->listener) Instance->listener->setEnabled(on);
    if (UpdateVolume) UpdateVolume();
}

void AudioListenerManager::ResetStatics() {
    Instance = nullptr;
    UpdateVolume = nullptr;
}
