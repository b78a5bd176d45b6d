#pragma once
// Builds the game scene by code, with the object names and paths the game's components look up:
//   [Game] (entry)
//     [Controllers] (registry) - the controllers, the spawner, bay and parking tables
//     [Services]               - adverts
//     [Scenes]/Stations/Station0..3 - the four station sceneries
//     Main Camera
//     [UI]                     - the interface root
namespace engine {
class Scene;
}

struct GameSceneOptions {
    bool withInterface = true;  // headless runs build the interface too (it costs little); tools may skip it
};

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options = {});

// Returns every process-wide value of the game to its start state (the engine's go back with
// engine::resetEngineStatics(), called beside it).
void ResetGameStatics();
