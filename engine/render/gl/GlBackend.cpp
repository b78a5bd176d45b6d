/*
 * Draws a frame by letting the world sort the scene into camera views, running the shadow, mesh
 * and particle passes for a view at a time, and laying the UI over the screen last. Views with a
 * target go through their own surface and are read back into the target's pixels, while the others
 * draw to the screen. The screen is either the window or a multisampled surface copied into it at
 * the end, and one flag decides which. A frame counter stamps what is used, so that idle GPU
 * copies can be swept out later.
 */
#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/render/gl/GlApi.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlParticlePass.h"
#include "engine/render/gl/GlResolve.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlSurface.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine {
namespace {
// GPU copies not used for this many frames are freed; the sweep runs every kSweepInterval frames.
constexpr std::uint64_t kIdleFrames = 300;
constexpr std::uint64_t kSweepInterval = 60;

bool hasContext() {
#ifdef SUDS_GLES
    // The string is tested before it becomes a string_view, which cannot be built from null.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::string_view(version).starts_with("OpenGL ES 3");
#else
    // epoxy answers 0 when no context is current.
    return epoxy_gl_version() >= 33 && epoxy_is_desktop_gl();
#endif
}

// Empties GL's error flags even once the eight reports of the whole run are spent. Flags left
// standing would otherwise be blamed on whichever later call asks next.
void reportGlErrors(const char* where) {
    static int reported = 0;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        if (reported < 8) {
            ++reported;
            Log::error("GL error 0x{:x} after {}", static_cast<unsigned>(e), where);
        }
}
}  // namespace

GlBackend::GlBackend(const Options& options)
    : options_(options), world_(std::max(0, options.shadowMapSize)) {}

GlBackend::~GlBackend() = default;

std::unique_ptr<GlBackend> GlBackend::create(std::string* error) {
    return create(Options{}, error);
}

std::unique_ptr<GlBackend> GlBackend::create(const Options& options, std::string* error) {
    if (!hasContext()) {
        if (error) *error = "no current OpenGL 3.3 core or OpenGL ES 3.0 context";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<GlBackend> backend(new GlBackend(options));
    if (!backend->init(error)) return nullptr;
    return backend;
}

bool GlBackend::init(std::string* error) {
    meshes_ = std::make_unique<GlMeshCache>();
    textures_ = std::make_unique<GlTextureCache>();
    shadowMap_ = std::make_unique<GlShadowMap>();
    meshPass_ = std::make_unique<GlMeshPass>();
    particlePass_ = std::make_unique<GlParticlePass>();
    uiPass_ = std::make_unique<GlUiPass>();
    resolve_ = std::make_unique<GlResolve>();
    screenSurface_ = std::make_unique<GlSurface>(resolve_.get());
    if (!meshPass_->init(options_.shadowMapSize > 0, error) || !particlePass_->init(error) ||
        !uiPass_->init(error))
        return false;
    // GL_SAMPLES describes the bound framebuffer, so the window has to be bound before asking. The
    // answer must also be in place before setOptions, which decides from it whether a screen
    // surface is needed.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &windowSamples_);
    setOptions(options_);
    reportGlErrors("renderer set-up");
    Log::info("GL renderer: {} ({}), window samples {}",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), windowSamples_);
    return true;
}

void GlBackend::setOptions(const Options& options) {
    options_ = options;
    // The map is made at the size each view needs (at most this), on first use.
    world_.setShadowMapSize(std::max(0, options.shadowMapSize));
    if (options.shadowMapSize <= 0) shadowMap_->ensure(0);
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // std::clamp needs an upper bound no lower than 1, hence the inner max. With a limit of 8, a
    // request for 4 stays 4, 16 becomes 8 and 0 becomes 1.
    surfaceSamples_ = std::clamp(options.samples, 1, std::max(1, maxSamples));
    // A window with 0 samples and a request for 4 goes through the surface, while a window with 4
    // of its own is drawn to directly whatever was requested.
    useScreenSurface_ = windowSamples_ < 2 && surfaceSamples_ > 1;
    if (!useScreenSurface_) screenSurface_->release();
    // Render-target surfaces are made again with the new samples.
    targets_.clear();
}

void GlBackend::finish() {
    glFinish();
}

int GlBackend::screenSamples() const {
    return useScreenSurface_ ? surfaceSamples_ : std::max(1, windowSamples_);
}
std::size_t GlBackend::cachedMeshes() const {
    return meshes_->size();
}
std::size_t GlBackend::cachedTextures() const {
    return textures_->size();
}

void GlBackend::renderFrame(Scene& scene, const DrawList2D* ui) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Counted before anything is drawn, so the first frame is number 1 and everything used below
    // carries this frame's stamp.
    ++frame_;
    const RenderFrame& frame = world_.prepare(scene);
    const auto gathered = Clock::now();
    // A window of zero size still gives a picture of one pixel, so no surface is asked for with an
    // empty side.
    screenWidth_ = std::max(1, Screen::width());
    screenHeight_ = std::max(1, Screen::height());
    if (useScreenSurface_ && !screenSurface_->ensure(screenWidth_, screenHeight_, surfaceSamples_)) {
        Log::warning("no multisampled screen surface; drawing straight to the window");
        // The fallback lasts until setOptions works the flag out again, so the surface is not
        // retried every frame.
        useScreenSurface_ = false;
    }

    bool screenCleared = false;
    for (const CameraView& view : frame.views) {
        // The first frame puts the screen up as soon as it can: pictures drawn off screen (the
        // car portraits) begin with the second, and whoever waits for them counts their frames.
        if (view.target && !drawnOnce_) continue;
        if (view.shadow.enabled && !shadowMap_->ensure(view.shadow.mapSize)) {
            Log::warning("shadow map of {} texels refused; drawing without shadows", view.shadow.mapSize);
            world_.setShadowMapSize(0);
        }
        // The size is tested again because a refused map can leave the view marked as shadowed.
        // This pass binds the map's framebuffer and viewport, so it must come before bindView sets
        // those of the view.
        if (view.shadow.enabled && shadowMap_->size() > 0)
            meshPass_->drawShadowMap(frame, view, *shadowMap_, *meshes_, frame_);
        if (!bindView(view)) continue;
        // glClear obeys the scissor box and the depth mask, so state left by an earlier pass could
        // make it clear only part of the picture or no depth at all.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        // A view that keeps the colour is drawn over what earlier views left, but with fresh depth
        // so their meshes cannot hide its own.
        glClear(view.clearColorBuffer ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
        meshPass_->draw(frame, view, *shadowMap_, *meshes_, *textures_, frame_);
        particlePass_->draw(view, *textures_, frame_);
        finishView(view);
        screenCleared = screenCleared || view.target == nullptr;
    }

    bindScreen();
    // When no view reached the screen, the UI would otherwise be laid over whatever the
    // framebuffer last held.
    if (!screenCleared) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (ui) uiPass_->draw(*ui, screenWidth_, screenHeight_, *textures_, frame_);
    // The copy comes after the UI, which is drawn into the same surface and so reaches the window
    // with the rest.
    if (useScreenSurface_) screenSurface_->blitTo(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawnOnce_ = true;
    if (frame_ % kSweepInterval == 0) evictIdle();
    reportGlErrors("a frame");
    cost_.gatherMs = std::chrono::duration<double, std::milli>(gathered - start).count();
    cost_.submitMs = std::chrono::duration<double, std::milli>(Clock::now() - gathered).count();
}

// Answers false when the target's surface cannot be made, and the caller then skips that view for
// this frame. The entry is stamped as used before that attempt, and its surface is made on the
// first visit.
bool GlBackend::bindView(const CameraView& view) {
    if (!view.target) {
        bindScreen();
        return true;
    }
    TargetSurface& entry = targets_[view.target];
    if (!entry.surface) entry.surface = std::make_unique<GlSurface>(resolve_.get());
    entry.lastUsedFrame = frame_;
    if (!entry.surface->ensure(view.width, view.height, surfaceSamples_)) return false;
    entry.surface->bind();
    glViewport(0, 0, view.width, view.height);
    return true;
}

void GlBackend::bindScreen() {
    if (useScreenSurface_)
        screenSurface_->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth_, screenHeight_);
}

void GlBackend::finishView(const CameraView& view) {
    if (!view.target) return;
    auto it = targets_.find(view.target);
    if (it == targets_.end() || !it->second.surface) return;
    // The pixels are copied back first, so the target is marked as rendered only once they hold
    // this frame's picture.
    it->second.surface->read(view.target->pixels());
    view.target->markRendered();
}

bool GlBackend::readScreen(Image& out) {
    if (!drawnOnce_) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer is undefined after a swap, so this has to be called between renderFrame and
    // the swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (out.width() != screenWidth_ || out.height() != screenHeight_) out.resize(screenWidth_, screenHeight_);
    glReadPixels(0, 0, screenWidth_, screenHeight_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The window's alpha means nothing to a screenshot.
    std::uint8_t* p = out.data();
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on.
    for (std::size_t i = 3; i < out.byteSize(); i += 4) p[i] = 255;
    // GL hands over the bottom row first.
    out.flipVertically();
    reportGlErrors("reading the screen");
    return true;
}

void GlBackend::evictIdle() {
    meshes_->evict(frame_, kIdleFrames);
    textures_->evict(frame_, kIdleFrames);
    for (auto it = targets_.begin(); it != targets_.end();) {
        // A surface last used in frame 10 becomes idle from frame 311 and goes at the next sweep,
        // in frame 360.
        if (it->second.lastUsedFrame + kIdleFrames < frame_)
            it = targets_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
