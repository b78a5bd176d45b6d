/*
 * Fills the collection's hooks with calls that look their panel up when fired, so a hook does
 * nothing if its panel isn't found. Connect and disconnect must be given the same owner.
 */
#include "game/ui/CollectionWiring.h"

#include "game/model/CarClass.h"
#include "game/model/GameHooks.h"
#include "game/services/AdsController.h"
#include "game/ui/CarManaerCarUI.h"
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
    // This table is keyed by video type, not by owner, so disconnecting erases the entry whoever
    // set it.
    AdsController::rewards[VideoType::ResearchCar] = CarManaerCarUI::GrantResearchVideo;
}

void DisconnectCollection(GameHooks& hooks, const void* owner) {
    hooks.showUnlockedCar.clear(owner);
    hooks.showUnlockTip.clear(owner);
    hooks.hideUnlockTip.clear(owner);
    AdsController::rewards.erase(VideoType::ResearchCar);
}
