/*
 * Sends simulated pointer input through the interface and checks which object receives it, whether
 * the game world still may have it, and how buttons answer. Two fixtures share the work: one
 * counts raw pointer events on two overlapping panels, the other counts clicks on a button.
 * Several tests loop over a table of lambdas, one for each way to reach the same state. Some of
 * them call SetUp() again on each round for a fresh scene; the lambdas read the fixture's pointers
 * when they run, so they act on the newly built objects.
 */
#include <functional>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiPointerHandler.h"

using namespace engine;
using namespace engine::testing;

namespace {
// Counts the pointer events an object receives. A cancelled press arrives as an up event with a
// flag, so it raises both ups and cancels.
struct Recorder : UiPointerHandler {
    ENGINE_CLONEABLE(Recorder)
    int downs = 0, ups = 0, clicks = 0, cancels = 0;
    void onUiPointerDown(const UiPointerEvent&) override { ++downs; }
    void onUiPointerUp(const UiPointerEvent& e) override {
        ++ups;
        if (e.cancelled) ++cancels;
    }
    void onUiClick(const UiPointerEvent&) override { ++clicks; }
};
}  // namespace

class UiInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        back = image(root, "Back", {0.5f, 0.5f}, {600, 600});
        // The later sibling is drawn on top, so front covers the middle of back: x from 275 to
        // 475, inside 75 to 675.
        front = image(root, "Front", {0.5f, 0.5f}, {200, 200});
        backRec = back->addComponent<Recorder>();
        frontRec = front->addComponent<Recorder>();
    }
    const glm::vec2 centre{375, 667};
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    Recorder* backRec = nullptr;
    Recorder* frontRec = nullptr;
};

TEST_F(UiInputTest, APressGoesToTheTopmostGraphicAndIsTakenFromTheWorld) {
    ASSERT_NE(scene->system<UiInput>(), nullptr) << "a canvas installs the interface input";
    tap(px(centre));
    EXPECT_TRUE(Input::pressTakenByInterface());
    EXPECT_EQ(frontRec->downs, 1);
    EXPECT_EQ(frontRec->clicks, 1);
    EXPECT_EQ(backRec->downs, 0);

    // At x = 625 the point is past front's right edge at 475 but still on back.
    tap(px(centre + glm::vec2(250, 0)));  // only the back panel is there
    EXPECT_EQ(backRec->clicks, 1);

    // The back panel starts at (75, 367), so this point is on empty screen.
    press(px({20, 20}));  // nothing of the interface
    EXPECT_FALSE(Input::pressTakenByInterface());
    release(px({20, 20}));
}

TEST_F(UiInputTest, SkipsInactiveNonRaycastAndNonBlockingGraphics) {
    // Four separate switches that each take the front panel out of the hit test: the object, the
    // raycast flag, the component, and a group on the object.
    const std::function<void()> hideFront[] = {
        [&] { front->setActive(false); },
        [&] { front->getComponent<UiImage>()->setRaycastTarget(false); },
        [&] { front->getComponent<UiImage>()->setEnabled(false); },
        [&] { front->addComponent<CanvasGroup>()->setBlocksRaycasts(false); },
    };
    for (std::size_t i = 0; i < std::size(hideFront); ++i) {
        SCOPED_TRACE(i);
        SetUp();
        hideFront[i]();
        auto* input = scene->system<UiInput>();
        EXPECT_EQ(input->raycast(px(centre)), back->getComponent<UiImage>());
        tap(px(centre));
        // The press falls through to the panel behind, not to the world.
        EXPECT_TRUE(Input::pressTakenByInterface());
        EXPECT_EQ(backRec->clicks, 1);
        EXPECT_EQ(frontRec->downs, 0);
    }
}

TEST_F(UiInputTest, PressesGoToTheNearestHandlerAboveTheGraphic) {
    // The icon is the topmost graphic, so the hit test finds it first. The search for a handler
    // then goes up through its parents, and never reaches back, which is a sibling of front.
    GameObject* icon = image(front, "Icon", {0.5f, 0.5f}, {50, 50});
    tap(px(centre));
    EXPECT_EQ(frontRec->clicks, 1) << "the icon has no handler: its parent takes the press";
    EXPECT_EQ(backRec->clicks, 0);
    EXPECT_EQ(icon->getComponents<Recorder>().size(), 0u);
}

TEST_F(UiInputTest, MovingBeyondTheThresholdCancelsTheClick) {
    press(px(centre));
    moveTo(px(centre + glm::vec2(6, 0)));  // within 10 units: still a press
    // 40 units is past the threshold, so the cancel comes during the move, before the finger is
    // lifted.
    moveTo(px(centre + glm::vec2(40, 0)));
    EXPECT_EQ(frontRec->cancels, 1);
    release(px(centre));
    EXPECT_EQ(frontRec->clicks, 0);
    // The cancel was already the one up event for this press; the release adds no second one.
    EXPECT_EQ(frontRec->ups, 1);

    press(px(centre));
    // A click needs the press and the release on the same element, so neither panel gets one.
    release(px(centre + glm::vec2(250, 0)));  // released over another element
    EXPECT_EQ(frontRec->clicks, 0);
    EXPECT_EQ(backRec->clicks, 0);
}

class UiButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Tests here call SetUp() more than once on the same fixture, so the count has to start
        // again.
        clicks = 0;
        buttonObject = image(root, "Button", {0.5f, 0.5f}, {300, 120});
        button = buttonObject->addComponent<UiButton>();
        button->onClick.addListener([this] { ++clicks; });
        frame();
    }
    const glm::vec2 centre{375, 667};
    GameObject* buttonObject = nullptr;
    UiButton* button = nullptr;
    int clicks = 0;
};

TEST_F(UiButtonTest, PressAndReleaseClicksOnceWithPressedFeedback) {
    auto* img = buttonObject->getComponent<UiImage>();
    press(px(centre));
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(img->tint(), button->pressedColor);
    // The pressed look shows at once in both tint and size, while the click waits for the release.
    EXPECT_FLOAT_EQ(buttonObject->transform().localScale().x, button->pressedScale);
    EXPECT_EQ(clicks, 0);
    release(px(centre));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(img->tint(), button->normalColor);
    EXPECT_EQ(buttonObject->transform().localScale(), glm::vec3(1.0f));

    // Both events are queued before a single frame() runs. Code that looked only at whether the
    // pointer is down at the end of a frame would miss this tap.
    Input::beginFrame();
    Input::pointerPressed(px(centre));
    Input::pointerReleased(px(centre));
    frame();
    EXPECT_EQ(clicks, 2) << "a tap within one frame";
}

TEST_F(UiButtonTest, ADragDoesNotClick) {
    press(px(centre));
    // 30 units is beyond the 10 unit threshold. Coming back to the centre afterwards does not
    // revive the click.
    moveTo(px(centre + glm::vec2(0, 30)));
    EXPECT_FALSE(button->pressed()) << "the press feedback ends when the drag starts";
    moveTo(px(centre));
    release(px(centre));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, ADisabledButtonSwallowsThePressWithoutClicking) {
    // Two ways to lock the button: its own flag, and a group on an ancestor.
    const std::function<void()> disable[] = {
        [&] { button->setInteractable(false); },
        [&] { root->addComponent<CanvasGroup>()->setInteractable(false); },
    };
    for (std::size_t i = 0; i < std::size(disable); ++i) {
        SCOPED_TRACE(i);
        SetUp();
        disable[i]();
        // The new state needs a frame to show in the tint before it is checked.
        frame();
        EXPECT_EQ(buttonObject->getComponent<UiImage>()->tint(), button->disabledColor);
        press(px(centre));
        EXPECT_TRUE(Input::pressTakenByInterface()) << "the world does not get the press";
        EXPECT_FALSE(button->pressed());
        release(px(centre));
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(UiButtonTest, TheTintFollowsCanvasGroupsThatChangeLater) {
    auto* img = buttonObject->getComponent<UiImage>();
    auto* group = root->addComponent<CanvasGroup>();
    frame();
    ASSERT_EQ(img->tint(), button->normalColor);
    // Each case changes something above the button, never the button's own flag, so the button has
    // to notice changes made elsewhere.
    const std::function<void()> lock[] = {
        [&] { group->setInteractable(false); },
        [&] {
            // Switching the group off and on again must end up locked, not stuck in the unlocked
            // state in between.
            group->setInteractable(false);
            group->setEnabled(false);
            group->setEnabled(true);
        },
        [&] {
            // Moved under a locked panel elsewhere in the tree.
            GameObject* locked = image(root, "Locked", {0.5f, 0.5f}, {10, 10});
            locked->addComponent<CanvasGroup>()->setInteractable(false);
            buttonObject->setParent(locked);
        },
    };
    for (std::size_t i = 0; i < std::size(lock); ++i) {
        SCOPED_TRACE(i);
        // Opens the group and checks the normal tint first, so the disabled tint seen later can
        // only come from this round's case.
        group->setInteractable(true);
        // A case may have moved the button under another panel.
        if (buttonObject->parent() != root) buttonObject->setParent(root);
        frame();
        EXPECT_EQ(img->tint(), button->normalColor);
        lock[i]();
        frame();
        EXPECT_EQ(img->tint(), button->disabledColor);
        EXPECT_FALSE(button->isInteractable());
    }
    group->setEnabled(false);
    buttonObject->setParent(root);
    frame();
    EXPECT_EQ(img->tint(), button->normalColor) << "a disabled group locks nothing";
}

TEST_F(UiButtonTest, AGraphicThatJoinsALockedButtonLaterShowsTheDisabledTint) {
    // Starts without a graphic, so the locked button has nothing to tint until the image is added
    // after a frame has passed.
    GameObject* late = element(root, "Late", {0.5f, 0.2f}, {100, 50});
    auto* lateButton = late->addComponent<UiButton>();
    lateButton->setInteractable(false);
    frame();
    auto* img = late->addComponent<UiImage>();
    frame();
    EXPECT_EQ(img->tint(), lateButton->disabledColor);

    auto* other = image(root, "Other", {0.5f, 0.8f}, {100, 50})->getComponent<UiImage>();
    frame();
    lateButton->setTargetGraphic(other);
    // No frame runs between setting the target and this check.
    EXPECT_EQ(other->tint(), lateButton->disabledColor) << "a new target is tinted at once";
}

TEST_F(UiButtonTest, ClonesDoNotShareListeners) {
    GameObject* copy = scene->instantiate(*buttonObject, root);
    // The listener captures the fixture and adds to its count, so a copy that kept it would report
    // its clicks as the original's.
    EXPECT_EQ(copy->getComponent<UiButton>()->onClick.listenerCount(), 0u);
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
}
