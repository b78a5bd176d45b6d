#pragma once
// Colour, fade, fill and anchored-position tweens of interface elements.
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
class UiImage;
}  // namespace engine

class UiTweens {
public:
    static engine::Tween Color(engine::Graphic& g, const glm::vec4& to, float duration);
    static engine::Tween Fade(engine::Graphic& g, float alpha, float duration);
    static engine::Tween Fill(engine::UiImage& image, float amount, float duration);
    static engine::Tween Anchored(engine::RectTransform& rect, const glm::vec2& to, float duration);
    static engine::Tween AnchoredY(engine::RectTransform& rect, float y, float duration);
    // The point at t (0 to 1) of a smooth path through the points (a Catmull-Rom curve, each leg
    // an equal share of t).
    static glm::vec2 PathPoint(const std::vector<glm::vec2>& points, float t);
};
