/*
 * Checks the frame that RenderWorld::prepare() builds from a scene, without a GPU. Tests place
 * cameras, boxes, lights and emitters, prepare the scene and read the result: one list of items
 * for the whole scene, and for each camera a view holding indices into it, a shadow setup and
 * particle quads. Screen size and camera size are fixed by the fixture, so the expected positions
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class RenderWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        Screen::setSize(540, 960);
        Mesh m;
        MeshBuilder(m).box({1, 1, 1}, glm::vec4(1.0f));
        box = MeshBuilder::share(std::move(m));
        opaque = std::make_shared<Material>();
        auto glass = std::make_shared<Material>();
        glass->transparent = true;
        transparent = glass;
    }
    // An orthographicSize of 5 is half the picture's height. On the 540 x 960 screen the camera
    // thus sees 10 units up and down and 10 * 540 / 960 = 5.6 across. A null target means the
    // screen.
    Camera* addCamera(const glm::vec3& position, int depth = 0, RenderTarget* target = nullptr) {
        Camera* cam = scene.createObject("cam")->addComponent<Camera>();
        cam->transform().setPosition(position);
        cam->orthographicSize = 5.0f;
        cam->depth = depth;
        cam->target = target;
        return cam;
    }
    MeshRenderer* addBox(const glm::vec3& position, const std::shared_ptr<const Material>& material) {
        GameObject* obj = scene.createObject("box");
        obj->transform().setPosition(position);
        return obj->addComponent<MeshRenderer>(box, material);
    }
    std::shared_ptr<const Mesh> box;
    std::shared_ptr<const Material> opaque, transparent;
    Scene scene;
    // Declared after scene and so destroyed before it: the frame kept here holds pointers to the
    // scene's cameras.
    RenderWorld world;
};

// Turns a view's index list into world z values, in drawing order. The fourth column of a glm
// matrix is the translation, so model[3][2] is the item's z.
std::vector<float> depths(const RenderFrame& f, const std::vector<std::uint32_t>& list) {
    std::vector<float> z;
    for (std::uint32_t i : list) z.push_back(f.items[i].model[3][2]);
    return z;
}
}  // namespace

TEST_F(RenderWorldTest, CullsWhatTheCameraCannotSeeAndSortsTheRest) {
    addCamera({0, 0, -10});
    addBox({0, 0, 5}, opaque);
    addBox({0, 0, 1}, opaque);
    addBox({50, 0, 0}, opaque);   // beside the picture
    addBox({0, 0, -20}, opaque);  // behind the camera
    addBox({0, 0, 2}, transparent);
    addBox({0, 0, 6}, transparent);
    const RenderFrame& f = world.prepare(scene);
    ASSERT_EQ(f.views.size(), 1u);
    // Items out of sight still count here. Culling happens in each view's lists, which is why the
    // two lists below name four of the six.
    EXPECT_EQ(f.items.size(), 6u);
    EXPECT_EQ(depths(f, f.views[0].opaque), (std::vector<float>{1, 5}));       // front to back
    EXPECT_EQ(depths(f, f.views[0].transparent), (std::vector<float>{6, 2}));  // back to front
}

TEST_F(RenderWorldTest, CamerasDrawInDepthOrderAndOnlyTheFirstOfATargetClearsIt) {
    RenderTarget portrait(64, 64);
    // The cameras are made out of depth order, 5, -1, 2, so creation order cannot pass for
    // sorting.
    Camera* overlay = addCamera({0, 0, -10}, 5);
    Camera* main = addCamera({0, 0, -10}, -1);
    Camera* picture = addCamera({0, 0, -10}, 2, &portrait);
    const RenderFrame& f = world.prepare(scene);
    ASSERT_EQ(f.views.size(), 3u);
    EXPECT_EQ(f.views[0].camera, main);
    EXPECT_EQ(f.views[1].camera, picture);
    EXPECT_EQ(f.views[2].camera, overlay);
    EXPECT_TRUE(f.views[0].clearColorBuffer);
    EXPECT_TRUE(f.views[1].clearColorBuffer);
    // The overlay is the second camera on the screen, and clearing would wipe what main drew. The
    // picture camera between them has a target of its own and does not count.
    EXPECT_FALSE(f.views[2].clearColorBuffer);
    EXPECT_EQ(f.views[1].width, 64);
    EXPECT_EQ(f.views[0].height, 960);
}

TEST_F(RenderWorldTest, ShadowBoxHoldsTheVisibleReceiversAndTheCasters) {
    Camera* cam = addCamera({0, 20, 0});
    cam->transform().setLocalEulerAngles({90, 0, 0});  // looking straight down
    MeshRenderer* ground = addBox({0, -0.5f, 0}, opaque);
    // The ground's top lies at y = 0 and reaches 100 units each way, far beyond the picture. It
    // receives shadows but casts none, while the tower does the opposite, so each tests one side
    // of the fit.
    ground->transform().setLocalScale({200, 1, 200});
    ground->castShadow = false;
    MeshRenderer* tower = addBox({0, 3, 0}, opaque);
    tower->receiveShadows = false;
    const RenderFrame& f = world.prepare(scene);
    const ShadowView& s = f.views[0].shadow;
    ASSERT_TRUE(s.enabled);
    ASSERT_EQ(s.casters.size(), 1u);
    // The visible part of the ground (10 x 5.6 units around the camera) and the tower fit in.
    for (const glm::vec3 p : {glm::vec3(-2.8f, 0, -5), glm::vec3(2.8f, 0, 5), glm::vec3(0, 3.5f, 0)}) {
        // The points are two corners of the visible ground, at half of 5.6 and half of 10, and the
        // tower's top at 3 + 0.5. Their coordinates are compared without dividing by w, which
        // holds as long as the projection leaves w at 1, as an orthographic one does.
        const glm::vec4 c = s.viewProjection * glm::vec4(p, 1.0f);
        EXPECT_LE(std::abs(c.x), 1.0f);
        EXPECT_LE(std::abs(c.y), 1.0f);
        EXPECT_LE(std::abs(c.z), 1.0f);
    }
    // ... but not the whole ground: texels stay small.
    EXPECT_LT(s.texelWorldSize * static_cast<float>(world.shadowMapSize()), 40.0f);

    // Until here the scene had no Light and still got shadows, so they are on by default. A Light
    // with shadows off overrides that.
    Light* sun = scene.createObject("sun")->addComponent<Light>();
    sun->shadows = false;
    EXPECT_FALSE(world.prepare(scene).views[0].shadow.enabled);
}

TEST_F(RenderWorldTest, ParticlesBecomeCameraFacingQuads) {
    addCamera({0, 0, -10});
    ParticleEmitter* e = scene.createObject("smoke")->addComponent<ParticleEmitter>();
    e->emissionRate = 0.0f;
    e->startSpeed = 0.0f;
    e->startSize = e->endSize = 2.0f;
    e->jitter = 0.0f;
    e->fadeIn = 0.0f;
    e->startColor = e->endColor = {1, 1, 1, 1};
    // No simulate() call follows: prepare() itself must bring out the waiting burst, even on its
    // first look at the emitter.
    e->burst(3);
    const RenderFrame& f = world.prepare(scene);
    const CameraView& v = f.views[0];
    ASSERT_EQ(v.particleBatches.size(), 1u);
    EXPECT_EQ(v.particleBatches[0].quadCount, 3u);
    EXPECT_EQ(v.particleBatches[0].texture, &RenderWorld::softSprite());
    // Four vertices for each of the three quads.
    ASSERT_EQ(v.particleVertices.size(), 12u);
    for (const ParticleVertex& pv : v.particleVertices)
        EXPECT_NEAR(pv.position.z, 0.0f, 1e-4f);  // facing the camera
    // Vertices 0 and 2 are opposite corners, so a quad of size 2 measures 2 * 1.414 = 2.83 between
    // them.
    const glm::vec3 diagonal = v.particleVertices[2].position - v.particleVertices[0].position;
    EXPECT_NEAR(glm::length(diagonal), 2.0f * std::sqrt(2.0f), 1e-3f);
}

TEST_F(RenderWorldTest, SpritesAreSoftRoundAndWhite) {
    const Image& soft = RenderWorld::softSprite();
    ASSERT_FALSE(soft.empty());
    const int c = soft.width() / 2;
    EXPECT_GT(soft.pixel(c, c).a, 240);
    EXPECT_LT(soft.pixel(0, 0).a, 5);
    EXPECT_GT(soft.pixel(c, c / 2).a, soft.pixel(c, 2).a);
    EXPECT_EQ(soft.pixel(c, c).r, 255);
    const Image& sparkle = RenderWorld::sparkleSprite();
    // In a sprite 64 pixels wide c is 32, and the two probes lie 16 and 11 * 1.414 = 15.6 pixels
    // from the centre. At nearly equal distance, the difference comes from the direction. c was
    // measured on the soft sprite, so this counts on both having the same size.
    EXPECT_GT(sparkle.pixel(c, c / 2).a, sparkle.pixel(21, 21).a + 20);  // rays along the axes
}

TEST_F(RenderWorldTest, EachSceneDrawsOnlyItsOwnCamerasLightsRenderersAndEmitters) {
    addCamera({0, 0, -10});
    MeshRenderer* mine = addBox({0, 0, 1}, opaque);
    // A second scene (a portrait studio, a test harness) with parts of its own, made after ours.
    auto other = std::make_unique<Scene>();
    other->createObject("cam")->addComponent<Camera>()->transform().setPosition({0, 0, -10});
    other->createObject("box")->addComponent<MeshRenderer>(box, opaque);
    other->createObject("sun")->addComponent<Light>()->shadowStrength = 0.1f;
    other->createObject("foam")->addComponent<ParticleEmitter>()->burst(5);

    // The newer scene is the current one, yet prepare() below must go by the scene it is given.
    EXPECT_EQ(Scene::current(), other.get());
    EXPECT_EQ(Camera::main(), Camera::allIn(*other).front()) << "the main camera is the playing scene's";
    const RenderFrame& f = world.prepare(scene);
    ASSERT_EQ(f.items.size(), 1u);
    EXPECT_EQ(f.items[0].mesh, mine->mesh.get());
    ASSERT_EQ(f.views.size(), 1u);
    EXPECT_TRUE(f.views[0].particleBatches.empty());
    // Our scene has no Light, so the default strength is expected and not the 0.1 of the other
    // scene's sun.
    EXPECT_FLOAT_EQ(f.light.shadowStrength, LightSetup{}.shadowStrength);
    EXPECT_EQ(world.prepare(*other).items.size(), 1u);
    EXPECT_FLOAT_EQ(world.frame().light.shadowStrength, 0.1f);

    // Leaving and coming back keeps the order of enabling.
    MeshRenderer* second = addBox({0, 0, 2}, opaque);
    MeshRenderer* third = addBox({0, 0, 3}, opaque);
    second->gameObject().setActive(false);
    EXPECT_EQ(MeshRenderer::allIn(scene), (std::vector<MeshRenderer*>{mine, third}));
    // Coming back puts a renderer at the end of the list, not in its old place.
    second->gameObject().setActive(true);
    EXPECT_EQ(MeshRenderer::allIn(scene), (std::vector<MeshRenderer*>{mine, third, second}));
    // The other scene was the last one prepared. Once it is gone, the next prepare() has to build
    // from ours alone: mine, second and third.
    other.reset();
    EXPECT_EQ(world.prepare(scene).items.size(), 3u);
}

TEST_F(RenderWorldTest, MeshesStillToComeAreMadeWhenTheyComeWithinReachOfACamera) {
    addCamera({0, 0, -10});
    int builds = 0;
    // Counts its calls, so the test can tell when the mesh is built and that it happens just once.
    auto source = std::make_shared<const MeshSource>([&] {
        ++builds;
        Mesh m;
        MeshBuilder(m).box({1, 1, 1}, glm::vec4(1.0f));
        return m;
    });
    auto lazyBox = [&](const glm::vec3& at) {
        GameObject* o = scene.createObject("lazy");
        o->transform().setPosition(at);
        auto* r = o->addComponent<MeshRenderer>(nullptr, opaque);
        r->setMeshSource(source);
        return r;
    };
    MeshRenderer* far = lazyBox({5000, 0, 0});  // another station's scenery
    EXPECT_TRUE(world.prepare(scene).items.empty());
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(far->meshToCome());

    MeshRenderer* near = lazyBox({0, 0, 5});
    // In the pass that builds the mesh only the near renderer becomes an item. The far one follows
    // in the next pass although no camera sees it, since an item needs a mesh, not a view.
    EXPECT_EQ(world.prepare(scene).items.size(), 1u);
    EXPECT_EQ(builds, 1);
    // Made once, it is shared: the far renderer takes it too, and a copy starts with it.
    EXPECT_EQ(world.prepare(scene).items.size(), 2u);
    EXPECT_EQ(far->mesh, near->mesh);
    EXPECT_EQ(scene.instantiate(near->gameObject(), nullptr)->getComponent<MeshRenderer>()->resolvedMesh(),
              near->mesh);
    EXPECT_EQ(builds, 1);
}
