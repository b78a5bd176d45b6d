#pragma once
// Graphic: something the canvas draws for an object (an image, a text). Its colour is the
// game's to set (tweens fade it); its tint belongs to the control that owns the graphic (a
// button's pressed and disabled states) and multiplies it. Graphics with raycastTarget take
// presses in their rectangle.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect2D.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Image;
class RectTransform;
struct UiNode;

// What a graphic needs to know to emit its triangles.
struct UiDrawContext {
    const UiNode& node;
    Rect2D rect;               // the graphic's rectangle, local units
    glm::mat4 toScreen{1.0f};  // local units to screen pixels
    float alpha = 1.0f;        // from canvas groups
    float canvasScale = 1.0f;  // screen pixels per canvas unit

    glm::vec2 screenPoint(const glm::vec2& local) const {
        return glm::vec2(toScreen * glm::vec4(local, 0.0f, 1.0f));
    }
};

class Graphic : public Component {
public:
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    const glm::vec4& tint() const { return tint_; }
    void setTint(const glm::vec4& tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    // Colour of the graphic's vertices under canvas groups of the given alpha.
    glm::vec4 vertexColor(float groupAlpha) const { return color_ * tint_ * glm::vec4(1, 1, 1, groupAlpha); }

    virtual const Image* texture() const { return nullptr; }
    virtual void populate(UiMesh& out, const UiDrawContext& ctx) = 0;
    // Local bounds of what populate draws (text may overflow its rectangle).
    virtual Rect2D drawBounds(const Rect2D& rect) const { return rect; }
    // Whether a press at this local point hits the graphic.
    virtual bool raycast(const glm::vec2& localPoint, const Rect2D& rect) const {
        return rect.contains(localPoint);
    }

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
