// Renders a small interface in software to a PNG for a person to look at: rounded cards, a button
// with an outlined label, and texts in English, Japanese and Thai. Also checks a few facts of it.
#include "SoftwareRaster.h"
#include "UiTestSupport.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

using namespace engine;
using namespace engine::testing;

namespace {
// The layers go down in order: the shadow first, then the body over it, then the edge line on top.
// Shadow and body are both 80 by 80, but the shadow starts at y 12 and the body at y 6, so a strip
// of shadow 6 deep is left showing past the body.
Image cardImage() {
    Image img(96, 96);
    Painter p(img);
    p.dropShadow({{8, 12}, {88, 92}}, 22, 8, {0, 0, 0, 0.35f});
    p.fillRoundedRect({{8, 6}, {88, 86}}, 22, Paint::vertical({1, 1, 1, 1}, {0.93f, 0.95f, 1, 1}));
    p.strokeRoundedRect({{8, 6}, {88, 86}}, 22, 2, glm::vec4(0.80f, 0.86f, 0.95f, 1));
    return img;
}

// A darker shape ending at y 92 lies under the face, which ends at 84, and the 8 left over read as
// a thick lip. The pale highlight ends at y 30, inside the 34 border given to the atlas, so
// slicing keeps its height while the middle stretches.
Image buttonImage() {
    Image img(96, 96);
    Painter p(img);
    p.fillRoundedRect({{4, 10}, {92, 92}}, 26, glm::vec4(0.13f, 0.55f, 0.13f, 1));
    p.fillRoundedRect({{4, 4}, {92, 84}}, 26,
                      Paint::vertical({0.55f, 0.9f, 0.3f, 1}, {0.3f, 0.75f, 0.2f, 1}));
    p.fillRoundedRect({{14, 10}, {82, 30}}, 10, glm::vec4(1, 1, 1, 0.25f));
    return img;
}

// Two discs of radius 28, with centres 2 apart in y, leave a thin darker rim at one side. The star
// lists its points by turns outer and inner, beginning at the tip (32, 18); keep that alternation
// when moving a point.
Image coinImage() {
    Image img(64, 64);
    Painter p(img);
    p.fillCircle({32, 33}, 28, glm::vec4(0.8f, 0.5f, 0.05f, 1));
    p.fillCircle({32, 31}, 28, Paint::vertical({1, 0.9f, 0.3f, 1}, {0.95f, 0.65f, 0.1f, 1}));
    p.strokeCircle({32, 31}, 20, 3, glm::vec4(0.85f, 0.55f, 0.05f, 1));
    const glm::vec2 star[] = {{32, 18}, {36, 28}, {46, 29}, {38, 35}, {41, 45},
                              {32, 39}, {23, 45}, {26, 35}, {18, 29}, {28, 28}};
    p.fillPolygon(star, glm::vec4(1, 0.97f, 0.7f, 1));
    return img;
}

// The text box fills its parent, so two labels in one parent share the same area and only the
// anchor keeps them apart: the cards put the title at the upper left and the detail at the lower
// left.
UiText* label(GameObject* parent, const std::string& name, const std::string& text, const Font& font,
              float size, glm::vec4 color, TextAnchor anchor = TextAnchor::MiddleLeft) {
    GameObject* o = parent->createChild(name);
    o->addComponent<RectTransform>()->stretchToParent({24, 12}, {24, 12});
    auto* t = o->addComponent<UiText>();
    t->setText(text);
    t->setFont(font);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(anchor);
    return t;
}
}  // namespace

class VisualCheckTest : public UiTest {
protected:
    // Needs a fresh scene from makeScene, since it builds under root and reads the canvas size.
    // The atlas is a member because its sprites are still drawn after this method returns, in
    // render().
    void buildInterface() {
        atlas = std::make_unique<SpriteAtlas>(512);
        // The border must cover the rounded corners or they stretch with the middle. Across the
        // card the left corner runs from x 8 to 8 + 22 = 30, which is just the border; a larger
        // radius needs a larger border.
        const auto card = atlas->add("card", cardImage(), SpriteBorder{30, 30, 30, 30});
        const auto button = atlas->add("button", buttonImage(), SpriteBorder{34, 34, 34, 34});
        const auto coin = atlas->add("coin", coinImage());

        image(root, "Background", {0.5f, 0.5f}, canvas->size(), {}, {0.55f, 0.78f, 0.95f, 1});
        const char* titles[] = {"Foam Cannon  Lv. 3", "泡洗浄ステーション", "สถานีล้างรถด้วยโฟม"};
        // Titles, details and both font arrays are matched by index, so a language has to keep the
        // same place in all four.
        const Font fonts[] = {Font::defaultFont(FontWeight::Bold), Font::japanese(FontWeight::Bold),
                              Font::thai(FontWeight::Bold)};
        const char* details[] = {"Wash <color='#1e9c3a'>+25%</color> faster",
                                 "洗車が<color='#1e9c3a'>25%</color>速くなります",
                                 "ล้างรถเร็วขึ้น <color='#1e9c3a'>25%</color> ภายในหนึ่งวัน"};
        const Font regular[] = {Font::defaultFont(), Font::japanese(), Font::thai()};
        // Cards are 200 high and step down by 220, giving y of -80, -300 and -520 with a gap of 20
        // between neighbours.
        for (int i = 0; i < 3; ++i) {
            GameObject* c = element(root, "Card" + std::to_string(i), {0.5f, 1}, {690, 200},
                                    {0, -80 - 220 * static_cast<float>(i)});
            auto* img = c->addComponent<UiImage>();
            img->setSprite(card);
            img->setType(UiImage::Type::Sliced);
            GameObject* icon = element(c, "Coin", {0, 0.5f}, {96, 96}, {80, 0});
            icon->addComponent<UiImage>()->setSprite(coin);
            GameObject* textBox = element(c, "Text", {0, 0}, {520, 200}, {150, 0});
            // With the pivot in its lower left corner, the box starts 150 from the card's left
            // edge and ends at 150 + 520 = 670, inside the card's 690.
            rt(textBox).setPivot({0, 0});
            label(textBox, "Title", titles[i], fonts[i], 40, {0.15f, 0.2f, 0.35f, 1}, TextAnchor::UpperLeft);
            label(textBox, "Detail", details[i], regular[i], 30, {0.35f, 0.4f, 0.5f, 1},
                  TextAnchor::LowerLeft);
        }
        GameObject* b = element(root, "Buy", {0.5f, 0}, {420, 130}, {0, 160});
        auto* bImg = b->addComponent<UiImage>();
        bImg->setSprite(button);
        bImg->setType(UiImage::Type::Sliced);
        b->addComponent<UiButton>();
        UiText* buy = label(b, "Label", "Upgrade 1,250", Font::defaultFont(FontWeight::Bold), 46,
                            glm::vec4(1), TextAnchor::MiddleCenter);
        buy->gameObject().addComponent<Outline>()->setEffectColor({0.1f, 0.4f, 0.1f, 1});
        GameObject* bottom = element(root, "Wrapped", {0.5f, 0}, {690, 260}, {0, 330});
        // Japanese and Thai are written without spaces between words, so this text can't be
        // wrapped at spaces alone.
        label(bottom, "Text",
              "Long texts wrap inside their box. 長い文章も枠の中で折り返します。ข้อความยาวจะตัดบรรทัดภายในกรอบ",
              Font::defaultFont(), 30, {0.1f, 0.15f, 0.3f, 1}, TextAnchor::UpperCenter);
    }

    // The target has exactly the screen's size, so one image pixel is one screen pixel and the
    // test can look up a screenRect in it directly. The opaque black fill gives blending a known
    // ground.
    Image render() {
        Image target(Screen::width(), Screen::height());
        target.fill({0, 0, 0, 255});
        rasterize(draw(), target);
        return target;
    }

    std::unique_ptr<SpriteAtlas> atlas;
};

TEST_F(VisualCheckTest, RendersCardsButtonsAndTextsInThreeScripts) {
    // Two shapes of screen, 540/960 = 0.56 and 1080/2340 = 0.46, so the layout is seen on a wide
    // phone and a tall one. Each pass replaces the scene made in SetUp. The file is named by width
    // alone, so sizes added here need different widths.
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
        makeScene(screen.x, screen.y);
        buildInterface();
        const Image picture = render();
        const std::string file =
            std::string(SUDS_UI_CHECK_DIR) + "/ui_check_" + std::to_string(screen.x) + ".png";
        ASSERT_TRUE(picture.savePng(file)) << file;

        // The button's label is white on green, with its dark outline around the letters.
        const Rect2D labelRect = rt(scene->find("Canvas/Buy/Label")).screenRect();
        int white = 0, dark = 0;
        for (int y = static_cast<int>(labelRect.min.y); y < static_cast<int>(labelRect.max.y); ++y)
            for (int x = static_cast<int>(labelRect.min.x); x < static_cast<int>(labelRect.max.x); ++x) {
                // Screen y grows upwards while image rows count from the top, hence the flip:
                // screen y 0 is row height - 1.
                const glm::u8vec4 c = picture.pixel(x, picture.height() - 1 - y);
                // The limits keep the button's own colours out of the counts. Its highlight is
                // only a quarter white, so red stays far below 240, and the green lip has 0.55 *
                // 255 = 140, above the 120 limit, whereas the outline has 0.4 * 255 = 102.
                if (c.r > 240 && c.g > 240 && c.b > 240) ++white;
                if (c.g < 120 && c.r < 60) ++dark;
            }
        EXPECT_GT(white, 100);
        EXPECT_GT(dark, 100);
    }
}
