/*
 * Declares the pass that owns the interface's shader program and streaming buffers. init()
 * prepares them once, after which draw() may run for each frame; runs_ and vertices_ are scratch
 * space refilled by every draw that gets past its checks.
 */
#pragma once
// Draws the interface list over the screen: textured triangles in pixels, straight alpha,
// each command clipped by its rectangle.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl/GlApi.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertexStream.h"

namespace engine {

class GlTextureCache;

class GlUiPass {
public:
    struct PixelRect {
        int x, y, width, height;
        // Tells whether two commands can share a run and whether the scissor has to move.
        bool operator==(const PixelRect&) const = default;
    };

    GlUiPass() = default;
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool init(std::string* error);
    void draw(const DrawList2D& list, int width, int height, GlTextureCache& textures,
              std::uint64_t frameNumber);

private:
    struct Run {
        GLuint texture;  // 0: plain colour so far
        PixelRect clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };
    void buildRuns(const DrawList2D& list, int width, int height, GlTextureCache& textures,
                   std::uint64_t frameNumber);
    void upload(const DrawList2D& list);

    GlProgram program_;
    GLint screenSize_ = -1;
    GLint texture_ = -1;
    GlVertexStream stream_;
    // Limits the warning about bad indices to once per pass, since the same list may return each
    // frame.
    bool warnedBadIndex_ = false;
    std::vector<Run> runs_;
    std::vector<Vertex2D> vertices_;
};

}  // namespace engine
