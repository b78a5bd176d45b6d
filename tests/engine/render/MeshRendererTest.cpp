/*
 * Checks which material a MeshRenderer draws with and when its scene lists it. Each test builds
 * its own Scene on the stack, and the fixture makes a fresh mesh and material before it. Material
 * checks compare addresses, which tells a shared object from a copy with equal values, then change
 * one side and read the other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Reaches the scene through r, so r must still be alive. A destroyed renderer has to be looked for
// through its scene instead.
bool registered(const MeshRenderer* r) {
    const auto& all = MeshRenderer::allIn(r->scene());
    return std::find(all.begin(), all.end(), r) != all.end();
}

class MeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        Mesh m;
        MeshBuilder(m).box({1, 1, 1}, glm::vec4(1.0f));
        mesh = MeshBuilder::share(std::move(m));
        auto mat = std::make_shared<Material>();
        mat->color = {0.2f, 0.4f, 0.6f, 1.0f};
        shared = mat;
    }
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> shared;
};
}  // namespace

TEST_F(MeshRendererTest, OwnMaterialIsCopiedOnFirstUseAndTouchesThisRendererAlone) {
    Scene scene;
    MeshRenderer* r = scene.createObject("car")->addComponent<MeshRenderer>(mesh, shared);
    EXPECT_EQ(&r->sharedMaterial(), shared.get());
    EXPECT_EQ(&r->drawnMaterial(), shared.get());
    EXPECT_FALSE(r->hasOwnMaterial());

    Material& own = r->material();
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(own.color, shared->color);
    own.color.a = 0.5f;
    EXPECT_EQ(&r->material(), &own);  // the same copy from then on
    EXPECT_EQ(&r->drawnMaterial(), &own);
    EXPECT_FLOAT_EQ(shared->color.a, 1.0f);

    // Setting a shared material ends the use of the own copy, so own is not read after this line.
    r->setSharedMaterial(std::make_shared<Material>());
    EXPECT_FALSE(r->hasOwnMaterial());
}

TEST_F(MeshRendererTest, ClonesShareTheMaterialButNotTheInstance) {
    Scene scene;
    GameObject* original = scene.createObject("template");
    MeshRenderer* a = original->addComponent<MeshRenderer>(mesh, shared);
    // Asking for material() before cloning gives a its own copy, so the clone has an instance to
    // duplicate.
    a->material().color.a = 0.25f;

    GameObject* copy = scene.instantiate(*original, nullptr);
    MeshRenderer* b = copy->getComponent<MeshRenderer>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mesh.get(), a->mesh.get());
    EXPECT_EQ(&b->sharedMaterial(), &a->sharedMaterial());
    ASSERT_TRUE(b->hasOwnMaterial());
    EXPECT_NE(&b->material(), &a->material());
    EXPECT_FLOAT_EQ(b->material().color.a, 0.25f);  // the look is copied
    b->material().color.a = 1.0f;
    EXPECT_FLOAT_EQ(a->material().color.a, 0.25f);
}

TEST_F(MeshRendererTest, RegistryHoldsEnabledRenderersOnly) {
    Scene scene;
    GameObject* obj = scene.createObject("sign");
    MeshRenderer* r = obj->addComponent<MeshRenderer>(mesh, shared);
    EXPECT_TRUE(registered(r));
    obj->setActive(false);
    EXPECT_FALSE(registered(r));
    // Active again, so the component's own switch is the one thing that can take r off the list
    // below.
    obj->setActive(true);
    r->setEnabled(false);
    EXPECT_FALSE(registered(r));
    r->setEnabled(true);
    EXPECT_TRUE(registered(r));
    scene.destroy(obj);
    // The check waits for a frame after destroy() and asks the scene, as r may no longer be read.
    scene.frame(0.016f);
    EXPECT_TRUE(MeshRenderer::allIn(scene).empty());
}

TEST_F(MeshRendererTest, WithoutAMaterialTheDefaultIsDrawn) {
    Scene scene;
    MeshRenderer* r = scene.createObject("plain")->addComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial().color, glm::vec4(1.0f));
    // Were this the default itself and not a copy, the red would show in sharedMaterial() on the
    // next line.
    r->material().color = {1, 0, 0, 1};
    EXPECT_EQ(r->sharedMaterial().color, glm::vec4(1.0f));
}
