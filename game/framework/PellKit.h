#pragma once
// The game's static kit: device language, screen ratio, world and screen positions to interface
// coordinates, Bezier point, index wrap and the coin text. Values read from the device are
// cached for the process (ResetStatics clears them for tests).
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Device.h"
#include "game/framework/BigInteger.h"

class PellKit {
public:
    static engine::DeviceLanguage language();
    // Screen height divided by width.
    static float Ratio();
    // Size of the interface root ("[UI]") in interface units.
    static glm::vec2 uisize();

    // Interface position, relative to the centre of the interface root, of a world position seen
    // by the main camera (or of a screen position in pixels).
    static glm::vec2 WorldToUgui(const glm::vec3& world);
    static glm::vec2 ScreenToUgui(const glm::vec2& screen);

    static glm::vec3 GetBezierPos(float t, const glm::vec3& start, const glm::vec3& center,
                                  const glm::vec3& end);
    // Index into a list of `levellength` entries for a 1-based level number; past the end it
    // cycles through the tail that starts at `startindex`; without a tail it stays on the last entry.
    static int GetCurrentIndex(int levelnumber, int levellength, int startindex);

    // The coin text: the amount × 1000 in a compact form with a unit suffix (1 → "1K").
    static std::string BigToString(const BigInteger& amount);

    static void ResetStatics();

private:
    static inline std::optional<engine::DeviceLanguage> _language;
    static inline float hwratio = 0.0f;
    static inline glm::vec2 uisize_{0.0f};
};
