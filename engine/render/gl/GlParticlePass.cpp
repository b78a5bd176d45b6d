/*
 * Streams a view's particle quads to the GPU and draws them batch by batch. init has to succeed
 * before draw, since it links the program and lays out the vertex stream. A draw first makes the
 * index buffer large enough, then uploads the view's vertices, then issues one indexed call per
 * batch with that batch's blending and texture. The index pattern depends only on the quad's
 * number, so it is rebuilt only when more quads are needed.
 */
#include "engine/render/gl/GlParticlePass.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

bool GlParticlePass::init(std::string* error) {
    if (!program_.build(glsl::kParticleVertex, glsl::kParticleFragment, error)) return false;
    viewProjection_ = program_.uniform("u_viewProjection");
    texture_ = program_.uniform("u_texture");
    stream_.create(sizeof(ParticleVertex), {{3, offsetof(ParticleVertex, position)},
                                            {2, offsetof(ParticleVertex, uv)},
                                            {4, offsetof(ParticleVertex, color)}});
    return true;
}

void GlParticlePass::ensureQuadIndices(std::size_t quads) {
    if (quads <= quadCapacity_) return;
    // Doubling keeps rebuilds rare: from an empty buffer, 1500 quads start at 1024 and end at
    // 2048.
    std::size_t capacity = std::max<std::size_t>(quadCapacity_ * 2, 1024);
    while (capacity < quads) capacity *= 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
        const std::uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The index buffer binding belongs to the vertex array, so binding the array is what aims this
    // upload at the stream's own indices.
    glBindVertexArray(stream_.vertexArray());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadCapacity_ = capacity;
}

void GlParticlePass::draw(const CameraView& view, GlTextureCache& textures, std::uint64_t frameNumber) {
    if (view.particleBatches.empty()) return;
    ensureQuadIndices(view.particleVertices.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.vertexBuffer());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(view.particleVertices.size() * sizeof(ParticleVertex)),
                 view.particleVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(stream_.vertexArray());
    for (const ParticleBatch& batch : view.particleBatches) {
        if (batch.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, textures.get(batch.texture, frameNumber));
        // Six indices per quad: a batch starting at quad 10 begins 60 indices, or 240 bytes, into
        // the buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       glByteOffset(std::size_t{batch.firstQuad} * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    // Depth writes go back on because a later depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
