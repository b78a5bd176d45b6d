#pragma once
// One ripple under a touch: it grows from 1 to 4 times and fades out in 1.5 s, then rests.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class TouchEffect : public engine::Component {
public:
    void Active(const glm::vec2& pos);

    engine::UiImage* image = nullptr;
};
