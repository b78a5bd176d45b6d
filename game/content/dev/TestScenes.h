#pragma once
// The developer's test scenes, by name: "cars" (every car template with its portrait) and
// "panels" (the game, opening each panel of the registry in turn). An empty name is the game.
#include <string>

namespace engine {
class Scene;
}

// False when there is no scene of that name.
bool BuildNamedScene(engine::Scene& scene, const std::string& name);
