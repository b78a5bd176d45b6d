#pragma once
// Tweens: starting tweens. Value tweens read their start value from the getter when they start
// (after their delay), so a tween chained from another's completion starts where that one ended.
// They run in the runner of the scene being played; transform tweens in their object's scene,
// with the object as target. Every tween eases OutQuad unless told otherwise.
#include <functional>
#include <memory>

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
    // The same through plain functions of a target object: no std::function runs per frame (the
    // interface fades and moves of every payment use these). The tween does not end with the
    // target by itself: give it the target with setTarget.
    template <typename T, typename Target>
    static Tween value(Target& target, T (*get)(const Target&), void (*set)(Target&, T), T endValue,
                       float duration);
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

private:
    // Starts a tween with a plain setter in the runner of the scene being played.
    static Tween plain(float duration, TweenSetter setter, void* context, std::shared_ptr<void> data,
                       std::function<void()> onStart);
};

namespace detail {
// What a plain value tween keeps: its target, the two functions, and where it runs from and to.
template <typename T, typename Target>
struct PlainValue {
    Target* target = nullptr;
    T (*get)(const Target&) = nullptr;
    void (*set)(Target&, T) = nullptr;
    T start{};
    T end{};

    static void apply(void* self, float e) {
        auto& v = *static_cast<PlainValue*>(self);
        v.set(*v.target, v.start + (v.end - v.start) * e);
    }
};
}  // namespace detail

template <typename T, typename Target>
Tween Tweens::value(Target& target, T (*get)(const Target&), void (*set)(Target&, T), T endValue,
                    float duration) {
    if (!get || !set) return Tween{};
    auto data = std::make_shared<detail::PlainValue<T, Target>>();
    data->target = &target;
    data->get = get;
    data->set = set;
    data->end = endValue;
    auto* v = data.get();
    return plain(duration, &detail::PlainValue<T, Target>::apply, v, std::move(data),
                 [v] { v->start = v->get(*v->target); });
}

}  // namespace engine
