#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Colliders wider than this along x (ground planes, whole stations) are tested by every ray instead
// of widening every ray's x window.
constexpr float kWideExtent = 64.0f;

bool beingDestroyed(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

}  // namespace

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
    if (auto* world = scene.system<PhysicsWorld>()) return *world;
    return *scene.addSystem<PhysicsWorld>();
}

void PhysicsWorld::step(FramePhase phase) {
    if (phase == FramePhase::Physics) simulate(Time::deltaTime());
}

void PhysicsWorld::simulate(float deltaTime) {
    if (delivering_) return;  // a trigger handler cannot run a nested step
    integrateBodies(deltaTime);
    sync();
    findContacts();
    updateContacts();
    delivering_ = true;
    deliver(exits_, false);
    deliver(enters_, true);
    delivering_ = false;
    exits_.clear();
    enters_.clear();
}

// Registration ------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    c.world_ = this;
    c.serial_ = nextSerial_++;
    c.cacheValid_ = false;
    c.refreshCache();
    c.wide_ = false;
    const Proxy proxy{c.bounds_, &c, c.isTrigger, false};
    auto at = std::upper_bound(proxies_.begin(), proxies_.end(), proxy.bounds.min.x,
                               [](float x, const Proxy& p) { return x < p.bounds.min.x; });
    proxies_.insert(at, proxy);
    structureChanged_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    std::erase_if(proxies_, [&](const Proxy& p) { return p.collider == &c; });
    std::erase(wide_, &c);
    std::erase_if(contacts_, [&](const Contact& k) { return k.a == &c || k.b == &c; });
    c.world_ = nullptr;
    c.serial_ = 0;
    c.stepBody_ = nullptr;
    structureChanged_ = true;
}

void PhysicsWorld::addBody(Rigidbody& b) {
    b.world_ = this;
    bodies_.push_back(&b);
    bodyIndexStale_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    std::erase(bodies_, &b);
    b.world_ = nullptr;
    bodyIndexStale_ = true;
}

void PhysicsWorld::rebuildBodyIndex() {
    bodyIndex_.clear();
    for (Rigidbody* b : bodies_) bodyIndex_.emplace_back(&b->gameObject(), b);
    // Stable: of two bodies on one object the first registered wins.
    std::stable_sort(bodyIndex_.begin(), bodyIndex_.end(), [](const auto& x, const auto& y) {
        return std::less<const GameObject*>()(x.first, y.first);
    });
    bodyIndexStale_ = false;
}

Rigidbody* PhysicsWorld::bodyOf(const Collider& c) {
    if (bodyIndexStale_) rebuildBodyIndex();
    if (bodyIndex_.empty()) return nullptr;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        auto it = std::lower_bound(bodyIndex_.begin(), bodyIndex_.end(), o,
                                   [](const auto& entry, const GameObject* key) {
                                       return std::less<const GameObject*>()(entry.first, key);
                                   });
        if (it != bodyIndex_.end() && it->first == o) return it->second;
    }
    return nullptr;
}

Rigidbody* PhysicsWorld::stepBodyOf(Collider& c) {
    if (c.bodyStamp_ != stepStamp_) {
        c.stepBody_ = bodyOf(c);
        c.bodyStamp_ = stepStamp_;
    }
    return c.stepBody_;
}

bool PhysicsWorld::stepLeaving(Collider& c) {
    if (c.leavingStamp_ != stepStamp_) {
        c.leaving_ = beingDestroyed(c.gameObject());
        c.leavingStamp_ = stepStamp_;
    }
    return c.leaving_;
}

// Step --------------------------------------------------------------------------------------------

void PhysicsWorld::integrateBodies(float deltaTime) {
    for (Rigidbody* b : bodies_) b->integrate(deltaTime, gravity);
}

void PhysicsWorld::sync() {
    wide_.clear();
    narrowWidth_ = 0.0f;
    bool changed = structureChanged_;
    for (Proxy& p : proxies_) {
        Collider* c = p.collider;
        changed |= c->refreshCache() || p.trigger != c->isTrigger;
        const float width = c->bounds_.max.x - c->bounds_.min.x;
        c->wide_ = width > kWideExtent;
        if (c->wide_)
            wide_.push_back(c);
        else
            narrowWidth_ = std::max(narrowWidth_, width);
        p.bounds = c->bounds_;
        p.trigger = c->isTrigger;
        p.wide = c->wide_;
    }
    // Nothing moved or changed kind: the order and the lists of the last sync still hold.
    if (changed) {
        sortByMinX();
        indexByKind();
    }
    syncedFrame_ = Time::frameCount();
    structureChanged_ = false;
}

// Contacts need a trigger and most rays look past triggers: each kind gets its own list, in the
// order of the sweep, so neither scans the colliders it cannot use.
void PhysicsWorld::indexByKind() {
    triggerAt_.clear();
    solids_.clear();
    solidWidth_ = 0.0f;
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        if (p.trigger) {
            triggerAt_.push_back(i);
        } else if (!p.wide) {
            solids_.push_back(p);
            solidWidth_ = std::max(solidWidth_, p.bounds.max.x - p.bounds.min.x);
        }
    }
}

void PhysicsWorld::syncIfStale() {
    if (structureChanged_ || syncedFrame_ != Time::frameCount()) sync();
}

void PhysicsWorld::syncTransforms() {
    sync();
}

void PhysicsWorld::sortByMinX() {
    // Insertion sort: between frames the order barely changes.
    for (std::size_t i = 1; i < proxies_.size(); ++i) {
        if (proxies_[i - 1].bounds.min.x <= proxies_[i].bounds.min.x) continue;
        const Proxy p = proxies_[i];
        std::size_t j = i;
        while (j > 0 && proxies_[j - 1].bounds.min.x > p.bounds.min.x) {
            proxies_[j] = proxies_[j - 1];
            --j;
        }
        proxies_[j] = p;
    }
}

// The sweep pairs each collider with the later ones (in min x order) that start within its x
// extent. A pair without a trigger never counts, so a solid collider only looks at later triggers.
void PhysicsWorld::findContacts() {
    found_.clear();
    ++stepStamp_;
    const std::size_t n = proxies_.size();
    std::size_t nextTrigger = 0;  // the first entry of triggerAt_ beyond i
    for (std::size_t i = 0; i < n; ++i) {
        const Proxy& pa = proxies_[i];
        while (nextTrigger < triggerAt_.size() && triggerAt_[nextTrigger] <= i) ++nextTrigger;
        if (pa.trigger) {
            for (std::size_t j = i + 1; j < n && proxies_[j].bounds.min.x <= pa.bounds.max.x; ++j)
                considerPair(pa, proxies_[j]);
        } else {
            for (std::size_t k = nextTrigger; k < triggerAt_.size(); ++k) {
                const Proxy& pb = proxies_[triggerAt_[k]];
                if (pb.bounds.min.x > pa.bounds.max.x) break;
                considerPair(pa, pb);
            }
        }
    }
    std::sort(found_.begin(), found_.end());
}

// pa comes before pb in the sweep; shapes are tested in that order.
void PhysicsWorld::considerPair(const Proxy& pa, const Proxy& pb) {
    if ((!pa.trigger && !pb.trigger) || !pa.bounds.overlaps(pb.bounds)) return;
    Collider* a = pa.collider;
    Collider* b = pb.collider;
    Rigidbody* bodyA = stepBodyOf(*a);
    Rigidbody* bodyB = stepBodyOf(*b);
    if ((!bodyA && !bodyB) || bodyA == bodyB) return;
    if (!shapesOverlap(a->shape_, b->shape_) || stepLeaving(*a) || stepLeaving(*b)) return;
    if (a->serial_ < b->serial_)
        found_.push_back({a->serial_, b->serial_, a, b});
    else
        found_.push_back({b->serial_, a->serial_, b, a});
}

void PhysicsWorld::updateContacts() {
    exits_.clear();
    enters_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i] < found_[j])) {
            const Contact& gone = contacts_[i++];
            // A collider on its way out of the scene is not leaving the other one.
            if (!stepLeaving(*gone.a) && !stepLeaving(*gone.b))
                exits_.push_back({gone.first, gone.second, gone.a, gone.b});
        } else if (i == contacts_.size() || found_[j] < contacts_[i]) {
            const Contact& fresh = found_[j++];
            enters_.push_back({fresh.first, fresh.second, fresh.a, fresh.b});
        } else {
            ++i;
            ++j;
        }
    }
    contacts_.swap(found_);
}

bool PhysicsWorld::stillValid(const Event& e) const {
    const Collider* a = e.a.get();
    const Collider* b = e.b.get();
    return a && b && a->serial_ == e.first && b->serial_ == e.second && !beingDestroyed(a->gameObject()) &&
           !beingDestroyed(b->gameObject());
}

void PhysicsWorld::deliver(const std::vector<Event>& events, bool enter) {
    for (const Event& e : events) {
        if (!stillValid(e)) continue;
        notify(*e.a, *e.b, e, enter);
        if (stillValid(e)) notify(*e.b, *e.a, e, enter);
    }
}

void PhysicsWorld::notify(Collider& self, Collider& other, const Event& e, bool enter) {
    Ref<GameObject> receivers[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* body = bodyOf(self); body && &body->gameObject() != &self.gameObject())
        receivers[1] = &body->gameObject();
    // Deliveries never nest (a handler cannot run a step), so one list serves every call.
    std::vector<Ref<Component>>& components = notifyScratch_;
    for (const Ref<GameObject>& receiver : receivers) {
        GameObject* object = receiver.get();
        if (!object) continue;
        components.clear();
        for (const auto& c : object->components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            if (!stillValid(e)) return;
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            // A failing handler stops there; the others still hear of the contact.
            Scene::guard(enter ? "onTriggerEnter" : "onTriggerExit", c, [&] {
                if (enter)
                    c->onTriggerEnter(other);
                else
                    c->onTriggerExit(other);
            });
        }
    }
}

// Queries -----------------------------------------------------------------------------------------

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, QueryTriggers triggers) {
    hit = RaycastHit{};
    const float length = glm::length(ray.direction);
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return false;
    if (!std::isfinite(maxDistance)) maxDistance = std::numeric_limits<float>::max();
    const Ray unit{ray.origin, ray.direction / length};
    syncIfStale();

    float best = maxDistance;
    std::uint64_t bestSerial = 0;
    WorldShape scratch;
    auto consider = [&](Collider* c) {
        if (triggers == QueryTriggers::Ignore && c->isTrigger) return;
        if (c->wide_ && !c->bounds_.hitByRay(unit, best)) return;
        if (beingDestroyed(c->gameObject())) return;
        // The cached bounds only pick candidates; the test itself uses the collider where it is
        // now, which is its cached shape unless it moved since.
        const auto h = intersectRay(c->cacheCurrent() ? c->shape_ : (scratch = c->worldShape()), unit, best);
        if (!h) return;
        if (hit.collider && (h->distance > best || (h->distance == best && c->serial_ > bestSerial))) return;
        best = h->distance;
        bestSerial = c->serial_;
        hit.collider = c;
        hit.distance = h->distance;
        hit.normal = h->normal;
        hit.point = unit.at(h->distance);
    };

    float x0 = unit.origin.x;
    float x1 = unit.origin.x + unit.direction.x * maxDistance;
    if (x1 < x0) std::swap(x0, x1);
    // A ray that looks past triggers needs only the solid colliders, whose x window is narrower;
    // either list holds its candidates in the same order.
    const bool solidOnly = triggers == QueryTriggers::Ignore;
    const std::vector<Proxy>& list = solidOnly ? solids_ : proxies_;
    const float from = x0 - (solidOnly ? solidWidth_ : narrowWidth_);
    auto it = std::lower_bound(list.begin(), list.end(), from,
                               [](const Proxy& p, float value) { return p.bounds.min.x < value; });
    for (; it != list.end() && it->bounds.min.x <= x1; ++it)
        if (!it->wide && it->bounds.hitByRay(unit, best)) consider(it->collider);
    for (Collider* c : wide_) consider(c);
    return hit.collider != nullptr;
}

}  // namespace engine
