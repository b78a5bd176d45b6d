/*
 * Plays numbered one-shot effects through the first player created and keeps their volume. A
 * volume change goes to the static copy, the live source, the settings and the listeners, in that
 * order.
 */
#include "game/services/SFXManager.h"

#include "engine/storage/Settings.h"

using engine::Settings;

void SFXManager::awake() {
    AudioManager::awake();
    type = AudioType::SFX;
    if (audiosource) {
        audiosource->playOnAwake = false;
        audiosource->loop = false;
    }
    // Only the player that claimed Instance loads the volume, so an extra one does not store and
    // announce it again.
    if (Instance == this) LoadVolume();
}

void SFXManager::Play(int i) {
    // Raised before the checks, so listeners also hear numbers that have no clip.
    Played.invoke(i);
    if (!Instance || !Instance->audiosource || i < 0 || i >= static_cast<int>(Instance->clip_list.size()))
        return;
    if (const auto& clip = Instance->clip_list[static_cast<std::size_t>(i)])
        Instance->audiosource->playOneShot(*clip);
}

float SFXManager::Volume() {
    // The live source has precedence; the static copy answers only while there is none.
    if (Instance && Instance->audiosource) return Instance->audiosource->volume();
    return volume_;
}

void SFXManager::ChangeVolume(float volume) {
    volume_ = volume;
    if (Instance && Instance->audiosource) Instance->audiosource->setVolume(volume);
    Settings::setFloat("SFXVolume", volume);
    if (UpdateVolume) UpdateVolume.invoke(volume);
}

void SFXManager::LoadVolume() {
    if (Settings::getInt("FirstLoadSFXVolume") != 0) {
        // A stored volume outside 0 to 1 (or not a number) is a damaged save: full volume.
        const float stored = Settings::getFloat("SFXVolume");
        ChangeVolume(stored >= 0.0f && stored <= 1.0f ? stored : 1.0f);
    } else {
        Settings::setInt("FirstLoadSFXVolume", 1);
        ChangeVolume(1.0f);
    }
}

void SFXManager::ResetStatics() {
    Instance = nullptr;
    UpdateVolume.clear();
    Played.clear();
    volume_ = 1.0f;
}
