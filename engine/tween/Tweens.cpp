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

template <typename T, typename SetArg = const T&>
Tween valueTween(Scene* scene, std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(SetArg)>> setter, T endValue, float duration) {
    if (!scene || !getter || !setter) return Tween{};
    auto start = std::make_shared<T>();
    return TweenRunner::of(*scene).create(
        duration,
        [setter = std::move(setter), start, endValue](float e) { setter(*start + (endValue - *start) * e); },
        [getter = std::move(getter), start] { *start = getter(); });
}

Scene& sceneOf(Transform& transform) {
    return transform.gameObject().scene();
}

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

Tween Tweens::custom(std::function<void(float)> apply, float duration) {
    Scene* scene = Scene::current();
    if (!scene) return Tween{};
    return TweenRunner::of(*scene).create(duration, std::move(apply));
}

Tween Tweens::delayedCall(float seconds, std::function<void()> fn) {
    Scene* scene = Scene::current();
    if (!scene) return Tween{};
    Tween t = TweenRunner::of(*scene).create(0.0f, nullptr);
    t.setDelay(seconds).setEase(Ease::Linear).onComplete(std::move(fn));
    return t;
}

Tween Tweens::moveTo(Transform& transform, const glm::vec3& worldTarget, float duration) {
    Transform* tr = &transform;
    return valueTween<glm::vec3>(
               &sceneOf(transform), [tr] { return tr->position(); },
               [tr](const glm::vec3& p) { tr->setPosition(p); }, worldTarget, duration)
        .setTarget(&transform.gameObject());
}

Tween Tweens::localMoveTo(Transform& transform, const glm::vec3& localTarget, float duration) {
    Transform* tr = &transform;
    return valueTween<glm::vec3>(
               &sceneOf(transform), [tr] { return tr->localPosition(); },
               [tr](const glm::vec3& p) { tr->setLocalPosition(p); }, localTarget, duration)
        .setTarget(&transform.gameObject());
}

Tween Tweens::localMoveXTo(Transform& transform, float localX, float duration) {
    Transform* tr = &transform;
    return valueTween<float, float>(
               &sceneOf(transform), [tr] { return tr->localPosition().x; },
               [tr](float x) {
                   glm::vec3 p = tr->localPosition();
                   p.x = x;
                   tr->setLocalPosition(p);
               },
               localX, duration)
        .setTarget(&transform.gameObject());
}

Tween Tweens::scaleTo(Transform& transform, const glm::vec3& localScale, float duration) {
    Transform* tr = &transform;
    return valueTween<glm::vec3>(
               &sceneOf(transform), [tr] { return tr->localScale(); },
               [tr](const glm::vec3& s) { tr->setLocalScale(s); }, localScale, duration)
        .setTarget(&transform.gameObject());
}

Tween Tweens::rotateBy(Transform& transform, const glm::vec3& axis, float degrees, float duration) {
    Transform* tr = &transform;
    const float axisLength = glm::length(axis);
    // Without an axis there is nothing to turn about: the tween only holds the rotation.
    const glm::vec3 unitAxis = axisLength > 1e-6f ? axis / axisLength : glm::vec3(0, 1, 0);
    const float turn = axisLength > 1e-6f ? degrees : 0.0f;
    auto start = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    return TweenRunner::of(sceneOf(transform))
        .create(
            duration,
            [tr, start, unitAxis, turn](float e) {
                tr->setLocalRotation(*start * glm::angleAxis(glm::radians(turn * e), unitAxis));
            },
            [tr, start] { *start = tr->localRotation(); })
        .setTarget(&transform.gameObject());
}

void Tweens::killTweensOf(const Object* target, bool complete) {
    if (Scene* scene = Scene::current())
        if (auto* runner = scene->system<TweenRunner>()) runner->killTweensOf(target, complete);
}

}  // namespace engine
