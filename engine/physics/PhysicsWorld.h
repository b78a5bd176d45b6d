#pragma once
// PhysicsWorld: the colliders and rigidbodies of one scene. In the physics phase of every frame it
// moves the bodies, then finds trigger contacts and calls onTriggerEnter/onTriggerExit.
//
// Contacts: a pair of colliders counts when at least one is a trigger and at least one has an
// attached rigidbody (two colliders of the same body never touch each other). Enter and exit go to
// every enabled component of each collider's object and, if it is another object, of its
// rigidbody's object. A collider that is disabled, deactivated or destroyed loses its contacts
// without exit calls. Events of a step are delivered exits first, then enters, each in the order in
// which the colliders were registered.
//
// Broadphase: a collider's world shape and bounds are cached and made again only after its
// transform told it of a change (or its authored values changed); colliders are kept in three lists
// ordered by their bounds' min x: solids, triggers, and those too wide for an x window. A step
// looks again only at the pairs of the colliders that changed since the last step; the contacts of
// the others stand as they were. Ray casts use the same x order and see the world as synchronised
// at their frame's first query (or the last physics step), then test the candidates at their
// current place.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class GameObject;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    // A car is ~10 units long, about 2.2 units to the metre: gravity is 9.81 m/s^2 at that scale.
    static constexpr float kUnitsPerMetre = 2.2f;

    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's world, created on first use.
    static PhysicsWorld& of(Scene& scene);

    glm::vec3 gravity{0.0f, -9.81f * kUnitsPerMetre, 0.0f};

    void step(FramePhase phase) override;
    // One physics step: bodies move by deltaTime, then contacts are updated and reported.
    void simulate(float deltaTime);

    // The nearest collider the ray enters within maxDistance. Colliders that contain the origin are
    // skipped, so a ray cast from inside a car's box finds what is ahead of it.
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // Makes queries see every transform change made so far in this frame.
    void syncTransforms();

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t contactCount() const { return contacts_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Contact {
        std::uint64_t first;  // registration serials, first < second
        std::uint64_t second;
        Collider* a;
        Collider* b;
        bool operator<(const Contact& o) const {
            return first != o.first ? first < o.first : second < o.second;
        }
    };
    // A collider's place in a sweep list, kept compact so that a sweep reads one array.
    struct Proxy {
        Aabb bounds;
        Collider* collider;
    };
    struct SweepList {
        std::vector<Proxy> items;  // by bounds.min.x
        float widest = 0.0f;       // no item is wider along x
        bool unsorted = false;
    };
    struct Event {
        std::uint64_t first;
        std::uint64_t second;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    // Heard for every moved collider, so kept inline.
    void noteMoved(Collider& c) { moved_.push_back(&c); }
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    Rigidbody* bodyOf(const Collider& c);

    void integrateBodies(float deltaTime);
    void sync();
    void syncIfStale();
    SweepList& listOf(Collider::Sweep sweep);
    static Collider::Sweep sweepFor(const Collider& c);
    void place(Collider& c);
    void unplace(Collider& c);
    void sortList(SweepList& list);
    void markChanged(Collider& c);
    void markChangedUnder(const GameObject& root);
    void findContacts();
    void findPartners(Collider& c);
    void scanForPartners(const SweepList& list, Collider& c);
    void considerPair(Collider& c, Collider& other);
    void updateContacts();
    void deliver(const std::vector<Event>& events, bool enter);
    void notify(Collider& self, Collider& other, const Event& e, bool enter);
    bool stillValid(const Event& e) const;
    // Answers kept by the colliders that needed them until the bodies, the hierarchy or the
    // scene's destructions change.
    Rigidbody* stepBodyOf(Collider& c);
    bool stepLeaving(Collider& c);
    void rebuildBodyIndex();

    std::vector<Collider*> colliders_;  // every registered collider (registeredAt_ is its index)
    std::vector<Collider*> moved_;      // told of a transform change since the last sync
    std::vector<Collider*> changed_;    // shape, kind or body changed since the last step
    SweepList solids_;
    SweepList triggers_;
    SweepList wide_;  // wider than kWideExtent along x, in no order: every query tests them
    std::vector<Rigidbody*> bodies_;
    std::vector<std::pair<const GameObject*, Rigidbody*>> bodyIndex_;  // sorted by object
    bool bodyIndexStale_ = false;

    std::vector<Contact> contacts_;  // sorted
    std::vector<Contact> found_;
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    std::vector<Ref<Component>> notifyScratch_;

    Scene* scene_ = nullptr;
    std::uint64_t bodyEpoch_ = 1;
    std::uint64_t seenHierarchy_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t stepStamp_ = 0;
    long syncedFrame_ = -1;
    bool delivering_ = false;
};

}  // namespace engine
