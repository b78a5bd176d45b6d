#pragma once
// A clean game model for each test: fresh in-memory store, manual clock, statics back at their
// start values, and a scene with the model's controllers when a test asks for one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Scene.h"
#include "engine/sdk/Analytics.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "game/model/GameHooks.h"
#include "game/model/ModelStatics.h"

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a scene with the registry and the model's controllers (CoinManager, GameController,
    // TutorialController, CarManager, DailySignIn, BuffController, OffLineController), loads it
    // and runs one frame so every Init has run.
    engine::Scene& startGame();
    void runSeconds(double seconds, float dt = 1.0f / 60);
    // Ends the scene as a quit would and starts a new one on the same store (a restart).
    engine::Scene& restart();
    // The hooks of the running scene (a test fills them in the model's stead).
    GameHooks& hooks() { return GameHooks::Of(*scene); }

    std::unique_ptr<engine::KeyValueStore> store = std::make_unique<engine::KeyValueStore>();
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<engine::MemoryAnalytics> analytics = std::make_shared<engine::MemoryAnalytics>();
    std::vector<int> sounds;
    std::vector<std::string> coinBroadcasts;
};
