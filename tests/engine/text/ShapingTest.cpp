/*
 * Checks how text becomes glyphs: which face supplies each one, how characters group into
 * clusters, and what happens when a font cannot be loaded. Most tests shape a string with one of
 * the preset fonts and count the glyphs by face. The font library is a single shared instance, so
 * tests that swap a font source must reset it before they end, or later tests would shape with
 * broken fonts. The last test covers the UTF-8 conversion the others build on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/ShapedText.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {
// Comparing this count with the total number of glyphs shows that a text came from one face
// throughout.
int glyphsFrom(const ShapedText& s, FaceId face) {
    return static_cast<int>(std::count_if(s.glyphs.begin(), s.glyphs.end(),
                                          [&](const ShapedGlyph& g) { return g.face == face; }));
}

// Collects warnings from construction to destruction. It has no lock, so it suits messages logged
// on the test's own thread.
struct LogCapture {
    std::vector<std::string> warnings;
    int id = 0;
    LogCapture() {
        id = Log::addSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    ~LogCapture() { Log::removeSink(id); }
};
}  // namespace

TEST(FontLibraryTest, FindsEachCjkLanguageInTheCollectionByFamily) {
    FontLibrary& lib = FontLibrary::instance();
    // A font collection holds several faces in one file. A wrong pick would still draw most
    // characters, but with the shapes of another language, so the family name is checked.
    EXPECT_EQ(lib.familyName(faceId(Typeface::Japanese, FontWeight::Regular)), "Noto Sans CJK JP");
    EXPECT_EQ(lib.familyName(faceId(Typeface::Korean, FontWeight::Bold)), "Noto Sans CJK KR");
    EXPECT_EQ(lib.familyName(faceId(Typeface::SimplifiedChinese, FontWeight::Regular)), "Noto Sans CJK SC");
    EXPECT_EQ(lib.familyName(faceId(Typeface::TraditionalChinese, FontWeight::Regular)), "Noto Sans CJK TC");
    EXPECT_EQ(lib.familyName(faceId(Typeface::Thai, FontWeight::Bold)), "Noto Sans Thai");
}

TEST(ShapingTest, LatinIsOneGlyphPerLetterFromTheLatinFace) {
    const ShapedText s = shapeText("Wash & wax: 250", Font::defaultFont());
    EXPECT_EQ(s.missingGlyphs, 0);
    EXPECT_EQ(s.glyphs.size(), s.text.size());
    EXPECT_EQ(glyphsFrom(s, faceId(Typeface::Latin, FontWeight::Regular)), static_cast<int>(s.glyphs.size()));
    // Advances are in ems and not scaled by a font size. Fifteen characters within 5 to 12 ems
    // means an average of about 0.33 to 0.8 em each.
    float width = 0.0f;
    for (const ShapedCluster& c : s.clusters) width += c.advance;
    EXPECT_GT(width, 5.0f);  // ems: fifteen characters of ordinary width
    EXPECT_LT(width, 12.0f);
}

TEST(ShapingTest, ThaiIsShapedIntoClustersWithoutMissingGlyphs) {
    // "Welcome to the car wash, the water is free" — with sara am (split in two glyphs) and
    // stacked tone marks.
    const ShapedText s = shapeText("ยินดีต้อนรับสู่ร้านล้างรถ น้ำฟรี", Font::thai());
    EXPECT_EQ(s.missingGlyphs, 0);
    // Counts of glyphs and code points that were equal would suggest that characters were mapped
    // one by one without real shaping.
    EXPECT_NE(s.glyphs.size(), s.text.size()) << "shaping should change the glyph count";
    EXPECT_LT(s.clusters.size(), s.text.size()) << "marks join their base character's cluster";
    EXPECT_EQ(glyphsFrom(s, faceId(Typeface::Thai, FontWeight::Regular)), static_cast<int>(s.glyphs.size()));
    // Marks sit on their base: some glyphs take no advance of their own.
    EXPECT_TRUE(std::any_of(s.glyphs.begin(), s.glyphs.end(),
                            [](const ShapedGlyph& g) { return g.advance == 0.0f; }));
}

TEST(ShapingTest, JapaneseUsesTheJapaneseFaceOrFallsBackToCjkFromTheDefaultFont) {
    const std::string text = "ようこそ、洗車場へ！";
    const ShapedText ja = shapeText(text, Font::japanese());
    EXPECT_EQ(ja.missingGlyphs, 0);
    EXPECT_EQ(glyphsFrom(ja, faceId(Typeface::Japanese, FontWeight::Regular)),
              static_cast<int>(ja.glyphs.size()));
    for (const ShapedCluster& c : ja.clusters) EXPECT_NEAR(c.advance, 1.0f, 0.01f) << "full-width characters";

    // The default font has to look further down its chain for Japanese text, and the Simplified
    // Chinese face supplies all of it. The characters show up, though not in the Japanese face.
    const ShapedText fallback = shapeText(text, Font::defaultFont());
    EXPECT_EQ(fallback.missingGlyphs, 0);
    EXPECT_EQ(glyphsFrom(fallback, faceId(Typeface::SimplifiedChinese, FontWeight::Regular)),
              static_cast<int>(fallback.glyphs.size()));
}

TEST(ShapingTest, MixedScriptsAreItemisedByFace) {
    const ShapedText s = shapeText("Level 5 ระดับ 東京", Font::defaultFont(FontWeight::Bold));
    EXPECT_EQ(s.missingGlyphs, 0);
    const std::u32string text = s.text;
    for (const ShapedCluster& c : s.clusters) {
        const char32_t ch = text[c.textBegin];
        const FaceId face = s.glyphs[c.firstGlyph].face;
        // Starts as the face that was found, so characters outside the ranges below, such as
        // spaces, pass with any face. The ranges are the Thai block, the CJK ideographs from 4E00
        // up, and ASCII.
        FaceId expected = face;
        if (ch >= 0x0E00 && ch <= 0x0E7F) expected = faceId(Typeface::Thai, FontWeight::Bold);
        if (ch >= 0x4E00) expected = faceId(Typeface::SimplifiedChinese, FontWeight::Bold);
        if (ch < 0x80 && ch != ' ') expected = faceId(Typeface::Latin, FontWeight::Bold);
        EXPECT_EQ(face, expected) << static_cast<unsigned>(ch);
    }
}

TEST(ShapingTest, MissingFontFilesAreLoggedAndTheirGlyphsAreNotDrawn) {
    FontLibrary& lib = FontLibrary::instance();
    // Must be listening before shaping begins, so that the warnings about unreadable files are
    // caught.
    LogCapture log;
    // Every face that could supply these letters is pointed at a missing path. If one were left
    // intact, the fallback would find glyphs and none would count as missing.
    lib.setSource(Typeface::Thai, FontWeight::Regular, {"/nonexistent/NotoSansThai-Regular.ttf", ""});
    lib.setSource(Typeface::Latin, FontWeight::Regular, {"/nonexistent/NotoSans-Regular.ttf", ""});
    lib.setSource(Typeface::SimplifiedChinese, FontWeight::Regular,
                  {"/nonexistent/NotoSansCJK.ttc", "Noto Sans CJK SC"});
    const ShapedText s = shapeText("abc สวัสดี", Font::thai());
    // Restored before the first check, so the shared library is whole again whatever the checks
    // find. The shaped result is still valid because it was computed earlier.
    lib.reset();

    // Each code point counts as missing, the space included: three letters, one space and six Thai
    // code points make 10.
    EXPECT_EQ(s.missingGlyphs, static_cast<int>(decodeUtf8("abc สวัสดี").size()));
    for (const ShapedGlyph& g : s.glyphs) EXPECT_TRUE(g.missing);
    EXPECT_GE(log.warnings.size(), 3u);
    EXPECT_NE(log.warnings.front().find("/nonexistent/"), std::string::npos);
    // After the reset the real fonts are back.
    EXPECT_EQ(shapeText("abc", Font::defaultFont()).missingGlyphs, 0);
}

TEST(ShapingTest, AMissingPrimaryFaceFallsBackToTheNextInTheChain) {
    FontLibrary& lib = FontLibrary::instance();
    LogCapture log;
    lib.setSource(Typeface::Latin, FontWeight::Regular, {"/nonexistent/NotoSans-Regular.ttf", ""});
    const ShapedText s = shapeText("Coins", Font::defaultFont());
    lib.reset();
    EXPECT_EQ(s.missingGlyphs, 0);
    // Five letters, five glyphs: the whole word comes from the fallback face, and nothing counts
    // as missing.
    EXPECT_EQ(glyphsFrom(s, faceId(Typeface::SimplifiedChinese, FontWeight::Regular)), 5);
}

TEST(Utf8Test, DecodesAndReplacesBrokenSequences) {
    // The four characters take one, two, three and four bytes, so each length of UTF-8 sequence is
    // covered.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x9A\x97"), std::u32string(U"aé東🚗"));
    // A lead byte with nothing after it gives one replacement character, and the text before it is
    // kept.
    EXPECT_EQ(decodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    // C0 AF would spell the slash, 2F, in two bytes instead of one. Each of the two bytes is
    // replaced separately.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD")) << "overlong forms are invalid";
    EXPECT_EQ(encodeUtf8(U"aé東🚗"), "a\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x9A\x97");
}
