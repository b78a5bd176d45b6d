/*
 * Drives a scrolling list with simulated presses, moves and releases, and checks where its content
 * ends up, what is drawn and which rows get clicks. The fixture builds the list, its content and
 * the rows, then runs one frame before a test starts. Tests mostly read contentY(), which is 0 at
 * the top end and 2000 - 800 = 1200 at the bottom end. Pointer positions are written in canvas
 * units and go through px(), and settle() runs frames so that inertia and spring-back can play
 * out.
 */
#include "UiTestSupport.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"

using namespace engine;
using namespace engine::testing;

namespace {
constexpr int kRows = 10;
// A 180 unit row plus a 20 unit gap, split as 10 above and 10 below.
constexpr float kRowPitch = 200.0f;
}  // namespace

// A 600 x 800 list in the middle of the screen with ten 180-unit rows of buttons.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        build();
    }
    void build() {
        clicks = 0;
        GameObject* list = image(root, "List", {0.5f, 0.5f}, {600, 800}, {0, 0}, {1, 1, 1, 0.2f});
        scroll = list->addComponent<ScrollView>();
        GameObject* contentObject = list->createChild("Content");
        content = contentObject->addComponent<RectTransform>();
        // The content takes the list's width and hangs from its top edge. With the pivot on that
        // edge too, anchoredPosition().y is exactly how far the list has scrolled.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, kRows * kRowPitch});
        scroll->setContent(content);
        for (int i = 0; i < kRows; ++i) {
            GameObject* row = image(contentObject, "Row" + std::to_string(i), {0.5f, 1}, {560, 180},
                                    {0, -10 - kRowPitch * static_cast<float>(i)});
            row->addComponent<UiButton>()->onClick.addListener([this] { ++clicks; });
        }
        frame();
    }
    // Counts 60 frames to the second and drops a fraction: 0.25 seconds gives 15 frames.
    void settle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
    }
    float contentY() const { return content->anchoredPosition().y; }

    // The first row's centre: the list's top is at 667 + 400.
    const glm::vec2 firstRow{375, 667 + 400 - 10 - 90};
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAndNeverClicksTheRowItStartedOn) {
    press(px(firstRow));
    moveTo(px(firstRow + glm::vec2(0, 20)));  // past the threshold: the drag starts here
    moveTo(px(firstRow + glm::vec2(0, 120)));
    moveTo(px(firstRow + glm::vec2(0, 220)));
    // The 20 units that started the drag are not applied to the content: 220 - 20 = 200.
    EXPECT_NEAR(contentY(), 200.0f, 1e-3f);
    EXPECT_TRUE(scroll->dragging());
    release(px(firstRow + glm::vec2(0, 220)));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->dragging());

    // A plain tap still clicks a row.
    settle(3.0f);
    // The drag left the first row higher up. Going back to the top end puts it under firstRow
    // again for the tap.
    scroll->setVerticalNormalizedPosition(1.0f);
    tap(px(firstRow));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, WithVerticalOffADragHoldsTheContentAndPicksUpWithoutAJumpWhenSwitchedOn) {
    scroll->vertical = false;
    press(px(firstRow));
    moveTo(px(firstRow + glm::vec2(0, 20)));
    moveTo(px(firstRow + glm::vec2(0, 120)));
    EXPECT_EQ(contentY(), 0.0f) << "off: the finger moves, the list does not";
    scroll->vertical = true;
    moveTo(px(firstRow + glm::vec2(0, 170)));
    // Only the travel since the last move counts, 170 - 120 = 50. The 100 units moved while
    // vertical was off are not made up.
    EXPECT_NEAR(contentY(), 50.0f, 1e-3f) << "on: it follows from where the finger was";
    release(px(firstRow + glm::vec2(0, 170)));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, DrawsRowsClippedToTheViewportAndSkipsRowsOutsideIt) {
    const DrawList2D list = draw();
    const Rect2D viewport = rt(&scroll->gameObject()).screenRect();
    int clippedCommands = 0;
    for (const DrawCommand2D& cmd : list.commands) {
        if (!cmd.clipped) continue;
        ++clippedCommands;
        EXPECT_EQ(cmd.clip.min, viewport.min);
        EXPECT_EQ(cmd.clip.max, viewport.max);
    }
    // Without this check the loop would pass even if no command was clipped.
    EXPECT_GT(clippedCommands, 0);
    // The list background plus the rows within its 800 units: rows 0 to 3.
    DrawList2D counted;
    // Row i starts 10 + 200 * i below the content's top. Row 3 covers 610 to 790 and is inside the
    // 800 units; row 4 starts at 810 and is left out.
    EXPECT_EQ(UiRenderer::build(*canvas, counted), 1u + 4u);
    // Row 4 lies below the viewport: it takes no presses there.
    press(px({375, 667 - 400 - 60}));
    EXPECT_FALSE(Input::pressTakenByInterface());
    release(px({375, 667 - 400 - 60}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, PullingPastTheTopStretchesAndSpringsBack) {
    press(px(firstRow));
    moveTo(px(firstRow - glm::vec2(0, 20)));
    moveTo(px(firstRow - glm::vec2(0, 320)));  // 300 down, past the top end
    const float pulled = contentY();
    // The lower bound shows that the content really gave way, and the upper one that it lagged
    // behind the 300 units of pointer travel.
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -300.0f) << "elastic: the content moves less than the pointer";
    release(px(firstRow - glm::vec2(0, 320)));
    settle(1.0f);
    EXPECT_NEAR(contentY(), 0.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollViewTest, AFlingCarriesOnAndComesToRestWithinBounds) {
    press(px(firstRow));
    // Six moves of steady speed, at 55, 95 and so on up to 255. The release is at the last point,
    // so it adds no travel of its own.
    for (int i = 1; i <= 6; ++i) moveTo(px(firstRow + glm::vec2(0, 15.0f + 40.0f * static_cast<float>(i))));
    release(px(firstRow + glm::vec2(0, 255)));
    const float atRelease = contentY();
    EXPECT_GT(scroll->velocity(), 100.0f);
    settle(0.25f);
    EXPECT_GT(contentY(), atRelease + 20.0f) << "inertia";
    settle(10.0f);
    // An exact zero: the motion has to end, not just fade to ever smaller values.
    EXPECT_EQ(scroll->velocity(), 0.0f);
    EXPECT_GE(contentY(), 0.0f);
    EXPECT_LE(contentY(), kRows * kRowPitch - 800.0f + 0.5f);

    press(px(firstRow));  // a touch stops a fling at once
    EXPECT_EQ(scroll->velocity(), 0.0f);
    release(px(firstRow));
}

TEST_F(ScrollViewTest, NormalizedPositionRunsFromTheBottomEndToTheTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->setVerticalNormalizedPosition(0.0f);
    // The offset is (1 - position) * 1200, so 0 gives 1200 and 0.5 gives 600.
    EXPECT_NEAR(contentY(), kRows * kRowPitch - 800.0f, 1e-3f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentY(), (kRows * kRowPitch - 800.0f) / 2, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}
