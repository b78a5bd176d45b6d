#pragma once
// Tweens: starting tweens. Value tweens read their start value from the getter when they start
// (after their delay), so a tween chained from another's completion starts where that one ended.
// They run in the runner of the scene being played; transform tweens in their object's scene,
// with the object as target. Every tween eases OutQuad unless told otherwise.
#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    static Tween to(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween to(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& endValue, float duration);
    static Tween to(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& endValue, float duration);
    static Tween to(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& endValue, float duration);
    // Calls apply with the eased progress (0 at the start, 1 at the end).
    static Tween custom(std::function<void(float)> apply, float duration);
    // Calls fn after `seconds` (a tween, so it can be killed, paused or run unscaled).
    static Tween delayedCall(float seconds, std::function<void()> fn);

    static Tween moveTo(Transform& transform, const glm::vec3& worldTarget, float duration);
    static Tween localMoveTo(Transform& transform, const glm::vec3& localTarget, float duration);
    static Tween localMoveXTo(Transform& transform, float localX, float duration);
    static Tween scaleTo(Transform& transform, const glm::vec3& localScale, float duration);
    // Turns the object about an axis of its own by `degrees` over the duration.
    static Tween rotateBy(Transform& transform, const glm::vec3& axis, float degrees, float duration);

    // Ends the tweens of a target in the scene being played.
    static void killTweensOf(const Object* target, bool complete = false);
};

}  // namespace engine
