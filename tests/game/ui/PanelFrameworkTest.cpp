// The panel registry and the panel base, on a small interface of their own.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/scene/CameraController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiWiring.h"

namespace {
// Builds a small interface by hand and checks how panels are found, shown, hidden and animated.
// UIManager looks a panel up by its type, so each panel here has a class of its own even where the
// body is empty. The modal panels share one marker, the mask object held by the camera controller.
// Static state is reset before and after each test, and the animations advance only as the tests
// step the scene, frame by frame.
class Outer : public UIPanel {};
class Nested : public UIPanel {};
class Modal : public UIPanel {
public:
    // The base shows the panel first, then the pop-in takes over the child named Back, which
    // therefore has to exist. The pop-in starts that child at scale zero and grows it to full
    // size.
    void LShow() override {
        UIPanel::LShow();
        PlayModalPopIn(gameObject().find("Back"), nullptr, 3);
    }
    // Switches the marker off without asking whether another modal panel is still open.
    void LHide() override {
        UIPanel::LHide();
        ModalMarkerOff();
    }
};
// Inherits showing and hiding unchanged, so two panels of different types act on the same marker.
class OtherModal : public Modal {};

struct PanelFrameworkTest : ::testing::Test {
    engine::Scene scene;
    UIManager* registry = nullptr;
    engine::GameObject* mask = nullptr;
    // The tree is put together between beginLoading and finishLoading. The mask and the name of
    // the first panel are set inside that span, so they are in place by the time loading finishes.
    void SetUp() override {
        ResetInterfaceStatics();
        engine::Time::reset();
        scene.beginLoading();
        auto* controller = scene.createObject("Camera")->addComponent<CameraController>();
        mask = scene.find("Camera")->createChild("Mask");
        mask->setActive(false);
        controller->mask = mask;
        auto* ui = scene.createObject("[UI]");
        ui->addComponent<engine::Canvas>();
        ui->addComponent<engine::RectTransform>();
        registry = ui->addComponent<UIManager>();
        // The name has to match the object created just below; that panel then counts as showing
        // without a call to ShowPanel.
        registry->first_panel = "Outer";
        auto* outer = ui->createChild("Outer");
        outer->addComponent<engine::RectTransform>();
        outer->addComponent<Outer>();
        auto* back = outer->createChild("Back");
        back->addComponent<engine::RectTransform>();
        back->addComponent<engine::UiImage>();
        auto* label = outer->createChild("Label");
        label->addComponent<engine::RectTransform>();
        label->addComponent<engine::UiText>();
        // Nested sits two levels down and is inactive, so the registry finds it only by searching
        // below its direct children and by including inactive objects.
        auto* nested = outer->createChild("Holder")->createChild("Nested");
        nested->setActive(false);
        nested->addComponent<Nested>();
        for (const char* name : {"Modal", "OtherModal"}) {
            // Each modal object is switched off before its panel is added, so neither one is on
            // view when a test begins.
            auto* m = ui->createChild(name);
            m->setActive(false);
            m->addComponent<engine::RectTransform>();
            if (std::string(name) == "Modal")
                m->addComponent<Modal>();
            else
                m->addComponent<OtherModal>();
            m->createChild("Back")->addComponent<engine::RectTransform>();
        }
        scene.finishLoading();
    }
    // The scene is a member and is destroyed after TearDown, so the statics are cleared while the
    // objects still exist.
    void TearDown() override { ResetInterfaceStatics(); }
};
}  // namespace

TEST_F(PanelFrameworkTest, RegistryFindsNestedPanelsAndMarksTheFirstPanelShowing) {
    // The four are Outer, Nested, Modal and OtherModal.
    EXPECT_EQ(registry->panel_list.size(), 4u);
    EXPECT_NE(UIManager::GetPanel<Nested>(), nullptr);
    EXPECT_TRUE(UIManager::GetPanel<Outer>()->ShowIng());
    EXPECT_FALSE(UIManager::GetPanel<Nested>()->ShowIng());
    EXPECT_FALSE(UIManager::GetPanel<Nested>()->firstOpen);
    UIManager::HidePanel<Nested>();
    EXPECT_FALSE(UIManager::GetPanel<Nested>()->firstOpen) << "hiding does not count as opening";
    UIManager::ShowPanel<Nested>();
    EXPECT_TRUE(UIManager::GetPanel<Nested>()->firstOpen);
    EXPECT_TRUE(UIManager::GetPanel<Nested>()->gameObject().activeSelf());
}

TEST_F(PanelFrameworkTest, BulkColourChangeSkipsTheExcludedName) {
    Outer& outer = *UIManager::GetPanel<Outer>();
    outer.UIToColor({1, 0, 0, 1}, "Back");
    // The first image belongs to the object named Back and keeps its white colour, while the text
    // on Label turns red: the exclusion goes by object name.
    EXPECT_EQ(outer.imagelist[0]->color(), glm::vec4(1.0f)) << "the image named Back is left alone";
    EXPECT_EQ(outer.textlist[0]->color(), glm::vec4(1, 0, 0, 1));
    outer.UIToScale({2, 2, 2}, "");
    EXPECT_EQ(outer.imagelist[0]->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(PanelFrameworkTest, BulkTweenCompletesAfterItsDurationEvenWithoutElements) {
    Nested& nested = *UIManager::GetPanel<Nested>();
    nested.Show();
    bool done = false;
    // Nested has no images or texts, so there is nothing to scale, but the callback must still
    // wait its full time.
    nested.UIToScaleTween({0.5f, 0.5f, 0.5f}, 0.3f, "", [&] { done = true; });
    // At 60 frames a second, 0.3 seconds are 18 frames. After 17 (about 0.283 s) the callback must
    // not have run; after 20 (about 0.333 s) it must have, which leaves room for rounding around
    // the exact end.
    for (int f = 0; f < 17; ++f) scene.frame(1.0f / 60);
    EXPECT_FALSE(done);
    for (int f = 0; f < 3; ++f) scene.frame(1.0f / 60);
    EXPECT_TRUE(done);
}

TEST_F(PanelFrameworkTest, ClosingOneModalPanelWhileAnotherIsOpenTurnsTheMarkerOff) {
    UIManager::ShowPanel<Modal>();
    EXPECT_TRUE(mask->activeSelf());
    engine::GameObject* card = UIManager::GetPanel<Modal>()->gameObject().find("Back");
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.0f) << "the pop-in starts squeezed";
    // Forty frames are about 0.67 seconds, long enough for the pop-in to reach full size.
    for (int f = 0; f < 40; ++f) scene.frame(1.0f / 60);
    EXPECT_NEAR(card->transform().localScale().x, 1.0f, 1e-4f);
    // The order matters: the second panel opens before the first one closes, so the hide happens
    // while a modal panel is still on view.
    UIManager::ShowPanel<OtherModal>();
    UIManager::HidePanel<Modal>();
    EXPECT_FALSE(mask->activeSelf()) << "nothing counts the open panels";
}
