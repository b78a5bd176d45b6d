#pragma once
// Draws one camera's view: the light's shadow map, opaque meshes front to back, transparent ones
// back to front without depth writes, then particles.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlMeshCache;
class GlShadowMap;
class GlTextureCache;
struct CameraView;
struct RenderFrame;
struct RenderItem;

class GlScenePass {
public:
    GlScenePass() = default;
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;
    ~GlScenePass();

    bool init(std::string* error);
    // Renders the view's shadow casters into the map (binds the map's framebuffer).
    void drawShadowMap(const RenderFrame& frame, const CameraView& view, GlShadowMap& map, GlMeshCache& meshes,
                       std::uint64_t frameNumber);
    // Draws into the bound framebuffer, whose viewport the caller has set.
    void draw(const RenderFrame& frame, const CameraView& view, const GlShadowMap& map, GlMeshCache& meshes,
              GlTextureCache& textures, std::uint64_t frameNumber);

private:
    // Features compiled into a mesh program variant.
    enum Feature : unsigned { kLit = 1, kTextured = 2, kCutout = 4, kShadowed = 8, kFeatureCombinations = 16 };

    struct MeshProgram {
        GlProgram program;
        GLint model, normalMatrix, viewProjection, shadowMatrix, shadowNormalOffset;
        GLint color, emission, doubleSided, texture;
        GLint shadowMap, shadowTexel, shadowStrength;
        GLint lightDirection, lightColor, skyColor, groundColor, eye, viewForward, orthographic;
        std::uint64_t viewStamp = 0;  // the view whose uniforms it holds
        bool build(unsigned features, std::string* error);
    };

    static unsigned featuresOf(const RenderItem& item, bool shadowed);
    // The variant, built on first use; nullptr if it does not compile.
    MeshProgram* variant(unsigned features);
    void useFor(MeshProgram& p);
    void setViewUniforms(MeshProgram& p);
    void drawItem(const RenderItem& item, bool shadowed, GlMeshCache& meshes, GlTextureCache& textures,
                  std::uint64_t frameNumber);
    void drawParticles(const CameraView& view, GlTextureCache& textures, std::uint64_t frameNumber);
    void ensureQuadIndices(std::size_t quads);

    std::array<std::unique_ptr<MeshProgram>, kFeatureCombinations> variants_;
    std::array<bool, kFeatureCombinations> failed_{};
    MeshProgram* current_ = nullptr;
    // What the view's uniforms are set from while a view is drawn.
    const RenderFrame* frame_ = nullptr;
    const CameraView* view_ = nullptr;
    const GlShadowMap* shadowMap_ = nullptr;
    std::uint64_t viewStamp_ = 0;
    GlProgram shadowProgram_;
    GlProgram particleProgram_;
    GLint shadowModel_ = -1, shadowLightViewProjection_ = -1;
    GLint particleViewProjection_ = -1, particleTexture_ = -1;
    GLuint particleVao_ = 0;
    GLuint particleBuffer_ = 0;
    GLuint quadIndexBuffer_ = 0;
    std::size_t quadCapacity_ = 0;
    GLuint boundTexture_ = 0;
};

}  // namespace engine
