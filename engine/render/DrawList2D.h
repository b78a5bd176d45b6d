#pragma once
// Flat, textured triangles for the interface layer, in screen pixels (origin bottom-left, y up).
// The interface toolkit fills one list per frame; the render backend draws it over the scene in
// order, each command with its texture and optional clip rectangle.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Image;

struct Vertex2D {
    glm::vec2 position;
    glm::vec2 uv;     // 0..1 across the texture, v = 0 at the top row of the image
    glm::vec4 color;  // multiplies the texel; straight (not premultiplied) alpha
};

struct ClipRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

struct DrawCommand2D {
    const Image* texture = nullptr;  // nullptr: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    ClipRect clip;
};

struct DrawList2D {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Appends a quad (corners counter-clockwise from bottom-left), merging with the previous
    // command when texture and clip match.
    void addQuad(const Image* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                 const glm::vec4& color, const ClipRect* clip = nullptr);
    // Appends triangles of already transformed vertices.
    void addTriangles(const Image* texture, const std::vector<Vertex2D>& verts,
                      const std::vector<std::uint32_t>& idx, const ClipRect* clip = nullptr);
};

}  // namespace engine
