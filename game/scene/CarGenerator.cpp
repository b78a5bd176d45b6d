#include "game/scene/CarGenerator.h"

#include "engine/core/GameObject.h"
#include "game/model/ModelCallbacks.h"
#include "game/model/ObjectsClass.h"
#include "game/model/StationClass.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/ObjectTable.h"

void CarGenerator::awake() {
    generatorList = BuildObjectTable<CarGeneratorChild>(gameObject());
    ModelCallbacks::showTrails = [this] { ShowTrail(); };
    ModelCallbacks::hideTrails = [this] { HideTrail(); };
    ModelCallbacks::getVip = [this] { GetVip(); };
    ModelCallbacks::clearWash = [this](int i, int o) {
        if (auto* g = At(i, o)) g->ClearWash();
    };
    ModelCallbacks::refreshQueueTexts = [this](int i) {
        for (int o = 0; o < 2; ++o)
            if (auto* g = At(i, o)) g->UpdateText();
    };
}

void CarGenerator::onDestroy() {
    ModelCallbacks::showTrails = nullptr;
    ModelCallbacks::hideTrails = nullptr;
    ModelCallbacks::getVip = nullptr;
    ModelCallbacks::clearWash = nullptr;
    ModelCallbacks::refreshQueueTexts = nullptr;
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
