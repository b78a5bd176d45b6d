/*
 * Derives the canvas scale and size from the screen, and keeps the canvas in its scene's registry
 * while it is enabled. Sizes and conversions go through scaleFactor(), which is computed afresh on
 * each call, so a resized screen takes effect at the next call. awake() sets the root rectangle to
 * the origin and installs the input handling for the scene.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace engine {
float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    // The logarithms below need positive ratios; a scale of 1 also keeps the division in size()
    // finite.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blend in log space so that matching halfway between width and height is symmetric.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // At twice the reference width and the same height the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

glm::vec2 Canvas::screenSize() const {
    return Screen::size();
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) rt = gameObject().addComponent<RectTransform>();
    return *rt;
}

void Canvas::updateLayout() {
    // The visitor is empty because only the walk's writing of transforms is wanted.
    walkCanvas(
        *this, [](const UiNode&) {}, true);
}

void Canvas::awake() {
    RectTransform& rt = rectTransform();
    rt.setAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rt.setPivot(glm::vec2(0.0f));
    rt.setAnchoredPosition(glm::vec2(0.0f));
    UiInput::install(scene());
}

void Canvas::onEnable() {
    SceneRegistry<Canvas>::of(scene()).add(*this);
}

void Canvas::onDisable() {
    SceneRegistry<Canvas>::leave(*this);
}

std::vector<Canvas*> Canvas::canvasesOf(const Scene& scene) {
    const auto* canvases = SceneRegistry<Canvas>::in(scene);
    if (!canvases) return {};
    std::vector<Canvas*> out = canvases->items();
    // Sorts a copy, leaving the registry's order alone; canvases with equal sortingOrder keep that
    // order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace engine
