/*
 * Plays looping background tracks and keeps the music volume in the settings. awake prepares the
 * source and starts the first track, then start applies the stored volume or the first-run
 * default.
 */
#include "game/services/BGMManager.h"

#include "engine/storage/Settings.h"

using engine::Settings;

void BGMManager::awake() {
    // The base finds the audio source and claims Instance, which the rest of this class relies on.
    AudioManager::awake();
    type = AudioType::BGM;
    if (!audiosource) return;
    audiosource->playOnAwake = true;
    audiosource->loop = true;
    if (!bgm_clip_list.empty()) {
        audiosource->clip = bgm_clip_list[0];
        audiosource->play();
    }
}

void BGMManager::start() {
    if (Settings::getInt("FirstLoadBGMVolume") != 0) {
        ChangeVolume(Settings::getFloat("BGMVolume"));
    } else {
        Settings::setInt("FirstLoadBGMVolume", 1);
        if (audiosource) audiosource->setVolume(1.0f);
        ChangeVolume(1.0f);
    }
}

void BGMManager::PlayBgmClip(int index) {
    if (Instance) Instance->PlayBgm(index);
}

void BGMManager::PlayBgm(int index) {
    // With three tracks, 0 to 2 are accepted; -1 or 3 leaves the current track playing.
    if (!audiosource || index < 0 || index >= static_cast<int>(bgm_clip_list.size())) return;
    audiosource->clip = bgm_clip_list[static_cast<std::size_t>(index)];
    audiosource->play();
}

void BGMManager::ChangeVolume(float volume) {
    if (Instance && Instance->audiosource) Instance->audiosource->setVolume(volume);
    // The value is stored and announced even when no player exists to apply it.
    Settings::setFloat("BGMVolume", volume);
    if (UpdateVolume) UpdateVolume.invoke(volume);
}

bool BGMManager::SoundOn() {
    return Instance && Instance->audiosource && Instance->audiosource->volume() > 0.0f;
}

void BGMManager::ResetStatics() {
    Instance = nullptr;
    UpdateVolume.clear();
}
