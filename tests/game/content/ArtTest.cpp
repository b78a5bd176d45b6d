// The scene's art: car bodies in their footprint, badges where the game looks for them, the moving
// parts of the bays, shared meshes and effects that burst every time they come on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"
#include "game/content/Art.h"
#include "game/content/CarLook.h"
#include "game/content/CarTemplates.h"
#include "game/content/StationLayout.h"

using engine::GameObject;

namespace {
// Each test starts with the scene in its loading stage. The two effect tests end it themselves,
// after switching the effect off, so the activations they watch come after loading.
struct ArtTest : ::testing::Test {
    void SetUp() override {
        engine::Time::reset();
        scene = std::make_unique<engine::Scene>();
        scene->beginLoading();
    }
    void TearDown() override { scene.reset(); }

    // Returned by reference so that tests can compare addresses to tell a shared mesh from an
    // equal copy. A missing object or renderer fails the test without stopping it; a renderer with
    // no mesh yields the empty one without a failure of its own, which is why callers also check
    // empty().
    const engine::Mesh& meshOf(const GameObject* o) {
        EXPECT_NE(o, nullptr);
        auto* r = o ? o->getComponent<engine::MeshRenderer>() : nullptr;
        EXPECT_NE(r, nullptr);
        static const engine::Mesh none;
        return r && r->resolvedMesh() ? *r->resolvedMesh() : none;
    }

    // A car's render object as the content makes it: with its dirt overlay waiting for a mesh.
    GameObject* carRender(const CarLook& look, std::shared_ptr<engine::Material>& dirtMaterial) {
        GameObject* render = scene->createObject("Car")->createChild("Render");
        auto* dirt = render->createChild("Dirty")->addComponent<engine::MeshRenderer>();
        dirtMaterial = std::make_shared<engine::Material>();
        dirtMaterial->transparent = true;
        dirt->setSharedMaterial(dirtMaterial);
        // The Dirty child has to be there before this call, which gives its renderer a mesh and
        // must leave its material alone.
        art::CarBody(*render, look);
        return render;
    }

    // A bay with the children the content gives it.
    GameObject* bay(int objectsid, int level, int index) {
        GameObject* b = scene->createObject("Bay" + std::to_string(index));
        GameObject* lamps = b->createChild("WashEnter");
        lamps->createChild("LampRed");
        lamps->createChild("LampGreen");
        // Only object 0 gets a gantry with brushes; the fuel test relies on other kinds having no
        // Follow child.
        if (objectsid == 0) {
            GameObject* gantry = b->createChild("Follow");
            gantry->createChild("BrushLeft");
            gantry->createChild("BrushRight");
        }
        // Comes last, as it dresses the lamps and brushes found under the bay.
        art::Bay(*b, objectsid, level, index);
        return b;
    }

    std::unique_ptr<engine::Scene> scene;
};

// Eight shapes at two lengths make sixteen cars. The shape's number is printed with a failure to
// tell which one broke.
TEST_F(ArtTest, EveryCarShapeBuildsABodyInsideItsFootprintAndDirtJustOutsideIt) {
    const CarShape shapes[] = {CarShape::Sedan,  CarShape::Hatchback, CarShape::Van,       CarShape::Pickup,
                               CarShape::Sports, CarShape::Suv,       CarShape::Limousine, CarShape::Truck};
    for (CarShape shape : shapes) {
        for (float length : {layout::CarLength, 11.0f}) {
            CarLook look;
            look.shape = shape;
            look.length = length;
            std::shared_ptr<engine::Material> dirtMaterial;
            GameObject* render = carRender(look, dirtMaterial);
            const engine::Mesh& body = meshOf(render->find("Body"));
            ASSERT_FALSE(body.empty()) << static_cast<int>(shape);
            const engine::Bounds b = body.bounds();
            EXPECT_GE(b.min.y, -0.01f) << static_cast<int>(shape) << ": stands on the road";
            EXPECT_LE(b.max.y, 6.5f) << static_cast<int>(shape);
            // The larger of -min and max is the farthest reach from the centre line, so a body of
            // the right width that sits off centre fails too.
            EXPECT_LE(std::max(-b.min.x, b.max.x), layout::CarWidth * 0.5f + 0.05f)
                << static_cast<int>(shape);
            // For a length of 11 the body may reach 5.55 either way from the centre, and the next
            // check wants it longer than 9.9 in all, so a short body can't pass just by fitting.
            EXPECT_LE(std::max(-b.min.z, b.max.z), length * 0.5f + 0.05f) << static_cast<int>(shape);
            EXPECT_GT(b.size().z, length * 0.9f) << static_cast<int>(shape) << ": as long as the car";

            auto* dirt = render->find("Dirty")->getComponent<engine::MeshRenderer>();
            // The order matters: resolvedMesh() is tested first, so a renderer left without a mesh
            // fails here instead of being dereferenced.
            ASSERT_TRUE(dirt->resolvedMesh() && !dirt->mesh->empty()) << static_cast<int>(shape);
            const engine::Bounds d = dirt->mesh->bounds();
            // The dirt may stand out from the body by at most 0.3 on each axis.
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(d.min, b.min - 0.3f)) &&
                        glm::all(glm::lessThanEqual(d.max, b.max + 0.3f)))
                << static_cast<int>(shape) << ": dirt hugs the body";
            // Compares addresses: a copy of the material would look the same, but fading the
            // original would no longer change the car.
            EXPECT_EQ(&dirt->sharedMaterial(), dirtMaterial.get()) << "the game fades this material";
        }
    }
}

TEST_F(ArtTest, OnlyBoostCarsCarryAnOfferAndVipCarsACrown) {
    GameObject* templates = scene->createObject("Templates");
    const CarTemplates cars = BuildCarTemplates(*templates);
    ASSERT_EQ(cars.boost.size(), 3u);
    for (GameObject* car : cars.boost) {
        GameObject* offer = car->find("Render/Offer");
        ASSERT_NE(offer, nullptr) << car->name();
        // Passing true takes in inactive children, so an offer that is switched off still counts
        // as built.
        EXPECT_FALSE(offer->getComponentsInChildren<engine::MeshRenderer>(true).empty()) << car->name();
    }
    // VIP cars are in this list as well: they carry a crown but no offer.
    for (const auto* family :
         {&cars.level, &cars.itemLevel, &cars.coin, &cars.research, &cars.daily, &cars.vip})
        for (GameObject* car : *family) EXPECT_EQ(car->find("Render/Offer"), nullptr) << car->name();
    for (GameObject* car : cars.vip) EXPECT_NE(car->find("Render/Crown"), nullptr) << car->name();
}

// Compares mesh addresses. All three pairs are needed, because the first differing from the second
// and the second from the third says nothing about the first and the third.
TEST_F(ArtTest, BoostIconsDifferByKind) {
    GameObject* templates = scene->createObject("Templates");
    const CarTemplates cars = BuildCarTemplates(*templates);
    auto icon = [&](GameObject* car) { return &meshOf(car->find("Render/Offer/Icon")); };
    EXPECT_NE(icon(cars.boost[0]), icon(cars.boost[1]));
    EXPECT_NE(icon(cars.boost[1]), icon(cars.boost[2]));
    EXPECT_NE(icon(cars.boost[0]), icon(cars.boost[2]));
}

// Two bays of one level must point to the same meshes, while level 16 must have a hall of its own.
// The third bay is named Bay0 again, which does no harm because parts are looked up from the
// returned object and not by the bay's name.
TEST_F(ArtTest, WashBaysDressTheirBrushesAndLampsAndShareTheirMeshes) {
    GameObject* first = bay(0, 7, 0);
    GameObject* second = bay(0, 7, 1);
    for (const char* part :
         {"Follow", "Follow/BrushLeft", "Follow/BrushRight", "WashEnter/LampRed", "WashEnter/LampGreen"})
        EXPECT_FALSE(meshOf(first->find(part)).empty()) << part;
    EXPECT_EQ(&meshOf(first->find("Hall")), &meshOf(second->find("Hall"))) << "one hall mesh for the level";
    EXPECT_EQ(&meshOf(first->find("Follow/BrushLeft")), &meshOf(first->find("Follow/BrushRight")));
    EXPECT_NE(&meshOf(first->find("Hall")), &meshOf(bay(0, 16, 0)->find("Hall"))) << "grander at the top";
    // The lamps glow by themselves.
    EXPECT_TRUE(
        first->find("WashEnter/LampRed")->getComponent<engine::MeshRenderer>()->sharedMaterial().unlit);
}

// Object 1 is dressed by the same call as the wash but gets an island and a canopy. The missing
// gantry shows that art::Bay doesn't create one by itself.
TEST_F(ArtTest, FuelBaysHaveTheirPumpAndLamps) {
    GameObject* fuel = bay(1, 3, 0);
    EXPECT_FALSE(meshOf(fuel->find("Island")).empty());
    EXPECT_FALSE(meshOf(fuel->find("Canopy")).empty());
    EXPECT_FALSE(meshOf(fuel->find("WashEnter/LampGreen")).empty());
    EXPECT_EQ(fuel->find("Follow"), nullptr);
}

// Stations A and B ask for the same country and must end up with one ground mesh at one address; C
// asks for another country and must not be handed that mesh.
TEST_F(ArtTest, StationsBuildTheirGroundOncePerCountry) {
    GameObject* a = scene->createObject("A");
    GameObject* b = scene->createObject("B");
    art::StationGround(*a, 2);
    art::StationGround(*b, 2);
    EXPECT_FALSE(meshOf(a->find("Ground")).empty());
    EXPECT_EQ(&meshOf(a->find("Ground")), &meshOf(b->find("Ground")));
    EXPECT_GT(a->find("Props")->childCount(), 20) << "trees and lamps stand on the ground";
    GameObject* c = scene->createObject("C");
    art::StationGround(*c, 3);
    EXPECT_NE(&meshOf(a->find("Ground")), &meshOf(c->find("Ground"))) << "each country has its own look";
}

TEST_F(ArtTest, EffectsBurstEveryTimeTheyComeOn) {
    for (void (*build)(GameObject&) : {art::SparkleEffect, art::EarningEffect}) {
        GameObject* effect = scene->createObject("Effect");
        build(*effect);
        // Switched off before loading ends, so that the first activation watched is the one in
        // round 0.
        effect->setActive(false);
        scene->finishLoading();
        const auto emitters = effect->getComponentsInChildren<engine::ParticleEmitter>(true);
        ASSERT_FALSE(emitters.empty());
        // The second round is the point of the test: an emitter that bursts only once in its life
        // passes round 0 and fails round 1.
        for (int round = 0; round < 2; ++round) {
            effect->setActive(true);
            int live = 0;
            for (auto* e : emitters) {
                // Emitters are stepped by hand, without scene frames, so the count depends on this
                // one step of 0.05 seconds.
                e->simulate(0.05f);
                live += e->particleCount();
            }
            EXPECT_GT(live, 10) << "round " << round;
            effect->setActive(false);
            // An empty emitter here means that particles counted in the next round come from a new
            // burst and aren't left over from the last.
            for (auto* e : emitters) EXPECT_EQ(e->particleCount(), 0);
        }
        // Returns the scene to loading for the next effect, as SetUp did for the first.
        scene->beginLoading();
    }
}

TEST_F(ArtTest, EffectPiecesRestAtTheirEndAndFlyAgainWhenTheEffectComesBack) {
    GameObject* effect = scene->createObject("Effect");
    art::SparkleEffect(*effect);
    effect->setActive(false);
    scene->finishLoading();
    // Star and ring are looked up once and kept through both rounds, as switching the effect off
    // and on doesn't destroy its pieces.
    engine::Transform& star = effect->find("Star")->transform();
    engine::MeshRenderer* ring = effect->find("Ring")->getComponent<engine::MeshRenderer>();
    // Plays whole frames of a tenth of a second, so play(0.3f) runs three. The time given is a
    // minimum, not an exact length.
    auto play = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) scene->frame(0.1f);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        effect->setActive(true);
        play(0.3f);
        EXPECT_GT(star.localScale().x, 0.5f) << "the star has popped up";
        EXPECT_GT(ring->material().color.a, 0.0f);
        // About 2.6 seconds have passed since the effect came on, by which time each piece must
        // have reached its end.
        play(2.3f);
        // These are copies. The star is a reference to the live transform, so they hold the
        // resting pose for comparison after more frames.
        const glm::vec3 position = star.localPosition(), scale = star.localScale();
        const glm::quat turn = star.localRotation();
        EXPECT_LT(scale.x, 0.001f) << "shrunk away at its end";
        EXPECT_EQ(ring->material().color.a, 0.0f) << "faded out at its end";
        play(0.4f);
        // Exact equality is meant: a piece at its end must stop, and even a slow drift during the
        // extra 0.4 seconds fails. In round 1 the star must then grow from almost nothing past 0.5
        // again.
        EXPECT_EQ(star.localPosition(), position);
        EXPECT_EQ(star.localScale(), scale);
        EXPECT_EQ(star.localRotation(), turn);
        effect->setActive(false);
    }
}
}  // namespace
