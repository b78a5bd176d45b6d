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
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void applyClip(const DrawCommand2D& cmd, int width, int height) {
    if (!cmd.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Whole pixels that the rectangle touches; both are bottom-left based like GL's window.
    const int x0 = std::clamp(static_cast<int>(std::floor(cmd.clip.min.x)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(cmd.clip.min.y)), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(cmd.clip.max.x)), x0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(cmd.clip.max.y)), y0, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

GlUiPass::~GlUiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool GlUiPass::init(std::string* error) {
    if (!program_.build(glsl::kUiVertex, glsl::kUiFragment, error)) return false;
    screenSize_ = program_.uniform("u_screenSize");
    texture_ = program_.uniform("u_texture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex2D, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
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
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    program_.use();
    glUniform2f(screenSize_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::size_t indexCount = list.indices.size();
    for (const DrawCommand2D& cmd : list.commands) {
        // A command reaching past the index list would read outside the buffer.
        if (cmd.indexCount == 0 || cmd.firstIndex >= indexCount || cmd.indexCount > indexCount - cmd.firstIndex)
            continue;
        applyClip(cmd, width, height);
        glBindTexture(GL_TEXTURE_2D, textures.get(cmd.texture, frameNumber));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       byteOffset(static_cast<std::size_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
