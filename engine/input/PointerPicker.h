#pragma once
// Taps on scene colliders: when the pointer goes down and the interface did not take the press,
// a ray from the main camera through the pointer picks the nearest collider whose object (or its
// rigidbody's object) has a component that receives the pointer; that object gets
// onPointerDown, and at the release onPointerUp, plus onPointerClick when the release is over
// the same object. Stepped in the BeforeUpdate phase, after the interface's own hit test.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

class PointerPicker : public SceneSystem {
public:
    static PointerPicker& of(Scene& scene);
    void step(FramePhase phase) override;

    // The object a screen position would pick now, or nothing.
    GameObject* pick(const glm::vec2& screen) const;

private:
    Ref<GameObject> pressed_;
};

}  // namespace engine
