#pragma once
// The CPU half of drawing a frame, shared by every backend: advances the particle emitters, then
// gathers per enabled camera what it sees (culled and sorted mesh draws, particle quads, the
// shadow map's fit). Backends call prepare() right before they draw; nothing here needs a GPU.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Image;
class ParticleEmitter;
class RenderTarget;
class Scene;
struct Material;

// One mesh renderer of the frame, placed in the world.
struct RenderItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    Bounds worldBounds;
    bool mirrored = false;  // negative scale: the winding flips
    bool castShadow = true;
    bool receiveShadows = true;
};

struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Quads of one emitter, four vertices each, starting at quad firstQuad of the view.
struct ParticleBatch {
    const Image* texture = nullptr;
    bool additive = false;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

struct ShadowView {
    bool enabled = false;
    int mapSize = 0;                     // texels on a side, as much as the view needs
    glm::mat4 viewProjection{1.0f};      // world to the shadow map's clip space
    float texelWorldSize = 0.0f;         // world units one shadow texel covers
    std::vector<std::uint32_t> casters;  // indices into RenderFrame::items
};

struct CameraView {
    const Camera* camera = nullptr;
    RenderTarget* target = nullptr;  // nullptr: the screen
    int width = 0;
    int height = 0;
    // The first camera drawing into a target clears it; later ones draw over it, clearing depth.
    bool clearColorBuffer = true;
    glm::vec4 clearColor{0.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = true;
    std::vector<std::uint32_t> opaque;       // front to back
    std::vector<std::uint32_t> transparent;  // back to front
    std::vector<ParticleVertex> particleVertices;
    std::vector<ParticleBatch> particleBatches;  // back to front
    ShadowView shadow;
};

struct RenderFrame {
    LightSetup light;
    std::vector<RenderItem> items;
    std::vector<CameraView> views;  // in drawing order (increasing camera depth)
};

class RenderWorld {
public:
    // shadowMapSize: the largest shadow map (0: no shadows).
    explicit RenderWorld(int shadowMapSize = 2048) : shadowMapSize_(shadowMapSize) {}
    void setShadowMapSize(int size) { shadowMapSize_ = size; }

    // Steps the scene's particle emitters to the current game time and gathers every view.
    const RenderFrame& prepare(Scene& scene);
    const RenderFrame& frame() const { return frame_; }
    int shadowMapSize() const { return shadowMapSize_; }

    // Generated sprites: a round soft puff and a four-pointed sparkle (white, alpha shaped).
    static const Image& softSprite();
    static const Image& sparkleSprite();

private:
    void gatherItems(const Scene& scene, const std::vector<const Camera*>& cameras);
    void gatherView(const Camera& camera, CameraView& view);
    void gatherParticles(const std::vector<ParticleEmitter*>& emitters, CameraView& view);
    void fitShadow(CameraView& view) const;
    int shadowMapSizeFor(const CameraView& view, float extent) const;

    static constexpr int kSmallestShadowMap = 256;

    int shadowMapSize_;
    RenderFrame frame_;
    std::vector<const Camera*> camerasScratch_;
    std::vector<float> depthScratch_;
    std::vector<std::uint32_t> orderScratch_;
};

}  // namespace engine
