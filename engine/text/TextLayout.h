#pragma once
// Line breaking and placement of shaped text in a box: wrapping, explicit line breaks,
// alignment, line spacing and best fit. Units are whatever the caller measures the box and the
// font size in (canvas units for the interface, world units for text meshes). The box has its
// origin at the bottom-left, y up; glyph pens are baseline points in that frame.
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/ShapedText.h"
#include "engine/text/TextAnchor.h"

namespace engine {

enum class HorizontalOverflow { Wrap, Overflow };

struct TextLayoutSettings {
    float fontSize = 32.0f;  // units per em
    TextAnchor anchor = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // multiplies the font's line height
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    glm::vec2 box{0.0f};
    // Best fit: the largest whole size from maxSize down to minSize at which the text fits the box.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;

    bool operator==(const TextLayoutSettings&) const = default;
};

struct PlacedGlyph {
    glm::vec2 pen{0.0f};  // baseline origin of the glyph, units
    std::uint32_t glyph = 0;
    FaceId face = 0;
    std::int16_t colorIndex = -1;
};

struct TextLine {
    std::uint32_t firstCluster = 0;
    std::uint32_t endCluster = 0;
    float width = 0.0f;        // ems, trailing spaces left out
    bool forcedBreak = false;  // broken inside a word that is wider than the line
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // drawable glyphs only
    std::vector<TextLine> lines;
    float fontSize = 0.0f;   // after best fit
    glm::vec2 size{0.0f};    // of the text block, units
    glm::vec2 origin{0.0f};  // bottom-left of the text block in the box, units
    bool fits = true;        // within the box (always true without a box limit)
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Lines of the text for a width in ems (kUnlimited: explicit breaks only).
std::vector<TextLine> breakLines(const ShapedText& text, float maxWidthEm);
TextLayout layoutText(const ShapedText& text, const TextLayoutSettings& settings);
// The size the text needs at fontSize: the widest line by the height of all lines, wrapping at
// maxWidth when it is finite.
glm::vec2 preferredSize(const ShapedText& text, float fontSize, float lineSpacing = 1.0f,
                        float maxWidth = kUnlimited);

}  // namespace engine
