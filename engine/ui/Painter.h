#pragma once
// Painter: anti-aliased drawing into an Image, for the game's procedural sprites (cards, buttons,
// coins, padlocks, icons, flags). Shapes are drawn from signed distances, so edges are smooth at
// any size; callers compose icons from these primitives.
//
// Coordinates are pixels from the image's top-left corner, y down: pixel (x, y) covers
// [x, x+1) x [y, y+1). Colours are straight-alpha RGBA in 0..1.
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/ui/Rect2D.h"

namespace engine {

// A solid colour or a linear gradient. Gradients span the shape's bounds unless a span is given.
class Paint {
public:
    // Implicit, so a colour can be passed wherever a paint is.
    Paint(const glm::vec4& color) : from_(color), to_(color) {}

    static Paint solid(const glm::vec4& color) { return Paint(color); }
    static Paint vertical(const glm::vec4& top, const glm::vec4& bottom);
    static Paint vertical(const glm::vec4& top, const glm::vec4& bottom, float fromY, float toY);
    static Paint horizontal(const glm::vec4& left, const glm::vec4& right);
    static Paint horizontal(const glm::vec4& left, const glm::vec4& right, float fromX, float toX);

    glm::vec4 at(const glm::vec2& p, const Rect2D& shapeBounds) const;

private:
    enum class Kind { Solid, Vertical, Horizontal };
    Kind kind_ = Kind::Solid;
    glm::vec4 from_{1.0f};
    glm::vec4 to_{1.0f};
    bool hasSpan_ = false;
    float spanFrom_ = 0.0f;
    float spanTo_ = 1.0f;
};

struct CornerRadii {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;
    static CornerRadii all(float r) { return {r, r, r, r}; }
};

enum class BlendMode {
    Over,     // paint over what is there
    Erase,    // cut the shape out (alpha only)
    Replace,  // write the paint, edges blending with what is there
};

enum class LineCap { Butt, Round };

class Painter {
public:
    explicit Painter(Image& target) : image_(&target) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    // Bumps the image's version so backends upload it.
    ~Painter() { image_->markChanged(); }

    BlendMode blend = BlendMode::Over;

    void clear(const glm::vec4& color = glm::vec4(0.0f));
    void fillRect(const Rect2D& r, const Paint& paint);
    void fillRoundedRect(const Rect2D& r, float radius, const Paint& paint);
    void fillRoundedRect(const Rect2D& r, const CornerRadii& radii, const Paint& paint);
    // A border of the given width inside the rectangle's edge.
    void strokeRoundedRect(const Rect2D& r, float radius, float width, const Paint& paint);
    void fillCircle(const glm::vec2& center, float radius, const Paint& paint);
    void fillEllipse(const glm::vec2& center, const glm::vec2& radii, const Paint& paint);
    // A ring centred on the radius.
    void strokeCircle(const glm::vec2& center, float radius, float width, const Paint& paint);
    void fillRing(const glm::vec2& center, float outerRadius, float innerRadius, const Paint& paint);
    // Any simple or self-crossing polygon (non-zero winding).
    void fillPolygon(std::span<const glm::vec2> points, const Paint& paint);
    void line(const glm::vec2& a, const glm::vec2& b, float width, const Paint& paint,
              LineCap cap = LineCap::Round);
    void strokePolyline(std::span<const glm::vec2> points, float width, const Paint& paint,
                        bool closed = false);
    // A soft shadow of a rounded rectangle (offset the rectangle to drop it); blur is its softness.
    void dropShadow(const Rect2D& r, float radius, float blur, const glm::vec4& color);
    void dropShadowCircle(const glm::vec2& center, float radius, float blur, const glm::vec4& color);
    // Draws another image with its top-left at a pixel, blending with the current mode.
    void drawImage(const Image& source, const glm::ivec2& topLeft);

private:
    template <typename Distance>
    void fillShape(const Rect2D& bounds, const Paint& paint, Distance&& distance);
    template <typename Coverage>
    void cover(const Rect2D& bounds, const Rect2D& paintBounds, const Paint& paint, Coverage&& coverage);
    void blendPixel(int x, int y, const glm::vec4& color, float coverage);

    Image* image_;
};

}  // namespace engine
