#include "engine/text/GlyphQuads.h"

namespace engine {

void buildGlyphQuads(const TextLayout& layout, float rasterPixelsPerUnit, std::vector<GlyphQuad>& out,
                     GlyphAtlas& atlas) {
    out.clear();
    if (rasterPixelsPerUnit <= 0.0f || layout.fontSize <= 0.0f) return;
    const float pixelSize = layout.fontSize * rasterPixelsPerUnit;
    const float unitsPerPixel = 1.0f / rasterPixelsPerUnit;
    std::vector<AtlasGlyph> entries;
    const GlyphAtlas::Batch batch(atlas);
    // Requesting glyphs may grow the atlas (uvs are taken at the end) or, when it is full, empty
    // it (the rectangles gathered so far are void, so gather them again).
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uint64_t generation = atlas.generation();
        entries.clear();
        for (const PlacedGlyph& g : layout.glyphs) entries.push_back(atlas.glyph(g.face, g.glyph, pixelSize));
        if (atlas.generation() == generation) break;
    }
    out.reserve(layout.glyphs.size());
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const AtlasGlyph& e = entries[i];
        if (e.empty()) continue;
        const PlacedGlyph& g = layout.glyphs[i];
        GlyphQuad q;
        q.pen = g.pen;
        q.min = g.pen +
                glm::vec2(static_cast<float>(e.left), static_cast<float>(e.top - e.height)) * unitsPerPixel;
        q.max = g.pen +
                glm::vec2(static_cast<float>(e.left + e.width), static_cast<float>(e.top)) * unitsPerPixel;
        q.uv = atlas.uvRect(e);
        q.colorIndex = g.colorIndex;
        out.push_back(q);
    }
}

}  // namespace engine
