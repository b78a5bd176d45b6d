// The hooks between model, scene and interface: one set per scene, empty until filled, and a
// clear that leaves a successor's filling alone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "game/model/GameHooks.h"

TEST(GameHooks, ComeWithTheirSceneAndGoWithIt) {
    // Current() can be called without a scene; an empty hook then returns its default, here false
    // and a null pointer.
    EXPECT_FALSE(GameHooks::Current().isModalOpen()) << "no scene: every hook is empty";
    EXPECT_EQ(GameHooks::Current().getStopDisplay(1), nullptr);

    auto first = std::make_unique<engine::Scene>();
    // The address of this variable identifies the owner; its value plays no part.
    const int owner = 0;
    GameHooks::Of(*first).isModalOpen.fill(&owner, [] { return true; });
    EXPECT_TRUE(GameHooks::Current().isModalOpen());
    first.reset();
    EXPECT_FALSE(GameHooks::Current().isModalOpen());

    engine::Scene second;
    EXPECT_FALSE(GameHooks::Current().isModalOpen.filled()) << "a new scene starts with empty hooks";
    EXPECT_FALSE(GameHooks::Of(second).isModalOpen.filled());
}

TEST(GameHooks, AnOwnerClearsOnlyWhatItStillFills) {
    engine::Scene scene;
    GameHooks& hooks = GameHooks::Of(scene);
    // Equal values at different addresses, so the two owners can be told apart by address alone.
    const int old = 0, successor = 0;
    int calls = 0;
    hooks.showTrails.fill(&old, [&] { calls += 1; });
    // Filling again replaces the earlier function: one call adds 10, not 11.
    hooks.showTrails.fill(&successor, [&] { calls += 10; });
    hooks.showTrails.clear(&old);
    GameHooks::Current().showTrails();
    EXPECT_EQ(calls, 10) << "the component that went away left its successor's hook alone";
    hooks.showTrails.clear(&successor);
    // Calling a cleared hook does nothing, so the count stays at 10.
    GameHooks::Current().showTrails();
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(hooks.showTrails.filled());
}
