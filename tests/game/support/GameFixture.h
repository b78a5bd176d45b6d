#pragma once
// The whole game scene, headless, for scenario tests: fresh in-memory store, manual clock, a
// 540 × 960 screen, statics reset; frames are driven by the test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/sdk/Analytics.h"
#include "engine/storage/KeyValueStore.h"
#include "game/model/GameHooks.h"

class CarGeneratorChild;
class LevelControllerChild;
class ParkControllerChild;

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene and runs its first frame. A returning player (tutorial over) by default,
    // who has signed in today unless a test clears signedToday (so no daily panel covers the
    // screen); with quietSpawners no car comes until a test lets one.
    void startGame(bool returningPlayer = true, bool quietSpawners = false);
    // The player quits and starts the game again on the same store.
    void restart(bool returningPlayer = true, bool quietSpawners = false);
    void frame(float dt = 1.0f / 60);
    void runSeconds(double seconds, float dt = 1.0f / 60);
    // Runs frames until the condition holds; false when `seconds` of game time pass first.
    bool runUntil(const std::function<bool()>& condition, double seconds, float dt = 1.0f / 60);

    CarGeneratorChild& spawner(int station, int objectsid);
    LevelControllerChild& layout(int station, int objectsid);
    ParkControllerChild& parking(int station, int objectsid);

    // A scripted tap or drag in screen pixels (bottom-left origin).
    void press(glm::vec2 at);
    void release(glm::vec2 at);
    void tap(glm::vec2 at);
    GameHooks& hooks() { return GameHooks::Of(*scene); }
    // The centre of an interface element on the screen, and a tap there.
    static glm::vec2 centreOf(const engine::Component* element);
    void pressOn(const engine::Component* element);

    bool signedToday = true;
    std::unique_ptr<engine::KeyValueStore> store = std::make_unique<engine::KeyValueStore>();
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<engine::MemoryAnalytics> analytics = std::make_shared<engine::MemoryAnalytics>();
};
