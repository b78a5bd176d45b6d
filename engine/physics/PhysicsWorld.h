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
// Broadphase: world bounds are cached per collider and refreshed when its transform changes; pairs
// come from a sweep along x. Ray casts use the same x order and see the world as synchronised at
// their frame's first query (or the last physics step), then test the candidates at their current
// place.
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    // A car is ~10 units long, about 2.2 units to the metre: gravity is 9.81 m/s^2 at that scale.
    static constexpr float kUnitsPerMetre = 2.2f;

    PhysicsWorld() = default;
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

    std::size_t colliderCount() const { return proxies_.size(); }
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
        bool sameAs(const Contact& o) const { return first == o.first && second == o.second; }
    };
    // A collider's place in the sweep, kept compact so the sweep reads one array.
    struct Proxy {
        Aabb bounds;
        Collider* collider;
        bool trigger;
        bool wide;
    };
    struct Event {
        std::uint64_t first;
        std::uint64_t second;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    Rigidbody* bodyOf(const Collider& c);

    void integrateBodies(float deltaTime);
    void sync();
    void syncIfStale();
    void sortByMinX();
    void indexByKind();
    void findContacts();
    void considerPair(const Proxy& pa, const Proxy& pb);
    void updateContacts();
    void deliver(const std::vector<Event>& events, bool enter);
    void notify(Collider& self, Collider& other, const Event& e, bool enter);
    bool stillValid(const Event& e) const;
    // Per-step answers, worked out for the colliders that need them.
    Rigidbody* stepBodyOf(Collider& c);
    bool stepLeaving(Collider& c);
    void rebuildBodyIndex();

    std::vector<Proxy> proxies_;          // sorted by world bounds' min x
    std::vector<Collider*> wide_;         // colliders wider than kWideExtent, always ray-tested
    float narrowWidth_ = 0.0f;            // widest of the others
    std::vector<std::size_t> triggerAt_;  // indices of the triggers in proxies_
    std::vector<Proxy> solids_;           // the narrow colliders that are not triggers, in order
    float solidWidth_ = 0.0f;             // widest of those
    std::vector<Rigidbody*> bodies_;
    std::vector<std::pair<const GameObject*, Rigidbody*>> bodyIndex_;  // sorted by object
    bool bodyIndexStale_ = false;

    std::vector<Contact> contacts_;  // sorted
    std::vector<Contact> found_;
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    std::vector<Ref<Component>> notifyScratch_;

    std::uint64_t nextSerial_ = 1;
    std::uint64_t stepStamp_ = 0;
    long syncedFrame_ = -1;
    bool structureChanged_ = true;
    bool delivering_ = false;
};

}  // namespace engine
