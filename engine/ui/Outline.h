#pragma once
// Outline: draws copies of the object's graphic (text or image) in the effect colour, offset in
// eight directions by the effect distance and under the graphic, for the chunky outlined labels
// of buttons and banners. Switch it with the component's enabled flag.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct UiMesh;

class Outline : public Component {
public:
    ENGINE_CLONEABLE(Outline)

    const glm::vec4& effectColor() const { return effectColor_; }
    void setEffectColor(const glm::vec4& color) { effectColor_ = color; }
    // Canvas units along x and y.
    const glm::vec2& effectDistance() const { return effectDistance_; }
    void setEffectDistance(const glm::vec2& distance) { effectDistance_ = distance; }
    void setEffectDistance(float distance) { effectDistance_ = glm::vec2(distance); }

    // Appends the outline copies of `source` (screen pixels) to out; toScreenLinear turns a
    // canvas-unit offset of the graphic into pixels.
    void appendCopies(const UiMesh& source, const glm::mat2& toScreenLinear, UiMesh& out) const;

private:
    glm::vec4 effectColor_{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 effectDistance_{2.0f, 2.0f};
};

}  // namespace engine
