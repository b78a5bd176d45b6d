#include "game/ui/UiWiring.h"

#include "game/framework/UiRootSize.h"
#include "game/model/ModelCallbacks.h"
#include "game/scene/SceneCallbacks.h"
#include "game/scene/SceneStatics.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/RewardWiring.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiCallbacks.h"

void ConnectInterface() {
    SceneCallbacks::getStopDisplay = [](int objectsid) -> StopDisplay* {
        GasEffectUIPanel* panel = objectsid == 2 ? UIManager::FindPanel<GamEffectUIPanel>()
                                                 : UIManager::FindPanel<GasEffectUIPanel>();
        return panel ? panel->GetGasUI() : nullptr;
    };
    ModelCallbacks::switchBottomToWash = [] {
        if (auto* main = UIManager::FindPanel<GameingPanel>(); main && main->bottomui)
            main->bottomui->OnWashSwitch();
    };
    SceneCallbacks::switchBottomToGas = [] {
        if (auto* main = UIManager::FindPanel<GameingPanel>(); main && main->bottomui)
            main->bottomui->OnGasSwitch();
    };
    ModelCallbacks::updateCountryIcon = [] {
        if (auto* main = UIManager::FindPanel<GameingPanel>()) main->UpdateCountryIcon();
    };
    ConnectRewards();
}

void DisconnectInterface() {
    SceneCallbacks::getStopDisplay = nullptr;
    ModelCallbacks::switchBottomToWash = nullptr;
    SceneCallbacks::switchBottomToGas = nullptr;
    ModelCallbacks::updateCountryIcon = nullptr;
    DisconnectRewards();
}

void ResetInterfaceStatics() {
    ResetSceneStatics();
    UiCallbacks::Reset();
    UIManager::instance = nullptr;
    UiRootSize::reader = nullptr;
}
