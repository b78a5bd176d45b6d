#include "engine/render/MeshPicker.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
// Where the ray enters the box (slab test); a negative value when it misses.
float enters(const glm::vec3& origin, const glm::vec3& direction, const Bounds& box) {
    float near = 0.0f, far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return -1.0f;
            continue;
        }
        float a = (box.min[axis] - origin[axis]) / direction[axis];
        float b = (box.max[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
        if (near > far) return -1.0f;
    }
    return near;
}
}  // namespace

GameObject* meshUnder(const Scene& scene, const glm::vec2& screen) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->screenPointToRay(screen);
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (MeshRenderer* r : MeshRenderer::allIn(scene)) {
        GameObject& o = r->gameObject();
        if (!o.activeInHierarchy()) continue;
        const auto& mesh = r->resolvedMesh();  // scenery not drawn yet is made now
        if (!mesh || mesh->empty()) continue;
        // In the object's own space the mesh box is exact; the ray's length there measures the
        // same world distance after mapping back.
        const glm::mat4& toLocal = o.transform().worldToLocal();
        const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
        const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
        const float t = enters(origin, direction, mesh->bounds());
        if (t < 0.0f) continue;
        const float distance = glm::length(o.transform().transformPoint(origin + direction * t) - ray.origin);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &o;
        }
    }
    return best;
}

}  // namespace engine
