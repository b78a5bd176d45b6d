#pragma once
// Easing curves: map linear progress t in 0..1 to eased progress (0 at 0, 1 at 1).
#include <algorithm>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

// What a tween uses when no ease is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// OutBack overshoots past 1 before settling (overshoot 1.70158, about 10%). Inline: every
// running tween eases once a frame.
inline float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
    }
    return t;
}

}  // namespace engine
