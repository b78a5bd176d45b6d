#include "game/ui/CollectionWiring.h"

#include "game/model/CarClass.h"
#include "game/model/GameHooks.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnLockTipPanel.h"
#include "game/ui/UnLockVehiclePanel.h"

void ConnectCollection(GameHooks& hooks, const void* owner) {
    hooks.showUnlockedCar.fill(owner, [](const CarRef& car) {
        if (auto* reveal = UIManager::FindPanel<UnLockVehiclePanel>(); reveal && car) reveal->ShowCar(*car);
    });
    hooks.showUnlockTip.fill(owner, [](const glm::vec3& world) {
        if (auto* tip = UIManager::FindPanel<UnLockTipPanel>()) tip->Show(world);
    });
    hooks.hideUnlockTip.fill(owner, [] {
        if (auto* tip = UIManager::FindPanel<UnLockTipPanel>()) tip->Hide();
    });
    hooks.blockingPanelShowing.fill(owner, [] {
        for (const char* name : {"DailyPanel", "OffLinePanel", "CarManagerPanel"})
            if (const UIPanel* panel = UIManager::FindPanelNamed(name); panel && panel->ShowIng())
                return true;
        return false;
    });
}

void DisconnectCollection(GameHooks& hooks, const void* owner) {
    hooks.showUnlockedCar.clear(owner);
    hooks.showUnlockTip.clear(owner);
    hooks.hideUnlockTip.clear(owner);
    hooks.blockingPanelShowing.clear(owner);
}
