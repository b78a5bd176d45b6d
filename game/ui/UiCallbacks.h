#pragma once
// The points at which the main screen calls panels that other parts of the game add (the
// tutorial overlay, the level-up reward panel). Each does nothing until its panel fills it.
#include <functional>

#include <glm/glm.hpp>

#include "game/framework/BigInteger.h"
#include "game/framework/CallIf.h"

struct UiCallbacks {
    // The tutorial's finger at an interface element, and its hints.
    static inline std::function<void(const glm::vec2& uiPosition)> showTutorialFingerAt;
    static inline std::function<void()> hideSpeedUpHint;
    static inline std::function<void()> hideLevelUpHint;
    // The tutorial's claim step is done (the level-up panel's free triple reward was taken).
    static inline std::function<void()> hideClaimHint;
    static inline std::function<void()> hideLevelUpTutorial;
    static inline std::function<void()> hideUpgradeHint;
    static inline std::function<void()> hideTutorialPanel;
    static inline std::function<void()> bringTutorialToFront;
    // The level-up reward panel with the earning on offer; when no such panel exists the main
    // screen pays the earning and levels up as that panel's close button does.
    static inline std::function<void(const BigInteger& earning)> showLevelUpReward;

    static void Reset();
};
