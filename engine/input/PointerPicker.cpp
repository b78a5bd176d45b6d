/*
 * Turns pointer presses and releases into calls on the components of the scene object under the
 * pointer. The object found at the press is remembered until the release, which goes to it
 * wherever the pointer is by then. Input must hold this frame's state, and the interface must have
 * claimed its press, before the step runs.
 */
#include "engine/input/PointerPicker.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// The object that takes the pointer for a collider: its own, else its rigidbody's.
GameObject* receiverOf(Collider& c) {
    auto takes = [](GameObject& o) {
        for (const auto& comp : o.components())
            if (comp->enabled() && comp->receivesPointer()) return true;
        return false;
    };
    if (takes(c.gameObject())) return &c.gameObject();
    if (Rigidbody* body = c.attachedRigidbody(); body && takes(body->gameObject()))
        return &body->gameObject();
    return nullptr;
}

template <typename Hook>
void send(GameObject& o, Hook hook) {
    // Hooks run over a copy of the list, so one that adds a component does not disturb the loop.
    // Whether a component is active is checked at its own turn, after the earlier hooks.
    std::vector<Component*> comps;
    for (const auto& c : o.components()) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->isActiveAndEnabled() && c->receivesPointer()) Scene::guard("pointer", c, [&] { hook(*c); });
}
}  // namespace

PointerPicker& PointerPicker::of(Scene& scene) {
    if (auto* p = scene.system<PointerPicker>()) return *p;
    return *scene.addSystem<PointerPicker>();
}

GameObject* PointerPicker::pick(const glm::vec2& screen) const {
    const Camera* camera = Camera::main();
    Scene* scene = Scene::current();
    if (!camera || !scene) return nullptr;
    Ray ray = camera->screenPointToRay(screen);
    PhysicsWorld& world = PhysicsWorld::of(*scene);
    // Volumes that take no taps (parking triggers, bay volumes) are looked through.
    for (int tries = 0; tries < 32; ++tries) {
        RaycastHit hit;
        if (!world.raycast(ray, camera->farClip, hit, QueryTriggers::Collide)) return nullptr;
        if (GameObject* target = receiverOf(*hit.collider)) return target;
        // Solid colliders without a receiver are passed too. The next cast starts 0.01 beyond the
        // hit, so that it does not meet the same surface again, and the 32 tries bound the loop.
        ray.origin = hit.point + ray.direction * 0.01f;
    }
    return nullptr;
}

void PointerPicker::step(FramePhase phase) {
    if (phase != FramePhase::BeforeUpdate) return;
    if (Input::pointerWentDown() && !Input::pressTakenByInterface()) {
        pressed_ = pick(Input::pointerPosition());
        if (GameObject* o = pressed_.get()) send(*o, [](Component& c) { c.onPointerDown(); });
    }
    // Not an else: a press and release within one frame are both handled, in that order.
    if (Input::pointerWentUp()) {
        if (GameObject* o = pressed_.get()) {
            send(*o, [](Component& c) { c.onPointerUp(); });
            if (pick(Input::pointerPosition()) == o) send(*o, [](Component& c) { c.onPointerClick(); });
        }
        // Forgetting the object here means a later press taken by the interface leaves nothing for
        // its release to reach.
        pressed_.reset();
    }
}

}  // namespace engine
