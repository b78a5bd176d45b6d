/*
 * Plays haptic kinds as rumble on one game controller through SDL. Creation starts the controller
 * subsystem and the destructor stops it, after closing the controller. Each pulse first makes sure
 * of an attached controller, then looks up the strengths of its kind and scales them to SDL's
 * 16-bit range.
 */
#include "engine/platform/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<ControllerRumble> ControllerRumble::create() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::info("no game controllers: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<ControllerRumble>(new ControllerRumble());
}

ControllerRumble::~ControllerRumble() {
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

ControllerRumble::Rumble ControllerRumble::RumbleOf(int kind) {
    // Light kinds use the small fast motor, heavy ones the big slow one.
    static constexpr std::array<Rumble, 7> kinds = {{{0.0f, 0.25f, 20},    // selection
                                                     {0.1f, 0.35f, 30},    // light impact
                                                     {0.35f, 0.5f, 45},    // medium impact
                                                     {0.8f, 0.6f, 70},     // heavy impact
                                                     {0.45f, 0.7f, 90},    // success
                                                     {0.6f, 0.4f, 120},    // warning
                                                     {0.9f, 0.9f, 150}}};  // failure
    // Kinds outside the table take the nearest end: -1 plays as 0, and 9 plays as 6.
    return kinds[static_cast<std::size_t>(std::clamp(kind, 0, 6))];
}

bool ControllerRumble::findController() {
    auto* current = static_cast<SDL_GameController*>(controller_);
    if (current && SDL_GameControllerGetAttached(current)) return true;
    // The held controller was unplugged, so its handle is closed before the search for another.
    if (current) SDL_GameControllerClose(current);
    controller_ = nullptr;
    // Refreshes SDL's device state, so the list below can include a controller plugged in since
    // the last pulse.
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // The index runs over all joysticks; those SDL has no controller mapping for are skipped.
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            controller_ = c;
            Log::info("haptics go to the game controller {}", SDL_GameControllerName(c));
            return true;
        }
    }
    return false;
}

void ControllerRumble::pulse(int kind) {
    if (!findController()) return;
    const Rumble r = RumbleOf(kind);
    // A strength of 0.25 becomes 0.25 * 65535, cut to 16383, so table values must stay within 0 to
    // 1 to fit 16 bits.
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_),
                             static_cast<Uint16>(r.low * 0xffff), static_cast<Uint16>(r.high * 0xffff),
                             static_cast<Uint32>(r.milliseconds));
}

}  // namespace engine
