#pragma once
// An off-screen colour + depth surface, multisampled when asked, that resolves to single-sample
// pixels for a read-back or a copy to the window. Given a resolver, a multisampled colour is a
// texture that the resolver averages; otherwise (or where it fails) the driver blits.
#include "engine/render/gl/GlApi.h"

namespace engine {

class GlResolve;
class Image;

class GlSurface {
public:
    GlSurface() = default;
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    explicit GlSurface(GlResolve* resolver) : resolver_(resolver) {}
    // (Re)allocates when the size or sample count changed; false if the driver refuses.
    bool ensure(int width, int height, int samples);
    void bind() const;
    // Copies the picture into framebuffer `target` of the same size (0: the window).
    void blitTo(GLuint target);
    // The picture, top row first, resolved from the samples.
    void read(Image& out);
    int width() const { return width_; }
    int height() const { return height_; }
    void release();

private:
    bool colorIsTexture() const;
    bool ensureResolveTarget();
    // The samples averaged into `target` (a single-sample buffer of the same size and format).
    void resolveInto(GLuint target) const;

    GlResolve* resolver_ = nullptr;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;  // a multisampled texture with a resolver, else a renderbuffer
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColor_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    bool textureRefused_ = false;
};

}  // namespace engine
