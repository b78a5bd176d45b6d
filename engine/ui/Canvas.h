#pragma once
// Canvas: the root of the interface. Its space is laid out on a reference screen of 750 x 1334
// units and scaled to the real screen by matching the width, so a taller phone gets a taller
// canvas. Canvas units run from the bottom-left corner of the screen, y up; a canvas point times
// scaleFactor() is a screen pixel.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Scene;

class Canvas : public Component {
public:
    ENGINE_CLONEABLE(Canvas)
    static constexpr glm::vec2 kReferenceResolution{750.0f, 1334.0f};

    glm::vec2 referenceResolution = kReferenceResolution;
    // 0 matches the width (the game's portrait layout), 1 the height; between blends the two.
    float matchWidthOrHeight = 0.0f;
    // Canvases draw and take presses in increasing order (higher is on top).
    int sortingOrder = 0;

    float scaleFactor() const;
    glm::vec2 size() const;        // canvas units
    glm::vec2 screenSize() const;  // pixels
    glm::vec2 toScreen(const glm::vec2& canvasPoint) const { return canvasPoint * scaleFactor(); }
    glm::vec2 fromScreen(const glm::vec2& screenPoint) const { return screenPoint / scaleFactor(); }

    RectTransform& rectTransform() const;
    // Resolves every active element's rectangle and writes its transform's local position.
    void updateLayout();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Enabled canvases of a scene, in drawing order.
    static std::vector<Canvas*> canvasesOf(const Scene& scene);
};

}  // namespace engine
