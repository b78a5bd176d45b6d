/*
 * Carries a scene's entry object from creation to its first frame. awake checks the data version
 * and defers the rest until the scene exists; OnSceneCreated then collects the behaviours below
 * the entry and wakes them, and start runs their second phase over the same list. Strings and
 * persistent objects sit behind the static firstLoad flag, so later scenes skip them.
 */
#include "game/framework/GameEntryBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"

void GameEntryBase::awake() {
    VersionControl();
    scene().whenCreated([this] { OnSceneCreated(); });
}

void GameEntryBase::OnSceneCreated() {
    behaviour_list.clear();
    for (LBehaviour* b : gameObject().getComponentsInChildren<LBehaviour>(false)) behaviour_list.push_back(b);
    for (LBehaviour* b : behaviour_list) b->LAwake();
    FirstLoadDo();
}

void GameEntryBase::start() {
    for (LBehaviour* b : behaviour_list) b->LStart();
}

void GameEntryBase::VersionControl() {
    // With nothing stored the version reads 0, so a first start runs GameUpdate too. The number is
    // saved after it, so an update that was cut short runs again next time.
    if (engine::Settings::getInt("versionid", 0) != versionid) {
        GameUpdate();
        engine::Settings::setInt("versionid", versionid);
    }
}

void GameEntryBase::FirstLoadDo() {
    if (!firstLoad) return;
    firstLoad = false;
    LoadStringXml();
    CreatePersistentObjects();
}

void GameEntryBase::LoadStringXml() {
    StringClass::LoadFromResources();
    if (PellKit::language() != engine::DeviceLanguage::Thai) return;
    // Thai takes the entry's font and more room to grow on every interface text.
    engine::GameObject* ui = scene().find("[UI]");
    if (!ui) return;
    for (engine::UiText* t : ui->getComponentsInChildren<engine::UiText>(true)) {
        // A text limited to 32 may now grow to 52.
        t->setMaxSize(t->maxSize() + 20.0f);
        // Bold texts stay bold in the Thai face.
        if (font) t->setFont(font->withWeight(t->font().weight()));
    }
}

void GameEntryBase::CreatePersistentObjects() {
    for (auto& [name, factory] : persistentFactories()) factory(scene());
}

// A function-local static is built at first use, so factories can register during static
// initialisation in any order.
std::map<std::string, GameEntryBase::PersistentFactory>& GameEntryBase::persistentFactories() {
    static std::map<std::string, PersistentFactory> factories;
    return factories;
}

void GameEntryBase::RegisterPersistentObject(const std::string& name, PersistentFactory factory) {
    persistentFactories()[name] = std::move(factory);
}

// Registered factories are kept, so the next first load runs them again.
void GameEntryBase::ResetStatics() {
    firstLoad = true;
}
