/*
 * Checks drawing and sprite packing by reading pixels back. The Painter tests draw shapes on an
 * Image and compare chosen pixels, or the summed alpha, with what geometry predicts. The
 * SpriteAtlas tests pack images into pages, look at gaps and copied edges, and send an atlas
 * through a cache file, which must load again only with the same key and undamaged bytes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;

namespace {
float alphaAt(const Image& img, int x, int y) {
    return static_cast<float>(img.pixel(x, y).a) / 255.0f;
}

// For an opaque shape on an empty image this is its area in pixels, as a partly covered edge pixel
// counts only for its covered share.
float totalAlpha(const Image& img) {
    float sum = 0.0f;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += alphaAt(img, x, y);
    return sum;
}
}  // namespace

TEST(PainterTest, RoundedRectanglesHaveRoundCornersAndSmoothEdges) {
    Image img(100, 60);
    {
        Painter p(img);
        p.fillRoundedRect({{10, 10}, {90, 50}}, 12, glm::vec4(1, 0.5f, 0, 1));
    }
    EXPECT_EQ(img.pixel(50, 30), glm::u8vec4(255, 128, 0, 255));
    EXPECT_EQ(alphaAt(img, 10, 10), 0.0f) << "the corner is cut";
    // The rectangle's side falls on the boundary between pixels 9 and 10, so away from the corners
    // one is empty and the other full, with nothing in between.
    EXPECT_EQ(alphaAt(img, 10, 30), 1.0f);
    EXPECT_EQ(alphaAt(img, 9, 30), 0.0f);
    // Along the corner arc the edge pixels are partly covered.
    int partial = 0;
    for (int y = 10; y < 22; ++y)
        for (int x = 10; x < 22; ++x)
            if (alphaAt(img, x, y) > 0.05f && alphaAt(img, x, y) < 0.95f) ++partial;
    EXPECT_GT(partial, 8);
    // Covered area: the rectangle less four corner squares plus four quarter circles.
    const float area = 80 * 40 - (4 - 3.14159265f) * 12 * 12;
    // That is 3200 less about 124, so roughly 3076 pixels, give or take one percent.
    EXPECT_NEAR(totalAlpha(img), area, area * 0.01f);
}

TEST(PainterTest, GradientsRingsPolygonsAndErasing) {
    Image img(64, 64);
    Painter p(img);
    p.fillRect({{0, 0}, {64, 64}}, Paint::vertical({1, 0, 0, 1}, {0, 0, 1, 1}));
    EXPECT_GT(img.pixel(32, 0).r, 250);
    EXPECT_GT(img.pixel(32, 63).b, 250);
    EXPECT_NEAR(img.pixel(32, 32).r, 127, 4);

    // The blend mode stays set on this painter, which is why the ring and the triangle get
    // painters of their own.
    p.blend = BlendMode::Erase;
    p.fillCircle({32, 32}, 10, glm::vec4(1));
    EXPECT_EQ(alphaAt(img, 32, 32), 0.0f);
    // This point is 18 from the centre, outside the radius of 10, so the gradient there stays
    // opaque.
    EXPECT_EQ(alphaAt(img, 32, 50), 1.0f);

    Image ring(64, 64);
    Painter r(ring);
    r.fillRing({32, 32}, 20, 12, glm::vec4(1));
    EXPECT_EQ(alphaAt(ring, 32, 32), 0.0f);
    // 16 is midway between the inner radius 12 and the outer 20. The ring's area is pi * (400 -
    // 144), about 804.
    EXPECT_EQ(alphaAt(ring, 32 + 16, 32), 1.0f);
    EXPECT_NEAR(totalAlpha(ring), 3.14159265f * (20 * 20 - 12 * 12), 10.0f);

    Image tri(64, 64);
    Painter t(tri);
    // Base and height are both 56. Rows count downwards, so the tip at y = 4 is on top and (6, 8)
    // lies beside it, outside.
    const glm::vec2 pts[] = {{4, 60}, {60, 60}, {32, 4}};
    t.fillPolygon(pts, glm::vec4(1));
    EXPECT_NEAR(totalAlpha(tri), 0.5f * 56 * 56, 20.0f);
    EXPECT_EQ(alphaAt(tri, 32, 40), 1.0f);
    EXPECT_EQ(alphaAt(tri, 6, 8), 0.0f);
}

TEST(PainterTest, LinesAndDropShadowsAreSoft) {
    Image img(100, 100);
    Painter p(img);
    p.line({10, 50}, {90, 50}, 6, glm::vec4(1), LineCap::Butt);
    EXPECT_EQ(alphaAt(img, 50, 50), 1.0f);
    // A width of 6 reaches 3 to each side, from y = 47 to 53, so row 54 is clear.
    EXPECT_EQ(alphaAt(img, 50, 54), 0.0f);
    EXPECT_EQ(alphaAt(img, 8, 50), 0.0f) << "butt caps end at the points";

    Image shadow(100, 100);
    Painter s(shadow);
    s.dropShadow({{30, 30}, {70, 70}}, 8, 10, {0, 0, 0, 0.5f});
    EXPECT_NEAR(alphaAt(shadow, 50, 50), 0.5f, 0.01f);
    // The box ends at x = 70, so both samples lie outside it, where the shadow must thin out with
    // distance.
    const float near = alphaAt(shadow, 72, 50);
    const float far = alphaAt(shadow, 80, 50);
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0.0f);
    EXPECT_LT(near, 0.5f);
}

TEST(SpriteAtlasTest, PacksImagesWithoutOverlapAndPadsTheirEdges) {
    SpriteAtlas atlas(512, 2);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 30; ++i) {
        // Widths repeat every 7 images and heights every 5, so all thirty sizes differ.
        Image img(20 + i % 7 * 9, 16 + i % 5 * 11);
        // The red value marks each image, so a sprite that points at the wrong place shows up. The
        // highest, 29 * 8 = 232, still fits in a byte.
        img.fill({static_cast<std::uint8_t>(i * 8), 100, 200, 255});
        sprites.push_back(atlas.add("icon" + std::to_string(i), img, SpriteBorder::uniform(4)));
    }
    EXPECT_EQ(atlas.pages().size(), 1u) << "thirty small icons share one page";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = *sprites[i];
        EXPECT_EQ(s.texture.get(), atlas.pages()[0].get());
        EXPECT_EQ(s.border.left, 4.0f);
        const glm::ivec2 at(s.pixelRect.min);
        EXPECT_EQ(s.texture->pixel(at.x, at.y).r, static_cast<std::uint8_t>(i * 8));
        EXPECT_EQ(s.texture->pixel(at.x - 1, at.y - 1).r, static_cast<std::uint8_t>(i * 8))
            << "edge copied outward";
        // Both rectangles are grown before the test, so sprites that merely touch fail too: the
        // copied edges need room between them.
        for (std::size_t j = i + 1; j < sprites.size(); ++j)
            EXPECT_FALSE(s.pixelRect.inflated(1).overlaps(sprites[j]->pixelRect.inflated(1)))
                << i << " " << j;
    }
    EXPECT_EQ(atlas.find("icon7"), sprites[7]);
    EXPECT_EQ(atlas.find("missing"), nullptr);

    const auto big = atlas.add("banner", Image(600, 40));
    EXPECT_EQ(atlas.pages().size(), 2u);
    EXPECT_EQ(big->size(), glm::vec2(600, 40));
    EXPECT_EQ(big->texture.get(), atlas.pages()[1].get()) << "wider than a page: a page of its own";
}

TEST(SpriteAtlasTest, AKeptAtlasComesBackWholeOnlyFromItsOwnSoundFile) {
    // The process id keeps test runs at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("suds-atlas-" + std::to_string(::getpid()));
    const auto file = dir / "art.cache";
    SpriteAtlas atlas(128, 2);
    for (int i = 0; i < 6; ++i) {
        Image img(10 + i * 7, 12);
        img.fill({static_cast<std::uint8_t>(40 * i), 7, 9, 255});
        // Four different border values would reveal fields that are swapped on the way to the file
        // or back.
        atlas.add("s" + std::to_string(i), img, SpriteBorder{1, 2, 3, 4}, {0.25f, 0.75f}, 2.0f);
    }
    ASSERT_TRUE(atlas.save(file, "drawn-by-v1"));

    const auto back = SpriteAtlas::load(file, "drawn-by-v1");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->pages().size(), atlas.pages().size());
    EXPECT_EQ(back->spriteCount(), atlas.spriteCount());
    for (int i = 0; i < 6; ++i) {
        const auto a = atlas.find("s" + std::to_string(i)), b = back->find("s" + std::to_string(i));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->pixelRect.min, a->pixelRect.min);
        EXPECT_EQ(b->pixelRect.max, a->pixelRect.max);
        EXPECT_EQ(b->border.top, 4.0f);
        EXPECT_EQ(b->pivot, a->pivot);
        EXPECT_EQ(b->pixelsPerUnit, 2.0f);
        const glm::ivec2 at(b->pixelRect.min);
        EXPECT_EQ(b->texture->pixel(at.x, at.y), a->texture->pixel(at.x, at.y));
    }
    // Even an 8 by 8 image gets a new page, because a loaded atlas does not pack into the pages it
    // came with.
    back->add("later", Image(8, 8));
    EXPECT_EQ(back->pages().size(), atlas.pages().size() + 1) << "kept pages are full";

    EXPECT_FALSE(SpriteAtlas::load(file, "drawn-by-v2")) << "other drawing code";
    EXPECT_FALSE(SpriteAtlas::load(dir / "missing", "drawn-by-v1"));
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        // The good bytes are kept, so every damaged file below has just one thing wrong with it.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // load() opens it.
    auto write = [&](const std::string& b) { std::ofstream(file, std::ios::binary | std::ios::trunc) << b; };
    write(bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(SpriteAtlas::load(file, "drawn-by-v1")) << "cut short";
    write(bytes + "x");
    EXPECT_FALSE(SpriteAtlas::load(file, "drawn-by-v1")) << "trailing bytes";
    std::string huge = bytes;
    // The first page's width, after the magic, the key, the page size, padding and page count.
    const std::size_t widthAt = 4 + 12 + 4 + 11 + 4 + 4 + 4;
    const std::uint32_t side = 100000;
    // Copied bytewise because offset 43 is not aligned for a 32-bit integer. The file keeps its
    // length, so this case differs from the cut and the trailing one.
    std::memcpy(huge.data() + widthAt, &side, sizeof side);
    write(huge);
    EXPECT_FALSE(SpriteAtlas::load(file, "drawn-by-v1")) << "a page larger than any the game makes";
    std::filesystem::remove_all(dir);
}
