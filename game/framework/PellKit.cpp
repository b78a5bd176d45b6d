/*
 * Turns device readings, positions, level numbers and large amounts into values the interface can
 * show. Language, ratio and root size are read on first use and kept until ResetStatics. A world
 * position passes through the main camera to pixels, and ScreenToUgui then scales those pixels to
 * the root size.
 */
#include "game/framework/PellKit.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/framework/UiRootSize.h"

engine::DeviceLanguage PellKit::language() {
    if (!_language) _language = engine::Device::language();
    return *_language;
}

float PellKit::Ratio() {
    // A ratio of 0 means not read yet; while the screen has no width, 0 is returned and the next
    // call tries again.
    if (hwratio == 0.0f && engine::Screen::width() > 0)
        hwratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    return hwratio;
}

glm::vec2 PellKit::uisize() {
    // Read again while the width is still 0 (the interface root may not exist yet).
    if (uisize_.x == 0.0f) uisize_ = UiRootSize::Read();
    return uisize_;
}

glm::vec2 PellKit::ScreenToUgui(const glm::vec2& screen) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width <= 0 || height <= 0) return glm::vec2(0.0f);
    const glm::vec2 size = uisize();
    // The offset from the centre becomes a share of the screen, then of the root: on a 1080 pixel
    // wide screen with a 750 unit root, x 810 gives (810 - 540) / 1080 × 750 = 187.5.
    const float x = (screen.x - static_cast<float>(width / 2)) / static_cast<float>(width) * size.x;
    const float y = (screen.y - static_cast<float>(height / 2)) / static_cast<float>(height) * size.y;
    return {x, y};
}

glm::vec2 PellKit::WorldToUgui(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the result is the same as for a point at the centre of the root.
    if (!camera) return glm::vec2(0.0f);
    const glm::vec3 s = camera->worldToScreenPoint(world);
    return ScreenToUgui({s.x, s.y});
}

glm::vec3 PellKit::GetBezierPos(float t, const glm::vec3& start, const glm::vec3& center,
                                const glm::vec3& end) {
    const float u = 1.0f - t;
    return u * u * start + 2.0f * t * u * center + t * t * end;
}

int PellKit::GetCurrentIndex(int levelnumber, int levellength, int startindex) {
    if (levelnumber <= levellength) return levellength > 0 ? (levelnumber - 1) % levellength : 0;
    const int tail = levellength - startindex;
    // A list without a tail to cycle through stays on its last entry (rather than dividing by 0
    // or pointing past the end).
    if (tail <= 0) return levellength > 0 ? levellength - 1 : 0;
    // With 10 entries and a start index of 4, level 10 still gives index 9 above; level 11 gives
    // 4, level 16 gives 9 and level 17 is back at 4.
    return startindex + (levelnumber - levellength - 1) % tail;
}

std::string PellKit::BigToString(const BigInteger& amount) {
    static const std::array<const char*, 24> suffixes = {"",   "K",  "M", "B", "t", "q",  "Q",  "S",
                                                         "O",  "n",  "d", "U", "D", "T",  "Qt", "Qd",
                                                         "Sd", "St", "N", "v", "c", "AM", "PM", "Af"};
    // Amounts are never negative in play; a negative one is shown as its magnitude with a sign.
    const bool negative = amount.Sign() < 0;
    // An amount of 12345 becomes the digits 12345000, so a is 7 and r is 1: the head is 12, the
    // fraction 34, and the suffix index 7 / 3 = 2 gives 12.34M.
    const std::string digits = ((negative ? -amount : amount) * BigInteger(1000)).ToString();
    const std::size_t a = digits.size() - 1;

    std::string text = digits;
    // A nonzero amount times 1000 has at least four digits, so only zero skips this block.
    if (a > 2) {
        const std::size_t r = a % 3;
        const std::string head = digits.substr(0, r + 1);
        // Head and fraction together take four digits; the rest is cut off, not rounded, so 12999
        // shows as 12.99M.
        std::string f = digits.substr(r + 1, 3 - r);
        if (f.find_first_not_of('0') == std::string::npos) {
            f.clear();
        } else if (f.size() == 2 && f[1] == '0') {
            f = f.substr(0, 1);
        } else if (f.size() == 3 && f[2] == '0') {
            // Only trailing zeros go: 050 becomes 05, as in 1.05M for 1050, and 500 becomes 5.
            f = f[1] == '0' ? f.substr(0, 1) : f.substr(0, 2);
        }
        text = f.empty() ? head : head + "." + f;
    }
    const std::size_t g = a / 3;
    text += g < suffixes.size() ? suffixes[g] : "E";
    return negative ? "-" + text : text;
}

void PellKit::ResetStatics() {
    _language.reset();
    hwratio = 0.0f;
    uisize_ = glm::vec2(0.0f);
}
