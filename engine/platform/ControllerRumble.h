#pragma once
// Haptic pulses on the desktop: the rumble motors of the first connected game controller, and
// nothing when none is connected. Controllers plugged in later are found at the next pulse.
#include <memory>

#include "engine/sdk/Haptics.h"

namespace engine {

class ControllerRumble : public HapticsDevice {
public:
    // Nothing when the controller subsystem cannot start.
    static std::unique_ptr<ControllerRumble> create();
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void pulse(int kind) override;
    bool connected() const { return controller_ != nullptr; }

    // Motor strengths (0..1, low and high frequency) and length of a pulse of each kind.
    struct Rumble {
        float low;
        float high;
        int milliseconds;
    };
    static Rumble RumbleOf(int kind);

private:
    ControllerRumble() = default;
    bool findController();
    void* controller_ = nullptr;  // SDL_GameController
};

}  // namespace engine
