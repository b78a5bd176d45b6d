/*
 * Turns a 2D command list into as few draw calls as its order allows. draw() checks the indices,
 * buildRuns() merges commands into runs and fetches their textures, upload() sends vertices and
 * indices, and a loop then issues one call per visible run. Plain-colour commands can join
 * textured runs because upload() marks their vertices with a texture coordinate that kUiFragment
 * recognises. runs_ holds bare texture names, so nothing may be evicted from the cache between
 * building and drawing.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {
namespace {

// Whole pixels that a command may touch; both are bottom-left based like GL's window.
GlUiPass::PixelRect pixelRect(const DrawCommand2D& cmd, int width, int height) {
    // Rounds outwards so that partly covered pixels stay in: 10.3 to 20.2 becomes x0 = 10, x1 =
    // 21, width 11. Clamping the far edge to at least the near one keeps sizes from going
    // negative; a clip wholly off screen ends up with size 0 and draw() skips it.
    if (!cmd.clipped) return {0, 0, width, height};
    const int x0 = std::clamp(static_cast<int>(std::floor(cmd.clip.min.x)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(cmd.clip.min.y)), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(cmd.clip.max.x)), x0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(cmd.clip.max.y)), y0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// Must succeed before draw() is called. The order of the attributes below gives them locations 0,
// 1 and 2, matching kUiVertex.
bool GlUiPass::init(std::string* error) {
    if (!program_.build(glsl::kUiVertex, glsl::kUiFragment, error)) return false;
    screenSize_ = program_.uniform("u_screenSize");
    texture_ = program_.uniform("u_texture");
    stream_.create(
        sizeof(Vertex2D),
        {{2, offsetof(Vertex2D, position)}, {2, offsetof(Vertex2D, uv)}, {4, offsetof(Vertex2D, color)}});
    return true;
}

void GlUiPass::draw(const DrawList2D& list, int width, int height, GlTextureCache& textures,
                    std::uint64_t frameNumber) {
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty()) return;
    // An index past the vertices would make the GPU read outside the buffer.
    if (*std::max_element(list.indices.begin(), list.indices.end()) >= list.vertices.size()) {
        if (!warnedBadIndex_) Log::warning("interface list has an index past its vertices; not drawn");
        warnedBadIndex_ = true;
        return;
    }
    // Both calls come before the draw loop: buildRuns() may upload images, which changes the
    // texture binding, and upload() leaves the vertex array bound for the draws.
    buildRuns(list, width, height, textures, frameNumber);
    upload(list);

    program_.use();
    glUniform2f(screenSize_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // * 1 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Scissoring stays on for the whole list (unclipped runs get the full screen): switching it
    // on and off costs more on some drivers than moving the rectangle.
    glEnable(GL_SCISSOR_TEST);
    // No real run has this rectangle, so the first one drawn always sets the scissor.
    PixelRect scissor{-1, -1, -1, -1};
    GLuint bound = 0;
    for (const Run& run : runs_) {
        if (run.clip.width <= 0 || run.clip.height <= 0) continue;
        if (!(run.clip == scissor)) {
            glScissor(run.clip.x, run.clip.y, run.clip.width, run.clip.height);
            scissor = run.clip;
        }
        // A run of plain colours only still gets the white texture, so the sampler has something
        // complete to read. Asking for null never uploads, so the binding tracked in bound stays
        // true.
        const GLuint tex = run.texture ? run.texture : textures.get(nullptr, frameNumber);
        if (tex != bound) {
            glBindTexture(GL_TEXTURE_2D, tex);
            bound = tex;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       glByteOffset(static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint32_t)));
    }
    // Depth testing and face culling are left off, so a pass that needs them has to enable them
    // itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Neighbouring commands with the same clip become one draw when their textures agree; plain-colour
// commands agree with any texture.
void GlUiPass::buildRuns(const DrawList2D& list, int width, int height, GlTextureCache& textures,
                         std::uint64_t frameNumber) {
    runs_.clear();
    // The check below subtracts from this count instead of adding firstIndex and indexCount, so
    // huge values cannot wrap around and slip through.
    const std::size_t indexCount = list.indices.size();
    for (const DrawCommand2D& cmd : list.commands) {
        // A command reaching past the index list would read outside the buffer.
        if (cmd.indexCount == 0 || cmd.firstIndex >= indexCount ||
            cmd.indexCount > indexCount - cmd.firstIndex)
            continue;
        const PixelRect clip = pixelRect(cmd, width, height);
        const GLuint tex = cmd.texture ? textures.get(cmd.texture, frameNumber) : 0;
        if (!runs_.empty()) {
            Run& last = runs_.back();
            const bool contiguous = last.firstIndex + last.indexCount == cmd.firstIndex;
            // Only the last run is considered, which keeps the drawing order. With equal clips,
            // plain indices 0-5, texture A 6-11 and texture B 12-17 give two runs: A with 12
            // indices, then B with 6.
            if (contiguous && last.clip == clip && (tex == 0 || last.texture == 0 || last.texture == tex)) {
                last.indexCount += cmd.indexCount;
                // A run that began as plain colour takes on the first texture it meets; later
                // commands must match that one.
                if (last.texture == 0) last.texture = tex;
                continue;
            }
        }
        runs_.push_back({tex, clip, cmd.firstIndex, cmd.indexCount});
    }
}

void GlUiPass::upload(const DrawList2D& list) {
    // The list is const, so the marking below works on a copy; assign() reuses the memory of
    // earlier frames.
    vertices_.assign(list.vertices.begin(), list.vertices.end());
    for (const DrawCommand2D& cmd : list.commands) {
        if (cmd.texture) continue;
        const std::size_t end =
            std::min<std::size_t>(list.indices.size(), std::size_t{cmd.firstIndex} + cmd.indexCount);
        // The marking goes through the indices, so a vertex must not be shared between a plain and
        // a textured command. draw() has already checked that each index lies inside the vertices.
        for (std::size_t i = cmd.firstIndex; i < end; ++i) vertices_[list.indices[i]].uv = {-2.0f, -2.0f};
    }
    // Has to be bound before the index upload: the element buffer binding belongs to the vertex
    // array, and GL_ELEMENT_ARRAY_BUFFER below refers to it.
    glBindVertexArray(stream_.vertexArray());
    glBindBuffer(GL_ARRAY_BUFFER, stream_.vertexBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex2D)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine
