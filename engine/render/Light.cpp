#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace engine {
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
    SceneRegistry<Light>::of(scene()).add(*this);
}
void Light::onDisable() {
    SceneRegistry<Light>::leave(*this);
}

LightSetup Light::forScene(const Scene& scene) {
    const auto* lights = SceneRegistry<Light>::in(scene);
    if (!lights || lights->empty()) return LightSetup{};
    return lights->items().front()->setup();
}

}  // namespace engine
