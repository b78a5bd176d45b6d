#pragma once
// The tables of per-object components that the spawners, the level layouts and the parking areas
// keep: child i of the owner is station i, its child j is object j, and each carries one T that
// learns its station and object from its place.
#include <vector>

#include "engine/core/GameObject.h"

template <typename T>
using ObjectTable = std::vector<std::vector<T*>>;

template <typename T>
ObjectTable<T> BuildObjectTable(const engine::GameObject& owner) {
    ObjectTable<T> table;
    for (const auto& stationNode : owner.children()) {
        std::vector<T*> row(static_cast<std::size_t>(stationNode->childCount()), nullptr);
        for (int j = 0; j < stationNode->childCount(); ++j) {
            T* entry = stationNode->child(j)->template getComponent<T>();
            if (!entry) continue;
            entry->stationindex = static_cast<int>(table.size());
            entry->objectsid = j;
            row[static_cast<std::size_t>(j)] = entry;
        }
        table.push_back(std::move(row));
    }
    return table;
}

template <typename T>
T* ObjectTableAt(const ObjectTable<T>& table, int station, int objectsid) {
    if (station < 0 || station >= static_cast<int>(table.size())) return nullptr;
    const auto& row = table[static_cast<std::size_t>(station)];
    if (objectsid < 0 || objectsid >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<std::size_t>(objectsid)];
}
