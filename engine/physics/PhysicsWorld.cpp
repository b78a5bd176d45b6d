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

// The world last asked for: every ray of every car asks for the same one. A world forgets itself
// here when it goes, so this never outlives it.
PhysicsWorld* lastAskedFor = nullptr;

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    if (lastAskedFor == this) lastAskedFor = nullptr;
}

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
    if (lastAskedFor && lastAskedFor->scene_ == &scene) return *lastAskedFor;
    PhysicsWorld* world = scene.system<PhysicsWorld>();
    if (!world) {
        world = scene.addSystem<PhysicsWorld>();
        world->scene_ = &scene;
        world->seenHierarchy_ = scene.hierarchyVersion();
    }
    lastAskedFor = world;
    return *world;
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
    c.registeredAt_ = colliders_.size();
    colliders_.push_back(&c);
    c.refreshCache();
    place(c);
    markChanged(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    unplace(c);
    Collider* last = colliders_.back();
    colliders_[c.registeredAt_] = last;
    last->registeredAt_ = c.registeredAt_;
    colliders_.pop_back();
    if (c.moved_) std::erase(moved_, &c);
    if (c.changedStep_ == stepStamp_ + 1) std::erase(changed_, &c);
    std::erase_if(contacts_, [&](const Contact& k) { return k.a == &c || k.b == &c; });
    c.world_ = nullptr;
    c.serial_ = 0;
    c.stepBody_ = nullptr;
    c.bodyEpoch_ = 0;
    c.moved_ = false;
    c.changedStep_ = 0;
}

void PhysicsWorld::addBody(Rigidbody& b) {
    b.world_ = this;
    bodies_.push_back(&b);
    bodyIndexStale_ = true;
    ++bodyEpoch_;
    markChangedUnder(b.gameObject());
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    std::erase(bodies_, &b);
    b.world_ = nullptr;
    bodyIndexStale_ = true;
    ++bodyEpoch_;
    markChangedUnder(b.gameObject());
}

// A body belongs to the colliders of its object and of the objects below it.
void PhysicsWorld::markChangedUnder(const GameObject& root) {
    for (Collider* c : colliders_) {
        const GameObject& o = c->gameObject();
        if (&o == &root || o.isChildOf(root)) markChanged(*c);
    }
}

void PhysicsWorld::markChanged(Collider& c) {
    if (c.changedStep_ == stepStamp_ + 1) return;
    c.changedStep_ = stepStamp_ + 1;
    changed_.push_back(&c);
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
    if (const std::uint64_t h = scene_->hierarchyVersion(); h != seenHierarchy_) {
        seenHierarchy_ = h;
        ++bodyEpoch_;
    }
    if (c.bodyEpoch_ != bodyEpoch_) {
        c.stepBody_ = bodyOf(c);
        c.bodyEpoch_ = bodyEpoch_;
    }
    return c.stepBody_;
}

bool PhysicsWorld::stepLeaving(Collider& c) {
    const std::uint64_t epoch = scene_->destroyVersion() + scene_->hierarchyVersion() + 1;
    if (c.leavingEpoch_ != epoch) {
        c.leaving_ = beingDestroyed(c.gameObject());
        c.leavingEpoch_ = epoch;
    }
    return c.leaving_;
}

// Sweep lists -------------------------------------------------------------------------------------

PhysicsWorld::SweepList& PhysicsWorld::listOf(Collider::Sweep sweep) {
    switch (sweep) {
        case Collider::Sweep::Trigger:
            return triggers_;
        case Collider::Sweep::Wide:
            return wide_;
        default:
            return solids_;
    }
}

Collider::Sweep PhysicsWorld::sweepFor(const Collider& c) {
    if (c.bounds_.max.x - c.bounds_.min.x > kWideExtent) return Collider::Sweep::Wide;
    return c.cachedTrigger_ ? Collider::Sweep::Trigger : Collider::Sweep::Solid;
}

// Puts the collider where its cached bounds belong: in its list at its new bounds (the list is
// sorted again at the end of the sync), or, new or of another kind now, in order in its list.
void PhysicsWorld::place(Collider& c) {
    const Collider::Sweep sweep = sweepFor(c);
    const float width = c.bounds_.max.x - c.bounds_.min.x;
    if (sweep == c.sweep_) {
        SweepList& list = listOf(sweep);
        list.items[c.sweepAt_].bounds = c.bounds_;
        list.widest = std::max(list.widest, width);
        list.unsorted = true;
        return;
    }
    unplace(c);
    SweepList& list = listOf(sweep);
    auto at = std::upper_bound(list.items.begin(), list.items.end(), c.bounds_.min.x,
                               [](float x, const Proxy& p) { return x < p.bounds.min.x; });
    at = list.items.insert(at, Proxy{c.bounds_, &c});
    for (auto it = at; it != list.items.end(); ++it)
        it->collider->sweepAt_ = static_cast<std::size_t>(it - list.items.begin());
    list.widest = std::max(list.widest, width);
    c.sweep_ = sweep;
}

void PhysicsWorld::unplace(Collider& c) {
    if (c.sweep_ == Collider::Sweep::None) return;
    SweepList& list = listOf(c.sweep_);
    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(c.sweepAt_));
    for (std::size_t i = c.sweepAt_; i < list.items.size(); ++i) list.items[i].collider->sweepAt_ = i;
    c.sweep_ = Collider::Sweep::None;
}

// Insertion sort: between frames the order barely changes. The widest entry is found again on the
// way, as entries may have narrowed.
void PhysicsWorld::sortList(SweepList& list) {
    list.unsorted = false;
    std::vector<Proxy>& items = list.items;
    float widest = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        widest = std::max(widest, items[i].bounds.max.x - items[i].bounds.min.x);
        if (i == 0 || items[i - 1].bounds.min.x <= items[i].bounds.min.x) continue;
        const Proxy p = items[i];
        std::size_t j = i;
        while (j > 0 && items[j - 1].bounds.min.x > p.bounds.min.x) {
            items[j] = items[j - 1];
            items[j].collider->sweepAt_ = j;
            --j;
        }
        items[j] = p;
        p.collider->sweepAt_ = j;
    }
    list.widest = widest;
}

// Step --------------------------------------------------------------------------------------------

void PhysicsWorld::integrateBodies(float deltaTime) {
    for (Rigidbody* b : bodies_)
        if (!b->isKinematic || b->pendingForce_ != glm::vec3(0.0f)) b->integrate(deltaTime, gravity);
}

// Authored values are plain fields that nothing reports: they are compared here. Moved colliders
// were listed by their transforms.
void PhysicsWorld::sync() {
    for (Collider* c : colliders_)
        if (!c->moved_ && c->authoredChanged()) {
            c->moved_ = true;
            moved_.push_back(c);
        }
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        Collider& c = *moved_[i];
        c.refreshCache();
        place(c);
        markChanged(c);
    }
    moved_.clear();
    for (SweepList* list : {&solids_, &triggers_})
        if (list->unsorted) sortList(*list);
    wide_.unsorted = false;
    syncedFrame_ = Time::frameCount();
}

void PhysicsWorld::syncIfStale() {
    if (syncedFrame_ != Time::frameCount()) sync();
}

void PhysicsWorld::syncTransforms() {
    sync();
}

// Only pairs with a collider that changed since the last step can have changed; the others keep
// their contact, unless one of them is on its way out of the scene.
void PhysicsWorld::findContacts() {
    found_.clear();
    ++stepStamp_;
    for (const Contact& k : contacts_)
        if (k.a->changedStep_ != stepStamp_ && k.b->changedStep_ != stepStamp_ && !stepLeaving(*k.a) &&
            !stepLeaving(*k.b))
            found_.push_back(k);
    for (Collider* c : changed_) findPartners(*c);
    changed_.clear();
    std::sort(found_.begin(), found_.end());
}

// A pair needs a trigger: a trigger looks at every collider it overlaps, a solid one at triggers.
void PhysicsWorld::findPartners(Collider& c) {
    if (c.cachedTrigger_ && !solids_.items.empty()) scanForPartners(solids_, c);
    if (!triggers_.items.empty()) scanForPartners(triggers_, c);
    if (!wide_.items.empty()) scanForPartners(wide_, c);
}

void PhysicsWorld::scanForPartners(const SweepList& list, Collider& c) {
    const Aabb& b = c.bounds_;
    auto it = list.items.begin();
    if (&list != &wide_)
        it = std::lower_bound(list.items.begin(), list.items.end(), b.min.x - list.widest,
                              [](const Proxy& p, float value) { return p.bounds.min.x < value; });
    for (; it != list.items.end(); ++it) {
        if (&list != &wide_ && it->bounds.min.x > b.max.x) break;
        if (!it->bounds.overlaps(b)) continue;
        Collider& other = *it->collider;
        // Two changed colliders find each other: the pair is taken from the earlier registered.
        if (&other == &c || (other.changedStep_ == stepStamp_ && other.serial_ < c.serial_)) continue;
        considerPair(c, other);
    }
}

// The shapes are tested in the order of the sweep: the one with the lesser min x first.
void PhysicsWorld::considerPair(Collider& c, Collider& other) {
    Collider* a = &c;
    Collider* b = &other;
    if (b->bounds_.min.x < a->bounds_.min.x ||
        (b->bounds_.min.x == a->bounds_.min.x && b->serial_ < a->serial_))
        std::swap(a, b);
    if (!a->cachedTrigger_ && !b->cachedTrigger_) return;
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
    auto consider = [&](Collider* c) {
        if (triggers == QueryTriggers::Ignore && c->isTrigger) return;
        if (stepLeaving(*c)) return;
        // The cached bounds only pick candidates; the test itself uses the collider where it is
        // now, which is its cached shape unless it moved since.
        const auto h = c->cacheCurrent() ? intersectRay(c->shape_, unit, best)
                                         : intersectRay(c->worldShape(), unit, best);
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
    auto window = [&](const SweepList& list) {
        auto it = std::lower_bound(list.items.begin(), list.items.end(), x0 - list.widest,
                                   [](const Proxy& p, float value) { return p.bounds.min.x < value; });
        for (; it != list.items.end() && it->bounds.min.x <= x1; ++it)
            if (it->bounds.hitByRay(unit, best)) consider(it->collider);
    };
    // A ray that looks past triggers needs only the solid colliders.
    window(solids_);
    if (triggers == QueryTriggers::Collide) window(triggers_);
    // The wide list holds the station-sized triggers too: a ray past triggers skips them unmeasured.
    for (const Proxy& p : wide_.items)
        if (!(triggers == QueryTriggers::Ignore && p.collider->isTrigger) && p.bounds.hitByRay(unit, best))
            consider(p.collider);
    return hit.collider != nullptr;
}

}  // namespace engine
