#pragma once
// Haptic feedback: the player's on/off choice ("iosfeedbackenable": 0 on, 1 off, read back when
// the persistent controller first becomes active) and pulses of one of seven kinds while it is on.
// Pulses go to the platform's device (engine::Haptics: a game controller's rumble on the desktop,
// the haptics plugin on Android).
#include <functional>
#include <string>

#include "game/framework/Action.h"
#include "game/framework/LBehaviour.h"

enum class HapticTypes {
    Selection = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6
};

class HapticController : public LBehaviour {
public:
    void start() override { LoadState(); }

    static bool feedbackEnable() { return hapticOn; }
    static void setFeedbackEnable(bool value);
    static void IOSFeedback(int level);
    static int BindEvent(std::function<void(bool)> listener);
    static void UnBindEvent(int id) { UpdateState.remove(id); }
    static void ClearBindEvent() { UpdateState.clear(); }
    // Reads the stored choice (and stores it again, telling the listeners).
    static void LoadState();
    static bool IsiPad(const std::string& model);
    static bool iPhone6s(const std::string& model);

    static inline bool hapticOn = true;
    static inline Action<bool> UpdateState;

    static void ResetStatics();
};
