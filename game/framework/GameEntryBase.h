#pragma once
// The entry object of a scene: checks the stored data version, drives the two-phase lifecycle of
// every game component below it and does the once-a-process start-up work (strings, the persistent
// audio and haptics objects).
//
// Order within a scene load: the version check runs first of all creation hooks (so a migration
// in GameUpdate runs before any controller loads its state); every other component is created;
// then the first phase (LAwake over behaviour_list) and the first-load work run; at the first
// frame the entry's start hook runs the second phase (LStart) before the other components start.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/framework/LBehaviour.h"

namespace engine {
class Font;
}

class GameEntryBase : public LBehaviour {
public:
    int executionOrder() const override { return -2000; }
    void awake() override;  // creation hook
    void start() override;  // start hook

    void VersionControl();
    virtual void GameUpdate() {}
    virtual void FirstLoadDo();
    virtual void CreatePersistentObjects();
    // Loads the localized string table (once a process, from FirstLoadDo).
    virtual void LoadStringXml();

    // Builders of the persistent objects ("[AudioManager]", "[IOSHapticController]"), registered
    // by the layers that own them; CreatePersistentObjects runs each once a process.
    using PersistentFactory = std::function<void(engine::Scene&)>;
    static void RegisterPersistentObject(const std::string& name, PersistentFactory factory);

    static void ResetStatics();

    const engine::Font* font = nullptr;  // given to every text when the system language is Thai
    std::vector<LBehaviour*> behaviour_list;
    int versionid = 20180915;
    int sceneid = 1001;
    static inline bool firstLoad = true;

protected:
    // Creation steps after the whole scene exists: first phase and first-load work.
    virtual void OnSceneCreated();

private:
    static std::map<std::string, PersistentFactory>& persistentFactories();
};
