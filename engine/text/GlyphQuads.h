#pragma once
// Textured quads for laid-out text: each drawable glyph's rectangle, in layout units, with its
// place in the glyph atlas.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct GlyphQuad {
    glm::vec2 pen{0.0f};  // the glyph's baseline origin, units
    glm::vec2 min{0.0f};  // rectangle in units, y up
    glm::vec2 max{0.0f};
    glm::vec4 uv{0.0f};  // u0, v0 (top edge), u1, v1 (bottom edge)
    std::int16_t colorIndex = -1;
};

// Rasterises at layout.fontSize * rasterPixelsPerUnit pixels per em. The uvs are valid for the
// atlas as it is when this returns.
void buildGlyphQuads(const TextLayout& layout, float rasterPixelsPerUnit, std::vector<GlyphQuad>& out,
                     GlyphAtlas& atlas = GlyphAtlas::shared());

}  // namespace engine
