/*
 * Supplies the entry with two builders, each passed along with an object name, and loads the sound
 * clips they need through a cache that lives as long as the process. RegisterPersistentObjects
 * builds nothing itself; a builder makes its object in the scene it is given. Clips go into the
 * managers in table order, so a file's place in its table is its index there.
 */
#include "game/content/PersistentContent.h"

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "game/framework/GameEntryBase.h"
#include "game/services/AudioListenerManager.h"
#include "game/services/BGMManager.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"

using engine::GameObject;

namespace {

// Made by tools/soundsynth, in the order the game numbers them.
constexpr const char* MusicFiles[] = {"bgm0.wav"};
// sfx0_close.wav lands at index 0 of clip_list and sfx6_levelup.wav at 6. A file put in the middle
// would shift the index of those after it.
constexpr const char* EffectFiles[] = {"sfx0_close.wav",  "sfx1_coin.wav",   "sfx2_purchase.wav",
                                       "sfx3_open.wav",   "sfx4_unlock.wav", "sfx5_levelup_button.wav",
                                       "sfx6_levelup.wav"};

// Clips never change, so one load serves every scene of the process.
std::shared_ptr<const engine::AudioClip> clip(const char* file) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>> loaded;
    // The entry goes in before the load is tried. A file that fails therefore stays as a null
    // clip: it is warned about once, is not tried again, and still takes its place in the list so
    // that later indices hold.
    auto [it, fresh] = loaded.try_emplace(file);
    if (fresh) {
        std::string error;
        it->second = engine::AudioClip::load(engine::Paths::resourceDir() / "Audio" / file, &error);
        if (!it->second) engine::Log::warning("sound {} is missing: {}", file, error);
    }
    return it->second;
}

void buildAudioManager(engine::Scene& scene) {
    GameObject* root = scene.createObject("[AudioManager]");
    // Filled while inactive, so the players find their clips when they are created.
    root->setActive(false);
    GameObject* music = root->createChild("BGMManager");
    music->addComponent<engine::AudioSource>();
    auto* bgm = music->addComponent<BGMManager>();
    for (const char* f : MusicFiles) bgm->bgm_clip_list.push_back(clip(f));
    GameObject* effects = root->createChild("SFXManager");
    effects->addComponent<engine::AudioSource>()->playOnAwake = false;
    auto* sfx = effects->addComponent<SFXManager>();
    for (const char* f : EffectFiles) sfx->clip_list.push_back(clip(f));
    root->addComponent<AudioListenerManager>();
    root->setActive(true);
}

void buildHapticController(engine::Scene& scene) {
    scene.createObject("[IOSHapticController]")->addComponent<HapticController>();
}

}  // namespace

void RegisterPersistentObjects() {
    GameEntryBase::RegisterPersistentObject("[AudioManager]", buildAudioManager);
    GameEntryBase::RegisterPersistentObject("[IOSHapticController]", buildHapticController);
}
