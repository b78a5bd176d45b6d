// The window's frame with a busy station, in its parts: the game's update, building the draw
// commands (what the cameras see, and the interface), issuing the GL calls, waiting for the GPU
// (glFinish) and the swap. The whole-frame figure waits for the GPU, so it is what the frame
// really costs. Each quality the game offers is timed (high: shadows and multisampling; low: both
// off; and each alone) beside the same GL path drawing an empty scene (clears, resolve, swap: the
// floor of this machine). The ratio to the empty frame is last. Under a software rasteriser
// (llvmpipe) the GPU figures are the CPU standing in for a GPU. Run with SDL_VIDEODRIVER=offscreen
// where there is no display.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"

using Clock = std::chrono::steady_clock;

namespace {
constexpr int kWarmUp = 30;
constexpr int kFrames = 300;

double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

struct Parts {
    std::vector<double> update, interface, gather, submit, gpu, swap, whole;
};

// Frames of the busy game drawn with the given quality.
Parts timeGame(BenchGame& game, engine::GlBackend& renderer, engine::Window& window) {
    engine::DrawList2D list;
    Parts p;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        const auto t0 = Clock::now();
        game.frame();
        const auto t1 = Clock::now();
        list.clear();
        for (engine::Canvas* canvas : engine::Canvas::canvasesOf(*game.scene))
            engine::UiRenderer::build(*canvas, list);
        const auto t2 = Clock::now();
        renderer.renderFrame(*game.scene, &list);
        const auto t3 = Clock::now();
        glFinish();
        const auto t4 = Clock::now();
        window.swap();
        const auto t5 = Clock::now();
        if (f < kWarmUp) continue;
        p.update.push_back(ms(t0, t1));
        p.interface.push_back(ms(t1, t2));
        p.gather.push_back(renderer.lastFrameCost().gatherMs);
        p.submit.push_back(renderer.lastFrameCost().submitMs);
        p.gpu.push_back(ms(t3, t4));
        p.swap.push_back(ms(t4, t5));
        p.whole.push_back(ms(t0, t5));
    }
    return p;
}

// The same path with nothing to draw.
std::vector<double> timeEmpty(engine::GlBackend& renderer, engine::Window& window) {
    engine::Scene empty;
    engine::DrawList2D list;
    std::vector<double> whole;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        const auto t0 = Clock::now();
        empty.frame(1.0f / 60);
        renderer.renderFrame(empty, &list);
        glFinish();
        window.swap();
        if (f >= kWarmUp) whole.push_back(ms(t0, Clock::now()));
    }
    return whole;
}
}  // namespace

int main() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    engine::Window::Options wo;
    wo.title = "Sudsville frame bench";
    wo.vsync = false;
    wo.samples = 0;  // as the game opens it: the renderer multisamples, so quality can turn it off
    auto window = engine::Window::create(wo, &error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    const engine::GlBackend::Options high{2048, 4}, low{0, 1};
    auto renderer = engine::GlBackend::create(high, &error);
    if (!renderer) {
        std::printf("no renderer: %s\n", error.c_str());
        return 1;
    }
    engine::KeyValueStore store;
    BenchGame game(store);
    game.makeBusy();
    for (int f = 0; f < 60 * 60; ++f) game.frame();

    const Parts best = timeGame(game, *renderer, *window);
    const int shadowMap =
        renderer->world().frame().views.empty() ? 0 : renderer->world().frame().views.front().shadow.mapSize;
    const std::size_t drawn = renderer->world().frame().items.size();
    renderer->setOptions({high.shadowMapSize, 1});
    const double shadowsOnly = median(timeGame(game, *renderer, *window).whole);
    renderer->setOptions({0, high.samples});
    const double samplesOnly = median(timeGame(game, *renderer, *window).whole);
    renderer->setOptions(low);
    const Parts fast = timeGame(game, *renderer, *window);
    const double empty = median(timeEmpty(*renderer, *window));

    std::printf("busy station, %d cars, %zu things drawn, shadow map %d x %d at 540 x 960\n",
                game.carsOnTheRoad(), drawn, shadowMap, shadowMap);
    std::printf(
        "update %.2f ms, interface %.2f ms, what the cameras see %.2f ms: %.2f ms of CPU, "
        "99th %.2f ms (budget 16.7 ms)\n",
        median(best.update), median(best.interface), median(best.gather),
        median(best.update) + median(best.interface) + median(best.gather),
        percentile(best.update, 0.99) + percentile(best.interface, 0.99) + percentile(best.gather, 0.99));
    for (const auto& [name, p] :
         {std::pair<const char*, const Parts&>{"high (shadows and multisampling)", best},
          std::pair<const char*, const Parts&>{"low (both off)", fast}})
        std::printf(
            "%s: GL calls %.2f ms, GPU wait %.2f ms, swap %.2f ms; whole frame median %.2f ms, "
            "99th %.2f ms\n",
            name, median(p.submit), median(p.gpu), median(p.swap), median(p.whole),
            percentile(p.whole, 0.99));
    std::printf("shadows alone: %.2f ms; multisampling alone: %.2f ms\n", shadowsOnly, samplesOnly);
    std::printf("empty scene through the same path: %.2f ms\n", empty);
    std::printf(
        "whole frame against the empty frame: ratio %.1f (shadows and multisampling), %.1f (both off)\n",
        median(best.whole) / empty, median(fast.whole) / empty);
    return 0;
}
