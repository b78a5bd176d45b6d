#pragma once
// GPU copies of meshes, keyed by the mesh's address and re-uploaded when its version changes
// (versions are unique across meshes, so a new mesh at a freed address is never mistaken for the
// old one). Buffers of meshes not drawn for a while are freed so memory stays flat.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace engine {

struct Mesh;

struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsedFrame = 0;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // The uploaded mesh, bound to nothing; marks it used in `frame`.
    const GlMesh& get(const Mesh& mesh, std::uint64_t frame);
    // Frees meshes unused for more than idleFrames.
    void evict(std::uint64_t frame, std::uint64_t idleFrames);
    std::size_t size() const { return meshes_.size(); }

private:
    void upload(const Mesh& mesh, GlMesh& gpu);
    static void release(GlMesh& gpu);

    std::unordered_map<const Mesh*, GlMesh> meshes_;
    std::vector<float> scratch_;
};

}  // namespace engine
