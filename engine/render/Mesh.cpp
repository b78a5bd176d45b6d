/*
 * Hands out mesh versions and puts off work until it is asked for: building a shared mesh and
 * measuring a mesh's box.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

std::uint64_t Mesh::freshVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

const std::shared_ptr<const Mesh>& MeshSource::get() const {
    if (!mesh_) {
        mesh_ = std::make_shared<const Mesh>(build_ ? build_() : Mesh{});
        // Releases whatever the builder captured, as it is not needed again.
        build_ = nullptr;
    }
    return mesh_;
}

Bounds Mesh::bounds() const {
    // Versions from the counter start at 1 and boundsVersion_ at 0, so a new mesh is measured on
    // the first call; positions edited without markChanged() keep the old box.
    if (boundsVersion_ == version) return boundsCache_;
    Bounds b;
    if (!positions.empty()) {
        b.min = b.max = positions.front();
        for (const glm::vec3& p : positions) {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    boundsCache_ = b;
    boundsVersion_ = version;
    return b;
}

}  // namespace engine
