#pragma once
// Draws a view's particle quads (already camera-facing, in world space) over its meshes: depth
// tested, not written, each emitter's batch blended as it asks.
#include <cstdint>
#include <string>

#include "engine/render/gl/GlApi.h"

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertexStream.h"

namespace engine {

class GlTextureCache;
struct CameraView;

class GlParticlePass {
public:
    GlParticlePass() = default;
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    bool init(std::string* error);
    void draw(const CameraView& view, GlTextureCache& textures, std::uint64_t frameNumber);

private:
    void ensureQuadIndices(std::size_t quads);

    GlProgram program_;
    GLint viewProjection_ = -1;
    GLint texture_ = -1;
    GlVertexStream stream_;  // its index buffer holds the quads' triangles, grown as needed
    std::size_t quadCapacity_ = 0;
};

}  // namespace engine
