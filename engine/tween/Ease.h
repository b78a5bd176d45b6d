#pragma once
// Easing curves: map linear progress t in 0..1 to eased progress (0 at 0, 1 at 1).

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

// What a tween uses when no ease is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// OutBack overshoots past 1 before settling (overshoot 1.70158, about 10%).
float ease(Ease curve, float t);

}  // namespace engine
