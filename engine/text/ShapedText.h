#pragma once
// Text turned into positioned glyphs, before line breaking: the markup is parsed, the text is cut
// into runs of one script and one face (the first face of the font's chain that has the
// characters) and each run is shaped with HarfBuzz. Sizes are in ems, so one shaping serves every
// font size (best fit tries many).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreak.h"

namespace engine {

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    float advance = 0.0f;    // ems
    glm::vec2 offset{0.0f};  // ems, y up
    FaceId face = 0;
    bool missing = false;  // no face draws it: takes no room and draws nothing
};

// The unit of line breaking: the glyphs of one grapheme cluster (or ligature).
struct ShapedCluster {
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    std::uint32_t textBegin = 0;  // code point range in ShapedText::text
    std::uint32_t textEnd = 0;
    float advance = 0.0f;  // ems
    BreakClass breakBefore = BreakClass::None;
    bool space = false;    // a breaking space: hangs past the end of a line
    bool newline = false;  // an explicit line break; has no glyphs
};

struct ShapedText {
    std::u32string text;
    std::vector<std::int16_t> colorIndex;  // per code point, -1: the base colour
    std::vector<glm::vec4> palette;
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedCluster> clusters;
    FaceMetrics metrics;    // of the font's first available face: line heights use these
    int missingGlyphs = 0;  // characters that no face of the font has

    std::int16_t colorOf(const ShapedCluster& c) const {
        return c.textBegin < colorIndex.size() ? colorIndex[c.textBegin] : std::int16_t{-1};
    }
};

ShapedText shapeText(std::string_view utf8, const Font& font, bool richText = true);

}  // namespace engine
