/*
 * Builds small interface trees, draws them and checks the resulting quads: their order, colours,
 * batching and, for text, their pixel positions and texture coordinates. Most tests reduce the
 * draw list to one colour per quad with quadColors(). Text takes its glyphs from an atlas shared
 * by the whole process, and the last test changes that atlas's size limits to make it grow during
 * a draw.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiText.h"

using namespace engine;
using namespace engine::testing;

namespace {
const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Colours of the quads in drawing order (one per four vertices).
std::vector<glm::vec4> quadColors(const DrawList2D& l) {
    std::vector<glm::vec4> out;
    // Images and glyphs are emitted as four vertices each, and the first one stands for the whole
    // quad.
    for (std::size_t i = 0; i < l.vertices.size(); i += 4) out.push_back(l.vertices[i].color);
    return out;
}
}  // namespace

class UiRendererTest : public UiTest {};

TEST_F(UiRendererTest, DrawsInHierarchyOrderParentsFirst) {
    GameObject* a = image(root, "A", {0.5f, 0.5f}, {100, 100}, {}, kRed);
    image(a, "A1", {0.5f, 0.5f}, {50, 50}, {}, kGreen);
    image(a, "A2", {0.5f, 0.5f}, {50, 50}, {}, kBlue);
    GameObject* b = image(root, "B", {0.5f, 0.5f}, {100, 100}, {}, kWhite);
    // Parents come before their children and siblings follow in order, so A's children are drawn
    // before B.
    EXPECT_EQ(quadColors(draw()), (std::vector<glm::vec4>{kRed, kGreen, kBlue, kWhite}));

    b->setAsFirstSibling();
    // The old second child moves to the front, so child(0) below is A2, the blue one.
    a->child(1)->setAsFirstSibling();
    EXPECT_EQ(quadColors(draw()), (std::vector<glm::vec4>{kWhite, kRed, kBlue, kGreen}));

    a->child(0)->setActive(false);
    b->getComponent<UiImage>()->setEnabled(false);
    EXPECT_EQ(quadColors(draw()), (std::vector<glm::vec4>{kRed, kGreen}));
    const DrawList2D l = draw();
    ASSERT_EQ(l.commands.size(), 1u) << "untextured quads share one command";
    EXPECT_EQ(l.commands[0].texture, nullptr);
}

TEST_F(UiRendererTest, CanvasGroupsAndTintsMultiplyTheColour) {
    GameObject* panel = image(root, "Panel", {0.5f, 0.5f}, {100, 100}, {}, {1, 1, 1, 0.8f});
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    GameObject* inner = image(panel, "Inner", {0.5f, 0.5f}, {50, 50}, {}, kGreen);
    inner->addComponent<CanvasGroup>()->setAlpha(0.5f);
    inner->getComponent<UiImage>()->setTint({0.5f, 0.5f, 0.5f, 1});
    const auto colors = quadColors(draw());
    ASSERT_EQ(colors.size(), 2u);
    // 0.8 from the image's own colour times 0.5 from the group on the same object.
    EXPECT_FLOAT_EQ(colors[0].a, 0.4f);
    // Both groups apply, 0.5 * 0.5 = 0.25, but the panel's own 0.8 is not passed down. The tint
    // halves the green and leaves the alpha alone.
    EXPECT_EQ(colors[1], glm::vec4(0, 0.5f, 0, 0.25f));
}

TEST_F(UiRendererTest, OutlineCopiesComeFirstInTheEffectColour) {
    GameObject* label = element(root, "Label", {0.5f, 0.5f}, {400, 100});
    auto* text = label->addComponent<UiText>();
    text->setText("OK");
    text->setColor(kWhite);
    auto* outline = label->addComponent<Outline>();
    outline->setEffectColor({0, 0, 0, 0.5f});
    outline->setEffectDistance(3.0f);
    const auto colors = quadColors(draw());
    ASSERT_EQ(colors.size(), 2u * 9u) << "eight copies of each glyph, then the glyph";
    // The copies of both letters come before either letter, so one letter's outline cannot cover
    // its neighbour.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(colors[i], glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(colors[16], kWhite);

    outline->setEnabled(false);
    EXPECT_EQ(quadColors(draw()).size(), 2u);
}

TEST_F(UiRendererTest, TextGlyphsLandOnWholePixelsAtTheirScreenSize) {
    // At this size one canvas unit is 1.44 pixels, so whole units do not fall on whole pixels.
    makeScene(1080, 2340);
    // The offset of 0.3 and 0.2 units adds a fraction of a pixel, so the whole-pixel checks need
    // real snapping to pass.
    GameObject* label = element(root, "Label", {0.5f, 0.5f}, {600, 100}, {0.3f, 0.2f});
    auto* text = label->addComponent<UiText>();
    text->setText("Sudsville");
    text->setFontSize(30);
    const DrawList2D l = draw();
    ASSERT_EQ(l.vertices.size(), 9u * 4u);
    EXPECT_EQ(l.commands[0].texture, &GlyphAtlas::shared().image());
    float height = 0.0f;
    for (std::size_t q = 0; q < l.vertices.size(); q += 4) {
        // Vertex 0 of a quad is its bottom-left corner and vertex 2 its top-right.
        const glm::vec2 bl = l.vertices[q].position;
        const glm::vec2 tr = l.vertices[q + 2].position;
        EXPECT_FLOAT_EQ(bl.x, std::round(bl.x));
        EXPECT_FLOAT_EQ(bl.y, std::round(bl.y));
        EXPECT_NEAR(tr.x - bl.x, std::round(tr.x - bl.x), 1e-3f) << "drawn one texel to one pixel";
        height = std::max(height, tr.y - bl.y);
    }
    // 30 units at 1.44 pixels per unit: the 'd' and 'l' rise about three quarters of 43 pixels.
    EXPECT_GT(height, 30.0f);
    EXPECT_LT(height, 40.0f);
}

TEST_F(UiRendererTest, TaggedSpansKeepTheirColourButFadeWithTheText) {
    GameObject* label = element(root, "Label", {0.5f, 0.5f}, {400, 100});
    auto* text = label->addComponent<UiText>();
    text->setText("<color=#00ff00>+5</color> coins");
    text->setColor({1, 1, 1, 0.5f});
    const auto colors = quadColors(draw());
    // Seven visible characters: the tags and the space produce no quads.
    ASSERT_EQ(colors.size(), 7u);
    // The tag replaces the colour, but the alpha of 0.5 still comes from the text. Index 2 is the
    // 'c', the first glyph after the tag.
    EXPECT_EQ(colors[0], glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(colors[2], glm::vec4(1, 1, 1, 0.5f));
}

TEST_F(UiRendererTest, BestFitShrinksALabelIntoItsRectangle) {
    GameObject* label = element(root, "Label", {0.5f, 0.5f}, {240, 60});
    auto* text = label->addComponent<UiText>();
    text->setText("Upgrade the foam cannon to level two");
    text->setBestFit(true);
    text->setMinSize(10);
    text->setMaxSize(48);
    // The 48 unit maximum is too large for this rectangle, so the size has to come out below it,
    // and the whole text must still fit.
    EXPECT_LT(text->layout().fontSize, 48.0f);
    EXPECT_LE(text->layout().size.y, 60.0f);
    EXPECT_TRUE(text->layout().fits);
    text->setBestFit(false);
    text->setFontSize(48);
    // Shows that the shrinking was needed: at a fixed 48 the same text is taller than the 60 units
    // available.
    EXPECT_GT(text->preferredSize().y, 60.0f);
}

TEST_F(UiRendererTest, AnAtlasThatGrowsMidFrameGivesTheSameVerticesAsASettledOne) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    // Starts the atlas very small, so that the many glyphs of the second text cannot fit without
    // growing it.
    atlas.setSizeLimits(64, 2048);
    // The first label comes earlier in drawing order. Its texture coordinates are the ones that
    // would go stale when the second label makes the atlas grow.
    GameObject* first = element(root, "First", {0.5f, 1}, {700, 100}, {0, -100});
    first->addComponent<UiText>()->setText("Car wash");
    GameObject* second = element(root, "Second", {0.5f, 0.5f}, {700, 400});
    auto* t = second->addComponent<UiText>();
    t->setFontSize(40);
    t->setText("The quick brown fox jumps over the lazy dog 0123456789 ようこそ ยินดีต้อนรับ");
    const std::uint64_t layout = atlas.layoutVersion();
    const DrawList2D growing = draw();
    // Confirms that the atlas really changed during the draw; otherwise the comparison below would
    // prove nothing.
    EXPECT_NE(atlas.layoutVersion(), layout);
    // Nothing new has to be added now, so this list serves as the reference for the uvs.
    const DrawList2D settled = draw();
    ASSERT_EQ(growing.vertices.size(), settled.vertices.size());
    for (std::size_t i = 0; i < settled.vertices.size(); ++i)
        EXPECT_EQ(growing.vertices[i].uv, settled.vertices[i].uv) << i;
    // The atlas outlives this test, and the small limits would carry over to the tests that
    // follow.
    atlas.setSizeLimits(512, 4096);
}
