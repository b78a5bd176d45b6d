#pragma once
// RectTransform: the rectangle of an interface object, placed relative to its parent's rectangle.
// Each edge sits at an anchor (a fraction of the parent's size) plus an offset:
//   left edge = parent left + anchorMin.x * parent width + offsetMin.x, and so on, where
//   offsetMin = anchoredPosition - sizeDelta * pivot, offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
// The local frame has its origin at the pivot. The object's Transform adds its local rotation and
// scale about the pivot (press and pop effects); its local position is written from the rectangle
// when the canvas lays out, so other code reading it sees where the element is.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect2D.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    ENGINE_CLONEABLE(RectTransform)
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Bottom, Top };

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(const glm::vec2& v) { anchorMin_ = v; }
    void setAnchorMax(const glm::vec2& v) { anchorMax_ = v; }
    void setAnchors(const glm::vec2& min, const glm::vec2& max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void setPivot(const glm::vec2& v) { pivot_ = v; }
    void setAnchoredPosition(const glm::vec2& v) { anchoredPosition_ = v; }
    void setSizeDelta(const glm::vec2& v) { sizeDelta_ = v; }

    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    // Move one corner's edges and keep the other corner where it is.
    void setOffsetMin(const glm::vec2& offset);
    void setOffsetMax(const glm::vec2& offset);

    // Layout helpers.
    // A fixed size in this object's own units along an axis, whatever the anchors spread.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the object to one parent edge at a distance (inset) with a fixed size along that axis.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent, less the insets (left/bottom in min, right/top in max).
    void stretchToParent(const glm::vec2& insetMin = glm::vec2(0.0f),
                         const glm::vec2& insetMax = glm::vec2(0.0f));
    // Anchored at one point of the parent (anchor), with a fixed size, the pivot at the same point.
    void placeAt(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position = glm::vec2(0.0f));

    // Geometry. The parent is the nearest ancestor with a RectTransform, up to the canvas.
    RectTransform* parentRect() const;
    Canvas* canvas() const;
    glm::vec2 parentSize() const;
    Rect2D rect() const;  // local units, origin at the pivot
    glm::vec2 size() const { return rect().size(); }
    // For a given parent rectangle, what rect() and localMatrix() would be.
    Rect2D rectIn(const glm::vec2& parentSize) const;
    glm::vec2 pivotPositionIn(const Rect2D& parentRect) const;
    glm::mat4 localMatrixIn(const Rect2D& parentRect) const;
    // This frame to the parent's frame, and to canvas units.
    glm::mat4 localMatrix() const;
    glm::mat4 canvasMatrix() const;
    // Corners in canvas units: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> canvasCorners() const;
    // The world rectangle: the corners' bounds in canvas units, and in screen pixels.
    Rect2D canvasRect() const;
    Rect2D screenRect() const;
    glm::vec2 screenToLocal(const glm::vec2& screen) const;
    glm::vec2 localToScreen(const glm::vec2& local) const;
    bool containsScreenPoint(const glm::vec2& screen) const { return rect().contains(screenToLocal(screen)); }

    // Writes the pivot position into the transform's local position (x, y).
    void mirrorToTransform(const Rect2D& parentRect);

private:
    bool isCanvasRoot() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
