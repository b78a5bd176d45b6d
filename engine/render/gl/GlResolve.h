#pragma once
// Resolves a multisampled colour texture into the bound framebuffer by averaging its samples in
// a shader of our own. The driver's own resolve (glBlitFramebuffer) is built anew by software GL
// on every start and cost the first frame more than the whole interface; a program of ours is
// kept like the others. Desktop GL only: OpenGL ES 3.0 has no multisampled textures, and there
// the surfaces resolve with a blit.
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlResolve {
public:
    // Whether this GL can resolve through a shader (multisampled textures exist).
    static constexpr bool available() {
#ifdef SUDS_GLES
        return false;
#else
        return true;
#endif
    }

    GlResolve() = default;
    GlResolve(const GlResolve&) = delete;
    GlResolve& operator=(const GlResolve&) = delete;
    ~GlResolve();

    // Draws the average of the texture's `samples` samples over the whole of a `width` × `height`
    // viewport of framebuffer `target`; false when the program does not build (nothing drawn).
    bool resolve(GLuint multisampleTexture, int samples, GLuint target, int width, int height);

private:
    bool ready();

    GlProgram program_;
    GLint samplesUniform_ = -1;
    GLint colorUniform_ = -1;
    GLuint emptyVertexArray_ = 0;
    bool failed_ = false;
};

}  // namespace engine
