#pragma once
// Draws the interface list over the screen: textured triangles in pixels, straight alpha,
// each command clipped by its rectangle.
#include <cstdint>
#include <string>

#include <epoxy/gl.h>

#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlTextureCache;
struct DrawList2D;

class GlUiPass {
public:
    GlUiPass() = default;
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;
    ~GlUiPass();

    bool init(std::string* error);
    void draw(const DrawList2D& list, int width, int height, GlTextureCache& textures, std::uint64_t frameNumber);

private:
    GlProgram program_;
    GLint screenSize_ = -1;
    GLint texture_ = -1;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    bool warnedBadIndex_ = false;
};

}  // namespace engine
