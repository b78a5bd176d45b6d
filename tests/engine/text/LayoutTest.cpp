/*
 * Checks how shaped text is broken into lines, sized and placed in a box. Each test shapes a
 * string once and lays it out with one or more settings, since shaped widths are in ems and do not
 * depend on the font size. Line widths must therefore be multiplied by the font size before they
 * are compared with a box, while the size and origin of a layout are already in its units. Small
 * tolerances absorb float rounding.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {
// Clusters form a half-open range, and their text positions count code points, so the slice is cut
// from the UTF-32 text and then encoded. An empty line returns early, as it has no last cluster to
// look up.
std::string lineText(const ShapedText& s, const TextLine& l) {
    if (l.firstCluster >= l.endCluster) return {};
    const std::uint32_t begin = s.clusters[l.firstCluster].textBegin;
    const std::uint32_t end = s.clusters[l.endCluster - 1].textEnd;
    return encodeUtf8(std::u32string_view(s.text).substr(begin, end - begin));
}

constexpr const char* kLongEnglish =
    "Upgrade the foam cannon to wash cars twice as fast and earn more coins from every customer";
}  // namespace

TEST(LayoutTest, WrapsLatinAtSpacesWithinTheBox) {
    const ShapedText s = shapeText(kLongEnglish, Font::defaultFont());
    TextLayoutSettings set;
    set.fontSize = 30;
    set.box = {300, 1000};
    const TextLayout l = layoutText(s, set);
    ASSERT_GT(l.lines.size(), 3u);
    EXPECT_TRUE(l.fits);
    std::string joined;
    for (const TextLine& line : l.lines) {
        EXPECT_LE(line.width * set.fontSize, 300.0f + 1e-3f);
        EXPECT_FALSE(line.forcedBreak);
        const std::string t = lineText(s, line);
        EXPECT_NE(t.front(), ' ') << "no line starts with a space";
        // A space at a break stays at the end of the line before it. That is why no line starts
        // with one and why joining the lines gives back the exact input.
        joined += t;
    }
    EXPECT_EQ(joined, kLongEnglish) << "lines break between words and lose nothing";
}

TEST(LayoutTest, BreaksCjkBetweenCharactersAndThaiInsideLongRuns) {
    TextLayoutSettings set;
    set.fontSize = 30;
    // At size 30 a line holds 200 / 30, about 6.7 ems, so six full-width characters at most. The
    // 24 characters of the Japanese text therefore need at least four lines.
    set.box = {200, 1000};
    const ShapedText ja = shapeText("お客様の車をきれいに洗ってコインを集めましょう。", Font::japanese());
    const TextLayout lj = layoutText(ja, set);
    EXPECT_GT(lj.lines.size(), 2u);
    EXPECT_TRUE(lj.fits);
    for (const TextLine& line : lj.lines) {
        EXPECT_LE(line.width * set.fontSize, 200.0f + 1e-3f);
        // The full stop takes several bytes in UTF-8, so the test looks for it as a prefix string
        // and not as a single character.
        EXPECT_NE(lineText(ja, line).rfind("。", 0), 0u) << "no line starts with a full stop";
    }

    // This text has no space at all, so each line break has to fall between two clusters.
    const ShapedText th = shapeText("ล้างรถให้สะอาดและเก็บเหรียญจากลูกค้าทุกคน", Font::thai());
    const TextLayout lt = layoutText(th, set);
    EXPECT_GT(lt.lines.size(), 1u);
    EXPECT_TRUE(lt.fits) << "Thai may break between clusters when a run has no space";
    for (const TextLine& line : lt.lines) EXPECT_LE(line.width * set.fontSize, 200.0f + 1e-3f);
}

TEST(LayoutTest, ExplicitLineBreaksAndLineSpacing) {
    const ShapedText s = shapeText("Garage\nLevel 3\n", Font::defaultFont());
    TextLayoutSettings set;
    set.fontSize = 20;
    const TextLayout single = layoutText(s, set);
    // The final newline opens a third, empty line. Each newline belongs to the line it ends, which
    // is why the second one reads "Level 3\n".
    ASSERT_EQ(single.lines.size(), 3u);
    EXPECT_EQ(lineText(s, single.lines[1]), "Level 3\n");
    set.lineSpacing = 2.0f;
    const TextLayout doubled = layoutText(s, set);
    // Three lines have two gaps. Doubling the spacing adds one line height to each gap and leaves
    // the first line alone, so the block grows by 2 line heights.
    const float lineHeight = s.metrics.height() * 20.0f;
    EXPECT_NEAR(doubled.size.y - single.size.y, 2 * lineHeight, 1e-3f);
}

TEST(LayoutTest, BestFitShrinksALongTextIntoItsBox) {
    const ShapedText s = shapeText(kLongEnglish, Font::defaultFont());
    TextLayoutSettings set;
    set.box = {300, 120};
    set.bestFit = true;
    set.minSize = 8;
    set.maxSize = 60;
    const TextLayout l = layoutText(s, set);
    EXPECT_TRUE(l.fits);
    EXPECT_LT(l.fontSize, 60.0f);
    EXPECT_GE(l.fontSize, 8.0f);
    EXPECT_LE(l.size.y, 120.0f + 1e-3f);
    // The largest size that fits: one size up does not.
    TextLayoutSettings bigger = set;
    // With best fit off, the given size is used as it is, so the layout can be tested at a size
    // that the search turned down.
    bigger.bestFit = false;
    bigger.fontSize = l.fontSize + 1;
    EXPECT_FALSE(layoutText(s, bigger).fits);

    // A short text keeps the maximum size; one that cannot fit ends at the minimum.
    EXPECT_EQ(layoutText(shapeText("OK", Font::defaultFont()), set).fontSize, 60.0f);
    // Here even the minimum size overflows. The search must stop at 8 and report the misfit, not
    // go below the limit.
    set.box = {40, 10};
    const TextLayout tooLong = layoutText(s, set);
    EXPECT_EQ(tooLong.fontSize, 8.0f);
    EXPECT_FALSE(tooLong.fits);
}

TEST(LayoutTest, BestFitShrinksRatherThanBreakingAWord) {
    const ShapedText s = shapeText("Congratulations", Font::defaultFont());
    TextLayoutSettings set;
    // The box is taller than it is wide, so splitting the word over several lines would allow a
    // larger size. The single line shows that the search prefers a smaller one.
    set.box = {150, 200};
    set.bestFit = true;
    set.minSize = 10;
    set.maxSize = 50;
    const TextLayout l = layoutText(s, set);
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_LE(l.size.x, 150.0f + 1e-3f);
}

TEST(LayoutTest, AnchorsPlaceTheBlockInTheBox) {
    const ShapedText s = shapeText("Coins", Font::defaultFont());
    const glm::vec2 box{400, 200};
    struct Case {
        TextAnchor anchor;
        // The factors are shares of the free space, with y pointing up. A block of 100 by 50 in
        // this box of 400 by 200 has 300 by 150 to spare, so the middle centre puts its origin at
        // (150, 75).
        float fx, fy;  // where the block sits: 0 left/bottom, 0.5 centre, 1 right/top
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 1},          {TextAnchor::UpperCenter, 0.5f, 1},
        {TextAnchor::UpperRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 0},          {TextAnchor::LowerCenter, 0.5f, 0},
        {TextAnchor::LowerRight, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextLayoutSettings set;
        set.fontSize = 40;
        set.box = box;
        set.anchor = c.anchor;
        const TextLayout l = layoutText(s, set);
        EXPECT_NEAR(l.origin.x, (box.x - l.size.x) * c.fx, 1e-3f);
        EXPECT_NEAR(l.origin.y, (box.y - l.size.y) * c.fy, 1e-3f);
        ASSERT_FALSE(l.glyphs.empty());
        EXPECT_NEAR(l.glyphs.front().pen.x, l.origin.x, 1e-3f);
        // The pen sits on the baseline, which lies one ascender below the top of the block. The
        // top is the origin plus the height, as the origin is the lower left corner.
        EXPECT_NEAR(l.glyphs.front().pen.y, l.origin.y + l.size.y - s.metrics.ascender * 40, 1e-3f);
    }
}

TEST(LayoutTest, PreferredSizeMeasuresTheWidestLine) {
    const ShapedText s = shapeText("Wash\nWash and wax", Font::defaultFont());
    const glm::vec2 size = preferredSize(s, 30);
    const glm::vec2 wide = preferredSize(shapeText("Wash and wax", Font::defaultFont()), 30);
    EXPECT_FLOAT_EQ(size.x, wide.x);
    // The first line counts from ascender to descender, and the second adds a full line height.
    // The descender is negative, so subtracting it makes the sum larger.
    EXPECT_NEAR(size.y, (s.metrics.ascender - s.metrics.descender) * 30 + s.metrics.height() * 30, 1e-3f);
    // Sixty percent of the widest line cannot hold "Wash and wax", so it has to wrap and the block
    // becomes taller.
    const glm::vec2 wrapped = preferredSize(s, 30, 1.0f, wide.x * 0.6f);
    EXPECT_LE(wrapped.x, wide.x * 0.6f);
    EXPECT_GT(wrapped.y, size.y);
    // Empty text measures zero in both directions, not the height of one empty line.
    EXPECT_EQ(preferredSize(shapeText("", Font::defaultFont()), 30), glm::vec2(0.0f));
}
