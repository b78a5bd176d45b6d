#pragma once
// ScrollView: a vertical list the player drags. The viewport (this object unless set) clips its
// children with a RectMask; the content is a child of the viewport, usually anchored to its top
// with the height of the list. The content follows the pointer, flings on with inertia after the
// release and, past either end, stretches with resistance and springs back (elastic). Dragging
// never clicks the button the finger started on (UiInput turns the press into a drag).
#include "engine/core/Object.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class RectTransform;

class ScrollView : public UiPointerHandler {
public:
    ENGINE_CLONEABLE(ScrollView)
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }

    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the fling speed left after one second
    // Whether drags move the content. Switched on during a drag, the content follows the finger
    // from where it is then (a pager decides first whether a drag is vertical).
    bool vertical = true;

    // 0 at the bottom end of the content, 1 at the top.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    // Content speed in canvas units per second (positive moves it up).
    float velocity() const { return velocity_; }
    void stopMovement() { velocity_ = 0.0f; }
    bool dragging() const { return dragging_; }

    void awake() override;
    void lateUpdate() override;

    bool wantsPress() const override { return false; }
    bool wantsDrag() const override { return true; }
    void onUiInitializeDrag(const UiPointerEvent& e) override;
    void onUiBeginDrag(const UiPointerEvent& e) override;
    void onUiDrag(const UiPointerEvent& e) override;
    void onUiEndDrag(const UiPointerEvent& e) override;

private:
    struct Bounds {
        float min = 0.0f;
        float max = 0.0f;
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content must move to be back within bounds after moving by delta.
    float offsetFor(float delta) const;
    void setContentY(float y);

    Ref<RectTransform> viewport_;
    Ref<RectTransform> content_;
    float velocity_ = 0.0f;
    bool dragging_ = false;
    float pointerStart_ = 0.0f;
    float contentStart_ = 0.0f;
    float previousY_ = 0.0f;
};

}  // namespace engine
