/*
 * Connects the game's hooks to the interface panels, so that game code can reach them without
 * knowing their classes. Each function filled in here looks its panel up when called, not when
 * connected, and does nothing or returns null if the panel is absent. The owner passed to connect
 * must be passed again to disconnect.
 */
#include "game/ui/UiWiring.h"

#include "game/framework/UiRootSize.h"
#include "game/model/GameHooks.h"
#include "game/scene/SceneStatics.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/CollectionWiring.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/GamBlingUpPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ParkUpgradePanel.h"
#include "game/ui/RewardWiring.h"
#include "game/ui/UIManager.h"

void ConnectInterface(GameHooks& hooks, const void* owner) {
    hooks.getStopDisplay.fill(owner, [](int objectsid) -> StopDisplay* {
        // The registry is keyed by exact class, so each of the two panels has to be asked for by
        // its own type.
        GasEffectUIPanel* panel = objectsid == 2 ? UIManager::FindPanel<GamEffectUIPanel>()
                                                 : UIManager::FindPanel<GasEffectUIPanel>();
        return panel ? panel->GetGasUI() : nullptr;
    });
    hooks.switchBottomToWash.fill(owner, [] {
        if (auto* main = UIManager::FindPanel<GameingPanel>(); main && main->bottomui)
            main->bottomui->OnWashSwitch();
    });
    hooks.switchBottomToGas.fill(owner, [] {
        if (auto* main = UIManager::FindPanel<GameingPanel>(); main && main->bottomui)
            main->bottomui->OnGasSwitch();
    });
    hooks.updateCountryIcon.fill(owner, [] {
        if (auto* main = UIManager::FindPanel<GameingPanel>()) main->UpdateCountryIcon();
    });
    ConnectRewards(hooks, owner);
    hooks.showParkUpgradePanel.fill(owner, [](int objectsid) {
        if (auto* panel = UIManager::FindPanel<ParkUpgradePanel>()) panel->Show(objectsid);
    });
    hooks.showCasinoPanel.fill(owner, [] {
        if (auto* panel = UIManager::FindPanel<GamBlingUpPanel>()) panel->Show();
    });
    ConnectCollection(hooks, owner);
}

// Mirrors ConnectInterface: a hook filled there needs its clear here.
void DisconnectInterface(GameHooks& hooks, const void* owner) {
    hooks.getStopDisplay.clear(owner);
    hooks.switchBottomToWash.clear(owner);
    hooks.switchBottomToGas.clear(owner);
    hooks.updateCountryIcon.clear(owner);
    DisconnectRewards(hooks, owner);
    hooks.showParkUpgradePanel.clear(owner);
    hooks.showCasinoPanel.clear(owner);
    DisconnectCollection(hooks, owner);
}

void ResetInterfaceStatics() {
    ResetSceneStatics();
    // Statics outlive a scene. With the instance null, FindPanel returns null and GetPanel throws
    // until another manager wakes.
    UIManager::instance = nullptr;
    UiRootSize::reader = nullptr;
}
