#pragma once
// Records once a second that the game is running ("LastDateTime"); a gap of two minutes or more
// since the last record offers the coins earned meanwhile (up to 1000 minutes).
#include "game/framework/LBehaviour.h"

class OffLineController : public GoController {
public:
    static constexpr int MinimumMinutes = 2;
    static constexpr int MaximumMinutes = 1000;

    void awake() override;
    void SaveTime();
};
