/*
 * Walks a canvas node by node, lets each enabled graphic in view fill a scratch mesh, and appends
 * that mesh to the draw list after any outline copies of it. Because glyph uvs can shift while
 * text is emitted, the whole pass is rolled back and repeated until the atlas layout holds still.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList2D.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"

namespace engine {
namespace {
struct ListMark {
    std::size_t vertices = 0;
    std::size_t indices = 0;
    std::size_t commands = 0;
    // Kept by value because shrinking the list drops added commands but would not undo a change to
    // the one that was already last.
    DrawCommand2D last;

    explicit ListMark(const DrawList2D& l)
        : vertices(l.vertices.size()), indices(l.indices.size()), commands(l.commands.size()) {
        if (commands > 0) last = l.commands.back();
    }
    void restore(DrawList2D& l) const {
        l.vertices.resize(vertices);
        l.indices.resize(indices);
        l.commands.resize(commands);
        if (commands > 0) l.commands.back() = last;
    }
};

bool outsideClip(const Rect2D& bounds, const UiNode& n, const glm::vec2& screen) {
    // A node's clip replaces the screen test; without one, the area from zero to the screen size
    // decides.
    if (n.clip) return !bounds.overlaps({n.clip->min, n.clip->max});
    return !bounds.overlaps({glm::vec2(0.0f), screen});
}

std::size_t emitCanvas(Canvas& canvas, DrawList2D& list) {
    std::size_t drawn = 0;
    UiMesh mesh;
    UiMesh outlined;
    const float scale = canvas.scaleFactor();
    const glm::vec2 screen = canvas.screenSize();
    walkCanvas(
        canvas,
        [&](const UiNode& n) {
            for (const auto& component : n.object->components()) {
                auto* g = dynamic_cast<Graphic*>(component.get());
                if (!g || !g->enabled()) continue;
                if (outsideClip(n.screenBounds(g->drawBounds(n.rect)), n, screen)) continue;
                mesh.clear();
                g->populate(mesh, UiDrawContext{n, n.rect, n.toScreen, n.alpha, scale});
                // A graphic without triangles adds nothing and is left out of the count.
                if (mesh.empty()) continue;
                const ClipRect* clip = n.clip ? &*n.clip : nullptr;
                outlined.clear();
                // Only the 2x2 part, so outline offsets turn and scale with the element but are
                // not moved by its position.
                const glm::mat2 linear(glm::vec2(n.toScreen[0]), glm::vec2(n.toScreen[1]));
                for (const auto& other : n.object->components())
                    if (const auto* o = dynamic_cast<const Outline*>(other.get()); o && o->enabled())
                        o->appendCopies(mesh, linear, outlined);
                if (!outlined.empty())
                    list.addTriangles(g->texture(), outlined.vertices, outlined.indices, clip);
                list.addTriangles(g->texture(), mesh.vertices, mesh.indices, clip);
                ++drawn;
            }
        },
        true);
    return drawn;
}
}  // namespace

std::size_t UiRenderer::build(Canvas& canvas, DrawList2D& list) {
    // New glyphs may grow the atlas halfway through, which moves the uvs of text emitted before:
    // then the canvas is emitted again, with every glyph already in place.
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const ListMark mark(list);
    std::size_t drawn = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Read before emitting: an equal version afterwards proves that no uv written in this pass
        // has moved.
        const std::uint64_t layout = atlas.layoutVersion();
        drawn = emitCanvas(canvas, list);
        if (atlas.layoutVersion() == layout) return drawn;
        mark.restore(list);
    }
    Log::warning("ui: the glyph atlas cannot hold this frame's text; some glyphs may be wrong");
    // Three passes have each been rolled back by now, so this fourth one leaves a single copy of
    // the canvas in the list.
    return emitCanvas(canvas, list);
}

}  // namespace engine
