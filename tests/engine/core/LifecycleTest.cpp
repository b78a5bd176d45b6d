/*
 * Checks the order in which a Scene calls component hooks. Probes append "<id>.<hook>" to one
 * shared list, and the tests drive a scene through loading, activation, frames and destruction,
 * then compare the list with the expected sequence. Clearing the list partway through a test
 * limits the next comparison to what happened since.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Shared by all tests here. A scene going out of scope at the end of a test can still append
// entries, so SetUp must empty the list before the next one.
std::vector<std::string> calls;

struct Probe : Component {
    explicit Probe(std::string id, int order = 0) : id_(std::move(id)), order_(order) {}
    int executionOrder() const override { return order_; }
    void awake() override { calls.push_back(id_ + ".awake"); }
    void onEnable() override { calls.push_back(id_ + ".enable"); }
    void start() override { calls.push_back(id_ + ".start"); }
    void update() override { calls.push_back(id_ + ".update"); }
    void onDisable() override { calls.push_back(id_ + ".disable"); }
    void onDestroy() override { calls.push_back(id_ + ".destroy"); }
    std::string id_;
    int order_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Time::reset();
    }
};
}  // namespace

TEST_F(LifecycleTest, LoadRunsCreationInOrderThenStartBeforeFirstUpdate) {
    Scene scene;
    scene.beginLoading();
    GameObject* root = scene.createObject("root");
    root->addComponent<Probe>("late", 100);
    root->createChild("a")->addComponent<Probe>("a");
    root->createChild("b")->addComponent<Probe>("early", -100);
    GameObject* off = root->createChild("off");
    // Switched off before the probe is added, so the load must produce no "off" entry at all.
    off->setActive(false);
    off->addComponent<Probe>("off");
    scene.finishLoading();

    // Orders -100, 0 and 100 win over the order of adding (late, a, early). Awake and enable run
    // as a pair per component, not as two passes.
    const std::vector<std::string> created = {"early.awake", "early.enable", "a.awake",
                                              "a.enable",    "late.awake",   "late.enable"};
    EXPECT_EQ(calls, created);
    calls.clear();
    scene.frame(1.0f / 60);
    const std::vector<std::string> first = {"early.start",  "a.start",  "late.start",
                                            "early.update", "a.update", "late.update"};
    EXPECT_EQ(calls, first) << "starts and updates follow execution order, then hierarchy";
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAtFirstActivationAndStartsNextFrame) {
    Scene scene;
    GameObject* off = scene.createObject("off");
    off->setActive(false);
    off->addComponent<Probe>("p");
    scene.frame(0.1f);
    EXPECT_TRUE(calls.empty());
    off->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.awake", "p.enable"}));
    // A toggle before the first start must neither lose nor double the pending start. The entries
    // of the toggle itself are cleared.
    off->setActive(false);
    off->setActive(true);
    calls.clear();
    scene.frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.start", "p.update"}));
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndRefsTurnNull) {
    Scene scene;
    GameObject* a = scene.createObject("a");
    a->addComponent<Probe>("a");
    Ref<GameObject> ref(a);
    scene.frame(0.1f);
    calls.clear();
    // Only requests the destruction: the next frame still updates the object before disabling and
    // destroying it.
    scene.destroy(a);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    scene.frame(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, WhenCreatedRunsAfterTheWholeBatch) {
    Scene scene;
    struct Entry : Component {
        // Lowest order, so the callback is registered while "x" has not been awakened yet. Its
        // entry must still come after x.enable.
        int executionOrder() const override { return -1000; }
        void awake() override {
            calls.push_back("entry.awake");
            scene().whenCreated([] { calls.push_back("entry.afterBatch"); });
        }
    };
    scene.beginLoading();
    GameObject* root = scene.createObject("root");
    root->addComponent<Entry>();
    root->createChild("x")->addComponent<Probe>("x");
    scene.finishLoading();
    EXPECT_EQ(calls, (std::vector<std::string>{"entry.awake", "x.awake", "x.enable", "entry.afterBatch"}));
}
