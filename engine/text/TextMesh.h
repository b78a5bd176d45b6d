#pragma once
// TextMesh: text standing in the world (queue counters over the parking lot, signs). It lays its
// text out around the object's origin in the local x/y plane, builds a mesh of glyph quads and
// draws it through a MeshRenderer on the same object with an unlit, transparent, double-sided
// material whose texture is the glyph atlas. The mesh is rebuilt when a setting changes and when
// the atlas moves glyphs (grows or is rebuilt).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextAnchor.h"
#include "engine/text/TextLayout.h"

namespace engine {

class MeshRenderer;

class TextMesh : public Component {
public:
    ENGINE_CLONEABLE(TextMesh)
    TextMesh() = default;
    // Copies the settings; the copy builds its own mesh and material.
    TextMesh(const TextMesh& other);
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // World units per em.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& color);
    // Which point of the text block sits on the object's origin.
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void setRichText(bool rich);
    // Pixels per em the glyphs are rasterised at; world text has no fixed screen size.
    float rasterPixelsPerEm() const { return rasterPixelsPerEm_; }
    void setRasterPixelsPerEm(float pixels);

    // The text block's size in world units, and the built mesh (empty before awake).
    glm::vec2 size() const { return layout_.size; }
    const Mesh* mesh() const { return mesh_.get(); }
    MeshRenderer* renderer() const { return renderer_.get(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void settingsChanged(bool reshape);
    void rebuild();
    void writeColors();
    void listenToAtlas(bool on);

    std::string text_;
    float fontSize_ = 1.0f;
    glm::vec4 color_{1.0f};
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    Font font_;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    float rasterPixelsPerEm_ = 64.0f;

    // Built state, never copied.
    bool awake_ = false;
    bool rebuilding_ = false;
    bool shapeDirty_ = true;
    ShapedText shaped_;
    TextLayout layout_;
    std::vector<std::int16_t> quadColors_;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Ref<MeshRenderer> renderer_;
    std::uint64_t builtAtlasLayout_ = 0;
    int atlasListener_ = 0;
};

}  // namespace engine
