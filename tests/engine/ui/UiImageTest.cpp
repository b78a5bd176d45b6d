/*
 * Checks the geometry an image component emits for its filled, sliced and aspect-preserving modes.
 * Each test changes settings on one 200 x 100 image, calls draw() for a new list, and measures
 * that list with area() and bounds() or reads its vertices. The image and the settings carry over
 * from one step to the next within a test, so the order of the calls matters.
 */
#include "UiTestSupport.h"

using namespace engine;
using namespace engine::testing;

namespace {
float area(const DrawList2D& l) {
    float a = 0.0f;
    // Written as i + 2 < size because size - 2 would wrap round to a huge value on an empty list.
    for (std::size_t i = 0; i + 2 < l.indices.size(); i += 3) {
        const glm::vec2 p0 = l.vertices[l.indices[i]].position;
        const glm::vec2 p1 = l.vertices[l.indices[i + 1]].position;
        const glm::vec2 p2 = l.vertices[l.indices[i + 2]].position;
        a += 0.5f * ((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
    }
    return a;  // signed: counter-clockwise triangles count positive
}

Rect2D bounds(const DrawList2D& l) {
    // The box starts inside out, so the first vertex sets both corners. An empty list returns it
    // like that, and callers need to check for that case first.
    Rect2D r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const Vertex2D& v : l.vertices) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

// The pixels are left as the image creates them; the tests look only at sizes, borders and uvs.
std::shared_ptr<Sprite> spriteOf(int w, int h, SpriteBorder border = {}) {
    return Sprite::fromImage(std::make_shared<Image>(w, h), border);
}
}  // namespace

// A 200 x 100 image centred on a 750 x 1334 screen: screen pixels are canvas units.
class UiImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        img = image(root, "Image", {0.5f, 0.5f}, {200, 100})->getComponent<UiImage>();
    }
    UiImage* img = nullptr;
    const Rect2D full{{275, 617}, {475, 717}};
};

TEST_F(UiImageTest, HorizontalFillGrowsFromItsOrigin) {
    img->setType(UiImage::Type::Filled);
    img->setFillMethod(UiImage::FillMethod::Horizontal);
    for (float amount : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(amount);
        img->setFillAmount(amount);
        // Set again on each round, because the round before ended with End.
        img->setFillOrigin(UiImage::FillOrigin::Start);
        const DrawList2D l = draw();
        EXPECT_NEAR(area(l), 200 * 100 * amount, 1e-2f);
        // Nothing is emitted at zero, so there are no bounds to compare.
        if (amount == 0.0f) {
            EXPECT_TRUE(l.vertices.empty());
            continue;
        }
        // At 0.5 the filled part runs from 275 to 375, and from the other origin 375 to 475.
        EXPECT_EQ(bounds(l), (Rect2D{full.min, {275 + 200 * amount, 717}}));
        img->setFillOrigin(UiImage::FillOrigin::End);
        EXPECT_EQ(bounds(draw()), (Rect2D{{475 - 200 * amount, 617}, full.max}));
    }
    // The uvs are cut like the rectangle.
    img->setSprite(spriteOf(64, 64));
    img->setFillOrigin(UiImage::FillOrigin::Start);
    img->setFillAmount(0.25f);
    float maxU = 0.0f;
    for (const Vertex2D& v : draw().vertices) maxU = std::max(maxU, v.uv.x);
    // A quarter of the width shows a quarter of the sprite. A uv of 1 here would mean that the
    // whole sprite was squeezed into the smaller rectangle.
    EXPECT_FLOAT_EQ(maxU, 0.25f);
}

TEST_F(UiImageTest, RadialFillSweepsFromTheTop) {
    img->setType(UiImage::Type::Filled);
    img->setFillMethod(UiImage::FillMethod::Radial360);
    struct Case {
        float amount;
        bool clockwise;
        Rect2D bounds;
    };
    const glm::vec2 c = full.center();
    const Case cases[] = {
        {0.5f, true, {{c.x, 617}, full.max}},   // the right half
        {0.5f, false, {full.min, {c.x, 717}}},  // the left half
        {0.25f, true, {c, full.max}},           // a quarter turn ends at the right edge's middle
        {1.0f, true, full},
    };
    for (const Case& k : cases) {
        // Adding 10 for counter-clockwise tells the two 0.5 cases apart in a failure message: 0.5
        // and 10.5.
        SCOPED_TRACE(k.amount + (k.clockwise ? 0.0f : 10.0f));
        img->setFillAmount(k.amount);
        img->setFillClockwise(k.clockwise);
        const DrawList2D l = draw();
        EXPECT_NEAR(bounds(l).min.x, k.bounds.min.x, 1e-3f);
        EXPECT_NEAR(bounds(l).max.x, k.bounds.max.x, 1e-3f);
        EXPECT_NEAR(bounds(l).min.y, k.bounds.min.y, 1e-3f);
        EXPECT_NEAR(bounds(l).max.y, k.bounds.max.y, 1e-3f);
    }
    img->setFillAmount(0.0f);
    EXPECT_TRUE(draw().indices.empty());
    img->setFillAmount(0.5f);
    // The signed area would come out negative if the triangles were wound the other way, which
    // bounds() cannot show.
    EXPECT_NEAR(area(draw()), 200 * 100 * 0.5f, 1e-1f) << "triangles face the screen";
    img->setFillAmount(0.125f);  // 45 degrees reach the top edge 50 units right of the middle
    // The angle is a true one and is not stretched to the image's shape. A stretched sweep would
    // reach the corner 100 units to the right and cover 2500 instead of 1250.
    EXPECT_NEAR(area(draw()), 0.5f * 50.0f * 50.0f, 0.5f);
}

TEST_F(UiImageTest, SlicedKeepsItsBordersAndStretchesTheMiddle) {
    img->setSprite(spriteOf(64, 64, SpriteBorder::uniform(16)));
    img->setType(UiImage::Type::Sliced);
    const DrawList2D l = draw();
    ASSERT_EQ(l.vertices.size(), 9u * 4u);
    // First quad: the bottom-left corner, 16 x 16 with the sprite's corner uvs.
    EXPECT_EQ(l.vertices[0].position, full.min);
    EXPECT_EQ(l.vertices[2].position, full.min + glm::vec2(16));
    EXPECT_EQ(l.vertices[0].uv, glm::vec2(0, 1));
    // The border takes 16 of 64 pixels, 0.25 of the sprite. Image rows count from the top, so the
    // bottom edge has v = 1 and the border's inner edge 0.75.
    EXPECT_EQ(l.vertices[2].uv, glm::vec2(0.25f, 0.75f));
    EXPECT_NEAR(area(l), 200 * 100, 1e-2f);

    img->setFillCenter(false);
    EXPECT_EQ(draw().vertices.size(), 8u * 4u);

    // Smaller than its borders: they shrink evenly and still meet.
    rt(&img->gameObject()).setSizeDelta({20, 100});
    // Borders of 16 + 16 do not fit in 20, so each becomes 10 wide. The centre is still switched
    // off, yet the area is complete because the middle column has no width left.
    EXPECT_NEAR(area(draw()), 20 * 100, 1e-2f);
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteAndNativeSizeTakesItsSize) {
    img->setSprite(spriteOf(50, 50));
    img->setPreserveAspect(true);
    // The square sprite is limited by the height of 100, giving a 100 x 100 picture centred at x =
    // 375.
    EXPECT_EQ(bounds(draw()), (Rect2D{{325, 617}, {425, 717}}));
    img->setNativeSize();
    // This changes the element's rectangle itself, while preserving the aspect only changed what
    // was drawn inside it.
    EXPECT_EQ(rt(&img->gameObject()).rect().size(), glm::vec2(50, 50));
}
