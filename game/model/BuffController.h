#pragma once
// Timed boosts from rewarded videos: double earnings, double experience and faster service (×3),
// 50 seconds each, and VIP cars. The timers run on play time and are not stored.
#include "game/framework/LBehaviour.h"

namespace engine {
class GameObject;
}

class BuffController : public GoController {
public:
    static constexpr float BuffSeconds = 50.0f;

    void update() override;

    static int EarningOffset() { return doubleEarningTimer > 0.0f ? 2 : 1; }
    static int ExpOffset() { return doubleExpTimer > 0.0f ? 2 : 1; }
    static int SpeedOffset() { return doubleSpeedTimer > 0.0f ? 3 : 1; }

    bool GetDoubleEarningBuff();
    bool GetDoubleExpBuff();
    bool GetDoubleSpeedBuff();
    void GetVip();

    static inline float doubleEarningTimer = 0.0f;
    static inline float doubleExpTimer = 0.0f;
    static inline float doubleSpeedTimer = 0.0f;
    engine::GameObject* xpEffect = nullptr;
    engine::GameObject* earningEffect = nullptr;

    static void ResetStatics();

private:
    // Counts a timer down; true on the frame it runs out.
    static bool CountDown(float& timer, float dt);
};
