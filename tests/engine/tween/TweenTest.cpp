/*
 * Tests tweens from creation to release. Tweens makes them, the scene's TweenRunner steps them in
 * scene.frame(), and Tween handles pause, restart or kill them. Many tests move the fixture's
 * `value` with quarter-second frames, so the expected numbers can be worked out by hand. Others
 * cover targets that are destroyed, callbacks that change the runner during its step, and handles
 * that outlive their scene. Time is global and is reset before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Quarter seconds add up exactly in floats.
constexpr float kStep = 0.25f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) scene.frame(kStep);
    }
    // The start is not passed in: the getter reads `value` when the tween begins. No target is
    // set, so nothing but the tween's own end, a kill or the end of the scene stops it.
    Tween valueTo(float end, float duration) {
        return Tweens::to([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    Scene scene;
    float value = 0.0f;
};

TEST_F(TweenTest, ReachesItsEndAndCompletesOnce) {
    int completed = 0;
    Tween t = valueTo(10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
    run(1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(t.isPlaying());
    run(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isActive());
    run(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenRunner::of(scene).activeCount(), 0u);
}

TEST_F(TweenTest, EasesOutQuadWhenNoEaseIsNamed) {
    // The handle is dropped here, yet the tween runs on, since the runner keeps it. Halfway,
    // OutQuad gives 0.75 of 10.
    valueTo(10.0f, 1.0f);
    run(2);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Tween t = valueTo(10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    run(1);
    value = 6.0f;  // changed while the tween waits
    run(1);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_TRUE(t.isPlaying()) << "waiting counts as playing";
    // Half of the way from 6 to 10 is 8. Had the start been read at creation, when it was 0, this
    // would give 5.
    run(2);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, ChainedFromCompletionStartsWhereTheFirstEnded) {
    std::vector<float> starts;
    valueTo(10.0f, 0.5f).setEase(Ease::Linear).onComplete([&] {
        starts.push_back(value);
        // A tween made in a callback gets no time in the step that made it: it starts from 10 and
        // needs two frames of its own, reaching 15 after the first.
        valueTo(20.0f, 0.5f).setEase(Ease::Linear).onComplete([&] { starts.push_back(value); });
    });
    run(2);
    EXPECT_EQ(starts, (std::vector<float>{10.0f}));
    run(1);
    EXPECT_FLOAT_EQ(value, 15.0f);
    run(1);
    EXPECT_EQ(starts, (std::vector<float>{10.0f, 20.0f}));
}

struct LoopCase {
    int loops;
    LoopType type;
    // The extra value at the end of a finite case shows that a finished tween leaves the value
    // alone.
    std::vector<float> values;  // after each quarter second
    bool activeAfter;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRestartOrRunBack) {
    const LoopCase& c = GetParam();
    // The value moves by 2 each frame. When a Restart loop ends exactly on a frame and another
    // follows, that frame already shows the start of the next, so 2, 0, 2, 4; the last loop stays
    // on its end.
    Tween t = valueTo(4.0f, 0.5f).setEase(Ease::Linear).setLoops(c.loops, c.type);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        run(1);
        EXPECT_FLOAT_EQ(value, c.values[i]) << "after " << (i + 1) * kStep << " s";
    }
    EXPECT_EQ(t.isActive(), c.activeAfter);
}

// Under Yoyo an even loop count finishes at the start value, 0, and an odd one at the end value,
// 4.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{2, LoopType::Restart, {2, 0, 2, 4, 4}, false},
                                           LoopCase{2, LoopType::Yoyo, {2, 4, 2, 0, 0}, false},
                                           LoopCase{3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4}, false},
                                           LoopCase{-1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0, 2}, true}));

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    float scaled = 0.0f;
    // This scaled tween is the control: it must not move while the time scale is zero.
    Tweens::to([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    Tween t = valueTo(1.0f, 0.5f).setUnscaled();
    Time::setTimeScale(0.0f);
    run(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.isActive());
    EXPECT_FLOAT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, EndsSilentlyWhenItsTargetIsDestroyed) {
    GameObject* sign = scene.createObject("Sign");
    int completed = 0;
    Tween t = Tweens::moveTo(sign->transform(), {10, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    // A tween made from plain functions knows no object, so setTarget() ties it to a component,
    // whose destruction ends it too.
    Tween other = valueTo(1.0f, 1.0f).setTarget(sign->addComponent<Component>());
    run(1);
    scene.destroy(sign);
    run(1);  // destroyed at the end of this frame
    run(4);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(other.isActive());
    EXPECT_EQ(completed, 0);
    // The tween has already ended, so even a completing kill must not run its callback.
    t.kill(true);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillPauseAndRestart) {
    int completed = 0;
    Tween t = valueTo(8.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
    run(1);
    t.pause();
    run(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(t.isActive());
    t.play();
    run(1);
    EXPECT_FLOAT_EQ(value, 4.0f);

    // Restart writes the remembered start at once, before the next frame, and does not read the
    // current 4 as a new start.
    t.restart();
    EXPECT_FLOAT_EQ(value, 0.0f) << "back to the start value read at first";
    run(1);
    EXPECT_FLOAT_EQ(value, 2.0f);

    // kill(true) jumps to the end value and runs onComplete; a plain kill() does neither.
    t.kill(true);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completed, 1);

    Tween quiet = valueTo(0.0f, 1.0f).onComplete([&] { ++completed; });
    quiet.kill();
    // Two seconds is twice the killed tween's length, so any part still running would have shown.
    run(8);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completed, 1);

    Tween waiting = valueTo(3.0f, 1.0f).setDelay(5.0f);
    waiting.kill(true);
    EXPECT_FLOAT_EQ(value, 3.0f) << "completing a waiting tween still lands on its end";
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
    GameObject* a = scene.createObject("A");
    GameObject* b = scene.createObject("B");
    Tween ta = Tweens::scaleTo(a->transform(), {2, 2, 2}, 1.0f);
    Tween tb = Tweens::scaleTo(b->transform(), {3, 3, 3}, 1.0f);
    run(1);
    // The tweens were made on transforms but are matched by their GameObject. Passing true
    // completes them, so the scale jumps from partway to 2.
    TweenRunner::of(scene).killTweensOf(a, true);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(2.0f));
    EXPECT_FALSE(ta.isActive());
    EXPECT_TRUE(tb.isActive());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringTheStep) {
    float other = 0.0f;
    Tween victim = Tweens::to([&] { return other; }, [&](float v) { other = v; }, 100.0f, 10.0f);
    std::vector<Tween> spawned;
    valueTo(1.0f, 0.25f).onComplete([&] {
        // The victim was made first, so it has already stepped in this frame. It is killed while
        // the runner is still going through its tweens, and must not move again.
        victim.kill();
        for (int i = 0; i < 50; ++i) spawned.push_back(valueTo(5.0f, 0.5f));  // grows the runner's list
    });
    run(1);
    const float frozen = other;
    run(2);
    EXPECT_FLOAT_EQ(other, frozen);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(spawned.front().isActive());
}

TEST_F(TweenTest, PausedTweensRestOutsideTheStepAndComeBackInCreationOrder) {
    TweenRunner& runner = TweenRunner::of(scene);
    std::vector<int> order;
    Tween* toWake = nullptr;
    // Made first, so it steps before the others: it can wake one of them during the step.
    Tween early = Tweens::custom(
                      [&](float) {
                          // Wakes one tween, then clears the pointer so that later steps leave the
                          // others alone.
                          if (toWake) toWake->play();
                          toWake = nullptr;
                      },
                      100.0f)
                      .setLoops(-1);
    auto logger = [&](int id) {
        return Tweens::custom([&order, id](float) { order.push_back(id); }, 100.0f).setLoops(-1);
    };
    Tween first = logger(1), second = logger(2), third = logger(3);
    second.pause();
    run(1);
    // Only early, first and third are stepped; activeCount() adds the resting one to make 4.
    EXPECT_EQ(runner.steppedCount(), 3u);
    EXPECT_EQ(runner.restingCount(), 1u);
    EXPECT_EQ(runner.activeCount(), 4u);
    EXPECT_TRUE(second.isActive());
    second.play();
    order.clear();
    run(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "back in its place";
    EXPECT_EQ(runner.restingCount(), 0u);

    // Woken during the step it moves in that step exactly when it would have had it stayed:
    // when it comes after the tween that woke it.
    second.pause();
    third.pause();
    run(1);
    ASSERT_EQ(runner.restingCount(), 2u);
    order.clear();
    toWake = &third;
    // Made last and due after 0.1 s, so it fires at the end of the next step. By then second's
    // turn has passed and it waits for the following frame, while early wakes third in time for
    // its own turn.
    Tween late = Tweens::delayedCall(0.1f, [&] { second.play(); });
    run(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3})) << "third was woken before its turn, second after";
    order.clear();
    run(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // Ending a resting tween lets it go, however it ends.
    GameObject* target = scene.createObject("Target");
    Tween byTarget = Tweens::scaleTo(target->transform(), {2, 2, 2}, 10.0f);
    Tween lost = Tweens::scaleTo(scene.createObject("Lost")->transform(), {2, 2, 2}, 10.0f);
    // Each of these leaves its rest in a different way: kill, killTweensOf, a destroyed target
    // and, for second, restart.
    for (Tween* t : {&first, &second, &byTarget, &lost}) t->pause();
    run(1);
    ASSERT_EQ(runner.restingCount(), 4u);
    first.kill();
    TweenRunner::of(scene).killTweensOf(target, true);
    EXPECT_EQ(target->transform().localScale(), glm::vec3(2.0f));
    scene.destroy(scene.find("Lost"));
    // The object goes at the end of the first frame, so the tween may be let go only in the next.
    run(2);
    EXPECT_EQ(runner.restingCount(), 1u) << "only second still rests";
    EXPECT_FALSE(lost.isActive());
    second.restart();
    EXPECT_EQ(runner.restingCount(), 0u);
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(TweenTest, TransformTweens) {
    GameObject* parent = scene.createObject("Parent");
    parent->transform().setPosition({100, 0, 0});
    GameObject* sign = scene.createObject("Sign", parent);
    Transform& t = sign->transform();
    // World space: with the parent at x = 100, reaching 110 leaves the local position at (10, 5,
    // 0).
    Tweens::moveTo(t, {110, 5, 0}, 0.5f);
    Tweens::rotateBy(t, {0, 1, 0}, 90.0f, 0.5f).setEase(Ease::Linear);
    run(2);
    EXPECT_LT(glm::distance(t.position(), glm::vec3(110, 5, 0)), 1e-4f);
    EXPECT_LT(glm::distance(t.forward(), glm::vec3(1, 0, 0)), 1e-5f);

    // Only x is moved, so the y of 5 from the first move must still be there afterwards.
    Tweens::localMoveXTo(t, -3.0f, 0.5f);
    Tweens::scaleTo(t, {2, 2, 2}, 0.5f);
    run(2);
    EXPECT_EQ(t.localPosition(), glm::vec3(-3, 5, 0));
    EXPECT_EQ(t.localScale(), glm::vec3(2, 2, 2));
    Tweens::localMoveTo(t, {1, 2, 3}, 0.5f);
    run(2);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenTest, ColourAndVectorTweensInterpolateEachComponent) {
    glm::vec4 colour(1, 1, 1, 0);
    glm::vec2 anchor(0, 0);
    Tweens::to([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(0, 0.5f, 1, 1),
               0.5f)
        .setEase(Ease::Linear);
    Tweens::to([&] { return anchor; }, [&](const glm::vec2& a) { anchor = a; }, glm::vec2(10, -10), 0.5f)
        .setEase(Ease::Linear);
    run(1);
    // Halfway for each component: red falls from 1 to 0.5, green from 1 to 0.75, blue stays at 1
    // and alpha rises from 0 to 0.5.
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.75f, 1.0f, 0.5f));
    EXPECT_EQ(anchor, glm::vec2(5, -5));
}

TEST_F(TweenTest, DelayedCallRunsOnce) {
    int calls = 0;
    Tweens::delayedCall(0.5f, [&] { ++calls; });
    run(1);
    EXPECT_EQ(calls, 0);
    run(3);
    EXPECT_EQ(calls, 1);
}

TEST(TweenHandle, OutlivesItsSceneAndEmptyHandlesIgnoreCalls) {
    Time::reset();
    Tween kept;
    auto counter = std::make_shared<int>(0);
    {
        Scene scene;
        float v = 0.0f;
        // `v` is declared after the scene and so dies before it. From then on the setter must not
        // be called, not even while the scene is being torn down.
        kept = Tweens::to([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 10.0f);
        kept.onComplete([counter, kept] { ++*counter; });  // holds its own handle
        scene.frame(0.1f);
    }
    EXPECT_FALSE(kept.isActive());
    kept.kill(true);  // the setter's variable is gone: nothing may run
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(counter.use_count(), 1) << "callbacks were released with the scene";

    Tween empty;
    // Every setter on an empty handle must return something that can be chained on, and do nothing
    // else.
    empty.setEase(Ease::Linear).setDelay(1).setLoops(2).kill(true);
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_TRUE(Tweens::custom([](float) {}, 1.0f).isEmpty()) << "no scene is playing";
}

// Plain value tweens (the interface's fades and moves) must give exactly what a tween through
// std::functions gives, whatever the ease, delay and loops.
TEST_F(TweenTest, PlainValueTweensSetTheValuesOfFunctionTweens) {
    // Deriving from Object lets a Box be a tween target without belonging to a scene.
    struct Box : Object {
        float v = 2.0f;
    };
    auto get = [](const Box& b) { return b.v; };
    // The lambdas capture nothing; the box is handed to them on each call.
    auto set = [](Box& b, float v) { b.v = v; };
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        value = 2.0f;
        Box box;
        valueTo(10.0f, 0.7f).setEase(e).setDelay(0.3f).setLoops(3, LoopType::Yoyo);
        Tweens::value<float, Box>(box, get, set, 10.0f, 0.7f)
            .setEase(e)
            .setDelay(0.3f)
            .setLoops(3, LoopType::Yoyo)
            .setTarget(&box);
        // Delay and loops take 0.3 + 3 * 0.7 = 2.4 s, so three seconds of frames cover the whole
        // run and some rest after it. The comparison is exact, so both kinds must also round
        // alike.
        for (int f = 0; f < 30; ++f) {
            scene.frame(0.1f);
            ASSERT_EQ(box.v, value) << "frame " << f;
        }
        EXPECT_EQ(TweenRunner::of(scene).activeCount(), 0u);
    }
}

TEST_F(TweenTest, PlainValueTweenEndsSilentlyWithItsTarget) {
    struct Box : Object {
        float v = 0.0f;
    };
    // Held by a pointer so that it can be destroyed in the middle of its tween.
    auto box = std::make_unique<Box>();
    int completed = 0;
    Tween t = Tweens::value<float, Box>(
                  *box, [](const Box& b) { return b.v; }, [](Box& b, float v) { b.v = v; }, 1.0f, 1.0f)
                  .setTarget(box.get())
                  .onComplete([&] { ++completed; });
    run(1);
    EXPECT_GT(box->v, 0.0f);
    box.reset();
    run(8);  // under the sanitizers, a set on the gone box would be caught
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completed, 0);
}

}  // namespace
