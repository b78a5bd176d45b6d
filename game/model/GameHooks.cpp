#include "game/model/GameHooks.h"

#include "engine/core/Scene.h"

namespace {
// The scene keeps its hooks as one of its systems, so they live and die with it.
struct SceneHooks final : engine::SceneSystem {
    GameHooks hooks;
    void step(engine::FramePhase) override {}
};

const GameHooks& noHooks() {
    static const GameHooks none;
    return none;
}
}  // namespace

GameHooks& GameHooks::Of(engine::Scene& scene) {
    if (auto* kept = scene.system<SceneHooks>()) return kept->hooks;
    return scene.addSystem<SceneHooks>()->hooks;
}

const GameHooks& GameHooks::Current() {
    engine::Scene* scene = engine::Scene::current();
    if (!scene) return noHooks();
    auto* kept = scene->system<SceneHooks>();
    return kept ? kept->hooks : noHooks();
}
