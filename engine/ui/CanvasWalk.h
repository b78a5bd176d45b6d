#pragma once
// One pass over a canvas's active objects in drawing order (parent before children, children in
// order), resolving each object's rectangle, its matrix to canvas units, the canvas groups'
// alpha and flags, and the clip rectangle of enclosing masks. The renderer and the hit testing
// both see the interface through it, so what is drawn is what takes presses.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect2D.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rectTransform = nullptr;  // may be null: such objects take their parent's rectangle
    Rect2D rect;                             // local units
    glm::mat4 toCanvas{1.0f};
    glm::mat4 toScreen{1.0f};
    float alpha = 1.0f;            // product of the enclosing canvas groups
    bool interactable = true;      // every enclosing canvas group allows interaction
    bool blocksRaycasts = true;    // every enclosing canvas group lets presses hit
    std::optional<ClipRect> clip;  // screen pixels

    glm::vec2 localToScreen(const glm::vec2& p) const {
        return glm::vec2(toScreen * glm::vec4(p, 0.0f, 1.0f));
    }
    glm::vec2 screenToLocal(const glm::vec2& p) const;
    Rect2D screenBounds(const Rect2D& local) const;
    bool clipContains(const glm::vec2& screen) const;
};

// Visits the canvas object and every active descendant; writes each rectangle into its
// transform's local position when mirrorTransforms is set.
void walkCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& visit, bool mirrorTransforms);

}  // namespace engine
