/*
 * Averages a multisampled texture into a framebuffer by drawing one large triangle with a small
 * shader. resolve calls ready, which builds the program on first use and remembers a failure, so a
 * broken shader is logged once and later calls return false at once.
 */
#include "engine/render/gl/GlResolve.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
#ifdef SUDS_GLES
constexpr GLenum kMultisampleTexture = 0;  // none in OpenGL ES 3.0: available() is false there
#else
constexpr GLenum kMultisampleTexture = GL_TEXTURE_2D_MULTISAMPLE;
#endif

// One triangle that covers the viewport, its corners from the vertex number alone.
const char* const kResolveVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// texelFetch reads exact samples without filtering. A pixel centre such as 10.5 truncates to texel
// 10, so texture and target correspond pixel for pixel, with no scaling.
const char* const kResolveFragment = R"(
uniform sampler2DMS u_color;
uniform int u_samples;
out vec4 o_color;
void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < u_samples; ++i) sum += texelFetch(u_color, texel, i);
    o_color = sum / float(u_samples);
}
)";
}  // namespace

GlResolve::~GlResolve() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool GlResolve::ready() {
    if (program_.valid()) return true;
    if (failed_) return false;
    std::string error;
    if (!program_.build(kResolveVertex, kResolveFragment, &error)) {
        Log::error("the resolve program does not build: {}", error);
        failed_ = true;
        return false;
    }
    samplesUniform_ = program_.uniform("u_samples");
    colorUniform_ = program_.uniform("u_color");
    // Core profile GL refuses to draw without a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVertexArray_);
    return true;
}

bool GlResolve::resolve(GLuint multisampleTexture, int samples, GLuint target, int width, int height) {
    if (!available() || !ready()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    // The target stays bound and these tests stay off afterwards; only the depth mask is put back.
    glDepthMask(GL_FALSE);
    program_.use();
    glUniform1i(samplesUniform_, samples);
    glUniform1i(colorUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(kMultisampleTexture, multisampleTexture);
    glBindVertexArray(emptyVertexArray_);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), which covers the whole viewport
    // without a diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(kMultisampleTexture, 0);
    glDepthMask(GL_TRUE);
    return true;
}

}  // namespace engine
