/*
 * Exercises scene behaviour beyond hook order: path lookup, cloning, routines and timers, cached
 * world transforms, registries, reparenting and teardown. The tests build small hierarchies in a
 * local Scene and step it with frame(), except the last, which drives a Scheduler directly by
 * advancing Time and calling tick(). Time is global, so tests that compare times reset it before
 * they start.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Tells a clone from its template: value must be carried over by the copy, while awakes shows
// which of the two was really awakened.
struct Counter : Component {
    ENGINE_CLONEABLE(Counter)
    int value = 0;
    int awakes = 0;
    void awake() override { ++awakes; }
};

// Records the time at the start, after a half-second wait and one frame later, so the gaps between
// stamps measure each kind of wait.
struct Waiter : Component {
    std::vector<double> stamps;
    Routine run() {
        stamps.push_back(Time::time());
        co_await WaitSeconds{0.5};
        stamps.push_back(Time::time());
        co_await NextFrame{};
        stamps.push_back(Time::time());
    }
};
}  // namespace

TEST(SceneTest, FindByPathFromRootAndFromAnyName) {
    Scene scene;
    GameObject* scenes = scene.createObject("[Scenes]");
    GameObject* enter = scenes->createChild("Stations")
                            ->createChild("Station0")
                            ->createChild("Objects1")
                            ->createChild("Enter");
    // Lookup by path must reach inactive objects too.
    enter->setActive(false);
    EXPECT_EQ(scene.find("[Scenes]/Stations/Station0/Objects1/Enter"), enter);
    EXPECT_EQ(scene.find("Station0/Objects1/Enter"), enter);
    EXPECT_EQ(scene.find("[Scenes]/Stations/Station9"), nullptr);
    EXPECT_EQ(scenes->find("Stations/Station0/Objects1"), enter->parent());
}

TEST(SceneTest, InstantiateCopiesTreeAndComponentsAndAwakensTheCopy) {
    Scene scene;
    GameObject* holder = scene.createObject("[Templates]");
    // Everything under an inactive holder stays unawakened, which is why the template's awakes
    // remains 0 while the copy, placed under an active parent, gets 1.
    holder->setActive(false);
    GameObject* tmpl = holder->createChild("Car");
    tmpl->setTag("Car");
    tmpl->transform().setLocalPosition({1, 2, 3});
    tmpl->addComponent<Counter>()->value = 7;
    tmpl->createChild("Render")->createChild("Trail");

    GameObject* parent = scene.createObject("Spawn");
    parent->transform().setLocalPosition({10, 0, 0});
    GameObject* copy = scene.instantiate(*tmpl, parent);
    ASSERT_NE(copy, tmpl);
    EXPECT_EQ(copy->tag(), "Car");
    EXPECT_NE(copy->find("Render/Trail"), nullptr);
    EXPECT_EQ(copy->getComponent<Counter>()->value, 7);
    EXPECT_EQ(copy->getComponent<Counter>()->awakes, 1);
    EXPECT_EQ(tmpl->getComponent<Counter>()->awakes, 0);
    // The copy keeps its local position under the new parent: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(copy->transform().position().x, 11.0f);
}

TEST(SceneTest, RoutineWaitsSecondsAndFramesAndStopsWhenObjectDeactivates) {
    Time::reset();
    Scene scene;
    GameObject* o = scene.createObject("o");
    auto* w = o->addComponent<Waiter>();
    w->startRoutine(w->run());
    // 0.1f is slightly more than 0.1, so five frames complete the 0.5 s wait. The remaining frames
    // show that no further stamps appear.
    for (int i = 0; i < 40; ++i) scene.frame(0.1f);
    ASSERT_EQ(w->stamps.size(), 3u);
    EXPECT_NEAR(w->stamps[1] - w->stamps[0], 0.5, 1e-6);
    EXPECT_NEAR(w->stamps[2] - w->stamps[1], 0.1, 1e-6);

    w->stamps.clear();
    w->startRoutine(w->run());
    // The first stamp is taken before this line, hence the expected count of 1. Activating the
    // object again does not resume the stopped routine.
    o->setActive(false);
    o->setActive(true);
    for (int i = 0; i < 20; ++i) scene.frame(0.1f);
    EXPECT_EQ(w->stamps.size(), 1u) << "deactivation stops the routine";
}

TEST(SceneTest, RepeatingTimerKeepsPhaseAndSurvivesDeactivation) {
    Time::reset();
    Scene scene;
    GameObject* o = scene.createObject("o");
    auto* c = o->addComponent<Counter>();
    std::vector<double> at;
    // First call after 1 s, then every 2 s: 1, 3 and 5 fall within the six simulated seconds, 7
    // does not. Unlike a routine, the timer goes on while its object is inactive. The tolerance of
    // 0.02 is a little more than one frame (1/60 is about 0.0167).
    c->invokeRepeating([&] { at.push_back(Time::time()); }, 1.0, 2.0);
    o->setActive(false);
    for (int i = 0; i < 60 * 6; ++i) scene.frame(1.0f / 60);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1.0, 0.02);
    EXPECT_NEAR(at[1], 3.0, 0.02);
    EXPECT_NEAR(at[2], 5.0, 0.02);
}

TEST(SceneTest, WorldValuesAreWorkedOutAgainOnlyAfterARealChange) {
    Scene scene;
    GameObject* parent = scene.createObject("parent");
    GameObject* child = scene.createObject("child", parent);
    child->transform().setLocalPosition({1, 2, 3});
    Transform& t = child->transform();
    // The version is compared only for equality, so the test does not depend on how far it moves
    // per change.
    const std::uint64_t v = t.worldVersion();
    t.setLocalPosition({1, 2, 3});
    t.setLocalRotation(t.localRotation());
    t.setLocalScale(glm::vec3(1.0f));
    EXPECT_EQ(t.worldVersion(), v) << "values set again unchanged";
    t.setLocalPosition({0, 2, 3});
    EXPECT_NE(t.worldVersion(), v);
    const std::uint64_t w = t.worldVersion();
    // A quarter turn about y carries local z onto world x, so the child at (0, 2, 3) ends up at
    // (3, 2, 0).
    parent->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_NE(t.worldVersion(), w) << "an ancestor turned";
    EXPECT_NEAR(t.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(t.position().z, 0.0f, 1e-5f);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-5f);
    // glm indexes columns first: [0][0] is the world x of the child's x axis, now 0, and [2][0]
    // the world x of its z axis, now 1.
    EXPECT_NEAR(t.localToWorld()[0][0], 0.0f, 1e-6f);
    EXPECT_NEAR(t.localToWorld()[2][0], 1.0f, 1e-6f);
}

TEST(SceneTest, ARegistryKeepsEnableOrderAndStaysSmallWhenNobodyReadsIt) {
    // Joins the registry when enabled and leaves when disabled, so activity alone decides
    // membership.
    struct Tracked : Component {
        void onEnable() override { SceneRegistry<Tracked>::of(scene()).add(*this); }
        void onDisable() override { SceneRegistry<Tracked>::leave(*this); }
    };
    Scene scene;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 10; ++i) {
        objects.push_back(scene.createObject("o"));
        objects.back()->addComponent<Tracked>();
    }
    auto& registry = SceneRegistry<Tracked>::of(scene);
    // A car coming and going all day long, with nothing drawing (headless).
    for (int i = 0; i < 10000; ++i) objects[static_cast<std::size_t>(i % 10)]->setActive(i % 20 >= 10);
    // Each 20 steps switch all ten objects off and on again, 500 rounds in total. With ten members
    // the limit is 40 slots, so slots vacated by the 5000 departures have to be reclaimed even
    // though items() has not been called.
    EXPECT_LE(registry.slotCount(), 2 * registry.size() + 20);
    for (GameObject* o : objects) o->setActive(false);
    // Enabled in the reverse of creation order, to show that items() follows enabling.
    objects[3]->setActive(true);
    objects[1]->setActive(true);
    const auto& items = registry.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(&items[0]->gameObject(), objects[3]);
    EXPECT_EQ(&items[1]->gameObject(), objects[1]);
    scene.destroy(objects[3]);
    scene.frame(0.1f);
    ASSERT_EQ(registry.items().size(), 1u);
    EXPECT_EQ(&registry.items()[0]->gameObject(), objects[1]);
}

TEST(SceneTest, ReparentKeepsWorldPositionAndActivity) {
    Scene scene;
    GameObject* a = scene.createObject("a");
    a->transform().setLocalPosition({5, 0, 0});
    GameObject* b = scene.createObject("b");
    b->transform().setLocalPosition({0, 0, 5});
    b->setParent(a);
    EXPECT_FLOAT_EQ(b->transform().position().z, 5.0f);
    // World x must stay 0 under a parent at x = 5, so the local x becomes -5.
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, -5.0f);
    a->setActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(b->siblingIndex(), 0);
}

namespace {
// Throws from both hooks, so teardown has to get past a failure at either stage.
struct ThrowsOnTeardown : Component {
    void onDisable() override { throw std::runtime_error("disable failed"); }
    void onDestroy() override { throw std::runtime_error("destroy failed"); }
};
struct CountsTeardown : Component {
    // The counter lives outside the scene because the component is gone by the time the test reads
    // it. It must be set before teardown, as onDestroy dereferences it.
    int* destroyed = nullptr;
    void onDestroy() override { ++*destroyed; }
};
}  // namespace

TEST(SceneTest, TeardownLogsAFailingHookAndStillDestroysTheRest) {
    int destroyed = 0;
    {
        Scene scene;
        scene.createObject("first")->addComponent<CountsTeardown>()->destroyed = &destroyed;
        // Placed between the two counting objects, so one of them comes after the failure
        // whichever way teardown walks.
        scene.createObject("faulty")->addComponent<ThrowsOnTeardown>();
        scene.createObject("last")->addComponent<CountsTeardown>()->destroyed = &destroyed;
        scene.frame(0.1f);
    }  // leaving a destructor with an exception would end the process
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Scene::current(), nullptr);
}

// Frames with nothing due skip the timer walk: timers of both clocks, ones added or cancelled
// from a callback, still fire when due and in the order they were added.
TEST(SceneTest, TimersFireWhenDueInTheirOrderAcrossQuietFrames) {
    Time::reset();
    Scheduler scheduler;
    std::vector<std::string> fired;
    int owner = 0;
    auto at = [&](const char* name) { return [&fired, name] { fired.push_back(name); }; };
    // Due at 3.0 scaled seconds. At half speed that is 6.0 on the unscaled clock.
    scheduler.addTimer(&owner, at("late"), 3.0);
    const TimerId dropped = scheduler.addTimer(&owner, at("dropped"), 2.0);
    scheduler.addTimer(&owner, at("unscaled"), 1.5, 0.0, true);
    // Fires at unscaled 2.0. The timer it adds is due at scaled 1.25, which is unscaled 2.5, and
    // the one it cancels would have been due at scaled 2.0.
    scheduler.addTimer(
        &owner,
        [&] {
            fired.push_back("first");
            scheduler.addTimer(&owner, at("added"), 0.25);
            scheduler.cancelTimer(dropped);
        },
        1.0);
    Time::setTimeScale(0.5f);
    auto runUntil = [&](double unscaledSeconds) {
        // Steps of 0.125, and their halves on the scaled clock, are exact in binary, so the clocks
        // land precisely on the due times. The small slack prevents an extra step.
        while (Time::unscaledTime() + 1e-9 < unscaledSeconds) {
            Time::advance(0.125f);
            scheduler.tick();
        }
    };
    runUntil(1.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled"}));
    runUntil(2.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "first", "added"}));
    runUntil(8.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "first", "added", "late"}));
    // The scale is global, so it is put back for later tests.
    Time::setTimeScale(1.0f);
}
