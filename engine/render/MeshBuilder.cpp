/*
 * Turns shape parameters into flat-shaded triangles appended to the mesh the builder refers to.
 * Closed shapes and ribbons compute their corners in local space and hand loops to solidFace,
 * which removes repeated points, turns the loop away from a reference point and passes it to face.
 * Flat pieces and extrusions choose their own winding and call face directly. There the points are
 * transformed, the normal is measured and vertices and indices are added; append does the same job
 * for a finished mesh. Uvs stay either empty or as long as the positions, so one textured piece
 * gives the whole mesh uvs.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {
constexpr float kTau = 6.28318530717958647692f;

// Adds one cross product per triangle, each as long as twice the triangle's area, so the sum is an
// area-weighted normal and slivers hardly affect it. A unit square split in two gives a vector of
// length 2; a result of zero length means no area.
glm::vec3 sumOfCrosses(std::span<const glm::vec3> p, std::span<const std::uint32_t> tris) {
    glm::vec3 n(0.0f);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
        n += glm::cross(p[tris[t + 1]] - p[tris[t]], p[tris[t + 2]] - p[tris[t]]);
    return n;
}

// Four points give 0,1,2 and 0,2,3; fewer than three give nothing. The triangles all start at
// point 0, so the loop must be convex for them to cover it without overlap.
std::vector<std::uint32_t> fan(std::size_t count) {
    std::vector<std::uint32_t> tris;
    for (std::uint32_t i = 1; i + 1 < count; ++i) tris.insert(tris.end(), {0, i, i + 1});
    return tris;
}

// Drops points that repeat their predecessor (cones and ridges collapse corners).
void dropRepeats(std::vector<glm::vec3>& loop) {
    float extent = 0.0f;
    for (const glm::vec3& p : loop) extent = std::max(extent, glm::length(p));
    // The tolerance follows the distance from the origin because float spacing grows with the
    // coordinates: a loop reaching out to 100 merges points within 1e-4, while one within 1 of the
    // origin uses 1e-6.
    const float tolerance = std::max(extent, 1.0f) * 1e-6f;
    // The loop is cyclic, so the last point is compared with the first too. A cone's side quad
    // ends in two equal tips and comes out as a triangle.
    std::vector<glm::vec3> kept;
    for (const glm::vec3& p : loop)
        if (kept.empty() || glm::distance(kept.back(), p) > tolerance) kept.push_back(p);
    while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= tolerance) kept.pop_back();
    loop = std::move(kept);
}

float cross2(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that merely
// touches a candidate ear still blocks it.
bool insideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return cross2(b - a, p - a) >= 0.0f && cross2(c - b, p - b) >= 0.0f && cross2(a - c, p - c) >= 0.0f;
}

bool isEar(std::span<const glm::vec2> poly, const std::vector<std::uint32_t>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const glm::vec2 a = poly[ring[(i + n - 1) % n]], b = poly[ring[i]], c = poly[ring[(i + 1) % n]];
    // A reflex corner turns clockwise and a straight one gives zero; neither can be cut off as an
    // ear.
    if (cross2(b - a, c - b) <= 0.0f) return false;
    for (std::size_t k = 0; k < n; ++k) {
        const glm::vec2 p = poly[ring[k]];
        // Compared by position rather than index: the three corners would pass the inside test
        // themselves, and so would another ring vertex lying exactly on one of them.
        if (p == a || p == b || p == c) continue;
        if (insideTriangle(p, a, b, c)) return false;
    }
    return true;
}

// Ear clipping of a simple counter-clockwise polygon; falls back to a fan when it cannot go on
// (self-intersecting input).
std::vector<std::uint32_t> triangulate(std::span<const glm::vec2> poly) {
    // The ring lists the vertices not yet clipped, as indices into poly. The triangles therefore
    // refer to the original points, which lets extrude use one result for both caps.
    std::vector<std::uint32_t> ring(poly.size());
    for (std::uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    std::vector<std::uint32_t> tris;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        // Encodes the outcome of this pass: below n is the ear to clip, n means none was found,
        // and n + 1 means a collinear point was removed instead.
        std::size_t clip = n;
        for (std::size_t i = 0; i < n && clip == n; ++i)
            if (isEar(poly, ring, i)) clip = i;
        // Runs when no ear was found. The dropped point yields no triangle as it adds no area, and
        // the search starts again on the smaller ring. Each pass removes a vertex or returns, so
        // the outer loop ends.
        for (std::size_t i = 0; i < n && clip == n; ++i) {  // a collinear point: drop it
            const glm::vec2 a = poly[ring[(i + n - 1) % n]], b = poly[ring[i]], c = poly[ring[(i + 1) % n]];
            if (std::abs(cross2(b - a, c - b)) <= 1e-12f) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clip = n + 1;
            }
        }
        if (clip == n + 1) continue;
        if (clip == n) {
            for (std::uint32_t i = 1; i + 1 < ring.size(); ++i)
                tris.insert(tris.end(), {ring[0], ring[i], ring[i + 1]});
            return tris;
        }
        // Clipping the square 0,1,2,3 at vertex 0 emits 3,0,1 and leaves 1,2,3 for the final
        // triangle: two triangles for four points.
        tris.insert(tris.end(), {ring[(clip + n - 1) % n], ring[clip], ring[(clip + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(clip));
    }
    if (ring.size() == 3) tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
    return tris;
}

// Shoelace sum, positive for counter-clockwise order: the unit square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and returns 1, and the reverse order returns -1.
float signedArea(std::span<const glm::vec2> poly) {
    float a = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) a += cross2(poly[i], poly[(i + 1) % poly.size()]);
    return a * 0.5f;
}

using Triangle = std::array<glm::vec3, 3>;

std::vector<Triangle> icosahedron() {
    // The golden ratio, about 1.618. Corners at (0, ±1, ±t) and its cyclic shifts have equal
    // distances to their neighbours; normalizing below puts them on the unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<glm::vec3, 12> v = {{{-1, t, 0},
                                          {1, t, 0},
                                          {-1, -t, 0},
                                          {1, -t, 0},
                                          {0, -1, t},
                                          {0, 1, t},
                                          {0, -1, -t},
                                          {0, 1, -t},
                                          {t, 0, -1},
                                          {t, 0, 1},
                                          {-t, 0, -1},
                                          {-t, 0, 1}}};
    static constexpr int kFaces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                          {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                          {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                          {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    std::vector<Triangle> tris;
    for (const auto& f : kFaces)
        tris.push_back({glm::normalize(v[static_cast<std::size_t>(f[0])]),
                        glm::normalize(v[static_cast<std::size_t>(f[1])]),
                        glm::normalize(v[static_cast<std::size_t>(f[2])])});
    return tris;
}

// Splits each triangle into three corner pieces and a middle one, with the edge midpoints pushed
// out to the unit sphere. Input corners must have unit length, so a radius is applied after the
// last step.
std::vector<Triangle> subdivide(const std::vector<Triangle>& in) {
    std::vector<Triangle> out;
    out.reserve(in.size() * 4);
    for (const Triangle& t : in) {
        // a + b is the same float sum from either neighbour, so shared edges stay watertight.
        const glm::vec3 ab = glm::normalize(t[0] + t[1]), bc = glm::normalize(t[1] + t[2]),
                        ca = glm::normalize(t[2] + t[0]);
        out.push_back({t[0], ab, ca});
        out.push_back({ab, t[1], bc});
        out.push_back({ca, bc, t[2]});
        out.push_back({ab, bc, ca});
    }
    return out;
}
}  // namespace

glm::mat4 MeshBuilder::at(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    const glm::vec3 r = glm::radians(eulerDegrees);
    // The product acts from right to left: a point is scaled, turned about z, then x, then y, and
    // finally moved. With {0, 0, 90} a cylinder's +y axis ends up along -x.
    const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(q), scale);
}

// The mesh is left moved-from, so finish every builder call on it before sharing.
std::shared_ptr<const Mesh> MeshBuilder::share(Mesh&& mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

void MeshBuilder::face(std::span<const glm::vec3> points, std::span<const std::uint32_t> triangles,
                       const glm::vec4& color, const glm::mat4& local, std::span<const glm::vec2> uvs) {
    std::vector<glm::vec3> placed(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) placed[i] = glm::vec3(local * glm::vec4(points[i], 1.0f));
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the sense of every triangle.
    // The normal's sign and the index order below must both change, or lighting and winding would
    // disagree.
    const bool mirrored = glm::determinant(glm::mat3(local)) < 0.0f;
    // Measured on the placed points, so non-uniform scale needs no separate normal matrix.
    glm::vec3 normal = sumOfCrosses(placed, triangles) * (mirrored ? -1.0f : 1.0f);
    const float length = glm::length(normal);
    // Written as a negation so that a NaN length is rejected as well. Returning before anything is
    // pushed leaves the mesh untouched.
    if (!(length > 0.0f)) return;  // no area
    normal /= length;

    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    const bool withUvs = !uvs.empty() || !mesh_.uvs.empty();
    // Gives vertices added before the first textured face zero uvs. A plane added after a box
    // first pads the box's 24 vertices, so its own uvs land at the right indices.
    if (withUvs) mesh_.uvs.resize(base);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        mesh_.positions.push_back(placed[i]);
        mesh_.normals.push_back(normal);
        mesh_.colors.push_back(color);
        if (withUvs) mesh_.uvs.push_back(i < uvs.size() ? uvs[i] : glm::vec2(0.0f));
    }
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        mesh_.indices.push_back(base + triangles[t]);
        mesh_.indices.push_back(base + triangles[t + (mirrored ? 2 : 1)]);
        mesh_.indices.push_back(base + triangles[t + (mirrored ? 1 : 2)]);
    }
    mesh_.markChanged();
}

void MeshBuilder::solidFace(std::vector<glm::vec3> loop, const glm::vec3& inside, const glm::vec4& color,
                            const glm::mat4& local) {
    dropRepeats(loop);
    // Faces that collapsed to a line or a point vanish here, such as the top of a roof or the tip
    // cap of a cone.
    if (loop.size() < 3) return;
    const std::vector<std::uint32_t> tris = fan(loop.size());
    glm::vec3 centroid(0.0f);
    for (const glm::vec3& p : loop) centroid += p;
    centroid /= static_cast<float>(loop.size());
    // For a cube of side 2 the top loop from taperedBox sums to (0, -8, 0) while its centroid is
    // at (0, 1, 0): the dot product is -8, so it is reversed. The fan holds loop positions, so it
    // stays valid and now winds the other way. This happens before placement; mirroring is left to
    // face.
    if (glm::dot(sumOfCrosses(loop, tris), centroid - inside) < 0.0f) std::reverse(loop.begin(), loop.end());
    face(loop, tris, color, local);
}

void MeshBuilder::box(const glm::vec3& size, const glm::vec4& color, const glm::mat4& local) {
    taperedBox(size, {size.x, size.z}, {0.0f, 0.0f}, color, local);
}

void MeshBuilder::taperedBox(const glm::vec3& size, const glm::vec2& topSize, const glm::vec2& topOffset,
                             const glm::vec4& color, const glm::mat4& local) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec2 t = topSize * 0.5f;
    // The signs walk around the rectangle, so corners i and i + 1 share an edge and can form a
    // side.
    static constexpr float kSx[4] = {-1, 1, 1, -1}, kSz[4] = {-1, -1, 1, 1};
    std::array<glm::vec3, 4> bottom, top;
    glm::vec3 inside(0.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        bottom[i] = {kSx[i] * h.x, -h.y, kSz[i] * h.z};
        top[i] = {topOffset.x + kSx[i] * t.x, h.y, topOffset.y + kSz[i] * t.y};
        // The average of the eight corners, since a shifted top can leave the origin outside or on
        // a face. A wedge's slope passes through the origin, which could not tell its two sides
        // apart.
        inside += (bottom[i] + top[i]) * 0.125f;
    }
    solidFace({bottom.begin(), bottom.end()}, inside, color, local);
    solidFace({top.begin(), top.end()}, inside, color, local);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        solidFace({bottom[i], bottom[j], top[j], top[i]}, inside, color, local);
    }
}

void MeshBuilder::wedge(const glm::vec3& size, const glm::vec4& color, const glm::mat4& local) {
    // The top shrinks to an edge and moves back by half the depth, directly above the rear bottom
    // edge. The back is then vertical, the two ends become triangles and the top face disappears.
    taperedBox(size, {size.x, 0.0f}, {0.0f, -size.z * 0.5f}, color, local);
}

void MeshBuilder::roof(const glm::vec3& size, const glm::vec4& color, const glm::mat4& local) {
    taperedBox(size, {size.x, 0.0f}, {0.0f, 0.0f}, color, local);
}

void MeshBuilder::roundedBox(const glm::vec3& size, float bevel, const glm::vec4& color,
                             const glm::mat4& local) {
    const glm::vec3 h = size * 0.5f;
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    if (b <= 0.0f) return box(size, color, local);
    // Half extents of the flat faces. Size (2, 0.6, 4) with bevel 0.15 gives h = (1, 0.3, 2) and
    // in = (0.85, 0.15, 1.85). At the largest bevel a component reaches zero and faces without
    // width are dropped by solidFace.
    const glm::vec3 in = h - b;
    // The three points of a corner: pushed out along x, y or z.
    auto px = [&](float sx, float sy, float sz) { return glm::vec3(sx * h.x, sy * in.y, sz * in.z); };
    auto py = [&](float sx, float sy, float sz) { return glm::vec3(sx * in.x, sy * h.y, sz * in.z); };
    auto pz = [&](float sx, float sy, float sz) { return glm::vec3(sx * in.x, sy * in.y, sz * h.z); };
    const glm::vec3 o(0.0f);
    for (float s : {-1.0f, 1.0f}) {
        solidFace({px(s, -1, -1), px(s, 1, -1), px(s, 1, 1), px(s, -1, 1)}, o, color, local);
        solidFace({py(-1, s, -1), py(1, s, -1), py(1, s, 1), py(-1, s, 1)}, o, color, local);
        solidFace({pz(-1, -1, s), pz(1, -1, s), pz(1, 1, s), pz(-1, 1, s)}, o, color, local);
    }
    // Four sign pairs give the twelve edge strips, three per pair, and w doubles them into the
    // eight corner triangles. They reuse the corner points of the six flat faces exactly, so no
    // gaps open.
    for (float s : {-1.0f, 1.0f})
        for (float u : {-1.0f, 1.0f}) {
            solidFace({py(-1, s, u), py(1, s, u), pz(1, s, u), pz(-1, s, u)}, o, color, local);  // along x
            solidFace({px(s, -1, u), px(s, 1, u), pz(s, 1, u), pz(s, -1, u)}, o, color, local);  // along y
            solidFace({px(s, u, -1), px(s, u, 1), py(s, u, 1), py(s, u, -1)}, o, color, local);  // along z
            for (float w : {-1.0f, 1.0f}) solidFace({px(s, u, w), py(s, u, w), pz(s, u, w)}, o, color, local);
        }
}

void MeshBuilder::cylinder(float radius, float height, int sides, const glm::vec4& color,
                           const glm::mat4& local, bool caps) {
    frustum(radius, radius, height, sides, color, local, caps);
}

void MeshBuilder::cone(float radius, float height, int sides, const glm::vec4& color,
                       const glm::mat4& local) {
    // The zero top radius turns the sides into triangles, and the top cap collapses to one point
    // and is skipped.
    frustum(radius, 0.0f, height, sides, color, local, true);
}

void MeshBuilder::frustum(float bottomRadius, float topRadius, float height, int sides,
                          const glm::vec4& color, const glm::mat4& local, bool caps) {
    const auto n = static_cast<std::size_t>(std::max(3, sides));
    const float hy = height * 0.5f;
    std::vector<glm::vec3> bottom(n), top(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Taken from i rather than accumulated, and the last side wraps to index 0, so the seam
        // closes on identical points.
        const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        bottom[i] = dir * bottomRadius + glm::vec3(0.0f, -hy, 0.0f);
        top[i] = dir * topRadius + glm::vec3(0.0f, hy, 0.0f);
    }
    const glm::vec3 o(0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        solidFace({bottom[i], bottom[j], top[j], top[i]}, o, color, local);
    }
    if (!caps) return;
    solidFace(bottom, o, color, local);
    solidFace(top, o, color, local);
}

void MeshBuilder::sphere(float radius, int detail, const glm::vec4& color, const glm::mat4& local) {
    std::vector<Triangle> tris = icosahedron();
    // Detail 2 gives 320 triangles and 4 gives 5120, each with three vertices of its own; a
    // negative detail counts as 0.
    for (int i = 0; i < std::clamp(detail, 0, 4); ++i) tris = subdivide(tris);
    for (const Triangle& t : tris)
        solidFace({t[0] * radius, t[1] * radius, t[2] * radius}, glm::vec3(0.0f), color, local);
}

void MeshBuilder::torus(float radius, float tubeRadius, int segments, int sides, const glm::vec4& color,
                        const glm::mat4& local) {
    const int ns = std::max(3, segments), nt = std::max(3, sides);
    auto point = [&](int i, int j) {
        // The modulo makes the last segment end on the very floats the first began with; the
        // cosine of a full turn may differ slightly from that of zero.
        const float a = kTau * static_cast<float>(i % ns) / static_cast<float>(ns);
        const float b = kTau * static_cast<float>(j % nt) / static_cast<float>(nt);
        // Distance from the y axis: radius 2 with tube 0.5 runs from 2.5 on the outside to 1.5 at
        // the hole.
        const float ring = radius + tubeRadius * std::cos(b);
        return glm::vec3(ring * std::cos(a), tubeRadius * std::sin(b), ring * std::sin(a));
    };
    for (int i = 0; i < ns; ++i) {
        const float mid = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(ns);
        const glm::vec3 tubeCentre(radius * std::cos(mid), 0.0f, radius * std::sin(mid));
        for (int j = 0; j < nt; ++j)
            solidFace({point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)}, tubeCentre, color,
                      local);
    }
}

void MeshBuilder::plane(const glm::vec2& size, const glm::vec4& color, const glm::mat4& local) {
    const glm::vec2 h = size * 0.5f;
    // With no inside point to orient by, this order alone makes the plane face +y.
    const glm::vec3 p[4] = {{-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}};
    const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr std::uint32_t kTris[6] = {0, 1, 2, 0, 2, 3};
    face(p, kTris, color, local, uv);
}

void MeshBuilder::quad(const glm::vec2& size, const glm::vec4& color, const glm::mat4& local) {
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 corners[4] = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
    // v grows downwards: 0 along the top edge, 1 along the bottom.
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    quad(corners, uv, color, local);
}

void MeshBuilder::quad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                       const glm::mat4& local) {
    // Counter-clockwise as seen is clockwise in the right-hand sense: reverse to make cross() point out.
    const glm::vec3 p[4] = {corners[0], corners[3], corners[2], corners[1]};
    // Reordered exactly like the corners, so each uv stays with its point.
    const glm::vec2 uv[4] = {uvs[0], uvs[3], uvs[2], uvs[1]};
    static constexpr std::uint32_t kTris[6] = {0, 1, 2, 0, 2, 3};
    face(p, kTris, color, local, uv);
}

void MeshBuilder::extrude(std::span<const glm::vec2> polygon, float depth, const glm::vec4& color,
                          const glm::mat4& local) {
    std::vector<glm::vec2> poly;
    for (const glm::vec2& p : polygon)
        if (poly.empty() || p != poly.back()) poly.push_back(p);
    while (poly.size() > 1 && poly.front() == poly.back()) poly.pop_back();
    if (poly.size() < 3) return;
    // The triangulation and the outward direction of the side walls both rely on counter-clockwise
    // order.
    if (signedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());

    const float hz = depth * 0.5f;
    const std::vector<std::uint32_t> tris = triangulate(poly);
    std::vector<std::uint32_t> reversed = tris;
    // Swapping two indices flips each triangle, so the cap at -hz faces -z with the same points.
    for (std::size_t t = 0; t + 2 < reversed.size(); t += 3) std::swap(reversed[t + 1], reversed[t + 2]);
    std::vector<glm::vec3> front, back;
    for (const glm::vec2& p : poly) {
        front.emplace_back(p, -hz);
        back.emplace_back(p, hz);
    }
    // Capped by one face each; a polygon's counter-clockwise triangles point along +z.
    face(front, reversed, color, local);
    face(back, tris, color, local);
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Walking counter-clockwise puts the outside on the right: edge (0,0) to (1,0) gets normal (0,
    // -1, 0). solidFace would not do, as a concave outline may have no point behind all its walls.
    // With zero depth the walls have no area and face skips them.
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const glm::vec3 side[4] = {{a, -hz}, {b, -hz}, {b, hz}, {a, hz}};
        face(side, kQuad, color, local);
    }
}

void MeshBuilder::strip(std::span<const glm::vec3> points, float width, const glm::vec4& color,
                        const glm::mat4& local, bool closed, const glm::vec3& up) {
    const std::size_t n = points.size();
    if (n < 2 || glm::length(up) <= 0.0f) return;
    const glm::vec3 u = glm::normalize(up);
    // Direction of v within the plane across up, or zero when nothing is left of it there, which
    // avoids dividing by almost nothing.
    auto flat = [&](glm::vec3 v) {
        v -= u * glm::dot(v, u);
        const float l = glm::length(v);
        return l > 1e-9f ? v / l : glm::vec3(0.0f);
    };
    // Per point: the side offset, mitred between its two segments.
    std::vector<glm::vec3> side(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        // The missing neighbour at an open end contributes zero, so the tangent is that of the one
        // segment there and the end is cut square.
        const glm::vec3 in = hasPrev ? flat(points[i] - points[(i + n - 1) % n]) : glm::vec3(0.0f);
        const glm::vec3 out = hasNext ? flat(points[(i + 1) % n] - points[i]) : glm::vec3(0.0f);
        const glm::vec3 tangent = flat(in + out);
        const glm::vec3 s = glm::cross(u, tangent);
        const glm::vec3 segmentSide = glm::cross(u, hasNext ? out : in);
        // The cosine of half the turn. At a right angle it is about 0.707, which lengthens the
        // offset from 0.5 to 0.707 widths so the ribbon keeps its width; from a 120 degree turn
        // on, the limit holds it at one width.
        const float miter =
            std::max(glm::dot(s, segmentSide), 0.5f);  // long spikes at sharp turns are capped
        side[i] = s * (width * 0.5f / miter);
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        // A reference point one unit under the segment makes solidFace turn the ribbon towards up,
        // whichever way the points run.
        const glm::vec3 below = (points[i] + points[j]) * 0.5f - u;
        solidFace({points[i] - side[i], points[j] - side[j], points[j] + side[j], points[i] + side[i]}, below,
                  color, local);
    }
}

void MeshBuilder::triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                           const glm::mat4& local) {
    const glm::vec3 p[3] = {a, b, c};
    static constexpr std::uint32_t kTri[3] = {0, 1, 2};
    face(p, kTri, color, local);
}

void MeshBuilder::polygon(std::span<const glm::vec3> convexLoop, const glm::vec4& color,
                          const glm::mat4& local) {
    if (convexLoop.size() < 3) return;
    // The winding is taken as given: neither repeats nor direction are corrected as in solidFace.
    face(convexLoop, fan(convexLoop.size()), color, local);
}

// `other` must not be the mesh being built, because its size is read again on each turn while
// vertices are pushed.
void MeshBuilder::append(const Mesh& other, const glm::mat4& local) {
    if (other.positions.empty()) return;
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: with (2, 1, 1), (1, 1,
    // 0) becomes (0.5, 1, 0) before normalizing. It needs an invertible matrix. It also mirrors
    // normals correctly, so below only the index order changes.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(local)));
    const bool mirrored = glm::determinant(glm::mat3(local)) < 0.0f;
    const bool withUvs = other.uvs.size() == other.positions.size() || !mesh_.uvs.empty();
    if (withUvs) mesh_.uvs.resize(base);
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        mesh_.positions.emplace_back(local * glm::vec4(other.positions[i], 1.0f));
        // Missing attributes get defaults: normal +y, colour white, uv zero.
        const glm::vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : glm::vec3(0, 1, 0);
        mesh_.normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : n);
        mesh_.colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
        if (withUvs) mesh_.uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
    }
    for (std::size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        mesh_.indices.push_back(base + other.indices[t]);
        mesh_.indices.push_back(base + other.indices[t + (mirrored ? 2 : 1)]);
        mesh_.indices.push_back(base + other.indices[t + (mirrored ? 1 : 2)]);
    }
    mesh_.markChanged();
}

}  // namespace engine
