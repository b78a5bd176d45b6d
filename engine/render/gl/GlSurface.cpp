#include "engine/render/gl/GlSurface.h"

#include "engine/render/Image.h"

namespace engine {
namespace {
GLuint makeRenderbuffer(GLenum format, int width, int height, int samples) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return rb;
}
}  // namespace

GlSurface::~GlSurface() {
    release();
}

void GlSurface::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
    framebuffer_ = resolveFramebuffer_ = color_ = depth_ = resolveColor_ = 0;
    width_ = height_ = samples_ = 0;
}

bool GlSurface::ensure(int width, int height, int samples) {
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
    release();
    if (width <= 0 || height <= 0) return false;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    color_ = makeRenderbuffer(GL_RGBA8, width, height, samples);
    depth_ = makeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && samples > 1) {
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        resolveColor_ = makeRenderbuffer(GL_RGBA8, width, height, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void GlSurface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlSurface::blitTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSurface::read(Image& out) {
    GLuint source = framebuffer_;
    if (resolveFramebuffer_) {
        blitTo(resolveFramebuffer_);
        source = resolveFramebuffer_;
    }
    if (out.width() != width_ || out.height() != height_) out.resize(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.flipVertically();  // GL reads bottom row first
}

}  // namespace engine
