/*
 * Paints antialiased shapes into an image by evaluating a signed distance at pixel centres,
 * negative inside and positive outside. fillShape turns that distance into coverage, cover visits
 * the pixels around the bounds and asks the paint for a colour, and blendPixel mixes it in
 * according to the current blend mode. Most shapes therefore differ only in their distance
 * function; shadows go to cover directly with a softer falloff, and drawImage works pixel by
 * pixel. Coordinates are pixels with y growing downward, and image_ must be set before drawing.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
// The quadrant of p picks the corner radius. In a 10 x 10 rectangle with radius 2, the middle of
// the right edge gives q = (2, -3) and a distance of 2 + 0 - 2 = 0, while the centre gives 0 - 3 -
// 2 = -5.
float roundedRectDistance(const glm::vec2& p, const Rect2D& r, const CornerRadii& radii) {
    const glm::vec2 c = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    const glm::vec2 d = p - c;
    float radius = d.x > 0.0f ? (d.y > 0.0f ? radii.bottomRight : radii.topRight)
                              : (d.y > 0.0f ? radii.bottomLeft : radii.topLeft);
    // A radius cannot pass half the shorter side; larger values end in a pill shape.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(d) - half + radius;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // The clamp makes points past an end measure to that end: from (0,0) to (10,0), the point
    // (13,4) has t = 1 and distance 5. A zero-length segment measures to a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Reads points[0], so callers must rule out an empty span first.
Rect2D boundsOf(std::span<const glm::vec2> points) {
    Rect2D r{points[0], points[0]};
    for (const glm::vec2& p : points) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

// Non-zero winding number of a closed polygon around p.
int winding(std::span<const glm::vec2> pts, const glm::vec2& p) {
    int w = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2& a = pts[i];
        const glm::vec2& b = pts[(i + 1) % pts.size()];
        const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // The height tests are half open: an upward edge includes its lower end, a downward edge
        // likewise, and neither its upper one. A vertex level with p is thus not counted twice,
        // and horizontal edges do not count.
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0.0f) ++w;
        } else if (b.y <= p.y && side < 0.0f) {
            --w;
        }
    }
    return w;
}

// A ramp one pixel wide centred on the edge: -0.5 is fully covered, -0.25 gives 0.75, 0 gives a
// half and 0.5 nothing.
float edgeCoverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

glm::vec4 toFloat(const glm::u8vec4& c) {
    return glm::vec4(c) / 255.0f;
}
glm::u8vec4 toBytes(const glm::vec4& c) {
    // Rounding lets a byte survive the trip through toFloat unchanged; clamping comes before the
    // narrowing, which cannot hold values outside 0 to 255.
    return glm::u8vec4(glm::clamp(glm::round(c * 255.0f), glm::vec4(0.0f), glm::vec4(255.0f)));
}
}  // namespace

Paint Paint::vertical(const glm::vec4& top, const glm::vec4& bottom) {
    Paint p(top);
    p.kind_ = Kind::Vertical;
    p.to_ = bottom;
    return p;
}

// A fixed span in pixels lets several shapes share one gradient instead of each restarting it at
// its own bounds.
Paint Paint::vertical(const glm::vec4& top, const glm::vec4& bottom, float fromY, float toY) {
    Paint p = vertical(top, bottom);
    p.hasSpan_ = true;
    p.spanFrom_ = fromY;
    p.spanTo_ = toY;
    return p;
}

Paint Paint::horizontal(const glm::vec4& left, const glm::vec4& right) {
    Paint p(left);
    p.kind_ = Kind::Horizontal;
    p.to_ = right;
    return p;
}

Paint Paint::horizontal(const glm::vec4& left, const glm::vec4& right, float fromX, float toX) {
    Paint p = horizontal(left, right);
    p.hasSpan_ = true;
    p.spanFrom_ = fromX;
    p.spanTo_ = toX;
    return p;
}

glm::vec4 Paint::at(const glm::vec2& p, const Rect2D& bounds) const {
    if (kind_ == Kind::Solid) return from_;
    const bool vertical = kind_ == Kind::Vertical;
    const float from = hasSpan_ ? spanFrom_ : (vertical ? bounds.min.y : bounds.min.x);
    const float to = hasSpan_ ? spanTo_ : (vertical ? bounds.max.y : bounds.max.x);
    const float v = vertical ? p.y : p.x;
    // Positions beyond the span take the end colours, and a span of no length takes the first. A
    // reversed span works too: from 30 to 10, the position 25 gives -5 / -20 = 0.25.
    const float t = to != from ? std::clamp((v - from) / (to - from), 0.0f, 1.0f) : 0.0f;
    return from_ + (to_ - from_) * t;
}

void Painter::blendPixel(int x, int y, const glm::vec4& color, float coverage) {
    if (coverage <= 0.0f) return;
    const glm::vec4 dst = toFloat(image_->pixel(x, y));
    glm::vec4 out = dst;
    switch (blend) {
        case BlendMode::Over: {
            // Colours are stored without alpha multiplied in, so the weighted sum is divided by
            // the resulting alpha. Alpha 0.5 over alpha 0.5 gives 0.75; over a fully transparent
            // pixel the new colour comes through undarkened.
            const float sa = color.a * coverage;
            const float oa = sa + dst.a * (1.0f - sa);
            // With both sides transparent the division below would be by zero.
            if (oa <= 0.0f) return;
            out = glm::vec4((glm::vec3(color) * sa + glm::vec3(dst) * dst.a * (1.0f - sa)) / oa, oa);
            break;
        }
        case BlendMode::Erase:
            // Only alpha drops; the pixel keeps its colour and the paint's own colour has no
            // effect.
            out.a = dst.a * (1.0f - coverage * color.a);
            break;
        case BlendMode::Replace:
            // Moves all four channels toward the paint, so a transparent paint cuts a hole with a
            // smooth edge.
            out = dst + (color - dst) * coverage;
            break;
    }
    image_->setPixel(x, y, toBytes(out));
}

template <typename Coverage>
void Painter::cover(const Rect2D& bounds, const Rect2D& paintBounds, const Paint& paint,
                    Coverage&& coverage) {
    // One extra pixel on each side leaves room for the soft edge, and clipping to the image makes
    // the loops empty for a shape wholly outside.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.min.y)) - 1);
    const int x1 = std::min(image_->width() - 1, static_cast<int>(std::ceil(bounds.max.x)) + 1);
    const int y1 = std::min(image_->height() - 1, static_cast<int>(std::ceil(bounds.max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Sampling at centres keeps pixel-aligned edges crisp: for an edge at x = 2, pixel 2
            // is at distance -0.5 and full, pixel 1 at 0.5 and empty.
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float c = coverage(p);
            if (c > 0.0f) blendPixel(x, y, paint.at(p, paintBounds), c);
        }
}

template <typename Distance>
void Painter::fillShape(const Rect2D& bounds, const Paint& paint, Distance&& distance) {
    cover(bounds, bounds, paint, [&](const glm::vec2& p) { return edgeCoverage(distance(p)); });
}

void Painter::clear(const glm::vec4& color) {
    image_->fill(toBytes(color));
}

void Painter::fillRect(const Rect2D& r, const Paint& paint) {
    fillRoundedRect(r, CornerRadii{}, paint);
}

void Painter::fillRoundedRect(const Rect2D& r, float radius, const Paint& paint) {
    fillRoundedRect(r, CornerRadii::all(radius), paint);
}

void Painter::fillRoundedRect(const Rect2D& r, const CornerRadii& radii, const Paint& paint) {
    fillShape(r, paint, [&](const glm::vec2& p) { return roundedRectDistance(p, r, radii); });
}

void Painter::strokeRoundedRect(const Rect2D& r, float radius, float width, const Paint& paint) {
    const CornerRadii outer = CornerRadii::all(radius);
    // The stroke lies wholly inside r. The inner corners shrink by the width so both curves share
    // a centre: radius 8 with width 3 leaves 5. The max below keeps what is inside the outer shape
    // and outside the inner one.
    const Rect2D innerRect = r.inflated(-width);
    const CornerRadii inner = CornerRadii::all(std::max(0.0f, radius - width));
    fillShape(r, paint, [&](const glm::vec2& p) {
        return std::max(roundedRectDistance(p, r, outer), -roundedRectDistance(p, innerRect, inner));
    });
}

void Painter::fillCircle(const glm::vec2& center, float radius, const Paint& paint) {
    fillShape(Rect2D{center - radius, center + radius}, paint,
              [&](const glm::vec2& p) { return glm::length(p - center) - radius; });
}

void Painter::fillEllipse(const glm::vec2& center, const glm::vec2& radii, const Paint& paint) {
    // Scaling by the shorter radius is exact along that axis and too small along the longer: with
    // radii 20 and 10, a point 1 pixel past the long end measures 0.5, so the edge is softer
    // there.
    const float k = std::min(radii.x, radii.y);
    fillShape(Rect2D{center - radii, center + radii}, paint, [&](const glm::vec2& p) {
        // Distance in the unit circle's frame, scaled back: close enough for smooth edges.
        return (glm::length((p - center) / glm::max(radii, glm::vec2(1e-4f))) - 1.0f) * k;
    });
}

void Painter::strokeCircle(const glm::vec2& center, float radius, float width, const Paint& paint) {
    // The width is centred on the radius, unlike in strokeRoundedRect: radius 10 with width 4
    // covers 8 to 12.
    fillRing(center, radius + width * 0.5f, radius - width * 0.5f, paint);
}

void Painter::fillRing(const glm::vec2& center, float outerRadius, float innerRadius, const Paint& paint) {
    // A ring is a band around its middle radius: from 8 to 12 the middle is 10 and the half width
    // 2, so a point at 12 measures 2 - 2 = 0.
    const float mid = (outerRadius + innerRadius) * 0.5f;
    const float half = (outerRadius - innerRadius) * 0.5f;
    fillShape(Rect2D{center - outerRadius, center + outerRadius}, paint,
              [&](const glm::vec2& p) { return std::abs(glm::length(p - center) - mid) - half; });
}

void Painter::fillPolygon(std::span<const glm::vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    fillShape(boundsOf(points), paint, [&](const glm::vec2& p) {
        float d = 1e30f;
        for (std::size_t i = 0; i < points.size(); ++i)
            d = std::min(d, segmentDistance(p, points[i], points[(i + 1) % points.size()]));
        // The nearest edge gives the size and the winding number the sign, so parts a polygon
        // wraps twice in the same direction stay filled.
        return winding(points, p) != 0 ? -d : d;
    });
}

void Painter::line(const glm::vec2& a, const glm::vec2& b, float width, const Paint& paint, LineCap cap) {
    const float half = width * 0.5f;
    const Rect2D bounds{glm::min(a, b) - half, glm::max(a, b) + half};
    if (cap == LineCap::Round) {
        fillShape(bounds, paint, [&](const glm::vec2& p) { return segmentDistance(p, a, b) - half; });
        return;
    }
    const glm::vec2 ab = b - a;
    const float len = glm::length(ab);
    // A line without length has no direction to build the box from and draws nothing; with round
    // caps it has already become a dot.
    if (len <= 0.0f) return;
    const glm::vec2 dir = ab / len;
    const glm::vec2 centre = (a + b) * 0.5f;
    fillShape(bounds, paint, [&](const glm::vec2& p) {
        // A box along the segment.
        const glm::vec2 d = p - centre;
        // The dot product measures along the line and the cross product across it, so this cap
        // ends exactly at a and b.
        const glm::vec2 local(std::abs(glm::dot(d, dir)) - len * 0.5f,
                              std::abs(dir.x * d.y - dir.y * d.x) - half);
        return glm::length(glm::max(local, glm::vec2(0.0f))) + std::min(std::max(local.x, local.y), 0.0f);
    });
}

void Painter::strokePolyline(std::span<const glm::vec2> points, float width, const Paint& paint,
                             bool closed) {
    if (points.size() < 2) return;
    const float half = width * 0.5f;
    const Rect2D bounds = boundsOf(points).inflated(half);
    // A closed line has one more segment, from the last point back to the first, which the modulo
    // below reaches.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    // One shape for the whole line, so joints do not blend twice.
    fillShape(bounds, paint, [&](const glm::vec2& p) {
        float d = 1e30f;
        for (std::size_t i = 0; i < segments; ++i)
            d = std::min(d, segmentDistance(p, points[i], points[(i + 1) % points.size()]));
        return d - half;
    });
}

void Painter::dropShadow(const Rect2D& r, float radius, float blur, const glm::vec4& color) {
    // The floor keeps the erfc division away from zero. A blur of 8 gives sigma 4 and bounds 12
    // pixels wider; coverage is a half at the edge and about 0.001 at three sigma, so the cut-off
    // does not show.
    const float sigma = std::max(0.5f, blur * 0.5f);
    const CornerRadii radii = CornerRadii::all(radius);
    const Rect2D bounds = r.inflated(sigma * 3.0f);
    cover(bounds, bounds, Paint(color), [&](const glm::vec2& p) {
        return 0.5f * std::erfc(roundedRectDistance(p, r, radii) / (sigma * 1.41421356f));
    });
}

void Painter::dropShadowCircle(const glm::vec2& center, float radius, float blur, const glm::vec4& color) {
    // Same falloff as dropShadow, measured from the circle's edge.
    const float sigma = std::max(0.5f, blur * 0.5f);
    const Rect2D bounds = Rect2D{center - radius, center + radius}.inflated(sigma * 3.0f);
    cover(bounds, bounds, Paint(color), [&](const glm::vec2& p) {
        return 0.5f * std::erfc((glm::length(p - center) - radius) / (sigma * 1.41421356f));
    });
}

void Painter::drawImage(const Image& source, const glm::ivec2& topLeft) {
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            // Replace copies the bytes untouched, alpha included. Otherwise the source's alpha
            // goes in as coverage with a colour alpha of 1, so it is not multiplied in twice.
            const glm::vec4 c = toFloat(source.pixel(x, y));
            if (blend == BlendMode::Replace)
                image_->setPixel(topLeft.x + x, topLeft.y + y, source.pixel(x, y));
            else if (c.a > 0.0f)
                blendPixel(topLeft.x + x, topLeft.y + y, glm::vec4(glm::vec3(c), 1.0f), c.a);
        }
}

}  // namespace engine
