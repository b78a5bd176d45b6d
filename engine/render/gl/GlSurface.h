#pragma once
// An off-screen colour + depth surface, multisampled when asked, that resolves to single-sample
// pixels for a read-back or a copy to the window.
#include "engine/render/gl/GlApi.h"

namespace engine {

class Image;

class GlSurface {
public:
    GlSurface() = default;
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    // (Re)allocates when the size or sample count changed; false if the driver refuses.
    bool ensure(int width, int height, int samples);
    void bind() const;
    // Copies the picture into framebuffer `target` of the same size (0: the window).
    void blitTo(GLuint target) const;
    // The picture, top row first, resolved from the samples.
    void read(Image& out);
    int width() const { return width_; }
    int height() const { return height_; }
    void release();

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColor_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}  // namespace engine
