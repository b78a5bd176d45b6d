#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Light*>& registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

// From above, over the viewer's left shoulder of an isometric camera, so fronts are lit and
// shadows fall to the back right.
glm::vec3 LightSetup::defaultDirection() {
    return glm::normalize(glm::vec3(0.6f, -1.0f, 0.25f));
}

glm::vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

LightSetup Light::setup() const {
    LightSetup s;
    s.direction = direction();
    s.color = color * intensity;
    s.skyColor = skyColor * ambientIntensity;
    s.groundColor = groundColor * ambientIntensity;
    s.shadows = shadows;
    s.shadowStrength = std::clamp(shadowStrength, 0.0f, 1.0f);
    return s;
}

void Light::onEnable() {
    registry().push_back(this);
}
void Light::onDisable() {
    std::erase(registry(), this);
}
const std::vector<Light*>& Light::all() {
    return registry();
}

LightSetup Light::forScene(const Scene& scene) {
    for (const Light* light : registry())
        if (&light->scene() == &scene) return light->setup();
    return LightSetup{};
}

}  // namespace engine
