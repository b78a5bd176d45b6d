#pragma once
// The two hidden tap controls of the developer build, on scenery objects of every station. Each
// answers from the 21st tap of a quick streak on (TapStreak), and only while the developer switch
// is on:
// - HiddenCoinTap (the wash roof): counts only taps above -400 interface units (clear of the
//   bottom bar); every tap from the 21st adds 100,000,000 coins and levels up;
// - HiddenLogTap (the parking sign): every tap from the 21st switches on the echo of every
//   analytics event to the log.
#include "engine/core/Component.h"
#include "game/content/dev/TapStreak.h"

namespace engine {
class GameObject;
}

class HiddenCoinTap : public engine::Component {
public:
    static constexpr int TapsBefore = 20;
    static constexpr float LowestInterfaceY = -400.0f;
    static constexpr long long Coins = 100'000'000;

    bool receivesPointer() const override { return true; }
    void onPointerDown() override;

    TapStreak streak;
};

class HiddenLogTap : public engine::Component {
public:
    static constexpr int TapsBefore = 20;

    bool receivesPointer() const override { return true; }
    void onPointerDown() override;

    TapStreak streak;
};

// Adds the two controls' tap volumes to a station's scenery. They are built only in a developer
// game, so that a player's taps on the wash and the parking lot are never taken from the game.
void BuildHiddenTaps(engine::GameObject& station);
