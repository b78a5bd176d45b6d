#pragma once
// Colour, fade, fill and anchored-position tweens of interface elements.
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
};
