#include "game/content/dev/HiddenTaps.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/content/StationLayout.h"
#include "game/framework/DeveloperMode.h"
#include "game/framework/PellKit.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"

void HiddenCoinTap::onPointerDown() {
    if (!DeveloperMode::on()) return;
    if (PellKit::ScreenToUgui(engine::Input::pointerPosition()).y <= LowestInterfaceY) return;
    if (streak.Tap(engine::Time::realtimeSinceStartup()) <= TapsBefore) return;
    CoinManager::AddCoin(BigInteger(Coins));
    if (GameController::_instance) GameController::_instance->LevelUp();
}

void HiddenLogTap::onPointerDown() {
    if (!DeveloperMode::on()) return;
    if (streak.Tap(engine::Time::realtimeSinceStartup()) > TapsBefore) GameController::logAnalytics = true;
}

namespace {
// A solid volume no car reaches (above the roofs, round a sign), so it makes no trigger contacts.
template <typename Control>
void tapVolume(engine::GameObject& station, const char* name, const glm::vec3& at, const glm::vec3& size) {
    engine::GameObject* o = station.createChild(name);
    o->transform().setLocalPosition(at);
    o->addComponent<engine::BoxCollider>()->size = size;
    o->addComponent<Control>();
}
}  // namespace

void BuildHiddenTaps(engine::GameObject& station) {
    if (!DeveloperMode::on()) return;
    // The roof of the first wash hall (bay-local x -42 to -2, 11 to 13 units up).
    tapVolume<HiddenCoinTap>(station, "WashRoofTap", {layout::BayX - 22.0f, 12.5f, layout::FirstLaneZ},
                             {41.0f, 2.5f, 17.0f});
    // The board of the wash's parking sign, 8.4 units up at the lot's far corner.
    tapVolume<HiddenLogTap>(station, "ParkSignTap", {layout::ParkX - 63.0f, 8.4f, layout::BandZ[0] + 29.0f},
                            {6.0f, 6.0f, 6.0f});
}
