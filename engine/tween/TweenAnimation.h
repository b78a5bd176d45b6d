#pragma once
// TweenAnimation: an authored animation of its own object that can be played again and again
// (the spinning brushes of a wash bay, a button's attention wiggle).
//
//   LocalMove  local position from `from` to `to`; with isRelative, offsets from the position the
//              object had when created.
//   Scale      local scale likewise.
//   Rotate     turns on top of the rotation the object had when created. `from` and `to` are
//              rotation vectors in degrees: the direction is the local axis, the length the angle.
//              to = (0, 360, 0) spins once about y; from = (0, 0, -10), to = (0, 0, 10) with a yoyo
//              wiggles about z.
//   Custom     calls `setter` with the value between `from` and `to`.
//
// autoPlay starts it on the first frame. It pauses while its object is inactive and goes on when
// the object is active again.
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Component {
public:
    enum class Kind { LocalMove, Scale, Rotate, Custom };

    TweenAnimation() = default;
    // Copies the authored fields; the copy has its own tween.
    TweenAnimation(const TweenAnimation& other);
    ENGINE_CLONEABLE(TweenAnimation)

    Kind kind = Kind::LocalMove;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool isRelative = false;
    std::string id;
    std::function<void(const glm::vec3&)> setter;  // Custom

    // Resumes a paused animation, or plays it from the beginning when it is not running.
    void play();
    void pause();
    // From the beginning, delay included.
    void restart();
    bool isPlaying() const { return tween_.isPlaying(); }
    const Tween& tween() const { return tween_; }

    // Over the scene's active and enabled animations with that id, in the order they were enabled.
    static void playAllWithId(Scene& scene, std::string_view id);
    static void pauseAllWithId(Scene& scene, std::string_view id);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void applyValue(float progress);
    static void applyTo(void* animation, float progress);
    void launch();
    template <typename Fn>
    static void forEachWithId(Scene& scene, std::string_view id, Fn fn);

    Tween tween_;
    glm::vec3 basePosition_{0.0f};
    glm::vec3 baseScale_{1.0f};
    glm::quat baseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool resumeOnEnable_ = false;
    bool registered_ = false;
};

}  // namespace engine
