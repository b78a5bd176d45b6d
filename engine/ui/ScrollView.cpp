/*
 * Scrolls by changing the y of the content's anchored position, from two sides: drag callbacks
 * make it follow the pointer, and lateUpdate() moves it after release. Both ask offsetFor() how
 * far a proposed move leaves the content out of bounds, then spring, clamp or ignore that
 * according to movementType. During a drag with inertia, lateUpdate() measures speed against
 * previousY_, and that velocity_ later drives the fling. onUiDrag() does nothing until
 * onUiBeginDrag() has set dragging_.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Pulling past an end moves the content less and less, up to the viewport's size.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Approaches viewSize without reaching it: 100 past the end of a 400 high viewport shows as
    // about 48, since 1 - 1/1.1375 is 0.121.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target over about smoothTime seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a cubic, and stays within 0 to 1 however long the frame is.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step crosses the target from either side; landing on it and dropping the speed
    // prevents oscillation.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}
}  // namespace

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().getComponent<RectTransform>();
}

void ScrollView::setViewport(RectTransform* viewport) {
    viewport_ = viewport;
    if (viewport && !viewport->gameObject().getComponent<RectMask>())
        viewport->gameObject().addComponent<RectMask>();
}

void ScrollView::awake() {
    RectTransform* v = viewport();
    if (v && !v->gameObject().getComponent<RectMask>()) v->gameObject().addComponent<RectMask>();
    if (content_) previousY_ = content_->anchoredPosition().y;
}

ScrollView::Bounds ScrollView::viewBounds() const {
    const RectTransform* v = viewport();
    if (!v) return {};
    const Rect2D r = v->rect();
    return {r.min.y, r.max.y};
}

ScrollView::Bounds ScrollView::contentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return {};
    // The content's rectangle in the viewport's frame (the content is the viewport's child).
    const glm::mat4 m = c->localMatrixIn(v->rect());
    const Rect2D r = c->rectIn(v->rect().size());
    const float y0 = (m * glm::vec4(r.min, 0.0f, 1.0f)).y;
    const float y1 = (m * glm::vec4(r.max, 0.0f, 1.0f)).y;
    Bounds b{std::min(y0, y1), std::max(y0, y1)};
    // Content shorter than the viewport counts as filling it, placed by its pivot (top for lists).
    const Bounds view = viewBounds();
    const float extra = (view.max - view.min) - (b.max - b.min);
    // A 100 high list in a 400 high viewport has 300 extra: pivot y 1 puts it all below, so max
    // stays and min drops by 300. With equal heights, offsetFor() then allows a single resting
    // place.
    if (extra > 0.0f) {
        b.min -= extra * c->pivot().y;
        b.max += extra * (1.0f - c->pivot().y);
    }
    return b;
}

float ScrollView::offsetFor(float delta) const {
    if (movementType == MovementType::Unrestricted) return 0.0f;
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    const float toTop = view.max - (content.max + delta);     // > 0: the top end came down into view
    const float toBottom = view.min - (content.min + delta);  // < 0: the bottom end came up into view
    // Returned as a correction to add to the move; the tolerance keeps rounding errors from waking
    // the spring.
    if (toTop > 0.001f) return toTop;
    if (toBottom < -0.001f) return toBottom;
    return 0.0f;
}

void ScrollView::setContentY(float y) {
    RectTransform* c = content_.get();
    if (!c) return;
    glm::vec2 p = c->anchoredPosition();
    if (p.y == y) return;
    p.y = y;
    c->setAnchoredPosition(p);
}

float ScrollView::verticalNormalizedPosition() const {
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    const float range = (content.max - content.min) - (view.max - view.min);
    if (range <= 0.0f) return view.min > content.min ? 1.0f : 0.0f;
    // Content 1000 high in a 400 high viewport has range 600; at the top, content.min lies 600
    // below view.min, giving 1. Overscroll goes outside 0 to 1.
    return (view.min - content.min) / range;
}

void ScrollView::setVerticalNormalizedPosition(float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    const float range = (content.max - content.min) - (view.max - view.min);
    if (range <= 0.0f) return;
    const float wantedMin = view.min - std::clamp(value, 0.0f, 1.0f) * range;
    setContentY(c->anchoredPosition().y + wantedMin - content.min);
    velocity_ = 0.0f;
    // Without this, a jump made during a drag would be measured as finger speed by the next
    // lateUpdate().
    previousY_ = c->anchoredPosition().y;
}

void ScrollView::onUiInitializeDrag(const UiPointerEvent&) {
    velocity_ = 0.0f;
}

void ScrollView::onUiBeginDrag(const UiPointerEvent& e) {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!c || !v) return;
    dragging_ = true;
    pointerStart_ = v->screenToLocal(e.position).y;
    contentStart_ = c->anchoredPosition().y;
}

void ScrollView::onUiDrag(const UiPointerEvent& e) {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!dragging_ || !c || !v) return;
    if (!vertical) {
        // Restarting the baseline on each ignored event means switching vertical on later causes
        // no jump.
        pointerStart_ = v->screenToLocal(e.position).y;
        contentStart_ = c->anchoredPosition().y;
        return;
    }
    // Measured from the baseline rather than the last event, so resistance does not compound.
    float y = contentStart_ + (v->screenToLocal(e.position).y - pointerStart_);
    const float offset = offsetFor(y - c->anchoredPosition().y);
    if (movementType == MovementType::Elastic && offset != 0.0f) {
        // Adding the offset brings y to the limit; the subtraction then lets it pass by the damped
        // amount.
        y += offset;
        y -= rubberDelta(offset, viewBounds().max - viewBounds().min);
    } else if (movementType == MovementType::Clamped) {
        y += offset;
    }
    setContentY(y);
}

void ScrollView::onUiEndDrag(const UiPointerEvent&) {
    dragging_ = false;
}

void ScrollView::lateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    // The interface keeps moving while the game is paused.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    float y = c->anchoredPosition().y;
    const float offset = offsetFor(0.0f);
    if (!dragging_ && (offset != 0.0f || velocity_ != 0.0f)) {
        if (movementType == MovementType::Elastic && offset != 0.0f) {
            y = smoothDamp(y, y + offset, velocity_, elasticity, dt);
            if (std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
        } else if (inertia) {
            // Raising to dt makes the decay independent of frame rate: a speed of 1000 at rate
            // 0.135 falls to 135 after one second.
            velocity_ *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
            y += velocity_ * dt;
        } else {
            velocity_ = 0.0f;
        }
        if (movementType == MovementType::Clamped) y += offsetFor(y - c->anchoredPosition().y);
        setContentY(y);
    }
    if (dragging_ && inertia) {
        const float v = (y - previousY_) / dt;
        // Smooths the speed: at 60 frames a second, each frame closes a sixth of the gap. A finger
        // held still before release therefore bleeds the fling away.
        velocity_ += (v - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    previousY_ = c->anchoredPosition().y;
}

}  // namespace engine
