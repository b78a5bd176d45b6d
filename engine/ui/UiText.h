#pragma once
// UiText: text in the object's rectangle, shaped for every script the game is translated into,
// wrapped or overflowing, aligned to one of nine anchors, optionally shrunk to fit (best fit) and
// coloured in spans by <color=…> tags. Glyphs are rasterised at the size they take on the screen
// and placed on whole pixels, so text stays crisp on every phone.
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextAnchor.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiText : public Graphic {
public:
    ENGINE_CLONEABLE(UiText)

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    bool richText() const { return richText_; }
    void setRichText(bool rich);
    // Canvas units per em.
    float fontSize() const { return settings_.fontSize; }
    void setFontSize(float size) { settings_.fontSize = size; }
    bool bestFit() const { return settings_.bestFit; }
    void setBestFit(bool on) { settings_.bestFit = on; }
    float minSize() const { return settings_.minSize; }
    void setMinSize(float size) { settings_.minSize = size; }
    float maxSize() const { return settings_.maxSize; }
    void setMaxSize(float size) { settings_.maxSize = size; }
    TextAnchor alignment() const { return settings_.anchor; }
    void setAlignment(TextAnchor anchor) { settings_.anchor = anchor; }
    float lineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float spacing) { settings_.lineSpacing = spacing; }
    HorizontalOverflow horizontalOverflow() const { return settings_.horizontalOverflow; }
    void setHorizontalOverflow(HorizontalOverflow overflow) { settings_.horizontalOverflow = overflow; }

    // The size the text needs at fontSize: wrapping at the rectangle's width when it wraps.
    glm::vec2 preferredSize() const;
    glm::vec2 preferredSize(float maxWidth) const;
    // The layout in the current rectangle (after best fit), and the text as shaped.
    const TextLayout& layout() const;
    const ShapedText& shaped() const;

    const Image* texture() const override;
    void populate(UiMesh& out, const UiDrawContext& ctx) override;
    Rect2D drawBounds(const Rect2D& rect) const override;

private:
    const TextLayout& layoutFor(const glm::vec2& box) const;
    glm::vec4 glyphColor(std::int16_t colorIndex, const glm::vec4& base) const;

    std::string text_;
    Font font_;
    bool richText_ = true;
    TextLayoutSettings settings_;

    mutable bool shapeDirty_ = true;
    mutable ShapedText shaped_;
    mutable bool layoutValid_ = false;
    mutable TextLayoutSettings layoutSettings_;
    mutable TextLayout layout_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace engine
