#pragma once
// Procedural low-poly shapes for the game's art. Each call appends one shape to the target mesh
// with a flat colour, placed by an optional local matrix (MeshBuilder::at builds one). Shapes are
// centred on their origin; round shapes stand along +y. Every face gets its own vertices and a
// flat normal, and triangles are wound so that cross(b - a, c - a) points out of the surface
// (mirroring local matrices are accounted for). Closed shapes are watertight.
//
//     Mesh body;
//     MeshBuilder b(body);
//     b.roundedBox({2.0f, 0.6f, 4.0f}, 0.15f, red);
//     b.cylinder(0.35f, 0.25f, 12, black, MeshBuilder::at({1.0f, -0.3f, 1.2f}, {0, 0, 90}));
//     auto shared = MeshBuilder::share(std::move(body));  // one copy for every car
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& target) : mesh_(target) {}
    // The mesh being built (to recolour what was added, say).
    Mesh& mesh() { return mesh_; }

    // Translation, then rotation (Euler degrees, the Transform convention), then scale.
    static glm::mat4 at(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                        const glm::vec3& scale = glm::vec3(1.0f));
    // Freezes a finished mesh so renderers can share it.
    static std::shared_ptr<const Mesh> share(Mesh&& mesh);

    void box(const glm::vec3& size, const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));
    // A box whose twelve edges are cut by `bevel` (clamped to half the smallest side).
    void roundedBox(const glm::vec3& size, float bevel, const glm::vec4& color,
                    const glm::mat4& local = glm::mat4(1.0f));
    // A box whose top face has its own size (x, z) and is shifted by topOffset (x, z): car cabins.
    // A top size of zero along an axis makes a ridge or an edge: roofs and ramps.
    void taperedBox(const glm::vec3& size, const glm::vec2& topSize, const glm::vec2& topOffset,
                    const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));
    // Ramp rising from the front (+z) to the back (-z).
    void wedge(const glm::vec3& size, const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));
    // Gable roof with its ridge along x.
    void roof(const glm::vec3& size, const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));

    void cylinder(float radius, float height, int sides, const glm::vec4& color,
                  const glm::mat4& local = glm::mat4(1.0f), bool caps = true);
    // Cone or frustum (either radius may be zero).
    void frustum(float bottomRadius, float topRadius, float height, int sides, const glm::vec4& color,
                 const glm::mat4& local = glm::mat4(1.0f), bool caps = true);
    void cone(float radius, float height, int sides, const glm::vec4& color,
              const glm::mat4& local = glm::mat4(1.0f));
    // Geodesic sphere: detail 0 has 20 faces, each step four times as many (capped at 4).
    void sphere(float radius, int detail, const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));
    // Ring in the xz plane around +y.
    void torus(float radius, float tubeRadius, int segments, int sides, const glm::vec4& color,
               const glm::mat4& local = glm::mat4(1.0f));

    // Horizontal plane (x, z) facing +y, uvs across it (v = 0 at -z).
    void plane(const glm::vec2& size, const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));
    // Upright quad (x, y) facing -z, towards a camera looking along +z; uvs read upright from there.
    void quad(const glm::vec2& size, const glm::vec4& color, const glm::mat4& local = glm::mat4(1.0f));
    // A quad from four corners counter-clockwise as seen from the side that shows, with their uvs.
    void quad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
              const glm::mat4& local = glm::mat4(1.0f));
    // A simple polygon in the xy plane (either winding, concave allowed) extruded along z by depth,
    // centred: signs, flags, kerbs.
    void extrude(std::span<const glm::vec2> polygon, float depth, const glm::vec4& color,
                 const glm::mat4& local = glm::mat4(1.0f));
    // A flat ribbon of the given width through the points, facing `up`: road lines, trails.
    void strip(std::span<const glm::vec3> points, float width, const glm::vec4& color,
               const glm::mat4& local = glm::mat4(1.0f), bool closed = false,
               const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

    // Planar pieces: a triangle and a convex polygon, wound as described above.
    void triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                  const glm::mat4& local = glm::mat4(1.0f));
    void polygon(std::span<const glm::vec3> convexLoop, const glm::vec4& color,
                 const glm::mat4& local = glm::mat4(1.0f));
    // Appends another mesh, transformed, keeping its colours (and uvs where it has them).
    void append(const Mesh& other, const glm::mat4& local = glm::mat4(1.0f));

private:
    // One flat face: triangles over `points`, normal from their winding; uvs optional.
    void face(std::span<const glm::vec3> points, std::span<const std::uint32_t> triangles,
              const glm::vec4& color, const glm::mat4& local, std::span<const glm::vec2> uvs = {});
    // A convex face of a solid, turned to face away from `inside`.
    void solidFace(std::vector<glm::vec3> loop, const glm::vec3& inside, const glm::vec4& color,
                   const glm::mat4& local);

    Mesh& mesh_;
};

}  // namespace engine
