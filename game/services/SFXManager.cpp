#include "game/services/SFXManager.h"

#include "engine/storage/Settings.h"

using engine::Settings;

void SFXManager::Play(int i) {
    Played.invoke(i);
    if (player) player(i, volume_);
}

void SFXManager::ChangeVolume(float volume) {
    volume_ = volume;
    Settings::setFloat("SFXVolume", volume);
    if (UpdateVolume) UpdateVolume.invoke(volume);
}

void SFXManager::LoadVolume() {
    if (Settings::getInt("FirstLoadSFXVolume") != 0) {
        ChangeVolume(Settings::getFloat("SFXVolume"));
    } else {
        Settings::setInt("FirstLoadSFXVolume", 1);
        ChangeVolume(1.0f);
    }
}

void SFXManager::ResetStatics() {
    UpdateVolume.clear();
    Played.clear();
    player = nullptr;
    volume_ = 1.0f;
}
