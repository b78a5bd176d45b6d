#pragma once
// Component: behaviour attached to a GameObject. The engine calls its hooks in this order:
//
//   1. awake()        creation: when the object is first active in the scene (at scene load, at
//                     instantiate, or at its first activation). Every creation hook of a load or
//                     instantiate batch runs before anything else of that batch, ordered by
//                     executionOrder() and then hierarchy order (parents first, children in order).
//   2. onEnable()     right after awake(), and whenever the object becomes active again.
//      (the batch)    when all creation hooks of the batch have run, the callbacks registered with
//                     Scene::whenCreated run: the game's entry object drives its first and second
//                     phase from here and from its start().
//   3. start()        once, at the beginning of the first frame on which the component is active,
//                     before any update(); ordered like awake().
//   4. update()       every frame while active and enabled; then timers and routines; then
//      lateUpdate()   lateUpdate(); then physics contacts (onTriggerEnter/Exit); then end-of-frame
//                     routines.
//   5. onDisable()    when the object becomes inactive or the component is disabled; running
//                     routines of the component stop (timers keep going).
//   6. onDestroy()    at the end of the frame in which Scene::destroy was called, for components
//                     that were ever awake; their timers and routines end.
//
// Pointer hooks: onPointerDown/onPointerUp/onPointerClick when the pointer presses on the
// object's collider (engine/input decides what was hit; the interface gets presses first).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    // On an object (components are attached when added; a copy is not until it is added).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the scene.
    bool isActiveAndEnabled() const;

    // Lower runs first in creation and start; the default is 0.
    virtual int executionOrder() const { return 0; }
    // Copies this component for Scene::instantiate. Components on templates implement it with
    // ENGINE_CLONEABLE(Type); references to other objects are copied as they are.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    // Engine hooks (see the order above).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The defaults mark themselves so that the scene stops calling components that do not use them.
    virtual void update() { updateUnused_ = true; }
    virtual void lateUpdate() { lateUpdateUnused_ = true; }
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // Components that take taps on their object's collider say so; others are not picked.
    virtual bool receivesPointer() const { return false; }
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}

    // Routines and timers owned by this component.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    TimerId invoke(std::function<void()> fn, double delaySeconds);
    TimerId invokeRepeating(std::function<void()> fn, double firstDelay, double interval);
    void cancelInvoke(TimerId id);
    void cancelAllInvokes();

private:
    friend class GameObject;
    friend class Scene;
    template <typename>
    friend class SceneRegistry;

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept at hand: every component asks for it
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    int updateSlot_ = -1;         // index in the scene's update list
    int lateSlot_ = -1;           // index in the scene's late-update list
    int registrySlot_ = -1;       // index in the scene's registry of its kind, if it keeps one
    bool updateUnused_ = false;
    bool lateUpdateUnused_ = false;
};

}  // namespace engine

#define ENGINE_CLONEABLE(Type)                                  \
    std::unique_ptr<engine::Component> clone() const override { \
        return std::make_unique<Type>(*this);                   \
    }
