/*
 * Plays short world effects and reuses them. Child k of the controller holds the members of kind
 * k, and the pool lists follow that order. A caller takes an effect from GetEffect and then calls
 * ActiveThis, which marks it busy; until then GetEffect can return the same one again. At its end
 * the effect clears its flag and switches its object off, and both are needed before it is handed
 * out again.
 */
#include "game/scene/ObjectPoolController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;

// ---------------------------------------------------------------- pooled effects

void ObjectBase::ActiveThis(GameObject* parent, float scale) {
    // Back in the pool it takes its own scale again, so the next effect shown at a position is
    // not drawn at this one's scale.
    const glm::vec3 ownScale = transform().localScale();
    transform().setLocalScale(glm::vec3(scale));
    // Kept so that the timed step can return the effect to its pool node; left under the parent,
    // it would be destroyed along with it.
    initParent = gameObject().parent();
    gameObject().setActive(true);
    active = true;
    if (parent) {
        gameObject().setParent(parent, false);
        transform().setPosition(parent->transform().position());
    }
    invoke(
        [this, ownScale] {
            gameObject().setParent(initParent, false);
            transform().setLocalScale(ownScale);
            gameObject().setActive(false);
            active = false;
        },
        LifeSeconds);
}

void ObjectBase::ActiveThis(const glm::vec3& pos) {
    transform().setPosition(pos);
    gameObject().setActive(true);
    active = true;
    invoke(
        [this] {
            gameObject().setActive(false);
            active = false;
        },
        LifeSeconds);
}

void DestroyBase::awake() {
    rigi = gameObject().getComponent<engine::Rigidbody>();
    // The spheres must not fall while they wait; StartSphere turns gravity on for the burst.
    if (rigi) rigi->useGravity = false;
}

void DestroyEffect::awake() {
    spheres = gameObject().getComponentsInChildren<DestroyBase>(true);
}

void DestroyEffect::ActiveThis(const glm::vec3& pos) {
    gameObject().setActive(true);
    transform().setPosition(pos);
    completecount = 0;
    active = true;
    for (DestroyBase* s : spheres) StartSphere(*s);
    // Without spheres no ChildComplete would come to end the effect, and it would stay busy for
    // good.
    if (spheres.empty()) {
        active = false;
        gameObject().setActive(false);
    }
}

void DestroyEffect::StartSphere(DestroyBase& sphere) {
    engine::Random& r = engine::Random::cosmetic();
    if (sphere.rigi) {
        sphere.rigi->useGravity = true;
        sphere.rigi->addForce(glm::vec3(r.range(-200, 200), r.range(-100, 250), r.range(-200, 200)));
    }
    // Each sphere starts at a random size from 0.1 to 0.5 and shrinks to nothing in one second.
    sphere.transform().setLocalScale(glm::vec3(r.range(0.1f, 0.5f)));
    DestroyBase* s = &sphere;
    engine::Tweens::scaleTo(sphere.transform(), glm::vec3(0.0f), 1.0f).onComplete([this, s] {
        // Gravity and speed are cleared before the sphere returns to the centre, or it would drift
        // away from there.
        if (s->rigi) {
            s->rigi->useGravity = false;
            s->rigi->velocity = glm::vec3(0.0f);
        }
        s->transform().setLocalPosition(glm::vec3(0.0f));
        ChildComplete();
    });
}

void DestroyEffect::ChildComplete() {
    // The last sphere to finish ends the burst: with eight spheres, seven calls return here and
    // the eighth hides the effect.
    if (++completecount < static_cast<int>(spheres.size())) return;
    active = false;
    gameObject().setActive(false);
}

// ---------------------------------------------------------------- pools

void ObjectPoolController::awake() {
    BuildPools();
}

void ObjectPoolController::GetCompontents() {
    // Whichever of this, awake or GetEffect comes first builds the pools.
    if (!built_) BuildPools();
}

void ObjectPoolController::BuildPools() {
    objectList.clear();
    for (const auto& kindNode : gameObject().children()) {
        std::vector<ObjectBase*> pool;
        for (const auto& member : kindNode->children())
            if (auto* effect = member->getComponent<ObjectBase>()) pool.push_back(effect);
        // A child without effects still adds an empty pool, so that list indices stay equal to
        // kinds.
        objectList.push_back(std::move(pool));
    }
    built_ = true;
}

ObjectBase* ObjectPoolController::GetEffect(int kind) {
    if (!built_) BuildPools();
    if (kind < 0 || kind >= static_cast<int>(objectList.size())) return nullptr;
    auto& pool = objectList[static_cast<std::size_t>(kind)];
    for (ObjectBase* e : pool)
        if (!e->active && !e->gameObject().activeInHierarchy()) return e;
    // With every member busy and no template for the kind, the caller gets null and must check for
    // it.
    if (kind >= static_cast<int>(templateList.size()) || !templateList[static_cast<std::size_t>(kind)])
        return nullptr;
    GameObject* made =
        scene().instantiate(*templateList[static_cast<std::size_t>(kind)], gameObject().child(kind));
    auto* effect = made->getComponent<ObjectBase>();
    // The copy joins the pool and is reused like the others.
    if (effect) pool.push_back(effect);
    return effect;
}
