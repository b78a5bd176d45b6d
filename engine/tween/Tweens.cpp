/*
 * Builds tweens by giving a TweenRunner a setter, called with the eased progress e, and in the
 * interpolating cases a start callback that captures the starting value. Setters compute start +
 * (end - start) * e, so an e outside 0 to 1 extrapolates instead of being clamped. Value tweens
 * use Scene::current() and come back empty when there is none; transform tweens reach the scene
 * through their own object. The start callback must run before the first setter call, and the
 * state the two share lives on the heap because both outlast the function that made them.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// SetArg is the setter's parameter type: a const reference by default, plain float for the float
// overload, so the std::function types match the public signatures. type_identity_t keeps both
// function parameters out of template deduction.
template <typename T, typename SetArg = const T&>
Tween valueTween(Scene* scene, std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(SetArg)>> setter, T endValue, float duration) {
    // Calling an empty std::function throws, so a missing getter or setter is turned away here and
    // not in the middle of a run.
    if (!scene || !getter || !setter) return Tween{};
    // Both lambdas share this value: the start callback writes it and the setter reads it. With a
    // start of 2, an end of 10 and e at 0.25 the setter receives 4.
    auto start = std::make_shared<T>();
    return TweenRunner::of(*scene).create(
        duration,
        [setter = std::move(setter), start, endValue](float e) { setter(*start + (endValue - *start) * e); },
        [getter = std::move(getter), start] { *start = getter(); });
}

Scene& sceneOf(Transform& transform) {
    return transform.gameObject().scene();
}

// Transform tweens set the transform through a plain setter; the start and end values live in
// the tween beside it, the start read when the delay is over.
template <typename T>
struct TransformValue {
    // Borrowed: the transform has to outlive each call of the setter and of the start callback.
    Transform* transform = nullptr;
    T start{};
    T end{};
};

template <typename T, T (*Get)(const Transform&), void (*Set)(Transform&, const T&)>
void setTransformValue(void* context, float e) {
    // The cast is unchecked, so context must be the TransformValue of this same T that
    // transformTween hands over.
    auto& v = *static_cast<TransformValue<T>*>(context);
    Set(*v.transform, v.start + (v.end - v.start) * e);
}

// Get and Set are template arguments, which makes the setter a plain function without captures;
// what varies per tween travels through the context pointer.
template <typename T, T (*Get)(const Transform&), void (*Set)(Transform&, const T&)>
Tween transformTween(Transform& transform, const T& endValue, float duration) {
    auto value = std::make_shared<TransformValue<T>>();
    value->transform = &transform;
    value->end = endValue;
    // The raw pointer serves as context and as the callback's capture, while the shared_ptr is
    // passed beside it as the owner. Dropping that owner would leave both dangling.
    TransformValue<T>* v = value.get();
    return TweenRunner::of(sceneOf(transform))
        .create(duration, &setTransformValue<T, Get, Set>, v, value, [v] { v->start = Get(*v->transform); })
        .setTarget(&transform.gameObject());
}

glm::vec3 readPosition(const Transform& t) {
    return t.position();
}
void writePosition(Transform& t, const glm::vec3& p) {
    t.setPosition(p);
}
glm::vec3 readLocalPosition(const Transform& t) {
    return t.localPosition();
}
void writeLocalPosition(Transform& t, const glm::vec3& p) {
    t.setLocalPosition(p);
}
float readLocalX(const Transform& t) {
    return t.localPosition().x;
}
// The position is read again at each step and only x is replaced, so y and z can be changed by
// other code while this tween runs.
void writeLocalX(Transform& t, const float& x) {
    glm::vec3 p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}
glm::vec3 readLocalScale(const Transform& t) {
    return t.localScale();
}
void writeLocalScale(Transform& t, const glm::vec3& s) {
    t.setLocalScale(s);
}

// A turn about a unit axis of the object's own, on top of the rotation it had at the start.
struct Turn {
    Transform* transform = nullptr;
    // glm takes w first, so this is the identity rotation until the start callback stores the real
    // one.
    glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degrees = 0.0f;

    // Each step is worked out from the stored start, not from the previous step, so rounding does
    // not build up. Interpolating the angle and not the quaternion keeps full turns: 720 degrees
    // at e = 0.25 is a turn of 180. Multiplying on the right applies the turn in the object's own
    // frame.
    static void set(void* context, float e) {
        const auto& t = *static_cast<Turn*>(context);
        t.transform->setLocalRotation(t.start * glm::angleAxis(glm::radians(t.degrees * e), t.axis));
    }
};

}  // namespace

Tween Tweens::to(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    return valueTween<float, float>(Scene::current(), std::move(getter), std::move(setter), endValue,
                                    duration);
}

Tween Tweens::to(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                 const glm::vec2& endValue, float duration) {
    return valueTween<glm::vec2>(Scene::current(), std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::to(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 const glm::vec3& endValue, float duration) {
    return valueTween<glm::vec3>(Scene::current(), std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::to(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                 const glm::vec4& endValue, float duration) {
    return valueTween<glm::vec4>(Scene::current(), std::move(getter), std::move(setter), endValue, duration);
}

// The data pointer must own whatever context and onStart point at, since those two hold it only by
// raw pointer. Without a current scene neither function is ever called.
Tween Tweens::plain(float duration, TweenSetter setter, void* context, std::shared_ptr<void> data,
                    std::function<void()> onStart) {
    Scene* scene = Scene::current();
    if (!scene) return Tween{};
    return TweenRunner::of(*scene).create(duration, setter, context, std::move(data), std::move(onStart));
}

Tween Tweens::custom(std::function<void(float)> apply, float duration) {
    Scene* scene = Scene::current();
    if (!scene) return Tween{};
    return TweenRunner::of(*scene).create(duration, std::move(apply));
}

Tween Tweens::delayedCall(float seconds, std::function<void()> fn) {
    Scene* scene = Scene::current();
    if (!scene) return Tween{};
    // Nothing is animated: with zero duration and no setter, the delay is the whole length of the
    // tween and fn runs as its completion callback.
    Tween t = TweenRunner::of(*scene).create(0.0f, nullptr);
    t.setDelay(seconds).setEase(Ease::Linear).onComplete(std::move(fn));
    return t;
}

Tween Tweens::moveTo(Transform& transform, const glm::vec3& worldTarget, float duration) {
    return transformTween<glm::vec3, &readPosition, &writePosition>(transform, worldTarget, duration);
}

Tween Tweens::localMoveTo(Transform& transform, const glm::vec3& localTarget, float duration) {
    return transformTween<glm::vec3, &readLocalPosition, &writeLocalPosition>(transform, localTarget,
                                                                              duration);
}

Tween Tweens::localMoveXTo(Transform& transform, float localX, float duration) {
    return transformTween<float, &readLocalX, &writeLocalX>(transform, localX, duration);
}

Tween Tweens::scaleTo(Transform& transform, const glm::vec3& localScale, float duration) {
    return transformTween<glm::vec3, &readLocalScale, &writeLocalScale>(transform, localScale, duration);
}

Tween Tweens::rotateBy(Transform& transform, const glm::vec3& axis, float degrees, float duration) {
    const float axisLength = glm::length(axis);
    // Without an axis there is nothing to turn about: the tween only holds the rotation.
    auto turn = std::make_shared<Turn>();
    turn->transform = &transform;
    // angleAxis needs a unit axis, so (0, 0, 2) becomes (0, 0, 1). Near zero length the division
    // would blow up; the y axis stands in there, and zero degrees makes its direction irrelevant.
    turn->axis = axisLength > 1e-6f ? axis / axisLength : glm::vec3(0, 1, 0);
    turn->degrees = axisLength > 1e-6f ? degrees : 0.0f;
    Turn* t = turn.get();
    return TweenRunner::of(sceneOf(transform))
        .create(duration, &Turn::set, t, turn, [t] { t->start = t->transform->localRotation(); })
        .setTarget(&transform.gameObject());
}

// Looks only in the current scene, so a transform tween running in another scene is not reached.
// Without a scene or a runner there is nothing to end.
void Tweens::killTweensOf(const Object* target, bool complete) {
    if (Scene* scene = Scene::current())
        if (auto* runner = scene->system<TweenRunner>()) runner->killTweensOf(target, complete);
}

}  // namespace engine
