#pragma once
// The scene's sun: a directional light shining along its transform's forward (+z), with a soft
// hemispheric ambient from a sky colour above and a ground colour below. A scene has at most one
// that counts (the first enabled); without one the renderer uses LightSetup's defaults.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Scene;

// What the renderer needs of the light, resolved for one frame.
struct LightSetup {
    glm::vec3 direction = defaultDirection();  // unit; the way the light travels
    glm::vec3 color{0.7f, 0.665f, 0.616f};     // already multiplied by the intensity
    glm::vec3 skyColor{0.48f, 0.52f, 0.6f};
    glm::vec3 groundColor{0.36f, 0.33f, 0.3f};
    bool shadows = true;
    float shadowStrength = 0.65f;  // 0: no darkening, 1: shadowed parts get ambient only

    static glm::vec3 defaultDirection();
};

class Light : public Component {
public:
    ENGINE_CLONEABLE(Light)

    glm::vec3 color{1.0f, 0.95f, 0.88f};
    float intensity = 0.7f;
    glm::vec3 skyColor{0.48f, 0.52f, 0.6f};
    glm::vec3 groundColor{0.36f, 0.33f, 0.3f};
    float ambientIntensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.65f;

    glm::vec3 direction() const;
    LightSetup setup() const;

    void onEnable() override;
    void onDisable() override;
    // The light of the scene's frame: its first enabled Light, else the defaults.
    static LightSetup forScene(const Scene& scene);
};

}  // namespace engine
