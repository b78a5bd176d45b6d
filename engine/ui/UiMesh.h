/*
 * Collects one graphic's triangles as vertices plus indices that count from this mesh's own first
 * vertex, so a caller adds vertices first and builds triangles from the numbers returned.
 */
#pragma once
// The triangles one graphic emits for a frame, already in screen pixels.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"

namespace engine {

struct UiMesh {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Vertices that no triangle uses still count as empty.
    bool empty() const { return indices.empty(); }
    std::uint32_t addVertex(const glm::vec2& position, const glm::vec2& uv, const glm::vec4& color) {
        vertices.push_back({position, uv, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners counter-clockwise from the bottom-left.
    void addQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color) {
        // Taken before the corners are pushed: with 4 vertices present, base is 4 and the
        // triangles are 4,5,6 and 4,6,7.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

}  // namespace engine
