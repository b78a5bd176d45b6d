/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and matrices, recomputed
 * on each call with nothing cached here. rect() and canvasMatrix() climb through parentRect()
 * until they meet the canvas, whose rectangle comes from Canvas::size() and whose matrix is
 * identity. The variants ending in In take the parent's size or rectangle as an argument and skip
 * that climb. Point conversions pass through canvas units, and mirrorToTransform() is the one
 * place that writes to the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
int index(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}
}  // namespace

// With offsetMax() held fixed, moving the lower corner must shrink the size and shift the position
// by the pivot's share. Size 100, pivot 0.5, position 0: going from -50 to -30 gives size 80 and
// position 10, and the upper offset stays 50.
void RectTransform::setOffsetMin(const glm::vec2& offset) {
    const glm::vec2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::setOffsetMax(const glm::vec2& offset) {
    const glm::vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = index(axis);
    // Solves rectIn() for the size delta: parent 400, anchors 0 to 1 and size 100 store -300. The
    // result holds for the parent's present size; spread anchors stretch it again when the parent
    // resizes.
    sizeDelta_[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    anchorMin_[i] = anchorMax_[i] = far ? 1.0f : 0.0f;
    sizeDelta_[i] = size;
    // From the far edge, inward distances are negative: inset 10, size 40, pivot 0.5 puts the
    // pivot at -30 and the far side at -10.
    anchoredPosition_[i] = far ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
}

void RectTransform::stretchToParent(const glm::vec2& insetMin, const glm::vec2& insetMax) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    // With stretched anchors: offsetMin = insetMin, offsetMax = -insetMax.
    sizeDelta_ = -insetMax - insetMin;
    anchoredPosition_ = insetMin + sizeDelta_ * pivot_;
}

void RectTransform::placeAt(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
}

bool RectTransform::isCanvasRoot() const {
    return gameObject().getComponent<Canvas>() != nullptr;
}

RectTransform* RectTransform::parentRect() const {
    // A canvas object ends the climb even when an ancestor has a RectTransform.
    if (isCanvasRoot()) return nullptr;
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* rt = o->getComponent<RectTransform>()) return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

glm::vec2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->rect().size() : glm::vec2(0.0f);
}

Rect2D RectTransform::rectIn(const glm::vec2& parentSize) const {
    const glm::vec2 size = sizeDelta_ + (anchorMax_ - anchorMin_) * parentSize;
    const glm::vec2 min = -pivot_ * size;
    return {min, min + size};
}

Rect2D RectTransform::rect() const {
    // The canvas defines canvas space: its rectangle is the canvas, origin at the bottom-left.
    if (const Canvas* c = gameObject().getComponent<Canvas>()) return {glm::vec2(0.0f), c->size()};
    return rectIn(parentSize());
}

glm::vec2 RectTransform::pivotPositionIn(const Rect2D& parentRect) const {
    // Picks the point between the anchors at the pivot's fraction; when the anchors coincide, the
    // pivot drops out and this is the anchor itself.
    const glm::vec2 reference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min + parentRect.size() * reference + anchoredPosition_;
}

glm::mat4 RectTransform::localMatrixIn(const Rect2D& parentRect) const {
    const glm::vec2 p = pivotPositionIn(parentRect);
    // Scale applies first, then rotation, then translation. As the local origin is the pivot,
    // scaling and turning leave the pivot in place.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(p, 0.0f));
    m *= glm::mat4_cast(transform().localRotation());
    return glm::scale(m, transform().localScale());
}

glm::mat4 RectTransform::localMatrix() const {
    if (isCanvasRoot()) return glm::mat4(1.0f);
    const RectTransform* p = parentRect();
    return localMatrixIn(p ? p->rect() : Rect2D{});
}

glm::mat4 RectTransform::canvasMatrix() const {
    if (isCanvasRoot()) return glm::mat4(1.0f);
    const RectTransform* p = parentRect();
    return p ? p->canvasMatrix() * localMatrixIn(p->rect()) : localMatrixIn(Rect2D{});
}

std::array<glm::vec2, 4> RectTransform::canvasCorners() const {
    const glm::mat4 m = canvasMatrix();
    const Rect2D r = rect();
    const glm::vec2 local[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    return out;
}

Rect2D RectTransform::canvasRect() const {
    const auto c = canvasCorners();
    // Starts from a real corner rather than from zero, which would wrongly pull the canvas origin
    // into the bounds.
    Rect2D r{c[0], c[0]};
    for (const glm::vec2& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

Rect2D RectTransform::screenRect() const {
    const Rect2D r = canvasRect();
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    return {r.min * s, r.max * s};
}

glm::vec2 RectTransform::screenToLocal(const glm::vec2& screen) const {
    const Canvas* c = canvas();
    const glm::vec2 canvasPoint = c ? c->fromScreen(screen) : screen;
    const glm::mat4 inv = glm::inverse(canvasMatrix());
    return glm::vec2(inv * glm::vec4(canvasPoint, 0.0f, 1.0f));
}

glm::vec2 RectTransform::localToScreen(const glm::vec2& local) const {
    const glm::vec2 p = glm::vec2(canvasMatrix() * glm::vec4(local, 0.0f, 1.0f));
    const Canvas* c = canvas();
    return c ? c->toScreen(p) : p;
}

void RectTransform::mirrorToTransform(const Rect2D& parentRect) {
    const glm::vec2 p = pivotPositionIn(parentRect);
    const glm::vec3& current = transform().localPosition();
    // Writes only on a difference, and keeps z, which the rectangle does not define.
    if (current.x != p.x || current.y != p.y) transform().setLocalPosition({p.x, p.y, current.z});
}

}  // namespace engine
