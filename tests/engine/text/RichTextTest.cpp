/*
 * Checks the parser that turns colour markup into bare text plus a colour for each code point.
 * Markup is decoded to UTF-32, parsed, and compared through the text that remains and through a
 * palette lookup. The main rule is that a tag is removed when it is well formed and has a partner,
 * and otherwise stays visible as typed.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

// The colour of each code point, or nullopt for the base colour.
std::optional<glm::vec4> colorAt(const RichText& r, std::size_t i) {
    // Each code point holds an index into the palette, and a negative one means the base colour.
    // The checked at() calls make a wrong index throw instead of reading past the end.
    const int index = r.colorIndex.at(i);
    if (index < 0) return std::nullopt;
    return r.palette.at(static_cast<std::size_t>(index));
}
}  // namespace

TEST(RichTextTest, ColourTagsInEveryQuotingColourTheirSpan) {
    for (const char* markup : {"<color='#ff0000'>red</color> plain", "<color=\"#FF0000\">red</color> plain",
                               "<color=#ff0000>red</color> plain", "<color='#ff0000ff'>red</color> plain"}) {
        SCOPED_TRACE(markup);
        const RichText r = parseRichText(decodeUtf8(markup));
        EXPECT_EQ(encodeUtf8(r.text), "red plain");
        EXPECT_EQ(colorAt(r, 0), kRed);
        EXPECT_EQ(colorAt(r, 2), kRed);
        EXPECT_EQ(colorAt(r, 3), std::nullopt);
    }
    // The last two of eight digits are alpha: hex 80 is 128, so the value is 128 / 255, about
    // 0.502.
    const RichText alpha = parseRichText(decodeUtf8("<color='#00ff0080'>x</color>"));
    EXPECT_NEAR(colorAt(alpha, 0)->a, 128.0f / 255.0f, 1e-6f);
}

TEST(RichTextTest, TagsNest) {
    const RichText r = parseRichText(decodeUtf8("<color=#ff0000>a<color='#00ff00'>b</color>c</color>d"));
    EXPECT_EQ(encodeUtf8(r.text), "abcd");
    EXPECT_EQ(colorAt(r, 0), kRed);
    EXPECT_EQ(colorAt(r, 1), kGreen);
    // Closing the inner tag must bring back the outer colour, not the base colour.
    EXPECT_EQ(colorAt(r, 2), kRed);
    EXPECT_EQ(colorAt(r, 3), std::nullopt);
}

TEST(RichTextTest, MalformedAndUnknownTagsStayAsText) {
    // Pairs an input with the text that should remain. When an opening tag is rejected, its
    // closing tag has no partner and must stay as well.
    struct Case {
        const char* markup;
        const char* shown;
    };
    const Case cases[] = {
        {"<color='#zz0000'>x</color>",
         "<color='#zz0000'>x</color>"},                            // bad digits; the close is then a stray
        {"<color='#ff00'>x</color>", "<color='#ff00'>x</color>"},  // wrong length
        {"<color='#ff0000\">x</color>", "<color='#ff0000\">x</color>"},  // mismatched quotes
        {"<b>bold</b> 3 < 5", "<b>bold</b> 3 < 5"},
        {"<color=#ff0000>never closed", "<color=#ff0000>never closed"},
        {"stray</color> close", "stray</color> close"},
        {"<color=#ff0000>a</color></color>", "a</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const RichText r = parseRichText(decodeUtf8(c.markup));
        EXPECT_EQ(encodeUtf8(r.text), c.shown);
    }
    // The single close pairs with the inner tag, the nearest one open. The outer tag stays as text
    // and fills positions 0 to 14, so "a" is at 15 and "b" at 16.
    const RichText unclosed = parseRichText(decodeUtf8("<color=#ff0000>a<color=#00ff00>b</color>"));
    EXPECT_EQ(encodeUtf8(unclosed.text), "<color=#ff0000>ab");
    EXPECT_EQ(colorAt(unclosed, 15), std::nullopt) << "the unmatched outer tag colours nothing";
    EXPECT_EQ(colorAt(unclosed, 16), kGreen);
}

TEST(RichTextTest, PlainTextKeepsMarkupAndDropsCarriageReturns) {
    // This route skips the tag parser but still reduces a Windows line ending to a single newline,
    // so a carriage return does not reach shaping.
    const RichText r = plainText(U"<color=#ff0000>a</color>\r\nb");
    EXPECT_EQ(encodeUtf8(r.text), "<color=#ff0000>a</color>\nb");
    EXPECT_TRUE(r.palette.empty());
}
