#pragma once
// UiRenderer: turns a canvas into draw commands. It lays the canvas out, then walks it in
// hierarchy order (parent before children, children in order) and appends each enabled graphic's
// triangles in screen pixels: outline copies first, then the graphic itself, clipped by the
// enclosing masks. Graphics wholly outside their clip are skipped.
#include <cstddef>

namespace engine {

class Canvas;
struct DrawList2D;

class UiRenderer {
public:
    // Appends to the list; returns the number of graphics drawn.
    static std::size_t build(Canvas& canvas, DrawList2D& list);
};

}  // namespace engine
