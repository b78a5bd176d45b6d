/*
 * Builds the car objects that the scene uses as templates, one for each entry of the look tables.
 * BuildCarTemplates goes through the tables by category, family turns a table into numbered cars,
 * and buildCar gives each car a physics root, a collider child that follows the path and a render
 * child with effects and body. An entry's place in its table becomes both the car's name suffix
 * and its index in the returned list, so the order of entries matters. The lists hold plain
 * pointers to children of the given node and are only good while those children exist.
 */
#include "game/content/CarTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/spline/SplineFollower.h"
#include "game/content/Art.h"
#include "game/content/CarLook.h"
#include "game/content/StationLayout.h"
#include "game/framework/TAG.h"
#include "game/scene/CarBehaviour.h"

using engine::GameObject;

namespace {
// Splits a 0xRRGGBB number into channels from 0 to 1. For 0xE85D5D red is 232 / 255, about 0.91,
// and green and blue are 93 / 255, about 0.36. The casts come before the division, since
// whole-number division would give 0 for every value below 255.
glm::vec3 rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f};
}

// Leaves the length at CarLook's default of 9, so all the cars in these tables are equally long.
CarLook look(CarShape shape, int body, int accent, CarBadge badge = CarBadge::None) {
    CarLook l;
    l.shape = shape;
    l.body = rgb(body);
    l.accent = rgb(accent);
    l.badge = badge;
    return l;
}

// Everyday cars come first; the higher a category, the rarer and flashier its cars.
const CarLook LevelLooks[] = {
    look(CarShape::Sedan, 0xE85D5D, 0xFFFFFF),     look(CarShape::Hatchback, 0x4DA3FF, 0xFFFFFF),
    look(CarShape::Sedan, 0xF2C14E, 0x333333),     look(CarShape::Van, 0x7BC67B, 0xFFFFFF),
    look(CarShape::Hatchback, 0xFF8C42, 0x222222), look(CarShape::Pickup, 0x8E7CC3, 0xEEEEEE),
    look(CarShape::Suv, 0x3D9970, 0xFFFFFF),       look(CarShape::Sedan, 0x2E4A7D, 0xF0F0F0),
    look(CarShape::Van, 0xF7F7F7, 0xE85D5D),       look(CarShape::Pickup, 0xC0392B, 0x222222),
    look(CarShape::Sports, 0xFFD23F, 0x111111)};
// Inserting an entry in the middle renumbers the cars after it, in name and in list index; adding
// at the end leaves the existing ones as they are.
const CarLook ItemLooks[] = {
    look(CarShape::Suv, 0x1ABC9C, 0xFFFFFF),       look(CarShape::Sports, 0xE74C3C, 0xFFFFFF),
    look(CarShape::Hatchback, 0x9B59B6, 0xFFD23F), look(CarShape::Pickup, 0x34495E, 0xF39C12),
    look(CarShape::Sedan, 0xF06292, 0xFFFFFF),     look(CarShape::Van, 0x00A8E8, 0xFFFFFF),
    look(CarShape::Sports, 0x2ECC71, 0x111111),    look(CarShape::Suv, 0xD35400, 0xFFFFFF),
    look(CarShape::Limousine, 0x222222, 0xC0C0C0), look(CarShape::Truck, 0x16A085, 0xF1C40F)};
const CarLook CoinLooks[] = {
    look(CarShape::Sports, 0xFFC300, 0x111111), look(CarShape::Limousine, 0xFFFFFF, 0xD4AF37),
    look(CarShape::Sports, 0x8E44AD, 0xFFFFFF), look(CarShape::Suv, 0xB03A2E, 0xD4AF37),
    look(CarShape::Sports, 0x00CED1, 0x111111), look(CarShape::Limousine, 0x1C2833, 0xD4AF37)};
const CarLook ResearchLooks[] = {
    look(CarShape::Sports, 0xFF4081, 0x212121), look(CarShape::Sports, 0x00E676, 0x212121),
    look(CarShape::Limousine, 0x6200EA, 0xFFD740), look(CarShape::Truck, 0xFF6D00, 0x263238),
    look(CarShape::Sports, 0xECEFF1, 0xFF1744)};
const CarLook DailyLooks[] = {look(CarShape::Hatchback, 0xFF80AB, 0xFFFFFF, CarBadge::Daily),
                              look(CarShape::Suv, 0x40C4FF, 0xFFFFFF, CarBadge::Daily),
                              look(CarShape::Limousine, 0xFFD54F, 0x5D4037, CarBadge::Daily)};
const CarLook VipLooks[] = {look(CarShape::Limousine, 0x111111, 0xFFD700, CarBadge::Vip),
                            look(CarShape::Sports, 0xFFD700, 0x111111, CarBadge::Vip)};
// The order must stay Earning, Exp, Speed, as the boost list in CarTemplates is documented that
// way.
const CarLook BoostLooks[] = {look(CarShape::Van, 0xFFB300, 0xFFFFFF, CarBadge::BoostEarning),
                              look(CarShape::Van, 0x7C4DFF, 0xFFFFFF, CarBadge::BoostExp),
                              look(CarShape::Van, 0x00B0FF, 0xFFFFFF, CarBadge::BoostSpeed)};

// The position is relative to the parent. The emitter comes back with its default settings, so
// callers set what they need to differ.
engine::ParticleEmitter* emitter(GameObject& parent, const char* name, const glm::vec3& at) {
    GameObject* o = parent.createChild(name);
    o->transform().setLocalPosition(at);
    return o->addComponent<engine::ParticleEmitter>();
}

// Adds the effect nodes below the render node. The car's back lies at minus half its length, so a
// length of 9 puts the jets and the exhaust at z = -4.5. The cars look these nodes up by name, so
// a renamed one would no longer be found.
void buildParts(GameObject& render, const CarLook& look) {
    // Speed trail: two jets at the back, off until a boost or a tap switches them on.
    GameObject* trail = render.createChild("Trail");
    // The value serves twice: as the sideways offset and, through its sign, as the choice between
    // JetLeft and JetRight.
    for (float side : {-1.4f, 1.4f}) {
        auto* jet = emitter(*trail, side < 0 ? "JetLeft" : "JetRight", {side, 1.0f, -look.length * 0.5f});
        jet->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
        // Long and bright enough to read at the station's zoom: a streak of flame behind the car.
        jet->emissionRate = 0.0f;
        jet->lifetime = 0.9f;
        // At 13 units a second over a lifetime of 0.9 seconds a particle covers about 11.7 units,
        // so speed and lifetime together set the length of the streak.
        jet->startSpeed = 13.0f;
        jet->startSize = 5.0f;
        jet->endSize = 1.2f;
        jet->startColor = {1.0f, 0.9f, 0.35f, 1.0f};
        // The zero alpha lets particles fade away instead of vanishing at full strength when their
        // lifetime ends.
        jet->endColor = {1.0f, 0.3f, 0.1f, 0.0f};
        jet->blend = engine::ParticleEmitter::Blend::Additive;
    }
    // Exhaust smoke while fuelling.
    GameObject* smoke = render.createChild("Smoke");
    // Here the node itself is off, so the emission rate can already hold its working value. The
    // trail does the opposite: its node stays on and a rate of 0 keeps it quiet.
    smoke->setActive(false);
    auto* puff = emitter(*smoke, "Puff", {0.8f, 1.0f, -look.length * 0.5f});
    puff->emissionRate = 6.0f;
    puff->lifetime = 1.4f;
    puff->startSpeed = 1.0f;
    puff->startSize = 1.0f;
    puff->endSize = 3.0f;
    // A positive y pulls upwards, which makes the smoke rise.
    puff->gravity = {0.0f, 3.0f, 0.0f};
    puff->startColor = {0.75f, 0.75f, 0.78f, 0.7f};
    puff->endColor = {0.9f, 0.9f, 0.92f, 0.0f};
    // Dirt over the body; it fades in the wash and is gone after it.
    GameObject* dirty = render.createChild("Dirty");
    auto* dirt = dirty->addComponent<engine::MeshRenderer>();
    // Each call makes its own material, so changing the dirt of one template leaves the other
    // templates alone.
    auto material = std::make_shared<engine::Material>();
    material->color = {0.45f, 0.33f, 0.2f, 1.0f};
    // Needed for the fade: the alpha starts at 1, and lowering it shows only on a transparent
    // material.
    material->transparent = true;
    dirt->setSharedMaterial(material);
    // Sparkles after the wash.
    GameObject* spark = render.createChild("Spark");
    spark->setActive(false);
    auto* stars = emitter(*spark, "Stars", {0.0f, 5.0f, 0.0f});
    stars->emissionRate = 12.0f;
    stars->lifetime = 0.8f;
    stars->shape = engine::ParticleEmitter::Shape::Sphere;
    stars->radius = 4.0f;
    stars->startSpeed = 0.5f;
    stars->startSize = 1.2f;
    stars->endSize = 0.0f;
    stars->sprite = engine::ParticleEmitter::Sprite::Sparkle;
    stars->blend = engine::ParticleEmitter::Blend::Additive;
    stars->startColor = {1.0f, 1.0f, 0.85f, 1.0f};
}

// The root carries the body and the behaviour, while collider and visuals sit on separate
// children. The effect nodes are made before art::CarBody runs on the same render node.
GameObject* buildCar(GameObject& templates, const std::string& name, const CarLook& look) {
    GameObject* car = templates.createChild(name);
    auto* body = car->addComponent<engine::Rigidbody>();
    // A kinematic body is moved by code and does not answer to forces or collisions, so physics
    // cannot push the car off its path.
    body->isKinematic = true;
    body->useGravity = false;
    auto* behaviour = car->addComponent<CarBehaviour>();

    GameObject* box = car->createChild("BoxCollider");
    // The tag goes on the node that owns the collider, not on the car's root, so that code which
    // meets the collider finds the tag on the same object.
    box->setTag(TAG::Car);
    auto* collider = box->addComponent<engine::BoxCollider>();
    collider->size = {layout::CarWidth, 6.0f, look.length};
    box->addComponent<engine::SplineFollower>();

    GameObject* render = car->createChild("Render");
    buildParts(*render, look);
    art::CarBody(*render, look);

    // The badge in the look table decides the behaviour too, not just the appearance. None and
    // Daily fall to the default and change nothing here.
    switch (look.badge) {
        case CarBadge::Vip:
            behaviour->vip = true;
            break;
        case CarBadge::BoostEarning:
            behaviour->buffState = BuffState::Earning;
            break;
        case CarBadge::BoostExp:
            behaviour->buffState = BuffState::Exp;
            break;
        case CarBadge::BoostSpeed:
            behaviour->buffState = BuffState::Speed;
            break;
        default:
            break;
    }
    // The test reads buffState, not the vip flag. The cases above set only Earning, Exp or Speed,
    // so a car without a boost badge is judged by the value CarBehaviour starts with.
    if (behaviour->buffState != BuffState::Vip) behaviour->buffeffectPath = "Render/Offer";
    return car;
}

// The table's size is deduced from the array, so a new entry needs no count changed elsewhere.
// Eleven level looks give LevelCar0 to LevelCar10.
template <std::size_t N>
std::vector<GameObject*> family(GameObject& templates, const char* prefix, const CarLook (&looks)[N]) {
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < N; ++i)
        out.push_back(buildCar(templates, prefix + std::to_string(i), looks[i]));
    return out;
}
}  // namespace

CarTemplates BuildCarTemplates(GameObject& templates) {
    CarTemplates t;
    t.level = family(templates, "LevelCar", LevelLooks);
    t.itemLevel = family(templates, "ItemCar", ItemLooks);
    t.coin = family(templates, "CoinCar", CoinLooks);
    t.research = family(templates, "ResearchCar", ResearchLooks);
    t.daily = family(templates, "DailyCar", DailyLooks);
    t.vip = family(templates, "VipCar", VipLooks);
    t.boost = family(templates, "BoostCar", BoostLooks);
    return t;
}
