#pragma once
// What every piece of the scene's art shares: the palette helpers, the few materials, a cache that
// makes each distinct mesh once for the whole process, and a small deterministic scatter for
// props. Every station, level and car template is built at start, but a mesh is only made when it
// is first drawn: the stations nobody looks at, and a game without a window, make none. Sharing
// lets the renderer draw equal pieces in one instanced call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine {
class GameObject;
class MeshRenderer;
class MeshSource;
struct Material;
struct Mesh;
}  // namespace engine

namespace art::kit {

using engine::MeshBuilder;

glm::vec4 rgb(int hex, float alpha = 1.0f);
glm::vec4 rgb(const glm::vec3& color);
// Towards white (amount > 0) or black (amount < 0), keeping alpha.
glm::vec4 lighten(const glm::vec4& color, float amount);
// Perceived brightness, 0..1.
float luma(const glm::vec4& color);

inline glm::mat4 at(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                    const glm::vec3& scale = glm::vec3(1.0f)) {
    return MeshBuilder::at(position, eulerDegrees, scale);
}

using Build = std::function<void(MeshBuilder&)>;
using MeshRef = std::shared_ptr<const engine::MeshSource>;
// The mesh of that key, made when first drawn (or asked for with ->get()) and shared afterwards.
// Keys name every parameter the build depends on; the build runs later, so it keeps copies of
// what it uses.
MeshRef mesh(const std::string& key, Build build);

// Lit flat colours: most of the scene.
std::shared_ptr<const engine::Material> lit();
// Lit, with a glow added on top (signs, neon, badges floating over cars).
std::shared_ptr<const engine::Material> glowing(const glm::vec3& emission);
// Vertex colours as they are: lamps and light strips.
std::shared_ptr<const engine::Material> unlit();
// See-through lit surfaces (glass roofs); the mesh's alpha says how much.
std::shared_ptr<const engine::Material> glass();

// A renderer on the object itself.
engine::MeshRenderer* show(engine::GameObject& object, MeshRef mesh,
                           std::shared_ptr<const engine::Material> material = lit(), bool castShadow = true);
// A new child carrying a renderer, placed at `position` in its parent.
engine::GameObject* part(engine::GameObject& parent, const std::string& name, MeshRef mesh,
                         std::shared_ptr<const engine::Material> material = lit(), bool castShadow = true,
                         const glm::vec3& position = glm::vec3(0.0f));

// Spins an object about its local y forever (floating badges).
void spin(engine::GameObject& object, float secondsPerTurn);
// Bobs an object up and down by `height` forever.
void bob(engine::GameObject& object, float height, float seconds);

// A fixed sequence of pseudo-random numbers: the same props in the same places every start.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    float next();  // 0..1
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
    int pick(int count) { return static_cast<int>(next() * static_cast<float>(count)) % count; }

private:
    std::uint32_t state_;
};

// Shapes the scene uses in several families.
void star(MeshBuilder& b, float outer, float inner, float depth, const glm::vec4& color,
          const glm::mat4& local);
void coin(MeshBuilder& b, float radius, float thickness, const glm::mat4& local);
// A padlock standing in the xy plane, facing -z.
void padlock(MeshBuilder& b, float height, const glm::mat4& local);

}  // namespace art::kit
