#pragma once
// RectMask: clips the object's subtree to its rectangle (a scroll view's viewport). Drawing uses
// the draw list's clip rectangle, and presses outside it do not reach the clipped elements.
// With rotation the clip is the rectangle's screen bounds.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
public:
    ENGINE_CLONEABLE(RectMask)
};

}  // namespace engine
