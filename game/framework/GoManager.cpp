/*
 * Gathers the controllers of one object and everything below it into a list, parents before their
 * children, then indexes the list by class name and publishes the registry. The static lookups
 * depend on awake having run to the end of SaveToDict.
 */
#include "game/framework/GoManager.h"

#include <typeinfo>

#include "engine/core/Log.h"

void GoManager::awake() {
    controllerlist.clear();
    for (GoController* c : gameObject().getComponents<GoController>()) controllerlist.push_back(c);
    GetControlInChild(gameObject());
    SaveToDict();
}

void GoManager::GetControlInChild(engine::GameObject& parent) {
    for (const auto& child : parent.children()) {
        for (GoController* c : child->getComponents<GoController>()) controllerlist.push_back(c);
        GetControlInChild(*child);
    }
}

void GoManager::SaveToDict() {
    controller_dict.clear();
    for (GoController* c : controllerlist) {
        // The dereferenced pointer yields the runtime class, so a lookup by a mere base class does
        // not match.
        const std::string key = engine::typeName(typeid(*c));
        if (!controller_dict.emplace(key, c).second) {
            // Each controller class occurs once a scene; a second one stops the registration here.
            engine::Log::error("controller {} is registered twice; the registry is incomplete", key);
            break;
        }
    }
    _instance = this;
}

// A registry that has already replaced this one stays published.
void GoManager::onDestroy() {
    if (_instance == this) _instance = nullptr;
}
