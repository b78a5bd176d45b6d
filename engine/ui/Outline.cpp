/*
 * Stamps eight shifted copies of a mesh into an output mesh, in the effect colour but with the
 * source's texture coordinates and with its alpha multiplied in, so an outline fades with its
 * graphic.
 */
#include "engine/ui/Outline.h"

#include "engine/ui/UiMesh.h"

namespace engine {

void Outline::appendCopies(const UiMesh& source, const glm::mat2& toScreenLinear, UiMesh& out) const {
    // One over the square root of two: with equal x and y distances, diagonal copies move as far
    // as straight ones.
    constexpr float kDiagonal = 0.70710678f;
    const glm::vec2 directions[8] = {{1, 0},
                                     {-1, 0},
                                     {0, 1},
                                     {0, -1},
                                     {kDiagonal, kDiagonal},
                                     {-kDiagonal, kDiagonal},
                                     {kDiagonal, -kDiagonal},
                                     {-kDiagonal, -kDiagonal}};
    for (const glm::vec2& d : directions) {
        const glm::vec2 shift = toScreenLinear * (d * effectDistance_);
        // Source indices count from zero, so each copy's are raised by the vertices already
        // present.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        // source and out must be different meshes, as growing a vector while iterating it
        // invalidates the loop.
        for (const Vertex2D& v : source.vertices)
            out.vertices.push_back(
                {v.position + shift, v.uv, {glm::vec3(effectColor_), effectColor_.a * v.color.a}});
        for (std::uint32_t i : source.indices) out.indices.push_back(base + i);
    }
}

}  // namespace engine
