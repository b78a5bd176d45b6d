#pragma once
// The OpenGL 3.3 core renderer. Create it once the window's context is current and destroy it
// before the window. Edges are multisampled: by the window's own framebuffer when it has samples,
// else through an off-screen multisampled surface resolved into the window.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class GlMeshCache;
class GlMeshPass;
class GlParticlePass;
class GlShadowMap;
class GlResolve;
class GlSurface;
class GlTextureCache;
class GlUiPass;
class RenderTarget;
struct CameraView;

class GlBackend final : public RenderBackend {
public:
    struct Options {
        int shadowMapSize = 2048;  // the largest shadow map; 0 turns shadows off
        int samples = 4;           // multisampling of off-screen surfaces (1: none)
    };
    // CPU time of the last frame: working out what the cameras see, and issuing the GL calls
    // (the GPU may still be drawing when renderFrame returns).
    struct FrameCost {
        double gatherMs = 0.0;
        double submitMs = 0.0;
    };

    // Nothing (and the reason in `error`) without a current GL 3.3 context or when a shader fails.
    static std::unique_ptr<GlBackend> create(std::string* error);
    static std::unique_ptr<GlBackend> create(const Options& options, std::string* error);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    void renderFrame(Scene& scene, const DrawList2D* ui) override;
    bool readScreen(Image& out) override;
    const char* name() const override { return "gl"; }

    RenderWorld& world() { return world_; }
    const Options& options() const { return options_; }
    // Shadows and multisampling change while the game runs (the quality setting). Multisampling a
    // window that has samples of its own cannot be turned off: open it without for that.
    void setOptions(const Options& options);
    const FrameCost& lastFrameCost() const { return cost_; }
    // Waits until the GPU has drawn everything asked of it (measuring a frame shown).
    void finish();
    // Samples per pixel of the screen picture (1: none).
    int screenSamples() const;
    // GPU objects held (meshes, textures, render-target surfaces): stays flat over long runs.
    std::size_t cachedMeshes() const;
    std::size_t cachedTextures() const;
    std::size_t cachedTargets() const { return targets_.size(); }

private:
    struct TargetSurface {
        std::unique_ptr<GlSurface> surface;
        std::uint64_t lastUsedFrame = 0;
    };

    explicit GlBackend(const Options& options);
    bool init(std::string* error);
    bool bindView(const CameraView& view);
    void bindScreen();
    void finishView(const CameraView& view);
    void evictIdle();

    Options options_;
    RenderWorld world_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    std::unique_ptr<GlMeshPass> meshPass_;
    std::unique_ptr<GlParticlePass> particlePass_;
    std::unique_ptr<GlUiPass> uiPass_;
    std::unique_ptr<GlResolve> resolve_;        // the surfaces' resolver: made before them, gone after
    std::unique_ptr<GlSurface> screenSurface_;  // when the window has no samples of its own
    std::unordered_map<const RenderTarget*, TargetSurface> targets_;
    int windowSamples_ = 0;
    int surfaceSamples_ = 1;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    FrameCost cost_;
    bool drawnOnce_ = false;
    bool useScreenSurface_ = false;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
