/*
 * Breaks shaped clusters into lines and places their glyphs in a box. Breaking works in ems, so
 * the box width is divided by the font size first and line widths are multiplied back afterwards.
 * layoutText settles the size, breaks the lines, measures the block and then walks the baselines
 * downwards. Best fit runs the same breaking and measuring for each size it tries, so its verdict
 * agrees with the final layout.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Absorbs float rounding, so text exactly as wide as its box does not wrap. It is applied to ems
// in breakLines and to units in fitsBox.
constexpr float kTolerance = 1e-3f;

// Trailing spaces and the newline cluster are trimmed, so they shift neither the alignment nor the
// block width.
float lineWidth(const ShapedText& text, std::size_t begin, std::size_t end) {
    while (end > begin && (text.clusters[end - 1].space || text.clusters[end - 1].newline)) --end;
    float w = 0.0f;
    for (std::size_t i = begin; i < end; ++i) w += text.clusters[i].advance;
    return w;
}

struct BlockMeasure {
    float width = 0.0f;   // units
    float height = 0.0f;  // units
    bool forced = false;
};

float lineHeight(const ShapedText& text, float fontSize, float lineSpacing) {
    return text.metrics.height() * fontSize * lineSpacing;
}

// The first line takes ascender minus descender and each further line adds one step. With ascender
// 0.8, descender -0.2, height() 1.2, size 10 and spacing 1, three lines give 10 + 2 * 12 = 34.
float blockHeight(const ShapedText& text, std::size_t lineCount, float fontSize, float lineSpacing) {
    if (lineCount == 0) return 0.0f;
    return (text.metrics.ascender - text.metrics.descender) * fontSize +
           static_cast<float>(lineCount - 1) * lineHeight(text, fontSize, lineSpacing);
}

// A box of 320 units at size 32 leaves 10 ems. A box width of zero or less means no limit.
float wrapWidthEm(const TextLayoutSettings& s, float fontSize) {
    if (s.horizontalOverflow == HorizontalOverflow::Overflow || s.box.x <= 0.0f || fontSize <= 0.0f)
        return kUnlimited;
    return s.box.x / fontSize;
}

BlockMeasure measure(const ShapedText& text, const std::vector<TextLine>& lines, float fontSize,
                     float lineSpacing) {
    BlockMeasure m;
    for (const TextLine& l : lines) {
        m.width = std::max(m.width, l.width * fontSize);
        m.forced = m.forced || l.forcedBreak;
    }
    m.height = blockHeight(text, lines.size(), fontSize, lineSpacing);
    return m;
}

bool fitsBox(const BlockMeasure& m, const glm::vec2& box) {
    const bool height = box.y <= 0.0f || m.height <= box.y + kTolerance;
    const bool width = box.x <= 0.0f || m.width <= box.x + kTolerance;
    // A forced break counts as not fitting, which makes best fit prefer a smaller size over
    // splitting a word.
    return height && width && !m.forced;
}

bool fitsAt(const ShapedText& text, const TextLayoutSettings& s, float size) {
    return fitsBox(measure(text, breakLines(text, wrapWidthEm(s, size)), size, s.lineSpacing), s.box);
}

// Binary search over whole sizes, relying on smaller sizes fitting whenever a larger one does. For
// 10 to 40 it tries 40, then 24 within 10 to 39. If no size fits, the smallest is returned.
float bestFitSize(const ShapedText& text, const TextLayoutSettings& s) {
    int lo = static_cast<int>(std::ceil(std::min(s.minSize, s.maxSize)));
    int hi = static_cast<int>(std::floor(std::max(s.minSize, s.maxSize)));
    lo = std::max(lo, 1);
    // No whole size lies in the range, as with 10.2 to 10.8, where lo is 11 and hi is 10; the
    // result is then 10.2.
    if (hi < lo) return std::max(1.0f, s.minSize);
    if (fitsAt(text, s, static_cast<float>(hi))) return static_cast<float>(hi);
    int best = lo;
    --hi;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fitsAt(text, s, static_cast<float>(mid))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best);
}
}  // namespace

std::vector<TextLine> breakLines(const ShapedText& text, float maxWidthEm) {
    std::vector<TextLine> lines;
    const auto& cl = text.clusters;
    if (cl.empty()) return lines;
    auto emit = [&](std::size_t begin, std::size_t end, bool forced) {
        lines.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end),
                         lineWidth(text, begin, end), forced});
    };
    std::size_t lineStart = 0;
    std::size_t lastNormal = 0;  // 0: none on this line (a break at the line start is no break)
    std::size_t lastFallback = 0;
    float x = 0.0f;
    for (std::size_t i = 0; i < cl.size(); ++i) {
        const ShapedCluster& c = cl[i];
        if (c.newline) {
            // The newline cluster belongs to the line it ends, so text ending in a newline gets an
            // empty last line from the final emit.
            emit(lineStart, i + 1, false);
            lineStart = i + 1;
            x = 0.0f;
            lastNormal = lastFallback = 0;
            continue;
        }
        if (i > lineStart) {
            if (c.breakBefore == BreakClass::Normal) lastNormal = i;
            if (c.breakBefore == BreakClass::Fallback) lastFallback = i;
        }
        // Spaces never trigger a wrap, and requiring i > lineStart puts at least one cluster on
        // every line, so the loop advances even when a cluster is wider than the limit.
        if (!c.space && i > lineStart && x + c.advance > maxWidthEm + kTolerance) {
            // With "aa bb" at 1 em per cluster and a limit of 4, the second b overflows at i = 4.
            // lastNormal is 3, so the line takes clusters 0 to 2 and the next starts at the first
            // b.
            const std::size_t at = lastNormal > lineStart     ? lastNormal
                                   : lastFallback > lineStart ? lastFallback
                                                              : i;
            emit(lineStart, at, at == i && c.breakBefore == BreakClass::None);
            lineStart = at;
            x = 0.0f;
            lastNormal = lastFallback = 0;
            // The loop increment brings i back to at. Since at is greater than the old lineStart,
            // it is at least 1 and the subtraction cannot wrap.
            i = at - 1;  // lay the clusters after the break out again on the new line
            continue;
        }
        x += c.advance;
    }
    emit(lineStart, cl.size(), false);
    return lines;
}

TextLayout layoutText(const ShapedText& text, const TextLayoutSettings& s) {
    TextLayout out;
    out.fontSize = s.bestFit ? bestFitSize(text, s) : s.fontSize;
    const float size = out.fontSize;
    out.lines = breakLines(text, wrapWidthEm(s, size));
    const BlockMeasure m = measure(text, out.lines, size, s.lineSpacing);
    out.size = {m.width, m.height};
    out.fits = fitsBox(m, s.box);

    const glm::vec2 frac = anchorFraction(s.anchor);
    // In a box 100 high, a block 40 high gets its top at 100, 70 or 40 for upper, middle and lower
    // anchors.
    const float top = s.box.y * frac.y + m.height * (1.0f - frac.y);
    out.origin = {(s.box.x - m.width) * frac.x, top - m.height};
    const float step = lineHeight(text, size, s.lineSpacing);
    float baseline = top - text.metrics.ascender * size;
    out.glyphs.reserve(text.glyphs.size());
    for (const TextLine& line : out.lines) {
        // Each line is aligned by its own width, not by that of the block.
        float pen = (s.box.x - line.width * size) * frac.x;
        for (std::uint32_t ci = line.firstCluster; ci < line.endCluster; ++ci) {
            const ShapedCluster& c = text.clusters[ci];
            const std::int16_t color = text.colorOf(c);
            for (std::uint32_t g = c.firstGlyph; g < c.firstGlyph + c.glyphCount; ++g) {
                const ShapedGlyph& sg = text.glyphs[g];
                if (!sg.missing && !c.space)
                    out.glyphs.push_back({{pen + sg.offset.x * size, baseline + sg.offset.y * size},
                                          sg.glyph,
                                          sg.face,
                                          color});
                // Advances for skipped glyphs too, so spaces keep their width.
                pen += sg.advance * size;
            }
        }
        baseline -= step;
    }
    return out;
}

glm::vec2 preferredSize(const ShapedText& text, float fontSize, float lineSpacing, float maxWidth) {
    const float em = fontSize > 0.0f && std::isfinite(maxWidth) ? maxWidth / fontSize : kUnlimited;
    const BlockMeasure m = measure(text, breakLines(text, em), fontSize, lineSpacing);
    return {m.width, m.height};
}

}  // namespace engine
