#pragma once
// Triangle meshes on the CPU side. Procedural builders (engine/render/MeshBuilder.h) make the
// game's low-poly art; backends upload a mesh when its version changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position (flat shading: positions are not shared)
    std::vector<glm::vec4> colors;   // one per position, multiplied with the material colour
    std::vector<glm::vec2> uvs;      // optional; v = 0 at the top row of the texture
    std::vector<std::uint32_t> indices;
    // Versions are unique across all meshes of the process, so that (address, version) names one
    // content even when a freed mesh's address is reused by another.
    std::uint64_t version = freshVersion();

    void markChanged() { version = freshVersion(); }
    // Box around the positions (all zero for an empty mesh); cached per version.
    Bounds bounds() const;
    bool empty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    static std::uint64_t freshVersion();

private:
    mutable Bounds boundsCache_;
    mutable std::uint64_t boundsVersion_ = 0;
};

// A mesh made the first time it is needed, then shared by everything that shows it: scenery of a
// place nobody looks at (or of a game without a window) costs nothing until it is seen.
class MeshSource {
public:
    explicit MeshSource(std::function<Mesh()> build) : build_(std::move(build)) {}
    // The mesh, made now if it was still to come.
    const std::shared_ptr<const Mesh>& get() const;
    bool made() const { return mesh_ != nullptr; }

private:
    mutable std::function<Mesh()> build_;
    mutable std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
