#pragma once
// UiImage: a sprite, or a plain colour without one, drawn in the object's rectangle.
//   Simple   stretches the sprite over the rectangle (or fits it, with preserveAspect).
//   Sliced   keeps the sprite's 9-slice border at its size and stretches the middle (cards,
//            buttons); borders shrink evenly when the rectangle is smaller than they are.
//   Filled   draws a part of the sprite: Horizontal/Vertical from one side, or Radial360 from the
//            top, clockwise or not (progress rings, timers), by fillAmount in 0..1.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class UiImage : public Graphic {
public:
    ENGINE_CLONEABLE(UiImage)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Start is the left edge; Vertical: the bottom edge. Radial fills from the top.
    enum class FillOrigin { Start, End };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on) { fillCenter_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite's size in canvas units.
    void setNativeSize();

    const Image* texture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }
    void populate(UiMesh& out, const UiDrawContext& ctx) override;

private:
    Rect2D drawRect(const Rect2D& rect) const;
    void addSimple(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r, const glm::vec4& color) const;
    void addSliced(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r, const glm::vec4& color) const;
    void addLinearFill(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r, const glm::vec4& color) const;
    void addRadialFill(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r, const glm::vec4& color) const;

    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
