#pragma once
// A headless game for timing runs: the whole scene on a given store, driven at 60 frames a second.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"

struct BenchGame {
    explicit BenchGame(engine::KeyValueStore& store, bool withBot = false);
    ~BenchGame();
    void frame(double dt = 1.0 / 60);
    // Opens every object of the first station and raises its upgrades to their maxima.
    void makeBusy();
    int carsOnTheRoad() const;
    int stuckCars() const;

    engine::KeyValueStore& store;
    std::unique_ptr<engine::Scene> scene;
};

// Resident memory of the process in KiB.
long residentKiB();
