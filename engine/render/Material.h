#pragma once
// Surface look of a mesh: flat colours lit by the scene's soft light, or unlit (text, effects).
#include <glm/glm.hpp>

namespace engine {

class Image;

struct Material {
    glm::vec4 color{1.0f};           // multiplies vertex colours; alpha below 1 needs `transparent`
    const Image* texture = nullptr;  // sampled with the mesh's uvs when set
    bool unlit = false;
    bool transparent = false;  // drawn after opaque meshes, back to front, no depth write
    bool doubleSided = false;
    glm::vec3 emission{0.0f};  // added after lighting (lamps, signs)
};

}  // namespace engine
