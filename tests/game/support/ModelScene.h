#pragma once
// The model alone in a scene: the registry and the model's controllers (CoinManager,
// GameController, TutorialController, CarManager, DailySignIn, BuffController, OffLineController)
// with the station objects they look up, loaded. Shared by the model tests and the fuzz target
// that starts games on hostile stored texts; it needs no test framework.
namespace engine {
class Scene;
}

void BuildModelScene(engine::Scene& scene);
