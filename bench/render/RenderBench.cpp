// A busy car-park frame through the GL backend, offscreen at 540 x 960: 300 low-poly meshes, four
// particle effects at full rate and a 400-quad interface. Prints the CPU cost of gathering the
// draws (scene + interface) and the whole frame up to glFinish, with and without the sun's shadow,
// beside the same GL path drawing an empty scene (the floor of this machine: clears, multisample
// resolve), against the 16.7 ms budget. Under a software rasteriser (llvmpipe) the GPU figures
// measure the CPU standing in for a GPU.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
using Clock = std::chrono::steady_clock;
// Each measured loop runs 330 frames and drops the first 30, so that one-time work in the early
// frames stays out of the figures.
constexpr int kWarmUp = 30;
constexpr int kFrames = 300;
constexpr double kBudgetMs = 1000.0 / 60.0;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
    double mean = 0, p50 = 0, p95 = 0;
};
// Takes a copy to sort, so the caller's samples keep their order and can be summarised again, as
// main does. It needs at least one sample. With 300 of them, p50 is the sorted entry 150 and p95
// the entry 285.
Stats summarize(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Stats s;
    for (double v : ms) s.mean += v;
    s.mean /= static_cast<double>(ms.size());
    s.p50 = ms[ms.size() / 2];
    s.p95 = ms[ms.size() * 95 / 100];
    return s;
}

glm::vec4 rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// Six kinds of prop, about 200 triangles each.
std::vector<std::shared_ptr<const Mesh>> props() {
    // The order matters: buildPark picks a kind by index modulo six and counts on the car being
    // first. In each block the builder writes into m, so nothing may be added once m has been
    // moved into share.
    std::vector<std::shared_ptr<const Mesh>> out;
    {
        Mesh m;
        MeshBuilder b(m);
        b.roundedBox({1.6f, 0.6f, 3.2f}, 0.18f, rgb(0.9f, 0.25f, 0.25f), MeshBuilder::at({0, 0.55f, 0}));
        b.taperedBox({1.4f, 0.55f, 1.7f}, {1.1f, 1.1f}, {0, -0.1f}, rgb(0.75f, 0.88f, 0.95f),
                     MeshBuilder::at({0, 1.1f, -0.2f}));
        // Four wheels, turned 90 degrees about z so that their axles lie along x. Centre height
        // and radius are both 0.32, so they just touch the ground.
        for (float x : {-0.78f, 0.78f})
            for (float z : {-1.0f, 1.0f})
                b.cylinder(0.32f, 0.25f, 12, rgb(0.15f, 0.15f, 0.18f),
                           MeshBuilder::at({x, 0.32f, z}, {0, 0, 90}));
        out.push_back(MeshBuilder::share(std::move(m)));
    }
    {
        Mesh m;
        MeshBuilder b(m);
        b.cylinder(0.15f, 1.0f, 8, rgb(0.55f, 0.38f, 0.25f), MeshBuilder::at({0, 0.5f, 0}));
        b.sphere(0.8f, 1, rgb(0.3f, 0.66f, 0.36f), MeshBuilder::at({0, 1.6f, 0}));
        b.sphere(0.55f, 1, rgb(0.35f, 0.7f, 0.4f), MeshBuilder::at({0.3f, 2.3f, 0.1f}));
        b.cone(0.5f, 0.8f, 16, rgb(0.3f, 0.6f, 0.35f), MeshBuilder::at({-0.2f, 2.6f, 0}));
        out.push_back(MeshBuilder::share(std::move(m)));
    }
    {
        Mesh m;
        MeshBuilder b(m);
        b.box({2.4f, 1.6f, 2}, rgb(0.95f, 0.93f, 0.88f), MeshBuilder::at({0, 0.8f, 0}));
        b.roof({2.7f, 1, 2.3f}, rgb(0.85f, 0.32f, 0.28f), MeshBuilder::at({0, 2.1f, 0}));
        for (float x : {-0.6f, 0.6f})
            b.roundedBox({0.5f, 0.5f, 0.1f}, 0.05f, rgb(0.5f, 0.7f, 0.9f), MeshBuilder::at({x, 0.9f, -1}));
        b.roundedBox({0.6f, 1.0f, 0.1f}, 0.05f, rgb(0.5f, 0.35f, 0.25f), MeshBuilder::at({0, 0.5f, 1}));
        b.cylinder(0.15f, 0.8f, 8, rgb(0.6f, 0.3f, 0.25f), MeshBuilder::at({0.7f, 2.6f, 0.3f}));
        out.push_back(MeshBuilder::share(std::move(m)));
    }
    {
        Mesh m;
        MeshBuilder b(m);
        b.torus(0.6f, 0.2f, 16, 6, rgb(0.95f, 0.55f, 0.8f), MeshBuilder::at({0, 0.2f, 0}));
        out.push_back(MeshBuilder::share(std::move(m)));
    }
    {
        Mesh m;
        MeshBuilder b(m);
        // Seven corners, clockwise from the tip. The outline is concave where the shaft meets the
        // head, at x = 0.25 and x = -0.25, so this prop is not a plain convex extrusion.
        const std::vector<glm::vec2> arrow = {{0, 0.6f},       {0.6f, 0},   {0.25f, 0}, {0.25f, -0.6f},
                                              {-0.25f, -0.6f}, {-0.25f, 0}, {-0.6f, 0}};
        b.cylinder(0.06f, 1.6f, 8, rgb(0.6f, 0.6f, 0.65f), MeshBuilder::at({0, 0.8f, 0}));
        b.extrude(arrow, 0.12f, rgb(0.25f, 0.55f, 0.95f), MeshBuilder::at({0, 1.9f, 0}, {0, 45, 0}));
        b.sphere(0.3f, 2, rgb(0.95f, 0.8f, 0.3f), MeshBuilder::at({0, 0.3f, 0.6f}));
        out.push_back(MeshBuilder::share(std::move(m)));
    }
    {
        Mesh m;
        MeshBuilder b(m);
        b.sphere(0.9f, 2, rgb(0.4f, 0.7f, 0.95f), MeshBuilder::at({0, 0.9f, 0}));
        out.push_back(MeshBuilder::share(std::move(m)));
    }
    return out;
}

// Each emitter settles at 100 * 1.5 = 150 live particles, 600 for the four, once 1.5 seconds (90
// frames) have been simulated. The last one is additive, so the frame holds two blend modes.
void addEffects(Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        ParticleEmitter* e = scene.createObject("fx")->addComponent<ParticleEmitter>();
        e->transform().setPosition({-9.0f + 6.0f * static_cast<float>(i), 1.0f, 0.0f});
        e->emissionRate = 100.0f;
        e->lifetime = 1.5f;
        e->startSize = 0.3f;
        e->endSize = 1.0f;
        e->startSpeed = 1.0f;
        e->gravity = {0, 0.5f, 0};
        e->shape = i % 2 ? ParticleEmitter::Shape::Sphere : ParticleEmitter::Shape::Cone;
        if (i == 3) {
            e->sprite = ParticleEmitter::Sprite::Sparkle;
            e->blend = ParticleEmitter::Blend::Additive;
        }
    }
}

// sun and movers point into scene. Returning a Park by value is fine for them, since moving the
// unique_ptr leaves the scene's objects where they are.
struct Park {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    Light* sun = nullptr;
    std::vector<Transform*> movers;
    // Counts the props alone, without the ground, because main divides it by 300 for the average
    // of a prop.
    std::size_t triangles = 0;
};

Park buildPark() {
    Park park;
    park.sun = park.scene->createObject("sun")->addComponent<Light>();
    park.sun->transform().setLocalEulerAngles({55, 70, 0});
    Camera* cam = park.scene->createObject("cam")->addComponent<Camera>();
    cam->transform().setLocalEulerAngles({35, 45, 0});
    // Steps back 60 units against the view direction so that the camera looks at the origin. The
    // rotation has to be set first, since forward() depends on it.
    cam->transform().setPosition(-cam->transform().forward() * 60.0f);
    cam->orthographicSize = 22.0f;
    Mesh ground;
    MeshBuilder(ground).plane({80, 80}, rgb(0.56f, 0.78f, 0.45f));
    // The ground lies under everything else and has nothing below it to shade, so it is kept out
    // of the shadow casters.
    park.scene->createObject("ground")
        ->addComponent<MeshRenderer>(MeshBuilder::share(std::move(ground)), std::make_shared<Material>())
        ->castShadow = false;

    const auto kinds = props();
    const auto material = std::make_shared<Material>();
    // A grid of 15 columns and 20 rows, 2.4 units apart. Prop 47 is in column 2 and row 3, at x =
    // -13.2 and z = -16.8, and is of kind 5. Each of the six meshes is used 50 times, all with one
    // material.
    for (int i = 0; i < 300; ++i) {
        const auto& mesh = kinds[static_cast<std::size_t>(i) % kinds.size()];
        GameObject* obj = park.scene->createObject("prop");
        obj->transform().setPosition(
            {-18.0f + 2.4f * static_cast<float>(i % 15), 0.0f, -24.0f + 2.4f * static_cast<float>(i / 15)});
        obj->addComponent<MeshRenderer>(mesh, material);
        park.triangles += mesh->triangleCount();
        // Every sixth prop is of kind 0, the car, so this gathers the 50 cars. A different number
        // of kinds in props() would mix other props in.
        if (i % 6 == 0) park.movers.push_back(&obj->transform());  // the cars drive
    }
    addEffects(*park.scene);
    return park;
}

// A HUD of 150 quads and a scrolling list of 250 inside its clip rectangle, plain panels and atlas
// icons taking turns as an interface toolkit lays them out.
void fillInterface(DrawList2D& ui, const Image& atlas) {
    // The same list is refilled each frame; without this the quads of earlier frames would pile
    // up.
    ui.clear();
    // In step with the corners below: (x, y) takes (0, 1), and v falls as y grows.
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const ClipRect list{{20, 100}, {520, 700}};
    // The HUD's 15 rows are 12 units apart but 26 high, so they overlap and blend over one
    // another; the last ends at 928 + 26 = 954, inside the 960 of the screen. The list's 25 rows
    // start at y = 80 to 800: the first straddles the upper edge of the clip and the last lies
    // beyond the lower one.
    for (int i = 0; i < 400; ++i) {
        const bool inList = i >= 150;
        const int k = inList ? i - 150 : i;
        const float x = static_cast<float>(k % 10) * 52.0f + 10.0f;
        const float y =
            inList ? 80.0f + static_cast<float>(k / 10) * 30.0f : 760.0f + static_cast<float>(k / 10) * 12.0f;
        const glm::vec2 corners[4] = {{x, y}, {x + 48, y}, {x + 48, y + 26}, {x, y + 26}};
        // The image changes at every quad, which leaves no two neighbours that share one, while
        // the clip changes only once, at quad 150.
        const bool icon = i % 2 == 0;
        ui.addQuad(icon ? &atlas : nullptr, corners, uv, {1, 1, 1, icon ? 1.0f : 0.6f},
                   inList ? &list : nullptr);
    }
}

// Moves the cars and steps the scene, particles included. The height is set from the frame number,
// not added to, so a loop that starts again at frame 0 repeats the same motion. Each car is one
// radian ahead of the one before it. Callers run this before they start the clock.
void drive(Park& park, int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    for (std::size_t i = 0; i < park.movers.size(); ++i) {
        glm::vec3 p = park.movers[i]->localPosition();
        p.y = 0.05f * std::sin(t * 3.0f + static_cast<float>(i));
        park.movers[i]->setLocalPosition(p);
    }
    park.scene->frame(1.0f / 60.0f);
}

// The share of the budget comes from the mean: 4.17 ms is 25.0%.
void print(const char* what, const Stats& s) {
    fmt::print("  {:<40} mean {:6.2f} ms   p50 {:6.2f}   p95 {:6.2f}   {:5.1f}% of the 16.7 ms budget\n",
               what, s.mean, s.p50, s.p95, 100.0 * s.mean / kBudgetMs);
}
}  // namespace

int main() {
    // Must come before the window is created. The final 0 keeps a driver already set in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::setStderrLevel(LogLevel::Warning);
    Window::Options options;
    options.vsync = false;
    std::string error;
    auto window = Window::create(options, &error);
    // The backend needs the window's GL context, so it is tried only when there is a window;
    // otherwise error still holds the window's message. Declared later, it is also destroyed
    // before the window.
    auto backend = window ? GlBackend::create(&error) : nullptr;
    if (!backend) {
        fmt::print("render_bench: no GL context ({})\n", error);
        return 1;
    }
    Time::reset();
    Image atlas(256, 256);
    atlas.fill({255, 220, 120, 255});
    DrawList2D ui;

    // A camera and nothing else, drawn without an interface: what renderFrame costs before there
    // is any content.
    Scene empty;
    empty.createObject("cam")->addComponent<Camera>();
    std::vector<double> floorMs;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
        empty.frame(1.0f / 60.0f);
        const auto start = Clock::now();
        backend->renderFrame(empty, nullptr);
        // Waits until the GL has finished the frame. Without it the time would cover little more
        // than handing over the commands.
        glFinish();
        if (i >= kWarmUp) floorMs.push_back(msSince(start));
    }

    Park park = buildPark();
    std::vector<double> buildMs, frameMs, unshadowedMs;
    std::size_t particles = 0, drawn = 0;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
        drive(park, i);
        const auto start = Clock::now();
        // Gathers the draws without issuing them, so this loop times CPU work alone. f refers to
        // data the backend holds, so it is read before the next prepare.
        const RenderFrame& f = backend->world().prepare(*park.scene);
        fillInterface(ui, atlas);
        // Skips only the bookkeeping: the warm-up frames have done the same work by this point.
        if (i < kWarmUp) continue;
        buildMs.push_back(msSince(start));
        // Four vertices make one particle. The value of the last frame stays, 5.5 simulated
        // seconds in, when the effects have long reached their full number.
        particles = f.views[0].particleVertices.size() / 4;
        drawn = f.views[0].opaque.size();
    }
    // Each setting gets its own warm-up, so work caused by the switch is not counted. The
    // interface is filled before the clock starts, since its cost is already in the first loop;
    // here only drawing it is timed.
    for (bool shadows : {true, false}) {
        park.sun->shadows = shadows;
        for (int i = 0; i < kWarmUp + kFrames; ++i) {
            drive(park, i);
            fillInterface(ui, atlas);
            const auto start = Clock::now();
            backend->renderFrame(*park.scene, &ui);
            glFinish();
            // The conditional names one of the two vectors itself, not a copy, so the sample is
            // stored in the right one.
            if (i >= kWarmUp) (shadows ? frameMs : unshadowedMs).push_back(msSince(start));
        }
    }

    fmt::print("render_bench: {} at {}x{}, {} samples\n",
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window->width(), window->height(),
               backend->screenSamples());
    // Six indices to a quad, so 2400 indices print as 400 quads.
    fmt::print("  scene: 300 props ({} triangles, {:.0f} each), {} drawn, {} particles, {} interface quads\n",
               park.triangles, static_cast<double>(park.triangles) / 300.0, drawn, particles,
               ui.indices.size() / 6);
    print("draw lists (scene + interface), CPU", summarize(buildMs));
    print("whole renderFrame + glFinish", summarize(frameMs));
    print("  the same without the sun's shadow", summarize(unshadowedMs));
    print("baseline: empty scene, same GL path", summarize(floorMs));
    // The floor had no interface either, so the ratio covers props, effects and interface
    // together: 6 ms over a floor of 1.5 ms prints 4.0.
    const double floor = summarize(floorMs).mean;
    fmt::print("  whole frame against the empty scene: ratio {:.1f} (with the shadow), {:.1f} (without)\n",
               summarize(frameMs).mean / floor, summarize(unshadowedMs).mean / floor);
    return 0;
}
