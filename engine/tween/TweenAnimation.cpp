/*
 * Plays an authored animation on its own object through a tween from the scene's runner. Awake
 * records the object's pose, launch creates the tween, and each step comes back through applyTo to
 * applyValue, which writes the transform or calls the custom setter. Enabling and disabling
 * register the animation with the runner, for the calls by id, and resume or pause its tween.
 */
#include "engine/tween/TweenAnimation.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

glm::quat fromRotationVector(const glm::vec3& degrees) {
    const float angle = glm::length(degrees);
    // A zero vector has no axis, and dividing by its length would give NaN; no rotation is the
    // result.
    if (angle < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(glm::radians(angle), degrees / angle);
}

}  // namespace

// The recorded pose and the flags keep their defaults, so the copy records its own pose in awake.
TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Component(other),
      kind(other.kind),
      from(other.from),
      to(other.to),
      duration(other.duration),
      delay(other.delay),
      ease(other.ease),
      loops(other.loops),
      loopType(other.loopType),
      autoPlay(other.autoPlay),
      isRelative(other.isRelative),
      id(other.id),
      setter(other.setter) {}

void TweenAnimation::awake() {
    // Recorded once, so relative moves and rotations replay from the same pose instead of adding
    // up.
    basePosition_ = transform().localPosition();
    baseScale_ = transform().localScale();
    baseRotation_ = transform().localRotation();
}

void TweenAnimation::start() {
    if (autoPlay && !tween_.isActive()) play();
}

void TweenAnimation::onEnable() {
    TweenRunner::of(scene()).addAnimation(*this);
    registered_ = true;
    if (resumeOnEnable_) tween_.play();
    resumeOnEnable_ = false;
}

void TweenAnimation::onDisable() {
    // Looks the runner up without creating one, unlike TweenRunner::of.
    if (registered_)
        if (auto* runner = scene().system<TweenRunner>()) runner->removeAnimation(*this);
    registered_ = false;
    // An animation already paused by a call to pause is not marked, so enabling the object again
    // leaves it paused.
    if (tween_.isPlaying()) {
        tween_.pause();
        resumeOnEnable_ = true;
    }
}

void TweenAnimation::onDestroy() {
    tween_.kill();
}

void TweenAnimation::play() {
    resumeOnEnable_ = false;
    if (tween_.isActive()) {
        tween_.play();
        return;
    }
    launch();
}

void TweenAnimation::pause() {
    resumeOnEnable_ = false;
    tween_.pause();
}

void TweenAnimation::restart() {
    resumeOnEnable_ = false;
    // Without this the old tween would go on in the runner beside the new one, both writing the
    // same value.
    tween_.kill();
    launch();
}

void TweenAnimation::launch() {
    // Shows the start value at once, so the object does not wait out the delay in its old pose.
    applyValue(0.0f);
    tween_ = TweenRunner::of(scene()).create(duration, &TweenAnimation::applyTo, this);
    // The tween holds this object as a raw context pointer; naming it as target ends the tween
    // once the object is gone.
    tween_.setEase(ease).setDelay(delay).setLoops(loops, loopType).setTarget(this);
}

void TweenAnimation::applyTo(void* animation, float progress) {
    static_cast<TweenAnimation*>(animation)->applyValue(progress);
}

void TweenAnimation::applyValue(float progress) {
    // Progress may pass 1 with OutBack: from 0 to 10 at 1.088 gives 10.88, so the value overshoots
    // too.
    const glm::vec3 value = from + (to - from) * progress;
    Transform& t = transform();
    switch (kind) {
        case Kind::LocalMove:
            t.setLocalPosition(isRelative ? basePosition_ + value : value);
            break;
        case Kind::Scale:
            t.setLocalScale(isRelative ? baseScale_ + value : value);
            break;
        case Kind::Rotate:
            t.setLocalRotation(baseRotation_ * fromRotationVector(value));
            break;
        case Kind::Custom:
            if (setter) setter(value);
            break;
    }
}

template <typename Fn>
void TweenAnimation::forEachWithId(Scene& scene, std::string_view id, Fn fn) {
    // With no runner, no animation has been enabled in this scene, so there is nothing to visit.
    auto* runner = scene.system<TweenRunner>();
    if (!runner) return;
    // Playing one may enable or disable others: work on references taken first.
    std::vector<Ref<TweenAnimation>> matching;
    for (TweenAnimation* a : runner->animations())
        if (a->id == id) matching.emplace_back(a);
    for (const Ref<TweenAnimation>& ref : matching)
        if (TweenAnimation* a = ref.get(); a && a->isActiveAndEnabled()) fn(*a);
}

void TweenAnimation::playAllWithId(Scene& scene, std::string_view id) {
    forEachWithId(scene, id, [](TweenAnimation& a) { a.play(); });
}

void TweenAnimation::pauseAllWithId(Scene& scene, std::string_view id) {
    forEachWithId(scene, id, [](TweenAnimation& a) { a.pause(); });
}

}  // namespace engine
