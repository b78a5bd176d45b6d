/*
 * Plays TweenAnimation components in a Scene with fixed quarter-second frames and compares the
 * transforms after a known number of them. The animate() helper adds a component and fills in its
 * fields, and the first frame then starts it unless autoPlay is off. Some tests set objects up
 * between beginLoading() and finishLoading(), so that the place, rotation and flags are all set
 * before loading ends. Time is global, hence the reset before each test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"

using namespace engine;

namespace {

// The tests that leave duration alone rely on a default of one second, so one frame is a quarter
// of a run.
constexpr float kStep = 0.25f;

void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_LT(glm::distance(a, b), 1e-4f)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

class TweenAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) scene.frame(kStep);
    }
    // The fields are filled in after addComponent(), so the component must not act on them before
    // its first frame or the end of loading. Linear easing makes the expected values simple
    // fractions of the way from `from` to `to`.
    TweenAnimation* animate(const char* name, TweenAnimation::Kind kind, const glm::vec3& from,
                            const glm::vec3& to) {
        GameObject* o = scene.createObject(name);
        auto* a = o->addComponent<TweenAnimation>();
        a->kind = kind;
        a->from = from;
        a->to = to;
        a->ease = Ease::Linear;
        return a;
    }
    Scene scene;
};

TEST_F(TweenAnimationTest, BrushesSpinForeverOnTopOfTheirOwnRotation) {
    scene.beginLoading();
    TweenAnimation* brush = animate("Brush", TweenAnimation::Kind::Rotate, {0, 0, 0}, {0, 360, 0});
    // This is the base the spin is added to. It turns forward from +z to +x, so a quarter turn
    // more gives -z, and four frames bring it back to +x.
    brush->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    brush->loops = -1;
    scene.finishLoading();
    Transform& t = brush->transform();
    run(1);  // the first frame starts it and moves it a quarter turn
    expectNear(t.forward(), {0, 0, -1});
    run(3);
    expectNear(t.forward(), {1, 0, 0});
    // 45 frames in all are 11 full turns and one quarter, so the brush faces the same way as after
    // the first frame.
    run(41);
    expectNear(t.forward(), {0, 0, -1});
    EXPECT_TRUE(brush->isPlaying());
}

TEST_F(TweenAnimationTest, RelativeMovesAreOffsetsFromTheCreatedPlace) {
    scene.beginLoading();
    TweenAnimation* a = animate("Button", TweenAnimation::Kind::LocalMove, {0, 0, 0}, {0, 4, 0});
    a->transform().setLocalPosition({10, 0, 0});
    a->isRelative = true;
    a->autoPlay = false;
    scene.finishLoading();
    run(2);
    EXPECT_FALSE(a->isPlaying());
    a->play();
    run(2);
    // Two of four frames give half of the offset, 2, added to the created place at x = 10.
    expectNear(a->transform().localPosition(), {10, 2, 0});
    // The rewind shows at once, without waiting for a frame.
    a->restart();
    expectNear(a->transform().localPosition(), {10, 0, 0});
    run(1);
    a->pause();
    run(4);
    expectNear(a->transform().localPosition(), {10, 1, 0});
    // Continues from the quarter already done, so three frames are enough to reach the end.
    a->play();
    run(3);
    expectNear(a->transform().localPosition(), {10, 4, 0});
    EXPECT_FALSE(a->isPlaying());
    a->play();  // ended: plays again from the beginning
    expectNear(a->transform().localPosition(), {10, 0, 0});
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(TweenAnimationTest, DelayScaleAndYoyoWiggle) {
    TweenAnimation* pulse = animate("Pulse", TweenAnimation::Kind::Scale, {1, 1, 1}, {2, 2, 2});
    pulse->delay = 0.5f;
    pulse->loops = 2;
    pulse->loopType = LoopType::Yoyo;
    pulse->duration = 0.5f;
    run(1);  // starts and holds its first value through the delay
    expectNear(pulse->transform().localScale(), {1, 1, 1});
    // Four frames are one second: 0.5 of delay and 0.5 of the first loop, which is the top of the
    // pulse. The second loop runs back down in two more.
    run(3);
    expectNear(pulse->transform().localScale(), {2, 2, 2});
    run(2);
    expectNear(pulse->transform().localScale(), {1, 1, 1});
    EXPECT_FALSE(pulse->isPlaying());
}

TEST_F(TweenAnimationTest, CustomSetterGetsTheValue) {
    glm::vec3 seen(0.0f);
    TweenAnimation* a = animate("Glow", TweenAnimation::Kind::Custom, {0, 0, 0}, {1, 2, 3});
    a->setter = [&](const glm::vec3& v) { seen = v; };
    run(2);  // autoPlay starts it at the beginning of the first frame
    expectNear(seen, {0.5f, 1, 1.5f});
}

TEST_F(TweenAnimationTest, PlayAndPauseAllWithIdReachActiveOnesOnly) {
    scene.beginLoading();
    TweenAnimation* left = animate("Left", TweenAnimation::Kind::LocalMove, {0, 0, 0}, {0, 0, 8});
    TweenAnimation* right = animate("Right", TweenAnimation::Kind::LocalMove, {0, 0, 0}, {0, 0, 8});
    TweenAnimation* hidden = animate("Hidden", TweenAnimation::Kind::LocalMove, {0, 0, 0}, {0, 0, 8});
    TweenAnimation* other = animate("Other", TweenAnimation::Kind::LocalMove, {0, 0, 0}, {0, 0, 8});
    for (TweenAnimation* a : {left, right, hidden, other}) {
        a->autoPlay = false;
        a->loops = -1;
        a->id = a == other ? "sign" : "wash";
    }
    // Hidden has the same id as the two that play, so only its inactive state can keep it from
    // starting.
    hidden->gameObject().setActive(false);
    scene.finishLoading();

    TweenAnimation::playAllWithId(scene, "wash");
    EXPECT_TRUE(left->isPlaying());
    EXPECT_TRUE(right->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    TweenAnimation::pauseAllWithId(scene, "wash");
    EXPECT_FALSE(left->isPlaying());
    EXPECT_FALSE(right->isPlaying());
}

TEST_F(TweenAnimationTest, PausesWhileInactiveAndInstancesPlayTheirOwn) {
    TweenAnimation* a = animate("Brush", TweenAnimation::Kind::LocalMove, {0, 0, 0}, {0, 0, 4});
    a->loops = -1;
    run(1);
    a->gameObject().setActive(false);
    run(2);
    expectNear(a->transform().localPosition(), {0, 0, 1});
    a->gameObject().setActive(true);
    EXPECT_TRUE(a->isPlaying());
    // One frame more gives 2, not 1: the animation went on from where it stood instead of starting
    // again.
    run(1);
    expectNear(a->transform().localPosition(), {0, 0, 2});

    a->gameObject().setActive(false);
    GameObject* copy = scene.instantiate(a->gameObject(), nullptr);
    // The copy is made from an inactive object, so it has to be switched on before it can play.
    copy->setActive(true);
    auto* ca = copy->getComponent<TweenAnimation>();
    ASSERT_NE(ca, nullptr);
    run(1);
    EXPECT_TRUE(ca->isPlaying());
    EXPECT_FALSE(a->isPlaying());
    scene.destroy(copy);
    run(1);
    EXPECT_EQ(scene.find("Brush")->getComponent<TweenAnimation>(), a);
}

}  // namespace
