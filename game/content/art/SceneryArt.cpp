// What the scenery switches as the model changes: ticket booths in each country's style, the
// sparkle of a ticket upgrade, the tap targets' highlights, the plate of an unlock caption and the
// fenced plots of lanes not built yet. Booths face their road (+z); badges and boards face the
// camera (built in the x/y plane, read from -z, turned by the content or here).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/content/Art.h"
#include "game/content/StationLayout.h"
#include "game/content/art/ArtKit.h"
#include "game/content/art/PropArt.h"

using engine::GameObject;
using namespace art::kit;
using art::props::Country;

namespace {
const glm::vec4 kWhite = rgb(0xf8f9fa);
const glm::vec4 kDark = rgb(0x343a40);
const glm::vec4 kGold = rgb(0xfcc419);
const glm::vec4 kGlass = rgb(0xa5d8ff);

Country countryOf(int stationIndex) {
    return static_cast<Country>(std::clamp(stationIndex, 0, 3));
}

std::string key(const char* what, int a, int b = 0, int c = 0) {
    return std::string(what) + "/" + std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c);
}

// ---------------------------------------------------------------- the ticket

// A ticket standing in the x/y plane, facing -z: notched ends and a perforated stub.
void ticket(MeshBuilder& b, float w, const glm::vec4& color, const glm::mat4& m) {
    const float h = w * 0.52f, n = h * 0.2f;
    const glm::vec2 outline[] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, -n},     {w / 2 - n, 0.0f},
                                 {w / 2, n},       {w / 2, h / 2},  {-w / 2, h / 2}, {-w / 2, n},
                                 {-w / 2 + n, 0},  {-w / 2, -n}};
    b.extrude(outline, w * 0.06f, color, m);
    const glm::vec4 mark = lighten(color, 0.55f);
    for (int i = 0; i < 4; ++i)
        b.box({w * 0.05f, h * 0.14f, w * 0.04f}, mark,
              m * at({w * 0.22f, -h * 0.33f + h * 0.22f * static_cast<float>(i), -w * 0.04f}));
    b.box({w * 0.34f, h * 0.16f, w * 0.04f}, mark, m * at({-w * 0.1f, h * 0.12f, -w * 0.04f}));
    b.box({w * 0.24f, h * 0.12f, w * 0.04f}, mark, m * at({-w * 0.15f, -h * 0.16f, -w * 0.04f}));
}

// ---------------------------------------------------------------- booths

struct BoothStyle {
    glm::vec4 wall, trim, roof, accent;
};

BoothStyle styleOf(Country c, int objectsid) {
    const glm::vec4 kind = objectsid == 0 ? rgb(0x339af0) : rgb(0xff6b6b);
    switch (c) {
        case Country::China:
            return {rgb(0xfff4e6), rgb(0xd9363e), rgb(0x2f9e77), kind};
        case Country::Australia:
            return {rgb(0xfff3d6), rgb(0x0ca678), rgb(0xc9a46a), kind};
        case Country::Japan:
            return {rgb(0xf1e3c8), rgb(0xd9480f), rgb(0x495057), kind};
        case Country::Usa:
        default:
            return {kWhite, rgb(0x1c3f94), rgb(0xe03131), kind};
    }
}

// The roof of a booth in the country's manner, over a footprint w × d, at height y.
void boothRoof(MeshBuilder& b, Country c, const BoothStyle& s, float w, float d, float y) {
    switch (c) {
        case Country::China:
            // Tiled, with upturned corners.
            b.taperedBox({w + 3.0f, 1.2f, d + 3.0f}, {w * 0.7f, d * 0.5f}, {0, 0}, s.roof,
                         at({0, y + 0.6f, 0}));
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f})
                    b.cone(0.45f, 1.4f, 5, s.roof,
                           at({sx * (w + 2.6f) * 0.5f, y + 0.9f, sz * (d + 2.6f) * 0.5f},
                              {sz * 30.0f, 0, -sx * 30.0f}));
            b.box({w * 0.5f, 0.5f, 0.6f}, kGold, at({0, y + 1.45f, 0}));
            break;
        case Country::Australia:
            // Corrugated tin sloping back to the road's far side.
            for (int i = 0; i < 7; ++i) {
                const float x = -w * 0.5f - 0.8f + (w + 1.6f) * static_cast<float>(i) / 6.0f;
                b.box({0.55f, 0.35f, d + 2.4f}, i % 2 ? s.roof : lighten(s.roof, 0.18f),
                      at({x, y + 0.5f, 0}, {-8.0f, 0, 0}));
            }
            break;
        case Country::Japan:
            b.roof({w + 2.4f, 2.2f, d + 2.4f}, s.roof, at({0, y + 1.1f, 0}));
            b.box({w + 2.6f, 0.35f, 0.5f}, rgb(0x212529), at({0, y + 2.2f, 0}));
            break;
        case Country::Usa:
        default:
            // A flat roof with a striped awning over the window.
            b.box({w + 1.2f, 0.6f, d + 1.2f}, kWhite, at({0, y + 0.3f, 0}));
            for (int i = 0; i < 6; ++i)
                b.box({(w + 1.0f) / 6.0f, 0.25f, 2.4f}, i % 2 ? kWhite : s.roof,
                      at({-w * 0.5f + (w + 1.0f) * (static_cast<float>(i) + 0.5f) / 6.0f, y - 1.0f,
                          d * 0.5f + 1.0f},
                         {-25.0f, 0, 0}));
            break;
    }
}

// A booth body of w × d × h with its window on the road side (+z).
void boothBody(MeshBuilder& b, Country c, const BoothStyle& s, float w, float d, float h) {
    b.box({w + 0.8f, 0.6f, d + 0.8f}, rgb(0xced4da), at({0, 0.3f, 0}));
    b.box({w, h, d}, s.wall, at({0, h * 0.5f + 0.6f, 0}));
    b.box({w + 0.2f, 0.5f, d + 0.2f}, s.trim, at({0, 2.2f, 0}));
    b.box({w * 0.75f, h * 0.42f, 0.2f}, kGlass, at({0, h * 0.62f + 0.6f, d * 0.5f + 0.05f}));
    b.box({w * 0.85f, 0.35f, 1.2f}, s.trim, at({0, h * 0.38f + 0.6f, d * 0.5f + 0.5f}));
    for (float x : {-w * 0.5f, w * 0.5f}) b.box({0.5f, h, 0.5f}, s.trim, at({x, h * 0.5f + 0.6f, d * 0.5f}));
    boothRoof(b, c, s, w, d, h + 0.6f);
}

// The ticket sign: a board with the object's colour and a ticket, on a pole, facing the camera.
void ticketSign(MeshBuilder& b, const BoothStyle& s, float size, const glm::vec3& p) {
    b.cylinder(0.25f, p.y, 6, rgb(0xadb5bd), at({p.x, p.y * 0.5f, p.z}));
    const glm::mat4 m = at(p, {0.0f, 45.0f, 0.0f});
    b.roundedBox({size * 1.3f, size, 0.5f}, size * 0.15f, kWhite, m * at({0, size * 0.5f, 0}));
    b.roundedBox({size * 1.2f, size * 0.9f, 0.4f}, size * 0.12f, s.accent, m * at({0, size * 0.5f, -0.1f}));
    ticket(b, size * 0.9f, kGold, m * at({0, size * 0.5f, -0.45f}, {0, 0, 8.0f}));
}

// A barrier post beside the road with its striped arm raised: the line moves on.
void barrier(MeshBuilder& b, float reach) {
    b.box({1.2f, 3.2f, 1.2f}, rgb(0xffd43b), at({3.5f, 1.6f, 5.0f}));
    const glm::mat4 arm = at({3.5f, 3.0f, 5.0f}, {-70.0f, 0.0f, 0.0f});
    for (int i = 0; i < 6; ++i)
        b.box({0.4f, 0.4f, reach / 6.0f}, i % 2 ? kWhite : rgb(0xe03131),
              arm * at({0.0f, 0.0f, reach * (static_cast<float>(i) + 0.5f) / 6.0f}));
}

// A gantry over the road carrying a long ticket sign and lamps. It stands behind the booth, where
// its posts frame the queue counter seen from the camera instead of crossing it.
constexpr float GantryX = -18.0f;
constexpr float PostZ = 2.0f;  // how far inside each end of the span the posts stand

void gantry(MeshBuilder& b, Country c, const BoothStyle& s, float height, bool grand) {
    const float far = -layout::BoothZ * 2.0f;  // across the road, as far beyond it as the booth is before it
    const float mid = far * 0.5f;
    for (float z : {PostZ, far - PostZ}) {
        b.box({1.4f, height, 1.4f}, s.trim, at({GantryX, height * 0.5f, z}));
        b.box({2.2f, 1.0f, 2.2f}, rgb(0x868e96), at({GantryX, 0.5f, z}));
    }
    b.box({1.6f, 1.6f, far - 2.0f * PostZ + 2.0f}, s.trim, at({GantryX, height, mid}));
    const glm::mat4 board = at({GantryX - 0.6f, height + 2.6f, mid}, {0.0f, 90.0f, 0.0f});
    b.roundedBox({14.0f, 4.4f, 0.6f}, 0.6f, s.accent, board);
    ticket(b, 5.0f, kGold, board * at({-3.6f, 0, 0.5f}, {0, 180.0f, 0}));
    ticket(b, 5.0f, kGold, board * at({3.6f, 0, 0.5f}, {0, 180.0f, 0}));
    if (!grand) return;
    if (c == Country::Japan) {
        // A gate's black top beam, reaching past the posts and rising at its ends.
        b.box({2.0f, 1.0f, far - 2.0f * PostZ + 8.0f}, rgb(0x212529), at({GantryX, height + 1.3f, mid}));
        for (float z : {PostZ - 4.0f, far - PostZ + 4.0f})
            b.box({2.0f, 1.0f, 3.0f}, rgb(0x212529),
                  at({GantryX, height + 1.8f, z}, {z < mid ? 18.0f : -18.0f, 0.0f, 0.0f}));
        return;
    }
    // Towers, an arch and a row of bulbs.
    for (float z : {PostZ, far - PostZ}) {
        b.box({3.0f, 2.0f, 3.0f}, kGold, at({GantryX, height + 1.2f, z}));
        b.cone(1.8f, 3.0f, 4, s.roof, at({GantryX, height + 3.6f, z}, {0, 45.0f, 0}));
    }
    star(b, 2.2f, 1.0f, 0.6f, kGold, at({GantryX - 0.8f, height + 6.6f, mid}, {0.0f, 90.0f, 0.0f}));
}

void gantryBulbs(MeshBuilder& b, float height) {
    const float far = -layout::BoothZ * 2.0f;
    for (float z = PostZ + 1.0f; z < far - PostZ - 0.5f; z += 1.6f)
        b.box({0.5f, 0.5f, 0.5f}, z > far * 0.5f ? rgb(0xfff3bf) : rgb(0xffe066),
              at({GantryX - 0.9f, height - 1.0f, z}));
}

void booth(MeshBuilder& b, Country c, int objectsid, int grade) {
    const BoothStyle s = styleOf(c, objectsid);
    const int top = objectsid == 0 ? 2 : 3;
    switch (std::min(grade, top)) {
        case 0:
            boothBody(b, c, s, 5.0f, 4.0f, 6.0f);
            ticketSign(b, s, 3.6f, {-5.0f, 7.0f, 1.0f});
            break;
        case 1:
            boothBody(b, c, s, 7.0f, 5.0f, 7.0f);
            ticketSign(b, s, 4.2f, {-6.5f, 8.5f, 1.0f});
            barrier(b, 9.0f);
            break;
        default: {
            const bool grand = grade == top;
            boothBody(b, c, s, 8.0f, 5.5f, 7.5f);
            barrier(b, 9.0f);
            gantry(b, c, s, grand ? 15.0f : 13.0f, grand);
            if (grade >= 2 && !grand) ticketSign(b, s, 4.2f, {6.5f, 8.5f, 0.0f});
            break;
        }
    }
}

// ---------------------------------------------------------------- sparkle and highlights

std::shared_ptr<const engine::Material> makeMaterial(const engine::Material& m) {
    return std::make_shared<const engine::Material>(m);
}

// A round badge in the x/y plane facing -z: a green disc with two white chevrons pointing up.
void badge(MeshBuilder& b, float r) {
    const glm::mat4 face = at({0, 0, 0}, {90.0f, 0, 0});
    b.cylinder(r * 1.12f, 0.6f, 20, kWhite, face * at({0, 0.2f, 0}));
    b.cylinder(r, 0.8f, 20, rgb(0x37b24d), face);
    for (int i = 0; i < 2; ++i) {
        const float y = -r * 0.38f + r * 0.48f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            b.box({r * 0.72f, r * 0.2f, 0.3f}, kWhite,
                  at({side * r * 0.22f, y, -0.5f}, {0, 0, side * -40.0f}));
    }
}

// A glowing outline round a parking lot with corner chevrons, in the highlight's frame.
void lotOutline(MeshBuilder& b) {
    // The lot spans x -32 .. 30 and z -9 .. 15 from the tap target.
    const float x0 = -33.5f, x1 = 31.5f, z0 = -10.5f, z1 = 16.5f;
    const glm::vec3 rim[4] = {{x0, 0.3f, z0}, {x1, 0.3f, z0}, {x1, 0.3f, z1}, {x0, 0.3f, z1}};
    b.strip(rim, 1.1f, rgb(0xffe066), glm::mat4(1.0f), true);
    for (const glm::vec3 corner : rim) {
        const glm::vec3 in = glm::normalize(glm::vec3((x0 + x1) * 0.5f, 0.3f, (z0 + z1) * 0.5f) - corner);
        const glm::vec3 p = corner + in * 2.6f + glm::vec3(0, 0.05f, 0);
        b.box({3.0f, 0.2f, 3.0f}, rgb(0xffd43b), at(p, {0, 45.0f, 0}));
    }
}

// ---------------------------------------------------------------- lane plots

constexpr float kPlotX0 = layout::LaneTurnX - 5.0f, kPlotX1 = 50.0f, kPlotHalf = 9.0f;

// A lane's plot in its own frame (the lane runs along x at z = 0): levelled ground, the country's
// fence along the far side and the end, survey stakes and a few things waiting to be built with.
void plotGround(MeshBuilder& b, Country c) {
    const art::props::Look look = art::props::lookOf(c);
    const glm::vec4 dirt = rgb(0xdcc7a1), track = rgb(0xcbb48a);
    const float len = kPlotX1 - kPlotX0, mid = (kPlotX0 + kPlotX1) * 0.5f;
    b.plane({len, kPlotHalf * 2.0f}, dirt, at({mid, 0.02f, 0.0f}));
    for (float z : {-3.0f, 3.0f}) b.plane({len - 16.0f, 1.4f}, track, at({mid + 4.0f, 0.03f, z}));
    const auto panel = mesh("prop/fence/" + std::to_string(static_cast<int>(c)),
                            [c, fence = look.fence](MeshBuilder& t) { art::props::fencePanel(t, c, fence); });
    for (float x = kPlotX0 + 3.0f; x < kPlotX1; x += 6.0f) b.append(*panel->get(), at({x, 0.0f, kPlotHalf}));
    for (float z = -kPlotHalf + 3.0f; z < kPlotHalf; z += 6.0f)
        b.append(*panel->get(), at({kPlotX1, 0.0f, z}, {0, 90.0f, 0}));
    // Stakes with ribbons mark where the bay will stand.
    for (float x : {-40.0f, -4.0f})
        for (float z : {-6.5f, 6.5f}) {
            b.box({0.4f, 2.6f, 0.4f}, rgb(0xc49a6c), at({x, 1.3f, z}));
            b.box({0.5f, 0.5f, 0.5f}, rgb(0xff6b00), at({x, 2.5f, z}));
        }
    // A gravel heap, a stack of pipes and cones.
    b.sphere(4.0f, 1, rgb(0xbfae93), at({20.0f, 0.0f, 2.0f}, glm::vec3(0.0f), {1.4f, 0.55f, 1.0f}));
    for (int i = 0; i < 3; ++i)
        b.cylinder(
            0.9f, 9.0f, 8, rgb(0x868e96),
            at({34.0f, 0.9f + (i == 2 ? 1.5f : 0.0f), 4.0f + (i == 2 ? 0.9f : 1.8f * static_cast<float>(i))},
               {0.0f, 0.0f, 90.0f}));
    for (float x : {-58.0f, -50.0f, 6.0f}) {
        b.box({1.6f, 0.3f, 1.6f}, rgb(0xff6b00), at({x, 0.15f, -6.0f}));
        b.cone(0.7f, 2.3f, 8, rgb(0xff7a1a), at({x, 1.4f, -6.0f}));
        b.frustum(0.45f, 0.33f, 0.45f, 8, kWhite, at({x, 1.3f, -6.0f}));
    }
}

void plotSignPosts(MeshBuilder& b, float height) {
    for (float x : {-5.5f, 5.5f}) b.box({0.7f, height, 0.7f}, rgb(0x868e96), at({x, height * 0.5f, 0.0f}));
}

// The board in the camera's plane: the building-upgrade arrow on the left, the level's text
// (the content's) on the right.
void plotBoard(MeshBuilder& b) {
    b.roundedBox({26.0f, 9.0f, 0.8f}, 1.6f, kWhite, at({0, 0, 0.3f}));
    b.roundedBox({24.6f, 7.6f, 0.8f}, 1.3f, rgb(0x1f3b73), at({0, 0, 0}));
    const glm::mat4 icon = at({-8.2f, 0.0f, -0.5f});
    b.cylinder(2.9f, 0.5f, 18, rgb(0xf76707), icon * at({0, 0, 0}, {90.0f, 0, 0}));
    const glm::vec2 arrow[] = {{0.0f, 2.0f},   {1.9f, 0.1f},  {0.8f, 0.1f}, {0.8f, -1.8f},
                               {-0.8f, -1.8f}, {-0.8f, 0.1f}, {-1.9f, 0.1f}};
    b.extrude(arrow, 0.4f, kWhite, icon * at({0, 0, -0.35f}));
}
}  // namespace

namespace art {

void TicketBooth(GameObject& booth, int stationIndex, int objectsid, int grade) {
    const Country c = countryOf(stationIndex);
    part(booth, "Art",
         mesh(key("booth", stationIndex, objectsid, grade),
              [c, objectsid, grade](MeshBuilder& b) { ::booth(b, c, objectsid, grade); }));
    const int top = objectsid == 0 ? 2 : 3;
    if (grade >= 2)
        part(booth, "Bulbs",
             mesh(key("booth/bulbs", grade == top),
                  [height = grade == top ? 15.0f : 13.0f](MeshBuilder& b) { gantryBulbs(b, height); }),
             unlit(), false);
}

void TicketSparkle(GameObject& spark) {
    auto* e = spark.createChild("Glitter")->addComponent<engine::ParticleEmitter>();
    e->transform().setLocalPosition({0.0f, 3.0f, 0.0f});
    e->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    e->shape = engine::ParticleEmitter::Shape::Box;
    e->boxSize = {16.0f, 10.0f, 2.0f};
    e->emissionRate = 18.0f;
    e->startSpeed = 6.0f;
    e->drag = 0.6f;
    e->lifetime = 1.8f;
    e->startSize = 1.4f;
    e->endSize = 0.2f;
    e->jitter = 0.5f;
    e->startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    e->endColor = {1.0f, 0.7f, 0.2f, 0.0f};
    e->sprite = engine::ParticleEmitter::Sprite::Sparkle;
    e->blend = engine::ParticleEmitter::Blend::Additive;
    e->maxParticles = 60;
    GameObject* icon = part(
        spark, "Ticket", mesh("fx/ticket", [](MeshBuilder& b) { ticket(b, 6.0f, kGold, glm::mat4(1.0f)); }),
        glowing(glm::vec3(0.35f, 0.28f, 0.05f)), false, {0.0f, 16.0f, 0.0f});
    spin(*icon, 1.6f);
    bob(*icon, 1.5f, 0.7f);
}

engine::MeshRenderer* ParkHighlight(GameObject& highlight, int objectsid) {
    GameObject* badgeNode = highlight.createChild("Badge");
    const auto badgeMesh = mesh("highlight/badge", [](MeshBuilder& b) { badge(b, 3.6f); });
    if (objectsid == 2) {
        // Over the casino's door, in front of its marquee.
        badgeNode->transform().setLocalPosition({0.0f, 20.0f, -18.0f});
        badgeNode->transform().setLocalEulerAngles({layout::CameraPitch, layout::CameraYaw, 0.0f});
        show(*badgeNode, badgeMesh, glowing(glm::vec3(0.12f, 0.2f, 0.1f)), false);
        return nullptr;
    }
    auto* outline = show(highlight, mesh("highlight/lot", lotOutline), HighlightMaterial(false), false);
    badgeNode->transform().setLocalPosition({-1.0f, 14.0f, 3.0f});
    badgeNode->transform().setLocalEulerAngles({layout::CameraPitch, layout::CameraYaw, 0.0f});
    show(*badgeNode, badgeMesh, HighlightMaterial(false), false);
    return outline;
}

std::shared_ptr<const engine::Material> HighlightMaterial(bool affordable) {
    static const auto can = [] {
        engine::Material m;
        m.emission = {0.28f, 0.24f, 0.08f};
        return makeMaterial(m);
    }();
    static const auto cant = [] {
        engine::Material m;
        m.color = {0.78f, 0.8f, 0.84f, 0.45f};
        m.transparent = true;
        return makeMaterial(m);
    }();
    return affordable ? can : cant;
}

void CaptionPlate(GameObject& caption) {
    part(caption, "Plate",
         mesh("caption/plate",
              [](MeshBuilder& b) {
                  b.roundedBox({54.0f, 10.0f, 1.0f}, 2.2f, rgb(0xffffff), at({0, 0, 0.4f}));
                  b.roundedBox({52.0f, 8.0f, 1.0f}, 1.8f, rgb(0x2b2d42), at({0, 0, 0}));
              }),
         lit(), false);
}

glm::vec3 LockSignTop() {
    return {-6.0f, 31.5f, -4.0f};
}

void LanePlot(GameObject& plot, int stationIndex, int objectsid, int /*lane*/) {
    const Country c = countryOf(stationIndex);
    part(plot, "Ground", mesh(key("plot", stationIndex), [c](MeshBuilder& b) { plotGround(b, c); }), lit(),
         false);
    // The sign stands where the bay will, square to the camera: its posts across the screen, its
    // board facing it. The pumps' canopies are tall: seen from the camera the one of the lane
    // below reaches up to a sign at the wash's height, so theirs stands above it.
    const float posts = objectsid == 1 ? 20.0f : 9.0f;
    GameObject* sign = part(plot, "Sign",
                            mesh("plot/posts/" + std::to_string(objectsid == 1),
                                 [posts](MeshBuilder& b) { plotSignPosts(b, posts); }),
                            lit(), true, {-22.0f, 0.0f, 0.0f});
    sign->transform().setLocalEulerAngles({0.0f, layout::CameraYaw, 0.0f});
    GameObject* board =
        part(*sign, "Board", mesh("plot/board", plotBoard), lit(), false, {0.0f, posts + 4.0f, 0.0f});
    board->transform().setLocalEulerAngles({layout::CameraPitch, 0.0f, 0.0f});
}

}  // namespace art
