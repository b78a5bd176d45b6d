#pragma once
// Draws a DrawList2D into an Image on the CPU, the way the GL backend does (straight-alpha
// blending, bilinear or nearest sampling, clip rectangles), for pictures in tests.
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"

namespace engine::testing {

void rasterize(const DrawList2D& list, Image& target);

}  // namespace engine::testing
