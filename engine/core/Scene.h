#pragma once
// Scene: the tree of objects of the running game, its frame driver and its systems.
//
// A frame (Scene::frame) runs, in order: time advance; calls posted to the main thread
// (engine/time/MainThread.h); pending start() hooks; systems' BeforeUpdate (input dispatch);
// update(); timers and routines; systems' AfterUpdate (tweens, path followers); lateUpdate();
// systems' Physics (trigger contacts); end-of-frame routines; systems' EndOfFrame; destruction of
// the objects destroyed during the frame.
//
// A hook, timer or routine that throws stops where it failed; the message goes to the log and
// the frame goes on (the game's rule for failing operations).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Scheduler.h"

namespace engine {

enum class FramePhase { BeforeUpdate, AfterUpdate, Physics, EndOfFrame };

// A per-scene service (physics world, tween runner, input dispatch) stepped by the frame.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void step(FramePhase phase) = 0;
};

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene being played (the last one created that still exists).
    static Scene* current() { return current_; }
    // Forgets the scene being played (the process reset, with no scene left).
    static void resetCurrent() { current_ = nullptr; }

    // Building: while loading, creation hooks wait; finishLoading() runs them all as one batch.
    void beginLoading() { ++awakeSuspended_; }
    void finishLoading();
    bool loading() const { return awakeSuspended_ > 0; }

    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // "[Scenes]/Stations/Station0/Objects1/Enter": from a root; a first segment that is no root's
    // name is looked for anywhere in the tree. Inactive objects are found too.
    GameObject* find(std::string_view path) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Copies a template object with its children and components under parent, keeping the
    // template's local transform. The copy's creation hooks run as one batch.
    GameObject* instantiate(const GameObject& original, GameObject* parent);
    // Destroys the object and its children at the end of the frame.
    void destroy(GameObject* object);

    // Runs fn once the current batch of creation hooks has finished (at once if none runs).
    void whenCreated(std::function<void()> fn);

    void frame(float deltaSeconds);

    Scheduler& scheduler() { return *scheduler_; }

    // Found by its exact type first (a pointer compare: systems are looked up on hot paths such as
    // every ray cast), else by the first system that is a T.
    template <typename T>
    T* system() const {
        for (const auto& [key, s] : systemKeys_)
            if (key == &systemKey<T>) return static_cast<T*>(s);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <typename T, typename... Args>
    T* addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        systemKeys_.emplace_back(&systemKey<T>, raw);
        return raw;
    }

    // Runs fn; an exception is logged with `where` and swallowed.
    static void guarded(const char* where, const Component* c, const std::function<void()>& fn);
    template <typename F>
    static void guard(const char* where, const Component* c, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            reportFailure(where, c, e.what());
        } catch (...) {
            reportFailure(where, c, "unknown exception");
        }
    }
    static void reportFailure(const char* where, const Component* c, const char* what);

    // Changes when an object moves to another parent, or when something its descendants inherit
    // changes (a canvas group's flags): caches of what an object's ancestors hold compare it.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void touchHierarchy() { ++hierarchyVersion_; }
    // Changes whenever a component is added to an object: caches of what an object holds compare it.
    std::uint64_t attachVersion() const { return attachVersion_; }
    // Changes whenever an object is marked for destruction: caches of whether an object is on
    // its way out compare it.
    std::uint64_t destroyVersion() const { return destroyVersion_; }

    // Number of components whose update() runs (for tests and benchmarks).
    std::size_t updatingComponentCount() const;

private:
    friend class GameObject;
    friend class Component;

    void attachRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> detach(GameObject& object);
    void onComponentAttached(Component& c);
    void onActivityChanged(const std::vector<GameObject*>& changed, bool nowActive);
    void awakenBatch(std::vector<Component*> batch);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runPendingStarts();
    void runUpdates(bool late);
    void processDestroys();
    void destroyNow(GameObject& object);
    void stepSystems(FramePhase phase);
    std::unique_ptr<GameObject> cloneTree(const GameObject& original, GameObject* parent);
    static void collectComponents(const GameObject& root, std::vector<Component*>& out, bool onlyActive);

    // One address per system type identifies it without run-time type information.
    template <typename T>
    static inline const char systemKey = 0;

    static inline Scene* current_ = nullptr;

    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<std::pair<const char*, SceneSystem*>> systemKeys_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // Components called every frame, in the order they were enabled. A slot becomes null when
    // its component is disabled or turns out not to use the call; nulls are compacted away.
    struct UpdateList {
        std::vector<Component*> slots;
        std::size_t nulls = 0;
        void add(Component& c, int Component::*slot);
        void remove(Component& c, int Component::*slot);
        void compact(int Component::*slot);
        std::size_t size() const { return slots.size() - nulls; }
    };
    UpdateList updates_;
    UpdateList lateUpdates_;
    std::vector<Component*> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<std::function<void()>> whenCreated_;
    int awakeSuspended_ = 0;
    int awakeningDepth_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t attachVersion_ = 0;
    std::uint64_t destroyVersion_ = 0;
};

}  // namespace engine
