#pragma once
// A burst of coins flying from one interface element to another (a reward to the coin balance):
// the coins fan out for 0.2 s, fly to the target in 0.5 to 1 s each, and vanish after 1 s. One
// burst at a time: a request while one runs is dropped.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class AddGoldTween : public engine::Component {
public:
    static constexpr float FanSeconds = 0.2f;
    static constexpr float BurstSeconds = 1.0f;

    void awake() override;
    void onDestroy() override;
    void StartTween(engine::RectTransform& InitTrans, engine::RectTransform& TargetTransform);

    std::vector<engine::RectTransform*> GoldsRect;
    bool canstart = true;
    static inline AddGoldTween* addgoldtween = nullptr;

private:
    void FlyTo(engine::RectTransform& target);
    void Finish();
};
