#pragma once
// Haptic feedback: the player's on/off choice ("iosfeedbackenable": 0 on, 1 off) and pulses of
// one of seven kinds while it is on.
#include <functional>
#include <string>

#include "game/framework/Action.h"

enum class HapticTypes {
    Selection = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6
};

class HapticController {
public:
    static bool feedbackEnable() { return hapticOn; }
    static void setFeedbackEnable(bool value);
    static void IOSFeedback(int level);
    static int BindEvent(std::function<void(bool)> listener);
    static void UnBindEvent(int id) { UpdateState.remove(id); }
    static void ClearBindEvent() { UpdateState.clear(); }
    // Reads the stored choice (first becoming active).
    static void LoadState();
    static bool IsiPad(const std::string& model);
    static bool iPhone6s(const std::string& model);

    static inline bool hapticOn = true;
    static inline Action<bool> UpdateState;

    static void ResetStatics();
};
