/*
 * Registers lambdas on the scene's GameHooks in awake, so that boost and queue events reach every
 * spawner in a station-by-object table. Each lambda captures this component and is keyed by it,
 * and onDestroy clears the same five hooks. Table entries may be null, so each use checks them
 * first.
 */
#include "game/scene/CarGenerator.h"

#include "engine/core/GameObject.h"
#include "game/model/GameHooks.h"
#include "game/model/ObjectsClass.h"
#include "game/model/StationClass.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/ObjectTable.h"

void CarGenerator::awake() {
    generatorList = BuildObjectTable<CarGeneratorChild>(gameObject());
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.showTrails.fill(this, [this] { ShowTrail(); });
    hooks.hideTrails.fill(this, [this] { HideTrail(); });
    hooks.getVip.fill(this, [this] { GetVip(); });
    // A station and object pair without a spawner is skipped.
    hooks.clearWash.fill(this, [this](int i, int o) {
        if (auto* g = At(i, o)) g->ClearWash();
    });
    hooks.refreshQueueTexts.fill(this, [this](int i) {
        // Object 2 is left out because its spawner's UpdateText returns without writing anything.
        for (int o = 0; o < 2; ++o)
            if (auto* g = At(i, o)) g->UpdateText();
    });
}

void CarGenerator::onDestroy() {
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.showTrails.clear(this);
    hooks.hideTrails.clear(this);
    hooks.getVip.clear(this);
    hooks.clearWash.clear(this);
    hooks.refreshQueueTexts.clear(this);
}

CarGeneratorChild* CarGenerator::At(int station, int objectsid) const {
    return ObjectTableAt(generatorList, station, objectsid);
}

// Trails of the wash and fuel cars only; a casino car created during the boost shows its trail
// from its own start.
void CarGenerator::ShowTrail() {
    for (const auto& row : generatorList)
        for (std::size_t j = 0; j < row.size() && j < 2; ++j)
            if (row[j]) row[j]->ShowTrail();
}

void CarGenerator::HideTrail() {
    for (const auto& row : generatorList)
        for (std::size_t j = 0; j < row.size() && j < 2; ++j)
            if (row[j]) row[j]->HideTrail();
}

// Sets the count instead of adding to it: a spawner with one VIP car left goes back to 2, not 3.
// Locked objects get none.
void CarGenerator::GetVip() {
    for (const auto& row : generatorList)
        for (auto* g : row)
            if (g && g->objects && g->objects->unlock) g->vipCount = 2;
}

void CarGenerator::UpdateRewardState() {
    for (const auto& row : generatorList)
        for (auto* g : row)
            if (g) g->UpdateRewardState();
}
