/*
 * Builds the scene for a name; an unknown name returns false before anything is added, and the
 * panel cycler needs the finished game's "[Game]" object.
 */
#include "game/content/dev/TestScenes.h"

#include "engine/core/Scene.h"
#include "game/content/GameScene.h"
#include "game/content/dev/CarShowroom.h"
#include "game/content/dev/PanelCycler.h"

bool BuildNamedScene(engine::Scene& scene, const std::string& name) {
    if (name == "cars") {
        BuildCarShowroom(scene);
        return true;
    }
    if (!name.empty() && name != "panels") return false;
    BuildGameScene(scene);
    if (name == "panels") BuildPanelCycler(*scene.find("[Game]"));
    return true;
}
