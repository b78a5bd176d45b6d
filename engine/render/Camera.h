#pragma once
// A camera looks along its transform's forward (+z local), with +x to the right of the picture and
// +y up. Screen points are pixels from the bottom-left corner of the camera's target (the window,
// or a render target for portraits).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RenderTarget;
class Scene;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Orthographic;
    float orthographicSize = 100.0f;  // half the picture's height in world units
    float fieldOfView = 60.0f;        // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 10000.0f;
    // The first camera drawing into a target clears it with this; later ones draw over its
    // picture, clearing depth only (overlays).
    glm::vec4 clearColor{0.55f, 0.78f, 0.95f, 1.0f};
    int depth = 0;                   // cameras draw in increasing depth
    RenderTarget* target = nullptr;  // nullptr: the screen

    // Of the scene being played: the camera tagged "MainCamera" that is active, else the first
    // active camera.
    static Camera* main();

    glm::vec2 pixelSize() const;
    float aspect() const;
    // World to the camera's frame: x right, y up, z forward.
    glm::mat4 viewMatrix() const;
    // Camera frame to GL clip space (z forward maps to depth -1..1).
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    // Pixels from the bottom-left; z is the distance in front of the camera.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // A point at `screen.z` in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    Ray screenPointToRay(const glm::vec2& screen) const;

    void onEnable() override;
    void onDisable() override;
    // The scene's enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allIn(const Scene& scene);
};

}  // namespace engine
