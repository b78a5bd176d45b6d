/*
 * Asks the installed reader first; without one, a 1080 × 1920 screen gives about 750 × 1333.
 */
#include "game/framework/UiRootSize.h"

#include "engine/core/Screen.h"

glm::vec2 UiRootSize::Read() {
    if (reader) return reader();
    const glm::vec2 screen = engine::Screen::size();
    if (screen.x <= 0.0f) return glm::vec2(0.0f);
    return {750.0f, 750.0f * screen.y / screen.x};
}
