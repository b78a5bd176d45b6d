#pragma once
// The panel registry: every panel below the interface root "[UI]", keyed by its class name, so
// that any code reaches a panel by its class.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "game/framework/LBehaviour.h"
#include "game/ui/UIPanel.h"

class UIManager : public LBehaviour {
public:
    // Registered before the panels are created, after the controllers.
    int executionOrder() const override { return -900; }
    void awake() override;
    void onDestroy() override;

    template <typename T>
    static T* GetPanel() {
        if (!instance) throw std::runtime_error("no panel registry in the scene");
        auto it = instance->panel_dict.find(engine::typeName<T>());
        if (it == instance->panel_dict.end())
            throw std::runtime_error("panel " + engine::typeName<T>() + " is not in the scene");
        return static_cast<T*>(it->second);
    }
    // Nothing when the panel is not in the scene (panels that later parts of the game add).
    template <typename T>
    static T* FindPanel() {
        if (!instance) return nullptr;
        auto it = instance->panel_dict.find(engine::typeName<T>());
        return it == instance->panel_dict.end() ? nullptr : static_cast<T*>(it->second);
    }
    static UIPanel* FindPanelNamed(const std::string& className) {
        if (!instance) return nullptr;
        auto it = instance->panel_dict.find(className);
        return it == instance->panel_dict.end() ? nullptr : it->second;
    }
    // Every registered class name, in registration order (the developer tools list them).
    static std::vector<std::string> PanelNames();
    // Opens the panel of that class on its own; false when no such panel is in the scene.
    static bool OpenPanelNamed(const std::string& className);
    // The panel last opened on its own, or nothing: a new game's tutorial page keeps out of its way.
    static UIPanel* StandalonePanel() { return instance ? instance->standalone_panel : nullptr; }
    template <typename T>
    static void ShowPanel() {
        GetPanel<T>()->Show();
    }
    template <typename T>
    static void HidePanel() {
        GetPanel<T>()->Hide();
    }

    std::vector<UIPanel*> panel_list;
    std::map<std::string, UIPanel*> panel_dict;
    std::string first_panel;
    static inline UIManager* instance = nullptr;

private:
    UIPanel* standalone_panel = nullptr;
    void Walk(engine::GameObject& node);
};
