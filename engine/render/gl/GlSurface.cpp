/*
 * Manages an off-screen picture from allocation to read-back. ensure() builds the colour and depth
 * buffers, bind() directs drawing into them, and blitTo() or read() takes the result out through
 * resolveInto(). colorIsTexture() decides which kind of object color_ names, so creation,
 * resolving and deletion must all get the same answer from it. The methods that build or copy
 * leave framebuffer 0 bound, so a caller must bind its own target again afterwards.
 */
#include "engine/render/gl/GlSurface.h"

#include "engine/render/Image.h"
#include "engine/render/gl/GlResolve.h"

namespace engine {
namespace {
// A sample count of 0 or 1 gives plain storage.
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

// The whole colour of framebuffer `from` into `to`, both width x height.
void copyColor(GLuint from, GLuint to, int width, int height) {
    // Source and target rectangles are equal because a multisampled source cannot be scaled while
    // it is resolved. Blits obey the scissor test, so it has to be off for the whole picture to
    // arrive.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

#ifndef SUDS_GLES
GLuint makeMultisampleTexture(int width, int height, int samples) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
    // The last argument asks for fixed sample locations, which GL requires when a multisampled
    // texture shares a framebuffer with a renderbuffer, as it does here with the depth buffer.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    return texture;
}
#endif
}  // namespace

GlSurface::~GlSurface() {
    release();
}

// May be called at any time, also on an empty surface. textureRefused_ is kept, so a later
// ensure() goes straight to renderbuffers.
void GlSurface::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    // Must run before samples_ is cleared below: colorIsTexture() reads it, and with 0 samples a
    // texture name would go to the renderbuffer delete.
    if (color_ && colorIsTexture())
        glDeleteTextures(1, &color_);
    else if (color_)
        glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
    framebuffer_ = resolveFramebuffer_ = color_ = depth_ = resolveColor_ = 0;
    width_ = height_ = samples_ = 0;
}

// Compares all three values with those of the last success; any difference rebuilds everything,
// including the resolve copy. On failure the surface is left empty.
bool GlSurface::ensure(int width, int height, int samples) {
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
    release();
    if (width <= 0 || height <= 0) return false;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Set ahead of the size because colorIsTexture() depends on it in the lines below.
    samples_ = samples;
#ifndef SUDS_GLES
    if (colorIsTexture()) {
        color_ = makeMultisampleTexture(width, height, samples);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color_, 0);
    }
#endif
    if (!colorIsTexture()) {
        color_ = makeRenderbuffer(GL_RGBA8, width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    }
    depth_ = makeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Asked before release(), which zeroes samples_ and would turn the answer into false.
        const bool triedTexture = colorIsTexture();
        release();
        // A driver may take fewer samples in a texture than in a renderbuffer: blit instead.
        if (triedTexture) {
            // From here on colorIsTexture() is false, so the repeated call takes the renderbuffer
            // path and cannot recurse a second time.
            textureRefused_ = true;
            return ensure(width, height, samples);
        }
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

// The single-sample copy a read-back resolves into, made on the first read: a surface only ever
// shown (the screen's) needs none.
bool GlSurface::ensureResolveTarget() {
    // release() clears this name, so a copy that exists has the current size. width_ and height_
    // must already hold the result of a successful ensure().
    if (resolveFramebuffer_) return true;
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    resolveColor_ = makeRenderbuffer(GL_RGBA8, width_, height_, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete) return true;
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &resolveColor_);
    resolveFramebuffer_ = resolveColor_ = 0;
    return false;
}

bool GlSurface::colorIsTexture() const {
    return resolver_ && GlResolve::available() && samples_ > 1 && !textureRefused_;
}

void GlSurface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlSurface::blitTo(GLuint target) {
#ifdef SUDS_GLES
    // OpenGL ES resolves samples only into a buffer of the very same format, and a page's canvas
    // has no alpha (RGB8): the samples go to a copy of our own first, which then blits anywhere.
    if (samples_ > 1 && ensureResolveTarget()) {
        // Two steps: average the samples into our own RGBA8 copy, then blit single-sample pixels,
        // where the formats may differ.
        resolveInto(resolveFramebuffer_);
        copyColor(resolveFramebuffer_, target, width_, height_);
        return;
    }
#endif
    resolveInto(target);
}

void GlSurface::resolveInto(GLuint target) const {
    // If the resolver reports failure, control falls through to the driver's blit, which works on
    // either kind of colour because framebuffer_ has it attached.
    if (colorIsTexture() && resolver_->resolve(color_, samples_, target, width_, height_)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    copyColor(framebuffer_, target, width_, height_);
}

void GlSurface::read(Image& out) {
    GLuint source = framebuffer_;
    // Pixels cannot be read straight from a multisampled framebuffer, so the samples are averaged
    // into the copy first. A single-sample surface is read directly.
    if (samples_ > 1 && ensureResolveTarget()) {
        resolveInto(resolveFramebuffer_);
        source = resolveFramebuffer_;
    }
    if (out.width() != width_ || out.height() != height_) out.resize(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // RGBA rows are a multiple of four bytes long, so this alignment adds no padding between rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.flipVertically();  // GL reads bottom row first
}

}  // namespace engine
