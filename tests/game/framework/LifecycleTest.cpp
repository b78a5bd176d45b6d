/*
 * Builds a small entry, registry and controller tree and checks the order in which its callbacks
 * run, how controllers are found by class, and what is done once per version or per process.
 * Probes write their calls to one shared list, which the tests compare as a whole. The framework
 * keeps its state in statics, so each test begins by resetting them. Loading runs creation and the
 * first phase; the second phase and the start follow in the first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "game/framework/GameEntryBase.h"
#include "game/framework/GoManager.h"

namespace {
// Shared by all probes, since the order between callbacks is what matters; SetUp empties it for
// each test.
std::vector<std::string> calls;

class Probe : public GoController {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void awake() override { calls.push_back(id_ + ".create"); }
    void LAwake() override { calls.push_back(id_ + ".LAwake"); }
    void LStart() override { calls.push_back(id_ + ".LStart"); }
    void GetCompontents() override { calls.push_back(id_ + ".GetCompontents"); }
    void Init() override { calls.push_back(id_ + ".Init"); }
    std::string id_;
};
// A class of its own lets the registry be asked for the inactive controller. It is also a Probe,
// so the lookup of Probe has to settle on "a".
class OtherProbe : public Probe {
public:
    using Probe::Probe;
};
// No scene gets one, so looking it up exercises the failing case.
class Missing : public GoController {};

class Entry : public GameEntryBase {
public:
    int updates = 0;
    void GameUpdate() override { ++updates; }
};

struct Fixture : ::testing::Test {
    engine::KeyValueStore store;
    void SetUp() override {
        calls.clear();
        engine::Time::reset();
        engine::Settings::install(&store);
        GameEntryBase::ResetStatics();
        GoManager::ResetStatics();
    }
    // Settings holds a pointer to this fixture's store, so it is detached before the store is
    // destroyed.
    void TearDown() override { engine::Settings::install(nullptr); }

    // [Entry] holds the registry, which holds the controllers.
    Entry* build(engine::Scene& scene, bool withInactive = true) {
        scene.beginLoading();
        auto* root = scene.createObject("[Entry]");
        auto* entry = root->addComponent<Entry>();
        auto* registry = root->createChild("[Controllers]");
        registry->addComponent<GoManager>();
        registry->createChild("a")->addComponent<Probe>("a");
        if (withInactive) {
            auto* off = registry->createChild("off");
            // Switched off before the component is added, so the probe is not active at any moment
            // of loading.
            off->setActive(false);
            off->addComponent<OtherProbe>("off");
        }
        scene.finishLoading();
        return entry;
    }
};
}  // namespace

TEST_F(Fixture, CreationBeforeFirstPhaseBeforeSecondPhaseBeforeStart) {
    engine::Scene scene;
    build(scene);
    // No frame has run yet: loading alone accounts for these two calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.LAwake"}));
    scene.frame(1.0f / 60);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.create", "a.LAwake", "a.LStart", "a.GetCompontents", "a.Init"}))
        << "inactive components get no phase and no start";
}

TEST_F(Fixture, InactiveComponentStartsWhenActivatedButNeverGetsThePhases) {
    engine::Scene scene;
    build(scene);
    scene.frame(1.0f / 60);
    calls.clear();
    scene.find("[Entry]/[Controllers]/off")->setActive(true);
    scene.frame(1.0f / 60);
    // Even creation waited for the activation. LAwake and LStart went to the controllers active at
    // load and are not made up for later.
    EXPECT_EQ(calls, (std::vector<std::string>{"off.create", "off.GetCompontents", "off.Init"}));
}

TEST_F(Fixture, RegistryFindsControllersByClassIncludingInactiveOnes) {
    engine::Scene scene;
    build(scene);
    Probe* a = GoManager::GetController<Probe>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id_, "a");
    EXPECT_EQ(GoManager::GetController<Probe>(), a);
    ASSERT_NE(GoManager::GetController<OtherProbe>(), nullptr);
    EXPECT_EQ(GoManager::GetController<OtherProbe>()->id_, "off");
    // GetController treats an absent controller as an error and throws; FindController answers
    // null, for callers that can do without it.
    EXPECT_THROW(GoManager::GetController<Missing>(), std::runtime_error);
    EXPECT_EQ(GoManager::FindController<Missing>(), nullptr);
}

TEST_F(Fixture, VersionCheckRunsTheUpdateOnlyWhenTheStoredVersionDiffers) {
    {
        // The inner block destroys the first scene before the second is built, while the fixture's
        // store lives on, as it would between two runs of the game.
        engine::Scene scene;
        Entry* entry = build(scene);
        EXPECT_EQ(entry->updates, 1);
        EXPECT_EQ(engine::Settings::getInt("versionid"), 20180915);
    }
    engine::Scene second;
    Entry* entry = build(second);
    EXPECT_EQ(entry->updates, 0) << "the second run finds its version stored";
}

TEST_F(Fixture, FirstLoadWorkRunsOncePerProcess) {
    int made = 0;
    GameEntryBase::RegisterPersistentObject("[Counter]", [&](engine::Scene&) { ++made; });
    {
        engine::Scene scene;
        build(scene);
    }
    engine::Scene again;
    build(again);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(GameEntryBase::firstLoad);
    // The first callback refers to the local `made`, which ends with this test, so the name is
    // registered again with one that captures nothing.
    GameEntryBase::RegisterPersistentObject("[Counter]", [](engine::Scene&) {});
}
