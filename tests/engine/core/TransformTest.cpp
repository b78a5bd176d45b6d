#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct Logger : TransformWatcher {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void worldPlacementChanged() override { log->push_back(name); }
};

// A parent turned and scaled at random, a mover below it with a child of its own; watchers on the
// mover and its child write to one log.
struct Rig {
    Scene scene;
    GameObject* parent = scene.createObject("parent");
    GameObject* mover = scene.createObject("mover", parent);
    GameObject* child = scene.createObject("child", mover);
    std::vector<std::string> log;
    Logger moverWatch;
    Logger childWatch;

    explicit Rig(unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(-5.0f, 5.0f);
        parent->transform().setLocalPosition({u(rng), u(rng), u(rng)});
        parent->transform().setLocalRotation(glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng))));
        parent->transform().setLocalScale({1.0f + u(rng) * 0.1f, 1.0f, 1.0f - u(rng) * 0.1f});
        mover->transform().setLocalPosition({u(rng), u(rng), u(rng)});
        child->transform().setLocalPosition({0.0f, 1.0f, 2.0f});
        moverWatch.log = childWatch.log = &log;
        moverWatch.name = "mover";
        childWatch.name = "child";
        mover->transform().addWatcher(moverWatch);
        child->transform().addWatcher(childWatch);
        // Watchers hear only of placements worked out, and only values worked out can go stale.
        for (const GameObject* o : {mover, child}) {
            o->transform().worldToLocal();
            o->transform().rotation();
        }
    }
    ~Rig() {
        mover->transform().removeWatcher(moverWatch);
        child->transform().removeWatcher(childWatch);
    }
};

void expectSameWorld(const Transform& a, const Transform& b) {
    EXPECT_TRUE(sameBits(a.localPosition(), b.localPosition()));
    EXPECT_TRUE(sameBits(a.localRotation(), b.localRotation()));
    EXPECT_TRUE(sameBits(a.localToWorld(), b.localToWorld()));
    EXPECT_TRUE(sameBits(a.worldToLocal(), b.worldToLocal()));
    EXPECT_TRUE(sameBits(a.rotation(), b.rotation()));
}
}  // namespace

// Setting the local position and rotation in one call must leave every value, and every watcher
// call, exactly as setPosition then setRotation: a moved body, a turned one, both, and neither.
TEST(TransformTest, PositionAndRotationAtOnceMatchTheTwoCallsBitForBit) {
    struct Case {
        bool move;
        bool turn;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (unsigned seed = 1; seed <= 40; ++seed)
        for (const Case& c : cases) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " move " + std::to_string(c.move) + " turn " +
                         std::to_string(c.turn));
            Rig apart(seed);
            Rig together(seed);
            std::mt19937 rng(seed * 7u);
            std::uniform_real_distribution<float> u(-9.0f, 9.0f);
            const glm::vec3 to =
                c.move ? glm::vec3(u(rng), u(rng), u(rng)) : apart.mover->transform().position();
            const glm::quat turn = c.turn ? glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng)))
                                          : apart.mover->transform().rotation();

            apart.mover->transform().setPosition(to);
            apart.mover->transform().setRotation(turn);
            Transform& mover = together.mover->transform();
            mover.setLocalPositionAndRotation(together.parent->transform().inverseTransformPoint(to),
                                              mover.localRotationFor(turn));

            EXPECT_EQ(apart.log, together.log);
            expectSameWorld(apart.mover->transform(), together.mover->transform());
            expectSameWorld(apart.child->transform(), together.child->transform());
        }
}
