/*
 * Checks that the glyph atlas returns rectangles that hold the right pixels as it fills, grows and
 * is rebuilt. Text is shaped to get glyph indices, the atlas is asked for them at a given size,
 * and the pixels are compared with a direct rasterisation or an earlier copy. The first
 * constructor argument is the starting side of the image and the second its limit, and each test
 * picks them to force or avoid a rebuild.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"

using namespace engine;

namespace {
const FaceId kLatin = faceId(Typeface::Latin, FontWeight::Regular);

// The atlas is keyed by glyph index, not by character, so the text has to go through shaping
// first.
std::vector<std::uint32_t> glyphIndices(const char* text, const Font& font = Font::defaultFont()) {
    std::vector<std::uint32_t> out;
    for (const ShapedGlyph& g : shapeText(text, font).glyphs) out.push_back(g.glyph);
    return out;
}

// The coverage of a glyph's rectangle as it sits in the atlas.
std::vector<std::uint8_t> coverageIn(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    // Collected row by row, in the order of the rasteriser's own bitmap, so the two vectors can be
    // compared directly.
    std::vector<std::uint8_t> out;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) out.push_back(atlas.image().pixel(g.x + x, g.y + y).a);
    return out;
}

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
}  // namespace

TEST(GlyphAtlasTest, GlyphsAreRasterisedOnceInWhiteWithCoverageInAlpha) {
    GlyphAtlas atlas(128, 512);
    const std::uint32_t a = glyphIndices("A")[0];
    const AtlasGlyph g = atlas.glyph(kLatin, a, 32.0f);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(atlas.glyphCount(), 1u);
    EXPECT_EQ(atlas.glyph(kLatin, a, 32.0f).x, g.x);
    EXPECT_EQ(atlas.glyphCount(), 1u) << "a second request is served from the atlas";
    // Half a pixel more must give a separate entry, or text at 32.5 would be drawn with the glyph
    // made for 32.
    atlas.glyph(kLatin, a, 32.5f);
    EXPECT_EQ(atlas.glyphCount(), 2u) << "sizes are keyed to a fraction of a pixel";

    const auto bitmap = FontLibrary::instance().rasterize(kLatin, a, 32.0f);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(coverageIn(atlas, g), bitmap->coverage);
    // The conversion to three components drops alpha, so this checks that the colour is white
    // whatever the coverage.
    EXPECT_EQ(glm::u8vec3(atlas.image().pixel(g.x + 1, g.y + 1)), glm::u8vec3(255));
    EXPECT_GT(g.height, 20);  // a capital at 32 px is about 23 px tall
    EXPECT_LT(g.height, 27);
}

TEST(GlyphAtlasTest, GrowingKeepsEarlierGlyphsInPlaceAndTellsListeners) {
    // The start is too small for the 62 glyphs, while the limit leaves ample room, so the atlas
    // has to grow and has no need to rebuild.
    GlyphAtlas atlas(64, 1024);
    const auto glyphs = glyphIndices(kAlphabet);
    const AtlasGlyph first = atlas.glyph(kLatin, glyphs[0], 28.0f);
    const auto firstPixels = coverageIn(atlas, first);
    const std::uint64_t layout = atlas.layoutVersion();
    const std::uint64_t generation = atlas.generation();
    const std::uint64_t imageVersion = atlas.image().version();
    int heard = 0;
    atlas.addLayoutListener([&] { ++heard; });

    for (std::uint32_t g : glyphs) atlas.glyph(kLatin, g, 28.0f);

    // Compares areas, so it does not matter which side grows first.
    EXPECT_GT(atlas.image().width() * atlas.image().height(), 64 * 64);
    EXPECT_NE(atlas.layoutVersion(), layout);
    EXPECT_EQ(atlas.generation(), generation) << "growing is no rebuild";
    EXPECT_GT(atlas.image().version(), imageVersion);
    EXPECT_GE(heard, 1);
    const AtlasGlyph again = atlas.glyph(kLatin, glyphs[0], 28.0f);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(coverageIn(atlas, again), firstPixels);
    // Texture coordinates are fractions of the current image size, so they must be fetched again
    // after growth even though the pixel position stays. The last component is the far edge, not a
    // height: a glyph at y 10 with height 20 in an image 128 high gives 30 / 128.
    const glm::vec4 uv = atlas.uvRect(again);
    EXPECT_FLOAT_EQ(uv.x * static_cast<float>(atlas.image().width()), static_cast<float>(first.x));
    EXPECT_FLOAT_EQ(uv.w * static_cast<float>(atlas.image().height()),
                    static_cast<float>(first.y + first.height));
}

TEST(GlyphAtlasTest, AFullAtlasIsRebuiltAndServesConsistentGlyphsAfterwards) {
    // The limit leaves 128 * 128 / 62, or about 264 pixels for each glyph, roughly 16 by 16, which
    // is too little at this size.
    GlyphAtlas atlas(64, 128);
    const auto glyphs = glyphIndices(kAlphabet);
    const std::uint64_t generation = atlas.generation();
    for (std::uint32_t g : glyphs) atlas.glyph(kLatin, g, 40.0f);
    ASSERT_NE(atlas.generation(), generation) << "sixty-two 40 px glyphs cannot fit in 128 x 128";
    EXPECT_EQ(atlas.image().width(), 128);

    // Whatever was handed out before, asking again gives a rectangle holding the right pixels.
    for (std::size_t i = 0; i < 3; ++i) {
        // Each rectangle is compared before the next glyph is requested, because a request may
        // trigger another rebuild and make older rectangles stale.
        const AtlasGlyph g = atlas.glyph(kLatin, glyphs[i], 40.0f);
        const auto bitmap = FontLibrary::instance().rasterize(kLatin, glyphs[i], 40.0f);
        EXPECT_EQ(coverageIn(atlas, g), bitmap->coverage) << i;
    }
}
