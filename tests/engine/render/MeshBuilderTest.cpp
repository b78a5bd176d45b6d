/*
 * Builds shapes with MeshBuilder and checks the resulting meshes by geometry rather than by exact
 * vertex lists. Closed solids go through checkMesh, which tests normals, colours and winding and
 * adds up the volume, and through watertight, which looks for holes. Open shapes are checked for
 * the side they face. The remaining tests cover texture coordinates, bounds, version numbers,
 * input with no area, and sharing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {
const glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};
constexpr float kPi = 3.14159265358979f;

using Key = std::tuple<long, long, long>;
// Rounds a position to steps of 0.0001, so corners that differ only by float error get the same
// key: 0.50001 and 0.5 both become 5000.
Key key(const glm::vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// What a well-formed flat-shaded mesh must satisfy; returns the enclosed volume.
float checkMesh(const Mesh& m, const glm::vec4& color) {
    EXPECT_EQ(m.normals.size(), m.positions.size());
    EXPECT_EQ(m.colors.size(), m.positions.size());
    EXPECT_EQ(m.indices.size() % 3, 0u);
    EXPECT_FALSE(m.empty());
    float volume = 0.0f;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const std::uint32_t ia = m.indices[t], ib = m.indices[t + 1], ic = m.indices[t + 2];
        EXPECT_LT(std::max({ia, ib, ic}), m.positions.size());
        const glm::vec3 a = m.positions[ia], b = m.positions[ib], c = m.positions[ic];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        for (std::uint32_t i : {ia, ib, ic}) {
            EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f);
            EXPECT_EQ(m.colors[i], color);
            // Flat: the normal is the face's, and the winding agrees with it.
            if (glm::length(cross) > 1e-6f) {
                EXPECT_GT(glm::dot(glm::normalize(cross), m.normals[i]), 0.999f);
            }
        }
        // Adds the signed volume of the tetrahedron between the origin and this triangle. Over a
        // closed mesh the parts outside cancel, wherever the origin lies. Faces turned inwards
        // give a negative sum, which then fails the minimum volume; for an open surface the sum
        // means nothing.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

// Every directed edge is met by its reverse: no holes, consistent orientation.
bool watertight(const Mesh& m) {
    // Edges are keyed by position, not by index, because flat shading gives neighbouring faces
    // their own vertices at the same corner.
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const Key a = key(m.positions[m.indices[t + static_cast<std::size_t>(k)]]);
            const Key b = key(m.positions[m.indices[t + static_cast<std::size_t>((k + 1) % 3)]]);
            ++edges[{a, b}];
        }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        // The counts must match as well, so an edge shared by several faces needs as many uses in
        // one direction as in the other.
        if (reverse == edges.end() || reverse->second != count) return false;
    }
    return true;
}

// Area of a regular polygon given its corner radius: n * r * r * sin(2 pi / n) / 2. Eight sides at
// radius 1 give about 2.828, six about 2.598.
float polygonArea(int sides, float radius) {
    return 0.5f * static_cast<float>(sides) * radius * radius *
           std::sin(2.0f * kPi / static_cast<float>(sides));
}

// One solid and the volume range it must fall in. Flat-sided shapes can have tight limits; round
// ones are built from facets inside the true surface, so the ideal volume is their upper limit.
struct SolidCase {
    std::string name;
    std::function<void(MeshBuilder&)> build;
    float minVolume;
    float maxVolume;
};
}  // namespace

TEST(MeshBuilderTest, SolidsAreClosedOutwardFacingAndHoldTheirVolume) {
    // Both outlines are concave, so they cannot simply be fanned from any corner. The L has area 4
    // - 1 = 3, which at depth 0.5 gives 1.5; the star has area 4.
    const std::vector<glm::vec2> lShapeClockwise = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<glm::vec2> star = {{0, 2},  {0.5f, 0.5f},   {2, 0},  {0.5f, -0.5f},
                                         {0, -2}, {-0.5f, -0.5f}, {-2, 0}, {-0.5f, 0.5f}};
    const float hexagon = polygonArea(6, 1.0f), octagon = polygonArea(8, 1.0f);
    // The ideal volumes, about 4.19 for the sphere and 9.87 for the torus with radii 2 and 0.5.
    const float sphere = 4.0f / 3.0f * kPi, torus = 2.0f * kPi * kPi * 2.0f * 0.25f;
    const std::vector<SolidCase> cases = {
        {"box",
         [](MeshBuilder& b) {
             b.box({2, 1, 3}, kRed);
         },
         5.999f, 6.001f},
        {"rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({2, 1, 3}, 0.2f, kRed);
         },
         5.5f, 5.95f},
        // Cut all the way the cube becomes an octahedron.
        {"rounded box, full bevel",
         [](MeshBuilder& b) {
             // A bevel of 5 is far more than the cube can take and has to be limited to half its
             // side. The octahedron left reaches 0.5 along each axis, so its volume is 4/3 * 0.125
             // = 1/6.
             b.roundedBox({1, 1, 1}, 5.0f, kRed);
         },
         0.1666f, 0.1667f},
        {"tapered cabin",
         [](MeshBuilder& b) {
             b.taperedBox({2, 1, 3}, {1.6f, 1.5f}, {0, -0.3f}, kRed);
         },
         3.0f, 6.0f},
        {"wedge",
         [](MeshBuilder& b) {
             // Half of the 2 by 1 by 2 box around it, hence a volume of 2; the roof fills the same
             // share.
             b.wedge({2, 1, 2}, kRed);
         },
         1.999f, 2.001f},
        {"roof",
         [](MeshBuilder& b) {
             b.roof({2, 1, 2}, kRed);
         },
         1.999f, 2.001f},
        {"cylinder", [](MeshBuilder& b) { b.cylinder(1.0f, 2.0f, 8, kRed); }, octagon * 2 - 1e-3f,
         octagon * 2 + 1e-3f},
        {"cone", [](MeshBuilder& b) { b.cone(1.0f, 3.0f, 6, kRed); }, hexagon - 1e-3f, hexagon + 1e-3f},
        {"frustum", [](MeshBuilder& b) { b.frustum(1.0f, 0.5f, 2.0f, 12, kRed); }, 3.0f, 4.4f},
        {"sphere", [](MeshBuilder& b) { b.sphere(1.0f, 2, kRed); }, sphere * 0.95f, sphere},
        {"torus", [](MeshBuilder& b) { b.torus(2.0f, 0.5f, 24, 12, kRed); }, torus * 0.9f, torus},
        {"extruded L, clockwise input", [&](MeshBuilder& b) { b.extrude(lShapeClockwise, 0.5f, kRed); },
         1.499f, 1.501f},
        {"extruded star", [&](MeshBuilder& b) { b.extrude(star, 1.0f, kRed); }, 3.999f, 4.001f},
        {"mirrored, turned box",
         [](MeshBuilder& b) {
             // A negative scale reverses the winding. Unless the builder turns the triangles back,
             // the volume comes out as -6 instead of 6.
             b.box({2, 1, 3}, kRed, MeshBuilder::at({1, 2, 3}, {10, 30, 0}, {-1, 1, 1}));
         },
         5.999f, 6.001f},
        {"appended under a mirror",
         [](MeshBuilder& b) {
             Mesh part;
             MeshBuilder(part).cone(1.0f, 3.0f, 6, kRed);
             // The same rule for a finished mesh that is copied in. A cone holds a third of base
             // times height, so height 3 leaves just the hexagon's area.
             b.append(part, MeshBuilder::at({0, 0, 0}, {}, {1, -1, 1}));
         },
         hexagon - 1e-3f, hexagon + 1e-3f},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        MeshBuilder builder(mesh);
        c.build(builder);
        const float volume = checkMesh(mesh, kRed);
        EXPECT_TRUE(watertight(mesh));
        EXPECT_GE(volume, c.minVolume);
        EXPECT_LE(volume, c.maxVolume);
    }
}

TEST(MeshBuilderTest, OpenShapesFaceTheirSide) {
    struct Case {
        std::string name;
        std::function<void(MeshBuilder&)> build;
        glm::vec3 facing;
    };
    // The path lies flat in the xz plane and bends both sharply and gently, so a twist at a corner
    // would show in the normals.
    const std::vector<glm::vec3> path = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {4, 0, 3}};
    const std::vector<Case> cases = {
        {"plane faces up",
         [](MeshBuilder& b) {
             b.plane({2, 3}, kRed);
         },
         {0, 1, 0}},
        {"quad faces a camera looking along +z",
         [](MeshBuilder& b) {
             b.quad({2, 1}, kRed);
         },
         {0, 0, -1}},
        {"strip faces up", [&](MeshBuilder& b) { b.strip(path, 0.5f, kRed); }, {0, 1, 0}},
        {"closed strip",
         [&](MeshBuilder& b) { b.strip(path, 0.5f, kRed, glm::mat4(1.0f), true); },
         {0, 1, 0}},
        {"turned plane",
         [](MeshBuilder& b) {
             // Turning by 90 degrees about x takes the upward normal to +z.
             b.plane({1, 1}, kRed, MeshBuilder::at({}, {90, 0, 0}));
         },
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        MeshBuilder builder(mesh);
        c.build(builder);
        // The returned volume is ignored, since these surfaces enclose nothing.
        checkMesh(mesh, kRed);
        for (const glm::vec3& n : mesh.normals) EXPECT_GT(glm::dot(n, c.facing), 0.99f);
    }
}

TEST(MeshBuilderTest, QuadUvsReadUprightAndStayInStepWithPositions) {
    Mesh mesh;
    MeshBuilder b(mesh);
    // Shapes without texture coordinates come before and after the quad, so the list has to be
    // filled up on both sides to stay as long as the positions.
    b.box({1, 1, 1}, kRed);  // no uvs of its own
    b.quad({2, 2}, kRed, MeshBuilder::at({5, 0, 0}));
    b.cylinder(1.0f, 1.0f, 5, kRed);
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 p = mesh.positions[i];
        // The box and cylinder end at x = 1 or less, while the quad spans 4 to 6. Its left edge
        // gives u = 0 and its right edge 1; y = 1 gives v = 0 and y = -1 gives 1.
        if (p.x < 3.0f) continue;  // the quad's corners: u grows to the right, v downwards
        EXPECT_FLOAT_EQ(mesh.uvs[i].x, (p.x - 4.0f) / 2.0f);
        EXPECT_FLOAT_EQ(mesh.uvs[i].y, (1.0f - p.y) / 2.0f);
    }
}

TEST(MeshBuilderTest, BoundsFollowTheGeometryAndItsChanges) {
    Mesh mesh;
    // An empty mesh reports zero bounds, not an inverted or infinite box.
    EXPECT_EQ(mesh.bounds().min, glm::vec3(0.0f));
    EXPECT_EQ(mesh.bounds().max, glm::vec3(0.0f));
    MeshBuilder b(mesh);
    b.box({2, 4, 6}, kRed, MeshBuilder::at({10, 0, 0}));
    EXPECT_EQ(mesh.bounds().min, glm::vec3(9, -2, -3));
    EXPECT_EQ(mesh.bounds().max, glm::vec3(11, 2, 3));
    const std::uint64_t before = mesh.version;
    b.cylinder(1.0f, 2.0f, 6, kRed, MeshBuilder::at({0, 5, 0}));
    EXPECT_NE(mesh.version, before);
    // The bounds were already read with the box's top at 2. The cylinder, 2 high and centred at y
    // = 5, must raise that to 6, so a stored result may not be reused.
    EXPECT_NEAR(mesh.bounds().max.y, 6.0f, 1e-5f);
    EXPECT_EQ(mesh.bounds().center(), (mesh.bounds().min + mesh.bounds().max) * 0.5f);
}

TEST(MeshBuilderTest, VersionsAreUniqueAcrossMeshes) {
    // A cache keyed by address and version must never take a new mesh for a freed one.
    Mesh a, b;
    EXPECT_NE(a.version, b.version);
    b.markChanged();
    // Created after b changed: if versions were counted per mesh, a new one could start at a
    // number b has already reached.
    Mesh c;
    EXPECT_NE(c.version, b.version);
}

TEST(MeshBuilderTest, DegenerateInputAddsNothing) {
    Mesh mesh;
    MeshBuilder b(mesh);
    b.cone(0.0f, 1.0f, 8, kRed);
    const std::vector<glm::vec2> line = {{0, 0}, {1, 0}};
    b.extrude(line, 1.0f, kRed);
    const std::vector<glm::vec3> dot = {{1, 1, 1}};
    b.strip(dot, 1.0f, kRed);
    // The three points lie on one line, so the triangle has no area.
    b.triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, kRed);
    EXPECT_TRUE(mesh.empty());
    // Rejected shapes must not leave unused vertices behind either.
    EXPECT_TRUE(mesh.positions.empty());
}

TEST(MeshBuilderTest, SharedMeshIsOneCopy) {
    Mesh mesh;
    MeshBuilder(mesh).box({1, 1, 1}, kRed);
    const auto shared = MeshBuilder::share(std::move(mesh));
    const auto another = shared;
    EXPECT_EQ(shared.get(), another.get());
    // Six faces of two triangles each.
    EXPECT_EQ(shared->triangleCount(), 12u);
}
