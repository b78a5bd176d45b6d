/*
 * Turns an image's rectangle and sprite into quads or triangles for its canvas. populate first
 * settles the rectangle through drawRect, then passes it with the vertex colour to the builder for
 * the current type. The builders work in local coordinates and convert to screen points only as
 * they emit vertices. Sliced and full radial images fall back to addSimple where a single quad
 * gives the result.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;

// Maps local points in a rectangle to the sprite's uv rectangle (v runs down the image).
struct UvMap {
    Rect2D rect;
    glm::vec4 uv;
    glm::vec2 operator()(const glm::vec2& p) const {
        // The lower bound on the size avoids a division by zero for an empty rectangle.
        const glm::vec2 t = (p - rect.min) / glm::max(rect.size(), glm::vec2(1e-6f));
        // uv.w belongs to the bottom edge and uv.y to the top, so v is interpolated from w to y as
        // the local y rises.
        return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
    }
};

void addLocalQuad(UiMesh& out, const UiDrawContext& ctx, const Rect2D& q, const glm::vec2 uvMin,
                  const glm::vec2 uvMax, const glm::vec4& color) {
    // Empty quads are dropped here, so callers need not test for borders of zero width or a
    // collapsed middle.
    if (q.width() <= 0.0f || q.height() <= 0.0f) return;
    // uvMin is the bottom-left corner's uv, uvMax the top-right's.
    const glm::vec2 corners[4] = {ctx.screenPoint(q.min), ctx.screenPoint({q.max.x, q.min.y}),
                                  ctx.screenPoint(q.max), ctx.screenPoint({q.min.x, q.max.y})};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    out.addQuad(corners, uvs, color);
}

// Where a ray from the centre at `angle` (clockwise from up) leaves a rectangle of half size h.
glm::vec2 boundaryPoint(const glm::vec2& h, float angle) {
    // Sine goes to x and cosine to y, so angle 0 points up and a quarter turn points right.
    const glm::vec2 d(std::sin(angle), std::cos(angle));
    // The nearer side decides the distance. For h = (50, 20) at 45 degrees, tx is about 70.7 and
    // ty about 28.3, which gives (20, 20) on the top edge. A direction parallel to a side gets a
    // huge distance, so the other side wins.
    const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
    return d * std::min(tx, ty);
}
}  // namespace

void UiImage::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size().x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size().y);
}

Rect2D UiImage::drawRect(const Rect2D& rect) const {
    // Sliced images ignore preserveAspect, since their borders already keep their own size.
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return rect;
    const glm::vec2 s = sprite_->pixelSize();
    if (s.x <= 0.0f || s.y <= 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f) return rect;
    // The smaller ratio makes the sprite fit both ways: 100x50 in 200x200 scales by 2 to 200x100,
    // centred with 50 free above and below.
    const float scale = std::min(rect.width() / s.x, rect.height() / s.y);
    const glm::vec2 size = s * scale;
    const glm::vec2 min = rect.center() - size * 0.5f;
    return {min, min + size};
}

void UiImage::populate(UiMesh& out, const UiDrawContext& ctx) {
    const Rect2D r = drawRect(ctx.rect);
    const glm::vec4 color = vertexColor(ctx.alpha);
    switch (type_) {
        case Type::Simple:
            addSimple(out, ctx, r, color);
            break;
        case Type::Sliced:
            addSliced(out, ctx, r, color);
            break;
        case Type::Filled:
            if (fillMethod_ == FillMethod::Radial360)
                addRadialFill(out, ctx, r, color);
            else
                addLinearFill(out, ctx, r, color);
            break;
    }
}

void UiImage::addSimple(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r,
                        const glm::vec4& color) const {
    const glm::vec4 uv = sprite_ ? sprite_->uvRect() : glm::vec4(0, 0, 1, 1);
    addLocalQuad(out, ctx, r, {uv.x, uv.w}, {uv.z, uv.y}, color);
}

void UiImage::addSliced(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r,
                        const glm::vec4& color) const {
    if (!sprite_ || !sprite_->border.any() || !sprite_->texture) {
        addSimple(out, ctx, r, color);
        return;
    }
    const SpriteBorder& b = sprite_->border;
    // Borders are given in sprite pixels; dividing by ppu makes them local units, so 24 pixels at
    // 2 per unit are 12 wide.
    const float ppu = sprite_->pixelsPerUnit > 0.0f ? sprite_->pixelsPerUnit : 1.0f;
    glm::vec2 lo(b.left / ppu, b.bottom / ppu);
    glm::vec2 hi(b.right / ppu, b.top / ppu);
    // Borders wider than the rectangle shrink evenly so the two sides meet in the middle.
    for (int a = 0; a < 2; ++a) {
        // The sum is taken before either side changes, so both shrink by the same factor: borders
        // of 12 and 12 in a width of 16 become 8 and 8.
        const float sum = lo[a] + hi[a];
        const float avail = r.size()[a];
        if (sum > avail && sum > 0.0f) {
            lo[a] *= avail / sum;
            hi[a] *= avail / sum;
        }
    }
    const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
    const glm::vec4 uv = sprite_->uvRect();
    const float tw = static_cast<float>(sprite_->texture->width());
    const float th = static_cast<float>(sprite_->texture->height());
    // The uv cuts use the full pixel border even when the drawn border shrank, so a narrow
    // rectangle squeezes the whole border instead of cropping it. A border of 16 in a texture 256
    // wide moves u by 0.0625.
    const float us[4] = {uv.x, uv.x + b.left / tw, uv.z - b.right / tw, uv.z};
    const float vs[4] = {uv.w, uv.w - b.bottom / th, uv.y + b.top / th, uv.y};  // bottom to top
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            addLocalQuad(out, ctx, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]}, color);
        }
}

void UiImage::addLinearFill(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r,
                            const glm::vec4& color) const {
    if (fillAmount_ <= 0.0f) return;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    Rect2D part = r;
    // With a width of 200 and an amount of 0.25, Start keeps the left 50 units and End the right
    // 50.
    const float len = r.size()[axis] * fillAmount_;
    if (fillOrigin_ == FillOrigin::Start)
        part.max[axis] = r.min[axis] + len;
    else
        part.min[axis] = r.max[axis] - len;
    // The map covers the whole of r, not the filled part, so the fill uncovers the sprite instead
    // of squeezing it into the part.
    const UvMap map{r, sprite_ ? sprite_->uvRect() : glm::vec4(0, 0, 1, 1)};
    addLocalQuad(out, ctx, part, map(part.min), map(part.max), color);
}

// Builds a fan of triangles from the centre to the points where the fill crosses the rectangle's
// outline. The rim is laid out clockwise from the top and mirrored in x for the other direction.
void UiImage::addRadialFill(UiMesh& out, const UiDrawContext& ctx, const Rect2D& r,
                            const glm::vec4& color) const {
    if (fillAmount_ <= 0.0f) return;
    if (fillAmount_ >= 1.0f) {
        addSimple(out, ctx, r, color);
        return;
    }
    const UvMap map{r, sprite_ ? sprite_->uvRect() : glm::vec4(0, 0, 1, 1)};
    const glm::vec2 c = r.center();
    const glm::vec2 h = r.size() * 0.5f;
    const float end = fillAmount_ * kTwoPi;
    // The other corners follow by symmetry. For a square they lie at 45, 135, 225 and 315 degrees.
    const float corner = std::atan2(h.x, h.y);  // clockwise from up to the top-right corner
    const float cornerAngles[4] = {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner};

    // The corners passed so far must be on the rim, or the triangles would cut across them. Half
    // of a square gives top, two corners and bottom, so three triangles. The strict comparison
    // keeps a corner exactly at the end from being added twice.
    std::vector<glm::vec2> rim{boundaryPoint(h, 0.0f)};
    for (float a : cornerAngles)
        if (a < end) rim.push_back(boundaryPoint(h, a));
    rim.push_back(boundaryPoint(h, end));
    const float mirror = fillClockwise_ ? 1.0f : -1.0f;

    // The uv comes from the mirrored point, so turning the other way changes which part shows
    // without flipping the picture.
    auto vertex = [&](const glm::vec2& offset) {
        const glm::vec2 p = c + glm::vec2(offset.x * mirror, offset.y);
        return out.addVertex(ctx.screenPoint(p), map(p), color);
    };
    const std::uint32_t centre = vertex(glm::vec2(0.0f));
    std::uint32_t previous = vertex(rim[0]);
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const std::uint32_t next = vertex(rim[i]);
        // Counter-clockwise on screen whichever way the fill turns.
        if (fillClockwise_)
            out.addTriangle(centre, next, previous);
        else
            out.addTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace engine
