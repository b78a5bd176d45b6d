#pragma once
// Draws one camera's view: the light's shadow map, opaque meshes front to back, transparent ones
// back to front without depth writes, then particles.
#include <cstdint>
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
    struct MeshProgram {
        GlProgram program;
        GLint model, normalMatrix, viewProjection, shadowMatrix, shadowNormalOffset;
        GLint color, emission, lit, textured, doubleSided, texture;
        GLint shadowed, shadowMap, shadowTexel, shadowStrength;
        GLint lightDirection, lightColor, skyColor, groundColor, eye, viewForward, orthographic;
        bool build(const char* defines, std::string* error);
    };

    void setViewUniforms(MeshProgram& p, const RenderFrame& frame, const CameraView& view, const GlShadowMap& map);
    void drawItem(const RenderItem& item, bool shadowed, GlMeshCache& meshes, GlTextureCache& textures,
                  std::uint64_t frameNumber);
    void drawParticles(const CameraView& view, GlTextureCache& textures, std::uint64_t frameNumber);
    void ensureQuadIndices(std::size_t quads);

    MeshProgram plain_{};
    MeshProgram cutout_{};  // textured opaque meshes: clear texels are dropped
    const MeshProgram* current_ = nullptr;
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
