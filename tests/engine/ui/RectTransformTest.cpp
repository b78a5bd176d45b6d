/*
 * Checks how anchors, pivots, offsets and ancestor transforms turn into rectangles in canvas units
 * and in screen pixels. The screen tests call makeScene() for a fresh canvas and root at each
 * size, then compare results with numbers worked out by hand; the other tests use the fixture's
 * starting scene, which they expect to be 750 x 1334. Coordinates start at the bottom left and y
 * grows upwards. The element() helper takes an anchor that serves as the pivot too, so a corner
 * anchor pins the matching corner of the element.
 */
#include <glm/gtc/quaternion.hpp>

#include "UiTestSupport.h"

using namespace engine;
using namespace engine::testing;

namespace {
void expectRect(const Rect2D& r, glm::vec2 min, glm::vec2 max, float tol = 1e-3f) {
    EXPECT_NEAR(r.min.x, min.x, tol);
    EXPECT_NEAR(r.min.y, min.y, tol);
    EXPECT_NEAR(r.max.x, max.x, tol);
    EXPECT_NEAR(r.max.y, max.y, tol);
}

// Expected results for one screen. The scale is width / 750 and the canvas height is height /
// scale: 1080 / 750 = 1.44 and 2340 / 1.44 = 1625.
struct ScreenCase {
    int width, height;
    float scale;
    float canvasHeight;
};
const ScreenCase kScreens[] = {
    {750, 1334, 1.0f, 1334.0f}, {1080, 2340, 1.44f, 1625.0f}, {540, 960, 0.72f, 1333.333f}};
}  // namespace

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, CanvasMatchesTheReferenceWidth) {
    for (const ScreenCase& s : kScreens) {
        SCOPED_TRACE(s.width);
        makeScene(s.width, s.height);
        EXPECT_NEAR(canvas->scaleFactor(), s.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x, 750.0f, 1e-3f);
        EXPECT_NEAR(canvas->size().y, s.canvasHeight, 1e-2f);
        EXPECT_EQ(canvas->toScreen({375, 100}), glm::vec2(375, 100) * s.scale);
        EXPECT_NEAR(canvas->fromScreen(canvas->toScreen({12, 34})).y, 34.0f, 1e-4f);
        expectRect(rt(root).rect(), {0, 0}, canvas->size());
    }
    // The canvas is still the last one from the loop, 540 x 960, so the scale moves from 540 / 750
    // = 0.72 to about 0.7196.
    canvas->matchWidthOrHeight = 1.0f;  // matching the height instead
    EXPECT_NEAR(canvas->scaleFactor(), 960.0f / 1334.0f, 1e-5f);
}

TEST_F(RectTransformTest, StretchAndCentreAnchorsOnEveryScreen) {
    for (const ScreenCase& s : kScreens) {
        SCOPED_TRACE(s.width);
        makeScene(s.width, s.height);
        const float h = canvas->size().y;

        GameObject* panel = root->createChild("Panel");
        // The first pair insets the left and bottom edges, the second the right and top, so the
        // right edge lands at 750 - 20 = 730.
        panel->addComponent<RectTransform>()->stretchToParent({20, 100}, {20, 200});
        expectRect(rt(panel).canvasRect(), {20, 100}, {730, h - 200}, 1e-2f);
        expectRect(rt(panel).screenRect(), glm::vec2(20, 100) * s.scale, glm::vec2(730, h - 200) * s.scale,
                   1e-2f);

        GameObject* topBar = root->createChild("TopBar");
        auto& bar = *topBar->addComponent<RectTransform>();
        bar.setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, 120);
        bar.setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 750);
        expectRect(bar.canvasRect(), {0, h - 120}, {750, h}, 1e-2f);

        GameObject* dialog = element(panel, "Dialog", {0.5f, 0.5f}, {300, 200}, {0, 50});
        // The panel's middle plus the 50 unit offset. At a canvas height of 1334 the panel runs
        // from 100 to 1134, so the dialog's centre is at 617 + 50 = 667.
        const glm::vec2 centre((20 + 730) / 2.0f, (100 + h - 200) / 2.0f + 50);
        expectRect(rt(dialog).canvasRect(), centre - glm::vec2(150, 100), centre + glm::vec2(150, 100),
                   1e-2f);
        // rect() is measured from the element's own pivot, so it stays the same on every screen
        // while canvasRect() moves.
        expectRect(rt(dialog).rect(), {-150, -100}, {150, 100});

        // A button pinned to the panel's bottom-right corner, whatever the screen.
        GameObject* corner = element(panel, "Close", {1, 0}, {80, 80}, {-10, 10});
        expectRect(rt(corner).canvasRect(), {730 - 90, 110}, {730 - 10, 190}, 1e-2f);
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeHelpersKeepTheOtherEdgesInPlace) {
    GameObject* o = root->createChild("o");
    auto& r = *o->addComponent<RectTransform>();
    // The anchors span 0.25 to 0.75 of 750 units, 187.5 to 562.5. Offsets are added to those
    // lines, so a negative offsetMax pulls the top-right corner inwards.
    r.setAnchors({0.25f, 0}, {0.75f, 1});
    r.setPivot({0, 1});
    r.setOffsetMin({10, 20});
    r.setOffsetMax({-30, -40});
    expectRect(r.canvasRect(), {187.5f + 10, 20}, {562.5f - 30, 1334 - 40});
    EXPECT_EQ(r.offsetMin(), glm::vec2(10, 20));

    r.setOffsetMin({0, 0});  // moves only the bottom-left corner
    expectRect(r.canvasRect(), {187.5f, 0}, {562.5f - 30, 1334 - 40});

    // The pivot's x is 0, so the width shrinks from the right and the left edge holds at 187.5.
    r.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(r.rect().width(), 100.0f, 1e-3f);
    EXPECT_NEAR(r.canvasRect().min.x, 187.5f, 1e-3f) << "the pivot's edge stays put";
}

TEST_F(RectTransformTest, WorldRectIncludesAncestorScaleAndRotation) {
    GameObject* card = element(root, "Card", {0.5f, 0.5f}, {200, 100});
    GameObject* badge = element(card, "Badge", {1, 1}, {20, 20});
    // Scaling works about the centre pivot: 200 x 100 becomes 400 x 200 around (375, 667), and the
    // badge in the corner grows to 40 x 40 with it.
    card->transform().setLocalScale({2, 2, 1});
    expectRect(rt(card).canvasRect(), {375 - 200, 667 - 100}, {375 + 200, 667 + 100});
    expectRect(rt(badge).canvasRect(), {375 + 200 - 40, 667 + 100 - 40}, {375 + 200, 667 + 100});

    // The scale goes back to 1 first, so the numbers below show the rotation alone.
    card->transform().setLocalScale({1, 1, 1});
    card->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    expectRect(rt(card).canvasRect(), {375 - 50, 667 - 100}, {375 + 50, 667 + 100});
    // A quarter turn counter-clockwise sends (x, y) to (-y, x), so the corner at (-100, -50) from
    // the pivot ends at (50, -100).
    const auto corners = rt(card).canvasCorners();
    EXPECT_NEAR(corners[0].x, 375 + 50, 1e-3f) << "the bottom-left corner turned to the bottom-right";
    // The way back undoes the turn: (-40, 90) from the pivot becomes (90, 40) in the card's own
    // axes.
    const glm::vec2 local = rt(card).screenToLocal(canvas->toScreen({375 - 40, 667 + 90}));
    EXPECT_NEAR(local.x, 90, 1e-3f);
    EXPECT_NEAR(local.y, 40, 1e-3f);
}

TEST_F(RectTransformTest, LayoutWritesEachElementsPositionIntoItsTransform) {
    GameObject* panel = element(root, "Panel", {0.5f, 1}, {400, 300}, {0, -200});
    GameObject* label = element(panel, "Label", {0, 0}, {100, 40}, {60, 30});
    // The checks below read the plain transforms, so the layout has to be written into them first.
    canvas->updateLayout();
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(375, 1334 - 200, 0));
    // A local position counts from the parent's pivot. The panel's pivot is the middle of its top
    // edge, so its bottom-left corner lies at (-200, -300), and the label's offset is added to
    // that.
    EXPECT_EQ(label->transform().localPosition(), glm::vec3(-200 + 60, -300 + 30, 0));
    EXPECT_NEAR(label->transform().position().x, 375 - 140, 1e-3f);
}
