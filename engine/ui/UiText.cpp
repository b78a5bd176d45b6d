/*
 * Turns a string into glyph quads through two cached stages: shaping, which depends on text, font
 * and the rich text flag, and layout, which also depends on the settings and the box. Setters for
 * the first three mark the shape dirty, and both stages are brought up to date when next asked
 * for. Culling and drawing go through the same layout, so equal sizes cost one layout.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Glyphs are not rasterised larger than this; bigger text scales its bitmaps up.
constexpr float kMaxRasterPixels = 256.0f;
}  // namespace

void UiText::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    shapeDirty_ = true;
}

void UiText::setFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    shapeDirty_ = true;
}

void UiText::setRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    shapeDirty_ = true;
}

const ShapedText& UiText::shaped() const {
    if (shapeDirty_) {
        shaped_ = shapeText(text_, font_, richText_);
        shapeDirty_ = false;
        // A new shape makes the layout stale even when box and settings are unchanged.
        layoutValid_ = false;
    }
    return shaped_;
}

const TextLayout& UiText::layoutFor(const glm::vec2& box) const {
    // Must come before the validity test below, since reshaping clears layoutValid_.
    const ShapedText& s = shaped();
    TextLayoutSettings wanted = settings_;
    wanted.box = box;
    // Comparing whole settings, box included, is what lets the size and alignment setters go
    // without a dirty flag. The returned reference is to the one cached layout, which a call with
    // another box overwrites.
    if (!layoutValid_ || !(wanted == layoutSettings_)) {
        layout_ = layoutText(s, wanted);
        layoutSettings_ = wanted;
        layoutValid_ = true;
    }
    return layout_;
}

const TextLayout& UiText::layout() const {
    const RectTransform* rt = rectTransform();
    return layoutFor(rt ? rt->rect().size() : glm::vec2(0.0f));
}

glm::vec2 UiText::preferredSize() const {
    const RectTransform* rt = rectTransform();
    const bool wrap = settings_.horizontalOverflow == HorizontalOverflow::Wrap && rt;
    return preferredSize(wrap ? rt->rect().width() : kUnlimited);
}

glm::vec2 UiText::preferredSize(float maxWidth) const {
    return engine::preferredSize(shaped(), settings_.fontSize, settings_.lineSpacing, maxWidth);
}

const Image* UiText::texture() const {
    return &GlyphAtlas::shared().image();
}

glm::vec4 UiText::glyphColor(std::int16_t colorIndex, const glm::vec4& base) const {
    // Reads shaped_ directly, so the text must already be shaped; populate sees to that through
    // layoutFor.
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= shaped_.palette.size()) return base;
    // A tagged span keeps its own colour, but fades and tints like the rest of the text.
    const glm::vec4& tag = shaped_.palette[static_cast<std::size_t>(colorIndex)];
    // Alphas multiply: a tag at 0.5 over a base at 0.5 gives 0.25.
    return {glm::vec3(tag) * glm::vec3(tint()), tag.a * base.a};
}

void UiText::populate(UiMesh& out, const UiDrawContext& ctx) {
    const TextLayout& l = layoutFor(ctx.rect.size());
    if (l.glyphs.empty() || l.fontSize <= 0.0f) return;

    const glm::vec2 axisX(ctx.toScreen[0]);
    const glm::vec2 axisY(ctx.toScreen[1]);
    const float pixelsPerUnit = glm::length(axisX);
    // An element scaled to nothing draws nothing, and the division below needs a canvas scale
    // above zero.
    if (pixelsPerUnit <= 0.0f || ctx.canvasScale <= 0.0f) return;
    // Quantise the element's own scale so pop-in animations reuse a few raster sizes.
    const float ownScale = std::clamp(std::round(pixelsPerUnit / ctx.canvasScale * 4.0f) / 4.0f, 0.25f, 4.0f);
    // At font size 100 the cap is 256 / 100 = 2.56 pixels per unit, so a wanted 3.0 becomes 2.56
    // while 2.0 stays.
    const float rasterPerUnit = std::min(ctx.canvasScale * ownScale, kMaxRasterPixels / l.fontSize);
    buildGlyphQuads(l, rasterPerUnit, quads_);

    // True only without rotation, skew or mirroring; the tolerance grows with the scale.
    const bool upright = axisX.x > 0.0f && axisY.y > 0.0f && std::abs(axisX.y) < 1e-4f * pixelsPerUnit &&
                         std::abs(axisY.x) < 1e-4f * pixelsPerUnit;
    const glm::vec4 base = vertexColor(ctx.alpha);
    for (const GlyphQuad& q : quads_) {
        const glm::vec2 min = ctx.rect.min + q.min;
        const glm::vec2 max = ctx.rect.min + q.max;
        glm::vec2 corners[4] = {ctx.screenPoint(min), ctx.screenPoint({max.x, min.y}), ctx.screenPoint(max),
                                ctx.screenPoint({min.x, max.y})};
        if (upright) {
            // The pen on a whole pixel puts the bitmap's pixels on the screen's.
            const glm::vec2 pen = ctx.screenPoint(ctx.rect.min + q.pen);
            // A pen at 10.3 shifts all four corners by -0.3, so the quad moves without changing
            // size.
            const glm::vec2 shift = glm::round(pen) - pen;
            for (glm::vec2& c : corners) c += shift;
        }
        // Bottom corners take uv.w and top ones uv.y, matching the corner order above.
        const glm::vec2 uvs[4] = {{q.uv.x, q.uv.w}, {q.uv.z, q.uv.w}, {q.uv.z, q.uv.y}, {q.uv.x, q.uv.y}};
        out.addQuad(corners, uvs, glyphColor(q.colorIndex, base));
    }
}

Rect2D UiText::drawBounds(const Rect2D& rect) const {
    const TextLayout& l = layoutFor(rect.size());
    // Half a font size of margin leaves room for glyphs reaching past the block, and the union
    // below keeps overflowing text from being culled by its rectangle alone.
    const Rect2D block = Rect2D::fromPositionSize(rect.min + l.origin, l.size).inflated(l.fontSize * 0.5f);
    return {glm::min(rect.min, block.min), glm::max(rect.max, block.max)};
}

}  // namespace engine
