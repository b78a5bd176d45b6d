#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

std::uint64_t Mesh::freshVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Bounds Mesh::bounds() const {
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
