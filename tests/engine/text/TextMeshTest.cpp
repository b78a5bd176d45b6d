/*
 * Checks how a TextMesh turns a string into glyph quads on a MeshRenderer textured by the shared
 * GlyphAtlas. The tests change text, colour or anchor and read the mesh back with no frame run in
 * between, so a change must show as soon as mesh() is called. Each test has its own Scene, but the
 * atlas is shared between tests, so its limits are put back after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextMesh.h"

using namespace engine;

namespace {
// A quad is two triangles, so six indices: "10/12" gives 30 indices and counts as 5. The mesh must
// already be built, since mesh() is dereferenced.
std::size_t quadCount(const TextMesh& t) {
    return t.mesh()->indices.size() / 6;
}

class TextMeshTest : public ::testing::Test {
protected:
    // One test lowers these limits on the shared atlas; without this they would carry over into
    // the next test.
    void TearDown() override { GlyphAtlas::shared().setSizeLimits(512, 4096); }
    Scene scene;
};
}  // namespace

TEST_F(TextMeshTest, BuildsGlyphQuadsDrawnWithAnUnlitTransparentAtlasMaterial) {
    GameObject* o = scene.createObject("QueueCounter");
    auto* t = o->addComponent<TextMesh>();
    t->setFontSize(2.0f);
    t->setText("3/6");

    auto* r = o->getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, t->renderer());
    const Material& m = r->sharedMaterial();
    EXPECT_TRUE(m.unlit);
    EXPECT_TRUE(m.transparent);
    EXPECT_TRUE(m.doubleSided);
    EXPECT_EQ(m.texture, &GlyphAtlas::shared().image());
    EXPECT_FALSE(r->castShadow);
    EXPECT_EQ(r->mesh.get(), t->mesh());

    ASSERT_EQ(quadCount(*t), 3u);
    const Mesh& mesh = *t->mesh();
    EXPECT_EQ(mesh.positions.size(), 12u);
    EXPECT_EQ(mesh.uvs.size(), 12u);
    EXPECT_EQ(mesh.colors.size(), 12u);
    EXPECT_EQ(mesh.normals.size(), 12u);
    // Centred on the object (MiddleCenter), about a font size tall.
    const Bounds b = mesh.bounds();
    EXPECT_NEAR(b.center().x, 0.0f, 0.2f);
    EXPECT_NEAR(b.center().y, 0.0f, 0.5f);
    EXPECT_GT(b.size().y, 1.0f);
    EXPECT_LT(b.size().y, 2.5f);
    EXPECT_FLOAT_EQ(b.size().z, 0.0f);

    // Copied before the change, because `mesh` is a reference and may show the new number
    // afterwards.
    const std::uint64_t version = mesh.version;
    t->setText("10/12");
    EXPECT_EQ(quadCount(*t), 5u);
    EXPECT_GT(t->mesh()->version, version);
    t->setAnchor(TextAnchor::LowerLeft);
    EXPECT_GE(t->mesh()->bounds().min.x, -0.1f);
    EXPECT_GE(t->mesh()->bounds().min.y, -0.6f) << "only descenders go below the baseline";
}

TEST_F(TextMeshTest, TagsKeepTheirColourAndTheTextColourFadesThroughTheMaterial) {
    auto* t = scene.createObject("Sign")->addComponent<TextMesh>();
    t->setText("<color=#ff0000>3</color>/6");
    t->setColor({0, 0, 1, 0.5f});
    ASSERT_EQ(quadCount(*t), 3u);
    EXPECT_EQ(t->mesh()->colors[0], glm::vec4(1, 0, 0, 1));
    // With four vertices per quad, index 4 is the first corner of "/", which lies outside the tag.
    // Its alpha stays 1 because the 0.5 is applied by the material; in both places it would fade
    // twice, to 0.25.
    EXPECT_EQ(t->mesh()->colors[4], glm::vec4(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(t->renderer()->drawnMaterial().color.a, 0.5f);
}

TEST_F(TextMeshTest, FollowsTheAtlasWhenItGrows) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    // Low limits leave so little room that the banner must enlarge the atlas; without growth the
    // uv checks would prove nothing.
    atlas.setSizeLimits(64, 2048);
    auto* t = scene.createObject("Counter")->addComponent<TextMesh>();
    t->setText("3/6");
    const int sizeBefore = atlas.image().height();

    auto* big = scene.createObject("Banner")->addComponent<TextMesh>();
    big->setRasterPixelsPerEm(48);
    big->setText("Sudsville Grand Opening! Wash, wax and polish 0123456789");
    ASSERT_GT(atlas.image().height(), sizeBefore);

    // The first mesh's uvs still point at its glyphs in the grown atlas.
    const ShapedText shaped = shapeText("3", Font::defaultFont());
    const AtlasGlyph three =
        atlas.glyph(shaped.glyphs[0].face, shaped.glyphs[0].glyph, t->rasterPixelsPerEm());
    const glm::vec2 uv = t->mesh()->uvs[0];  // bottom-left corner of the first quad
    // Uvs are fractions of the atlas size, so growth makes old ones stale: pixel row 32 is 0.5 of
    // a height of 64 but 0.25 of 128.
    EXPECT_FLOAT_EQ(uv.x * static_cast<float>(atlas.image().width()), static_cast<float>(three.x));
    EXPECT_FLOAT_EQ(uv.y * static_cast<float>(atlas.image().height()),
                    static_cast<float>(three.y + three.height));
}

TEST_F(TextMeshTest, ClonesBuildTheirOwnMesh) {
    GameObject* holder = scene.createObject("[Templates]");
    holder->setActive(false);
    GameObject* tmpl = holder->createChild("Counter");
    auto* t = tmpl->addComponent<TextMesh>();
    t->setText("0/6");
    EXPECT_EQ(t->mesh(), nullptr) << "nothing is built before the object is awake";

    // A null parent places the copy outside the inactive holder, so it wakes and builds its mesh.
    GameObject* a = scene.instantiate(*tmpl, nullptr);
    GameObject* b = scene.instantiate(*tmpl, nullptr);
    auto* ta = a->getComponent<TextMesh>();
    auto* tb = b->getComponent<TextMesh>();
    ASSERT_NE(ta->mesh(), nullptr);
    EXPECT_NE(ta->mesh(), tb->mesh());
    EXPECT_EQ(a->getComponents<MeshRenderer>().size(), 1u);
    ta->setText("5/6");
    EXPECT_EQ(tb->text(), "0/6");
    EXPECT_EQ(quadCount(*tb), 3u);
    EXPECT_EQ(a->getComponent<MeshRenderer>()->mesh.get(), ta->mesh());
}
