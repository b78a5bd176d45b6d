/*
 * Hands out a vertex array for a mesh, creating its GL objects on the first request and filling
 * them whenever the mesh's version differs from the uploaded one. Each request stamps the entry
 * with the frame, and eviction frees entries whose stamp is too old. All calls, the destructor
 * included, need the GL context to be current.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {
namespace {
constexpr GLsizei kFloatsPerVertex = 12;  // position 3, normal 3, colour 4, uv 2

// GL takes the offset into the bound buffer as a pointer: float 6, where the colour starts,
// becomes byte 24.
const void* byteOffset(std::size_t floats) {
    return reinterpret_cast<const void*>(floats * sizeof(float));
}
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, gpu] : meshes_) release(gpu);
}

const GlMesh& GlMeshCache::get(const Mesh& mesh, std::uint64_t frame) {
    GlMesh& gpu = meshes_[&mesh];
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // The vertex array records this binding, so it must be made while the array is bound. The
        // vertex buffer is recorded by glVertexAttribPointer instead.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const GLsizei stride = kFloatsPerVertex * static_cast<GLsizei>(sizeof(float));
        const std::size_t offsets[4] = {0, 3, 6, 10};
        const GLint sizes[4] = {3, 3, 4, 2};
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, byteOffset(offsets[a]));
        }
        glBindVertexArray(0);
    }
    // A new entry starts at version 0, so a mesh must carry another version to be uploaded.
    if (gpu.version != mesh.version) upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    // Map growth does not move entries, so the reference holds until the entry is evicted.
    return gpu;
}

void GlMeshCache::upload(const Mesh& mesh, GlMesh& gpu) {
    const std::size_t n = mesh.positions.size();
    scratch_.resize(n * kFloatsPerVertex);
    float* out = scratch_.data();
    for (std::size_t i = 0; i < n; ++i, out += kFloatsPerVertex) {
        const glm::vec3 p = mesh.positions[i];
        // Missing attributes are filled in per vertex: an upward normal, white, and uv zero.
        const glm::vec3 nrm = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const float v[kFloatsPerVertex] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z,
                                           c.r, c.g, c.b, c.a,   uv.x,  uv.y};
        std::copy(v, v + kFloatsPerVertex, out);
    }
    // Indices past the vertices would read outside the buffer: such a mesh is drawn empty.
    bool indicesValid = true;
    // With 4 vertices, index 3 passes and index 4 empties the mesh.
    for (std::uint32_t i : mesh.indices) indicesValid = indicesValid && i < n;

    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The element buffer is reached through the vertex array that recorded it.
    glBindVertexArray(gpu.vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indicesValid ? mesh.indices.size() * sizeof(std::uint32_t) : 0),
                 indicesValid ? mesh.indices.data() : nullptr, GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = indicesValid ? static_cast<GLsizei>(mesh.indices.size()) : 0;
    gpu.version = mesh.version;
}

void GlMeshCache::evict(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.lastUsedFrame + idleFrames < frame) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::release(GlMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed names keep a second release from deleting anything.
    gpu = GlMesh{};
}

}  // namespace engine
