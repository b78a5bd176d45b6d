#pragma once
// A periodic hop of a button that wants attention: squash and rise, drop back, and once more,
// first `delayTime` after it first becomes active and then every `loopbase` seconds while
// `active` is true.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class BoxBtnTween : public engine::Component {
public:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // One hop: four stages, each starting when the rise or drop of the one before ends.
    void Hop();

    float delayTime = 2.0f;
    float loopbase = 3.0f;
    float scaleX = 0.8f;
    float scaleY = 1.15f;
    float hight = 80.0f;
    bool active = true;

private:
    void Stage(int stage);

    float timer = 0.0f;
    engine::RectTransform* rect = nullptr;
    float restY_ = 0.0f;  // where the button sits between hops
    bool hopping_ = false;
};
