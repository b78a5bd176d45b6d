/*
 * Builds the panel registry on waking: a walk below "[UI]" fills the list, the list fills the
 * dictionary by runtime class name, and the static instance is then set for the lookups. The hooks
 * are connected last, with this object as owner, and released under the same owner on destruction.
 */
#include "game/ui/UIManager.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/model/GameHooks.h"
#include "game/ui/UiWiring.h"

void UIManager::awake() {
    panel_list.clear();
    engine::GameObject* root = scene().find("[UI]");
    if (root) Walk(*root);
    panel_dict.clear();
    for (UIPanel* p : panel_list) {
        const std::string key = engine::typeName(typeid(*p));
        // A duplicate class stays in panel_list, so PanelNames() gives its name twice while
        // lookups reach the first one.
        if (!panel_dict.emplace(key, p).second)
            engine::Log::error("panel {} occurs twice; the first is kept", key);
    }
    instance = this;
    ConnectInterface(GameHooks::Of(scene()), this);
}

// Depth first, a parent before its children, inactive objects included.
void UIManager::Walk(engine::GameObject& node) {
    for (const auto& child : node.children()) {
        if (auto* panel = child->getComponent<UIPanel>()) {
            panel_list.push_back(panel);
            if (engine::typeName(typeid(*panel)) == first_panel) panel->SetShowing(true);
        }
        if (child->childCount() > 0) Walk(*child);
    }
}

std::vector<std::string> UIManager::PanelNames() {
    std::vector<std::string> names;
    if (!instance) return names;
    for (UIPanel* p : instance->panel_list) names.push_back(engine::typeName(typeid(*p)));
    return names;
}

bool UIManager::OpenPanelNamed(const std::string& className) {
    UIPanel* panel = FindPanelNamed(className);
    if (!panel) return false;
    // Set before opening, so code run by ShowStandalone() already sees it through
    // StandalonePanel().
    instance->standalone_panel = panel;
    panel->ShowStandalone();
    return true;
}

void UIManager::onDestroy() {
    // An older manager destroyed after a newer one has woken must not clear the newer one's
    // instance.
    if (instance != this) return;
    DisconnectInterface(GameHooks::Of(scene()), this);
    instance = nullptr;
}
