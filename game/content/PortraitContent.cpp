#include "game/content/PortraitContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/content/CarTemplates.h"
#include "game/scene/CarRenderCamera.h"

using engine::GameObject;

namespace {
constexpr glm::vec3 Studio{0.0f, 0.0f, -6000.0f};
constexpr glm::vec3 DailyStudio{0.0f, 0.0f, -8000.0f};

// A copy of a car's body for show: clean and still, without the dirt, smoke, sparkles and speed
// trail of the road.
void prepareShowroomModel(GameObject& model) {
    for (const char* part : {"Dirty", "Smoke", "Spark", "Trail"})
        if (GameObject* o = model.find(part)) o->setActive(false);
}

// Models of the templates' bodies in order, and a camera that renders each into its portrait.
CarRenderCamera* buildStudio(GameObject& game, const std::string& name, const glm::vec3& where,
                             const std::vector<GameObject*>& templates) {
    GameObject* studio = game.createChild(name);
    studio->transform().setLocalPosition(where);
    GameObject* models = studio->createChild("Models");
    std::vector<GameObject*> ordered;
    for (GameObject* templ : templates) {
        GameObject* body = templ->find("Render");
        if (!body) continue;
        GameObject* model = game.scene().instantiate(*body, models);
        model->setName(templ->name());
        prepareShowroomModel(*model);
        model->setActive(false);
        ordered.push_back(model);
    }

    return BuildPortraitCamera(*studio, ordered);
}
}  // namespace

CarRenderCamera* BuildPortraitCamera(GameObject& studio, std::vector<GameObject*> models) {
    GameObject* rig = studio.createChild("PortraitCamera");
    // A three-quarter view of the car's front.
    rig->transform().setLocalEulerAngles({30.0f, 215.0f, 0.0f});
    rig->transform().setLocalPosition(rig->transform().localRotation() * glm::vec3(0.0f, 2.0f, -60.0f));
    auto* camera = rig->addComponent<engine::Camera>();
    camera->orthographicSize = 6.5f;
    camera->nearClip = 1.0f;
    camera->farClip = 200.0f;
    camera->clearColor = {0.0f, 0.0f, 0.0f, 0.0f};
    camera->depth = -10;
    auto* portraits = rig->addComponent<CarRenderCamera>();
    portraits->_camera = camera;
    portraits->objects = std::move(models);
    return portraits;
}

CarRenderCamera* BuildPortraitStudio(GameObject& game, const CarTemplates& cars) {
    // Car ids follow the station's joined list: level, item, coin, then research cars.
    std::vector<GameObject*> templates;
    for (const auto* family : {&cars.level, &cars.itemLevel, &cars.coin, &cars.research})
        templates.insert(templates.end(), family->begin(), family->end());
    return buildStudio(game, "[PortraitStudio]", Studio, templates);
}

CarRenderCamera* BuildDailyCarStudio(GameObject& game, const CarTemplates& cars) {
    return buildStudio(game, "[DailyCarStudio]", DailyStudio, cars.daily);
}
