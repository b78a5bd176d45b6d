/*
 * Maps between world space and the pixels of a camera's target, and keeps the per-scene list of
 * enabled cameras that main() searches. The matrices and the point and ray functions each work out
 * the projection from the same fields, so a change to one has to be made in the others or screen
 * points will no longer match the picture. Nothing is cached here: a call reads the transform, the
 * fields and the target's size anew.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// A scene without a camera list gets a shared empty vector, so the returned reference is valid
// either way.
const std::vector<Camera*>& Camera::allIn(const Scene& scene) {
    static const std::vector<Camera*> none;
    const auto* cameras = SceneRegistry<Camera>::in(scene);
    return cameras ? cameras->items() : none;
}

void Camera::onEnable() {
    SceneRegistry<Camera>::of(scene()).add(*this);
}
void Camera::onDisable() {
    SceneRegistry<Camera>::leave(*this);
}

Camera* Camera::main() {
    const Scene* scene = Scene::current();
    if (!scene) return nullptr;
    const auto& cameras = allIn(*scene);
    for (Camera* c : cameras)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

glm::vec2 Camera::pixelSize() const {
    if (target) return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    return Screen::size();
}

float Camera::aspect() const {
    const glm::vec2 s = pixelSize();
    // A target of zero height counts as square, which avoids a division by zero.
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const glm::quat r = transform().rotation();
    const glm::vec3 p = transform().position();
    const glm::vec3 right = r * glm::vec3(1, 0, 0), up = r * glm::vec3(0, 1, 0), fwd = r * glm::vec3(0, 0, 1);
    glm::mat4 v(1.0f);
    // Rows are the camera axes (glm is column-major: m[col][row]).
    for (int i = 0; i < 3; ++i) {
        v[i][0] = right[i];
        v[i][1] = up[i];
        v[i][2] = fwd[i];
    }
    // Moves the camera's position to the origin, measured along its own axes.
    v[3][0] = -glm::dot(right, p);
    v[3][1] = -glm::dot(up, p);
    v[3][2] = -glm::dot(fwd, p);
    return v;
}

glm::mat4 Camera::projectionMatrix() const {
    const float n = nearClip, f = farClip, a = aspect();
    glm::mat4 m(0.0f);
    if (projection == Projection::Orthographic) {
        // Half extents of the view: a size of 100 on a 540 by 960 target gives h = 100 and w =
        // 56.25, so x = 56.25 lands on the right edge.
        const float h = orthographicSize, w = orthographicSize * a;
        m[0][0] = 1.0f / w;
        m[1][1] = 1.0f / h;
        m[2][2] = 2.0f / (f - n);
        m[3][2] = -(f + n) / (f - n);
        m[3][3] = 1.0f;
    } else {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        m[0][0] = 1.0f / (t * a);
        m[1][1] = 1.0f / t;
        m[2][2] = (f + n) / (f - n);
        m[2][3] = 1.0f;  // w = z (forward)
        // With w = z, a point at n comes out at depth -1 and one at f at 1 after the divide.
        m[3][2] = -2.0f * f * n / (f - n);
    }
    return m;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 c = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
    const glm::vec2 size = pixelSize();
    glm::vec2 ndc;
    if (projection == Projection::Orthographic) {
        ndc = {c.x / (orthographicSize * aspect()), c.y / orthographicSize};
    } else {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        // Avoids dividing by zero in the camera's plane. Points behind it keep their negative z
        // and come out mirrored, so x and y mean little unless the returned z is positive.
        const float z = std::abs(c.z) < 1e-6f ? 1e-6f : c.z;
        ndc = {c.x / (z * t * aspect()), c.y / (z * t)};
    }
    return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, c.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = screenPointToRay({screen.x, screen.y});
    const glm::vec3 fwd = transform().forward();
    // Distance along the ray that lies screen.z in front of the camera plane.
    const float along = glm::dot(ray.origin - transform().position(), fwd);
    const float cosine = glm::dot(ray.direction, fwd);
    // Slanted rays need more length for the same depth: at a cosine of 0.8, a depth of 8 lies 10
    // along the ray. An orthographic ray starts at the near plane, so there the nearClip already
    // covered is taken off.
    return ray.at((screen.z - along) / (cosine == 0.0f ? 1.0f : cosine));
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 size = pixelSize();
    const glm::vec2 ndc = {screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
    const glm::quat r = transform().rotation();
    const glm::vec3 right = r * glm::vec3(1, 0, 0), up = r * glm::vec3(0, 1, 0), fwd = r * glm::vec3(0, 0, 1);
    Ray ray;
    if (projection == Projection::Orthographic) {
        ray.origin = transform().position() + right * (ndc.x * orthographicSize * aspect()) +
                     up * (ndc.y * orthographicSize) + fwd * nearClip;
        ray.direction = fwd;
    } else {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        ray.origin = transform().position();
        ray.direction = glm::normalize(fwd + right * (ndc.x * t * aspect()) + up * (ndc.y * t));
    }
    return ray;
}

}  // namespace engine
