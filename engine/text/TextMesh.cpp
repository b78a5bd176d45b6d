/*
 * Keeps a mesh of glyph quads in step with the text settings and the shared glyph atlas. Setters
 * store a value and, once awake, go through settingsChanged to rebuild, which shapes the text only
 * when needed, lays it out, requests the glyphs and refills the mesh. Colour changes take a
 * shorter path that leaves the geometry alone. While enabled, a listener rebuilds the mesh when
 * the atlas layout changes, because the stored uvs would then be wrong.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"

namespace engine {

// Copies the settings only. Mesh, material and atlas listener are not carried over; awake and
// onEnable set them up for the copy.
TextMesh::TextMesh(const TextMesh& other)
    : Component(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      color_(other.color_),
      anchor_(other.anchor_),
      font_(other.font_),
      lineSpacing_(other.lineSpacing_),
      richText_(other.richText_),
      rasterPixelsPerEm_(other.rasterPixelsPerEm_) {}

TextMesh::~TextMesh() {
    // The listener captures this, so it must be gone before the object is.
    listenToAtlas(false);
}

void TextMesh::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    settingsChanged(true);
}

void TextMesh::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    settingsChanged(false);
}

// Alpha lives in the material and rgb in the vertex colours, so a pure fade touches no vertices.
void TextMesh::setColor(const glm::vec4& color) {
    if (color == color_) return;
    const bool rgbChanged = glm::vec3(color) != glm::vec3(color_);
    color_ = color;
    if (!awake_) return;
    material_->color = {1.0f, 1.0f, 1.0f, color_.a};
    // A renderer with its own material does not draw with material_, so the alpha has to be
    // written there as well.
    if (MeshRenderer* r = renderer_.get(); r && r->hasOwnMaterial()) r->material().color.a = color_.a;
    if (rgbChanged) writeColors();
}

void TextMesh::setAnchor(TextAnchor anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    settingsChanged(false);
}

void TextMesh::setFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    settingsChanged(true);
}

void TextMesh::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    settingsChanged(false);
}

void TextMesh::setRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    settingsChanged(true);
}

void TextMesh::setRasterPixelsPerEm(float pixels) {
    if (pixels == rasterPixelsPerEm_) return;
    rasterPixelsPerEm_ = pixels;
    settingsChanged(false);
}

void TextMesh::settingsChanged(bool reshape) {
    // The flag stays set until the next rebuild, so a text change made before awake is not lost
    // when a size change follows.
    shapeDirty_ = shapeDirty_ || reshape;
    if (awake_) rebuild();
}

void TextMesh::awake() {
    MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().addComponent<MeshRenderer>();
    renderer_ = renderer;
    mesh_ = std::make_shared<Mesh>();
    material_ = std::make_shared<Material>();
    material_->texture = &GlyphAtlas::shared().image();
    material_->unlit = true;
    material_->transparent = true;
    material_->doubleSided = true;
    material_->color = {1.0f, 1.0f, 1.0f, color_.a};
    renderer->mesh = mesh_;
    renderer->castShadow = false;
    renderer->setSharedMaterial(material_);
    // Set only after mesh_, material_ and renderer_ exist, since the setters use them as soon as
    // this is true.
    awake_ = true;
    rebuild();
}

void TextMesh::onEnable() {
    listenToAtlas(true);
    // Atlas changes go unheard while disabled; comparing versions catches up on them.
    if (awake_ && builtAtlasLayout_ != GlyphAtlas::shared().layoutVersion()) rebuild();
}

void TextMesh::onDisable() {
    listenToAtlas(false);
}

void TextMesh::listenToAtlas(bool on) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    // Zero means not registered; the atlas hands out ids from 1.
    if (on && atlasListener_ == 0) {
        // A change heard during this mesh's own rebuild is already in its uvs.
        atlasListener_ = atlas.addLayoutListener([this] {
            if (awake_ && !rebuilding_) rebuild();
        });
    } else if (!on && atlasListener_ != 0) {
        atlas.removeLayoutListener(atlasListener_);
        atlasListener_ = 0;
    }
}

void TextMesh::rebuild() {
    rebuilding_ = true;
    if (shapeDirty_) {
        shaped_ = shapeText(text_, font_, richText_);
        shapeDirty_ = false;
    }
    TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.anchor = anchor_;
    s.lineSpacing = lineSpacing_;
    // The box keeps its zero size, so the anchor point falls on the local origin: a centred line
    // of width 6 runs from -3 to 3.
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    layout_ = layoutText(shaped_, s);

    GlyphAtlas& atlas = GlyphAtlas::shared();
    std::vector<GlyphQuad> quads;
    // Dividing by the font size cancels the multiplication in buildGlyphQuads, so glyphs are
    // rasterised at rasterPixelsPerEm_ whatever the font size. At 64 pixels per em and size 2,
    // that is 32 per unit. A size of zero or less yields no quads and an empty mesh.
    buildGlyphQuads(layout_, fontSize_ > 0.0f ? rasterPixelsPerEm_ / fontSize_ : 0.0f, quads, atlas);
    // Read after the glyph requests, which may themselves have changed the layout.
    builtAtlasLayout_ = atlas.layoutVersion();

    Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.uvs.clear();
    m.indices.clear();
    quadColors_.clear();
    for (const GlyphQuad& q : quads) {
        const auto base = static_cast<std::uint32_t>(m.positions.size());
        // Counter-clockwise seen from a camera looking along +z at the text (its normal faces it).
        m.positions.insert(m.positions.end(), {{q.min.x, q.min.y, 0.0f},
                                               {q.max.x, q.min.y, 0.0f},
                                               {q.max.x, q.max.y, 0.0f},
                                               {q.min.x, q.max.y, 0.0f}});
        // Follows the corner order of the positions: the bottom corners take v1 (w) and the top
        // ones v0 (y).
        m.uvs.insert(m.uvs.end(), {{q.uv.x, q.uv.w}, {q.uv.z, q.uv.w}, {q.uv.z, q.uv.y}, {q.uv.x, q.uv.y}});
        for (int k = 0; k < 4; ++k) m.normals.emplace_back(0.0f, 0.0f, -1.0f);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        quadColors_.push_back(q.colorIndex);
    }
    writeColors();
    rebuilding_ = false;
}

// Relies on quadColors_ holding one entry per quad in mesh order, each spread over four vertices.
// It also marks the mesh as changed, so rebuild has to call it last, after the geometry is filled.
void TextMesh::writeColors() {
    Mesh& m = *mesh_;
    m.colors.clear();
    for (std::int16_t index : quadColors_) {
        // Tagged spans keep their own colour; the text colour's alpha fades them all (material).
        const glm::vec4 c = index >= 0 ? shaped_.palette[static_cast<std::size_t>(index)]
                                       : glm::vec4(glm::vec3(color_), 1.0f);
        for (int k = 0; k < 4; ++k) m.colors.push_back(c);
    }
    m.markChanged();
}

}  // namespace engine
