/*
 * Turns a scene into a RenderFrame of plain draw data. prepare steps the emitters once, collects
 * the mesh items once for all cameras, then fills one view per camera: gatherView culls and sorts,
 * gatherParticles builds quads, and fitShadow works from the opaque list and matrices gatherView
 * left behind, so that order matters. Views refer to items by index, and the frame and scratch
 * buffers are reused from one prepare to the next, so a returned frame holds until the next call.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
using Plane = glm::vec4;  // inside where dot(xyz, p) + w >= 0
using Frustum = std::array<Plane, 6>;

// A point is inside clip space when -w <= x <= w, and likewise for y and z, so each plane is the
// matrix's last row plus or minus another row. glm stores columns first, hence m[column][row].
Frustum frustumPlanes(const glm::mat4& m) {
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum f = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                 row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Unit normals make w a distance in world units; the tiny floor avoids dividing by zero.
    for (Plane& p : f) p /= std::max(glm::length(glm::vec3(p)), 1e-20f);
    return f;
}

// Compares the centre's distance to each plane with the box's reach along the normal: for the
// plane x >= 0, centre x -3 and half width 2 give -1, which is outside. It may keep a box that is
// just past a frustum corner, but it does not drop a visible one.
bool intersects(const Frustum& f, const Bounds& b) {
    const glm::vec3 c = b.center(), e = b.size() * 0.5f;
    for (const Plane& p : f) {
        const glm::vec3 n(p);
        if (glm::dot(n, c) + p.w + glm::dot(glm::abs(n), e) < 0.0f) return false;
    }
    return true;
}

// Absolute matrix entries give the half size of the axis-aligned box around the transformed one:
// half sizes of 1 turned 45 degrees about z become about 1.41 in x and y.
Bounds transformBounds(const Bounds& b, const glm::mat4& m) {
    const glm::vec3 c(m * glm::vec4(b.center(), 1.0f));
    const glm::vec3 e = b.size() * 0.5f;
    const glm::mat3 a(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
    const glm::vec3 extent = a * e;
    return {c - extent, c + extent};
}

std::array<glm::vec3, 8> corners(const Bounds& b) {
    std::array<glm::vec3, 8> out;
    // Bit 0 of the index picks x, bit 1 y and bit 2 z, so corner 5 is max x, min y, max z. The
    // face table in visiblePart relies on this numbering.
    for (std::size_t i = 0; i < 8; ++i)
        out[i] = {(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z};
    return out;
}

// Sutherland-Hodgman: the part of a convex polygon on the inside of a plane.
std::vector<glm::vec3> clipPolygon(const std::vector<glm::vec3>& poly, const Plane& plane) {
    std::vector<glm::vec3> out;
    const glm::vec3 n(plane);
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec3& a = poly[i];
        const glm::vec3& b = poly[(i + 1) % poly.size()];
        const float da = glm::dot(n, a) + plane.w, db = glm::dot(n, b) + plane.w;
        if (da >= 0.0f) out.push_back(a);
        // Adds the crossing point where an edge changes sides: distances 1 and -3 cut it a quarter
        // of the way along. The signs differ, so the divisor is not zero.
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Corners of the part of a box the camera sees.
std::vector<glm::vec3> visiblePart(const Bounds& box, const Frustum& frustum) {
    const auto c = corners(box);
    // Neighbouring entries differ in one bit, so each face is walked along its edges; a diagonal
    // step would give a crossed polygon that cannot be clipped properly.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::vector<glm::vec3> points;
    for (const auto& f : kFaces) {
        std::vector<glm::vec3> poly;
        for (int k : f) poly.push_back(c[static_cast<std::size_t>(k)]);
        for (const Plane& p : frustum) {
            if (poly.empty()) break;
            poly = clipPolygon(poly, p);
        }
        points.insert(points.end(), poly.begin(), poly.end());
    }
    return points;
}

// The first box replaces b outright, so whatever b held before does not stretch the result.
void grow(Bounds& b, bool& any, const Bounds& more) {
    if (!any) {
        b = more;
        any = true;
        return;
    }
    b.min = glm::min(b.min, more.min);
    b.max = glm::max(b.max, more.max);
}

Image makeSprite(int size, float (*alphaAt)(float x, float y)) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres over -1 to 1, which keeps the picture symmetric: at size 64
            // the first column sits at about -0.984.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float a = std::clamp(alphaAt(u, v), 0.0f, 1.0f);
            img.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
        }
    img.markChanged();
    return img;
}

// Full in the middle, fading smoothly to nothing at the rim: reads as a puff, not a dot.
float softAlpha(float u, float v) {
    // Squaring makes the slope reach zero at the rim too, so no edge shows; halfway out the alpha
    // is 0.5625.
    const float fall = std::max(0.0f, 1.0f - (u * u + v * v));
    return fall * fall;
}

// A round core plus two crossed narrow streaks. The sum reaches 2.7 at the centre and makeSprite
// clamps it to 1; the fade brings the rays to zero at the unit circle, before the quad's edge can
// cut them.
float sparkleAlpha(float u, float v) {
    const float r2 = u * u + v * v;
    const float core = std::exp(-28.0f * r2);
    const float rays = std::exp(-70.0f * u * u) * std::exp(-5.0f * v * v) +
                       std::exp(-70.0f * v * v) * std::exp(-5.0f * u * u);
    const float fade = std::max(0.0f, 1.0f - r2);
    return (core + rays * 0.85f) * fade;
}
}  // namespace

const Image& RenderWorld::softSprite() {
    // Built on the first call and kept, so batches can hold its address.
    static const Image sprite = makeSprite(64, softAlpha);
    return sprite;
}

const Image& RenderWorld::sparkleSprite() {
    static const Image sprite = makeSprite(64, sparkleAlpha);
    return sprite;
}

const RenderFrame& RenderWorld::prepare(Scene& scene) {
    const std::vector<ParticleEmitter*>& emitters = ParticleEmitter::allIn(scene);
    // Stepping before the camera loop lets all views show the same particle state.
    for (ParticleEmitter* e : emitters) e->advanceTo(Time::time());

    frame_.light = Light::forScene(scene);

    std::vector<const Camera*>& cameras = camerasScratch_;
    cameras.clear();
    for (const Camera* c : Camera::allIn(scene))
        if (c->pixelSize().x >= 1.0f && c->pixelSize().y >= 1.0f) cameras.push_back(c);
    // Stable, so cameras of equal depth keep their order from allIn.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    gatherItems(scene, cameras);

    // Resizing keeps the vectors inside surviving views, so the gather steps must clear or
    // overwrite what the last frame left there.
    frame_.views.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        CameraView& view = frame_.views[i];
        gatherView(*cameras[i], view);
        // Needs view.target, which gatherView has just set. For views drawing to the screen, a
        // portrait and the screen again, the flags are true, true, false.
        view.clearColorBuffer =
            std::none_of(frame_.views.begin(), frame_.views.begin() + static_cast<std::ptrdiff_t>(i),
                         [&](const CameraView& earlier) { return earlier.target == view.target; });
        gatherParticles(emitters, view);
        fitShadow(view);
    }
    return frame_;
}

void RenderWorld::gatherItems(const Scene& scene, const std::vector<const Camera*>& cameras) {
    frame_.items.clear();
    // A mesh still to come is made once its object is within reach of a camera's view: near
    // enough that it might be seen, far from the places nobody looks at.
    constexpr float kReach = 1000.0f;
    // Filled on the first query, so frames with no mesh to come skip the work.
    std::vector<Frustum> views;
    auto withinReach = [&](const Transform& t) {
        if (views.empty())
            for (const Camera* c : cameras) views.push_back(frustumPlanes(c->viewProjection()));
        const glm::vec3 p = t.position();
        const Bounds around{p - glm::vec3(kReach), p + glm::vec3(kReach)};
        return std::any_of(views.begin(), views.end(),
                           [&](const Frustum& f) { return intersects(f, around); });
    };
    for (MeshRenderer* r : MeshRenderer::allIn(scene)) {
        // A source that has already made its mesh skips the distance test. With no cameras,
        // nothing is within reach.
        if (r->meshToCome() && (r->meshSource()->made() || withinReach(r->transform()))) r->resolvedMesh();
        if (!r->mesh || r->mesh->empty()) continue;
        RenderItem item;
        item.mesh = r->mesh.get();
        item.material = &r->drawnMaterial();
        item.model = r->transform().localToWorld();
        const glm::mat3 linear(item.model);
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a
        // stretch of 2 along x halves the normal's x.
        item.normalMatrix = glm::transpose(glm::inverse(linear));
        // An odd number of negative axes mirrors; two of them amount to a rotation and leave the
        // winding alone.
        item.mirrored = glm::determinant(linear) < 0.0f;
        item.worldBounds = transformBounds(item.mesh->bounds(), item.model);
        item.castShadow = r->castShadow;
        item.receiveShadows = r->receiveShadows;
        frame_.items.push_back(item);
    }
}

void RenderWorld::gatherView(const Camera& camera, CameraView& view) {
    view.camera = &camera;
    view.target = camera.target;
    const glm::vec2 size = camera.pixelSize();
    view.width = static_cast<int>(size.x);
    view.height = static_cast<int>(size.y);
    view.clearColor = camera.clearColor;
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.position = camera.transform().position();
    view.forward = glm::normalize(camera.transform().forward());
    view.orthographic = camera.projection == Camera::Projection::Orthographic;

    const Frustum frustum = frustumPlanes(view.viewProjection);
    view.opaque.clear();
    view.transparent.clear();
    // Indexed by item, not by position in the lists. Culled items leave stale values, which the
    // sorts never read because those items are in neither list.
    depthScratch_.resize(frame_.items.size());
    for (std::uint32_t i = 0; i < frame_.items.size(); ++i) {
        const RenderItem& item = frame_.items[i];
        if (!intersects(frustum, item.worldBounds)) continue;
        // Depth runs along the view direction rather than as straight distance, so it suits
        // orthographic cameras too.
        depthScratch_[i] = glm::dot(item.worldBounds.center() - view.position, view.forward);
        (item.material->transparent ? view.transparent : view.opaque).push_back(i);
    }
    const auto& depth = depthScratch_;
    // Near opaque surfaces first lets the depth test reject hidden pixels early. Transparent ones
    // need far to near to blend correctly, and the stable sort keeps ties from swapping between
    // frames.
    std::sort(view.opaque.begin(), view.opaque.end(), [&](auto a, auto b) { return depth[a] < depth[b]; });
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [&](auto a, auto b) { return depth[a] > depth[b]; });
}

void RenderWorld::gatherParticles(const std::vector<ParticleEmitter*>& emitters, CameraView& view) {
    view.particleVertices.clear();
    view.particleBatches.clear();
    const glm::quat rot = view.camera->transform().rotation();
    // The camera's own right and up axes span the quads, so they face the view plane.
    const glm::vec3 right = rot * glm::vec3(1, 0, 0), up = rot * glm::vec3(0, 1, 0);

    // Emitters are ordered whole, by their own position; particles are sorted only within their
    // emitter, which keeps one batch per emitter.
    std::vector<std::pair<float, const ParticleEmitter*>> order;
    for (const ParticleEmitter* e : emitters)
        if (e->particleCount() > 0)
            order.emplace_back(glm::dot(e->transform().position() - view.position, view.forward), e);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [emitterDepth, e] : order) {
        (void)emitterDepth;
        const auto& ps = e->particles();
        // gatherView has finished with this buffer, so it now holds particle depths.
        depthScratch_.resize(ps.size());
        orderScratch_.resize(ps.size());
        std::iota(orderScratch_.begin(), orderScratch_.end(), 0u);
        for (std::size_t i = 0; i < ps.size(); ++i)
            depthScratch_[i] = glm::dot(e->worldPosition(ps[i]) - view.position, view.forward);
        // Adding colours gives the same sum in any order, so additive batches skip the sort.
        const bool additive = e->blend == ParticleEmitter::Blend::Additive;
        if (!additive)
            std::sort(orderScratch_.begin(), orderScratch_.end(),
                      [&](auto a, auto b) { return depthScratch_[a] > depthScratch_[b]; });

        ParticleBatch batch;
        batch.texture =
            e->texture ? e->texture
                       : (e->sprite == ParticleEmitter::Sprite::Sparkle ? &sparkleSprite() : &softSprite());
        batch.additive = additive;
        batch.firstQuad = static_cast<std::uint32_t>(view.particleVertices.size() / 4);
        for (std::uint32_t idx : orderScratch_) {
            const ParticleEmitter::Particle& p = ps[idx];
            const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            glm::vec4 color = glm::mix(e->startColor, e->endColor, t);
            // With fadeIn 0.1, a particle at 5% of its life has half its alpha.
            if (e->fadeIn > 0.0f) color.a *= std::clamp(t / e->fadeIn, 0.0f, 1.0f);
            const float half = 0.5f * p.size * glm::mix(e->startSize, e->endSize, t);
            // Invisible particles add no quad, which is why the batch's count is taken from the
            // vertices written and may be zero.
            if (color.a <= 0.0f || half <= 0.0f) continue;
            const glm::vec3 c = e->worldPosition(p);
            const float cs = std::cos(p.rotation) * half, sn = std::sin(p.rotation) * half;
            // Turns both half axes by the particle's rotation. The corners below pair the lower
            // edge with v = 1, as images keep their top row first.
            const glm::vec3 ax = right * cs + up * sn, ay = up * cs - right * sn;
            view.particleVertices.push_back({c - ax - ay, {0.0f, 1.0f}, color});
            view.particleVertices.push_back({c + ax - ay, {1.0f, 1.0f}, color});
            view.particleVertices.push_back({c + ax + ay, {1.0f, 0.0f}, color});
            view.particleVertices.push_back({c - ax + ay, {0.0f, 0.0f}, color});
        }
        batch.quadCount = static_cast<std::uint32_t>(view.particleVertices.size() / 4) - batch.firstQuad;
        if (batch.quadCount > 0) view.particleBatches.push_back(batch);
    }
}

// Fits the shadow map's box around what the camera sees of the shadow receivers, stretched
// towards the light to take in every caster in front of them. The box grows in coarse steps and
// its origin snaps to whole texels so shadow edges hold still while the camera pans. The map has
// about as many texels as the view has pixels across that box (a power of two, at most the
// largest map): a finer map costs fill and looks no better on the screen.
int RenderWorld::shadowMapSizeFor(const CameraView& view, float extent) const {
    // World units a texel may cover: one and a half pixels of the view (the soft edge hides the
    // rest); a perspective view gets the largest map.
    constexpr float kPixelsPerTexel = 1.5f;
    // An orthographic projection[1][1] is 2 over the view's world height, so this is world units
    // per pixel times 1.5: 20 units over 1000 pixels give 0.03.
    const float pixel =
        view.orthographic && view.height > 0 && view.projection[1][1] > 0.0f
            ? kPixelsPerTexel * 2.0f / (view.projection[1][1] * static_cast<float>(view.height))
            : 0.0f;
    // Written as a negated test so that NaN takes this path too.
    if (!(pixel > 0.0f)) return shadowMapSize_;
    // Doubles until the map covers the extent: at 0.03 per texel and an extent of 30, 512 texels
    // reach 15.36 and 1024 reach 30.72, so 1024 is chosen. The final min also covers a limit below
    // the smallest size or one that is not a power of two.
    int size = kSmallestShadowMap;
    while (size < shadowMapSize_ && static_cast<float>(size) * pixel < extent) size *= 2;
    return std::min(size, shadowMapSize_);
}

void RenderWorld::fitShadow(CameraView& view) const {
    ShadowView& shadow = view.shadow;
    // Views are reused, so shadows are switched off first and each early return leaves them off.
    shadow.enabled = false;
    shadow.casters.clear();
    if (!frame_.light.shadows || frame_.light.shadowStrength <= 0.0f || shadowMapSize_ <= 0) return;

    Bounds receivers;
    bool any = false;
    for (std::uint32_t i : view.opaque)
        if (frame_.items[i].receiveShadows) grow(receivers, any, frame_.items[i].worldBounds);
    if (!any) return;
    const std::vector<glm::vec3> seen = visiblePart(receivers, frustumPlanes(view.viewProjection));
    if (seen.empty()) return;

    const glm::vec3 dir = glm::normalize(frame_.light.direction);
    const glm::mat3 basis = glm::mat3_cast(lookRotation(dir));
    // For a rotation the transpose is the inverse, so this takes world points into light space,
    // where z grows away from the light.
    const glm::mat3 toLight = glm::transpose(basis);  // rows: right, up, forward of the light
    glm::vec3 lo = toLight * seen.front(), hi = lo;
    for (const glm::vec3& p : seen) {
        lo = glm::min(lo, toLight * p);
        hi = glm::max(hi, toLight * p);
    }

    // Rounds up to one of eight steps per doubling, each about 9% apart: 10 becomes about 10.37.
    // Small changes in the visible area then mostly leave the texel size alone.
    auto quantized = [](float extent) {
        return std::exp2(std::ceil(std::log2(std::max(extent, 1e-3f)) * 8.0f) / 8.0f);
    };
    // The extra 2% leaves about 1% on each side for the snap below, which shifts the box by less
    // than one texel, under 0.4% at 256 texels.
    const glm::vec2 extent(quantized((hi.x - lo.x) * 1.02f), quantized((hi.y - lo.y) * 1.02f));
    shadow.mapSize = shadowMapSizeFor(view, std::max(extent.x, extent.y));
    const float size = static_cast<float>(shadow.mapSize);
    const glm::vec2 texel = extent / size;
    // Rounds the corner down to a multiple of the texel: with texels of 0.5, 3.7 becomes 3.5. The
    // grid is fixed in light space, so it does not slide with the camera.
    const glm::vec2 origin = glm::floor((glm::vec2(lo + hi) * 0.5f - extent * 0.5f) / texel) * texel;

    float nearZ = lo.z;
    const glm::mat3 absToLight(glm::abs(toLight[0]), glm::abs(toLight[1]), glm::abs(toLight[2]));
    // Goes through all items, not the view's lists, since an object off screen can still throw a
    // shadow into the picture.
    for (std::uint32_t i = 0; i < frame_.items.size(); ++i) {
        const RenderItem& item = frame_.items[i];
        if (!item.castShadow || item.material->transparent) continue;
        const glm::vec3 c = toLight * item.worldBounds.center();
        const glm::vec3 e = absToLight * (item.worldBounds.size() * 0.5f);
        // Drops casters beside the box or wholly beyond the farthest seen point. Being nearer the
        // light is no reason to drop one; it pulls nearZ back instead.
        if (c.x + e.x < origin.x || c.x - e.x > origin.x + extent.x || c.y + e.y < origin.y ||
            c.y - e.y > origin.y + extent.y || c.z - e.z > hi.z)
            continue;
        nearZ = std::min(nearZ, c.z - e.z);
        shadow.casters.push_back(i);
    }
    if (shadow.casters.empty()) return;

    // Pads the depth range by 1% plus a constant, so it stays above zero even for a flat scene: 0
    // to 10 becomes -0.11 to 10.11.
    const float farZ = hi.z + 0.01f * (hi.z - nearZ) + 0.01f;
    nearZ -= 0.01f * (hi.z - nearZ) + 0.01f;
    // Maps the box to -1 to 1 on each axis, with nearZ at -1 and farZ at 1. Depth is not negated,
    // because light space already grows away from the light.
    glm::mat4 ortho(1.0f);
    ortho[0][0] = 2.0f / extent.x;
    ortho[1][1] = 2.0f / extent.y;
    ortho[2][2] = 2.0f / (farZ - nearZ);
    ortho[3][0] = -1.0f - 2.0f * origin.x / extent.x;
    ortho[3][1] = -1.0f - 2.0f * origin.y / extent.y;
    ortho[3][2] = -(farZ + nearZ) / (farZ - nearZ);
    shadow.viewProjection = ortho * glm::mat4(toLight);
    // The two axes can have different texel sizes; the larger one is reported.
    shadow.texelWorldSize = std::max(texel.x, texel.y);
    shadow.enabled = true;
}

}  // namespace engine
