/*
 * Builds tweens from a getter, a setter, an end value and a duration, and ties each to its element
 * with setTarget. The tween is returned, so the caller can chain further settings such as unscaled
 * time. PathPoint stands apart: it starts no tween and only computes a position from its
 * arguments.
 */
#include "game/ui/UiTweens.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

// Each tween reads and sets its element through plain functions: they run every frame.
engine::Tween UiTweens::Color(engine::Graphic& g, const glm::vec4& to, float duration) {
    return engine::Tweens::value<glm::vec4, engine::Graphic>(
               g, [](const engine::Graphic& p) { return p.color(); },
               [](engine::Graphic& p, glm::vec4 c) { p.setColor(c); }, to, duration)
        .setTarget(&g);
}

engine::Tween UiTweens::Fade(engine::Graphic& g, float alpha, float duration) {
    return engine::Tweens::value<float, engine::Graphic>(
               g, [](const engine::Graphic& p) { return p.alpha(); },
               [](engine::Graphic& p, float a) { p.setAlpha(a); }, alpha, duration)
        .setTarget(&g);
}

engine::Tween UiTweens::Fill(engine::UiImage& image, float amount, float duration) {
    return engine::Tweens::value<float, engine::UiImage>(
               image, [](const engine::UiImage& p) { return p.fillAmount(); },
               [](engine::UiImage& p, float f) { p.setFillAmount(f); }, amount, duration)
        .setTarget(&image);
}

engine::Tween UiTweens::Anchored(engine::RectTransform& rect, const glm::vec2& to, float duration) {
    return engine::Tweens::value<glm::vec2, engine::RectTransform>(
               rect, [](const engine::RectTransform& p) { return p.anchoredPosition(); },
               [](engine::RectTransform& p, glm::vec2 v) { p.setAnchoredPosition(v); }, to, duration)
        .setTarget(&rect);
}

engine::Tween UiTweens::AnchoredY(engine::RectTransform& rect, float y, float duration) {
    return engine::Tweens::value<float, engine::RectTransform>(
               rect, [](const engine::RectTransform& p) { return p.anchoredPosition().y; },
               [](engine::RectTransform& p, float v) {
                   // Reads x afresh at each step, so a change made to x while the tween runs is
                   // kept.
                   p.setAnchoredPosition({p.anchoredPosition().x, v});
               },
               y, duration)
        .setTarget(&rect);
}

glm::vec2 UiTweens::PathPoint(const std::vector<glm::vec2>& points, float t) {
    // These two returns also ensure at least one leg below, which the clamps rely on.
    if (points.empty()) return glm::vec2(0.0f);
    if (points.size() == 1) return points.front();
    const int legs = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(legs);
    // With four points there are 3 legs: t = 0.5 gives along = 1.5, so leg 1 at u = 0.5. At t = 1,
    // along is 3, and the limit keeps leg 2 with u = 1, which lands on the last point.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const float u = along - static_cast<float>(leg);
    // Indices past either end repeat the end point, so the first and last legs still have four
    // control points.
    auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, legs))]; };
    const glm::vec2 p0 = at(leg - 1), p1 = at(leg), p2 = at(leg + 1), p3 = at(leg + 2);
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 this reduces to p1 and at u = 1 to p2, so the curve passes through the given points
    // and the legs join.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}
