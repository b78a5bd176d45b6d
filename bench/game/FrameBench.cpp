// The window's frame with a busy station: game update plus building the draw commands, against
// the 16.7 ms budget of 60 frames a second; beside it the whole frame with the GL renderer
// and the swap. Run with SDL_VIDEODRIVER=offscreen where there is no display.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"

using Clock = std::chrono::steady_clock;

namespace {
double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}
}  // namespace

int main() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = engine::Window::create({540, 960, "Sudsville frame bench", false}, &error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    auto renderer = engine::GlBackend::create(&error);
    if (!renderer) {
        std::printf("no renderer: %s\n", error.c_str());
        return 1;
    }
    engine::KeyValueStore store;
    BenchGame game(store);
    game.makeBusy();
    for (int f = 0; f < 60 * 60; ++f) game.frame();

    engine::DrawList2D list;
    std::vector<double> cpu, full;
    for (int f = 0; f < 600; ++f) {
        const auto t0 = Clock::now();
        game.frame();
        list.clear();
        for (engine::Canvas* canvas : engine::Canvas::canvasesOf(*game.scene))
            engine::UiRenderer::build(*canvas, list);
        const auto t1 = Clock::now();
        renderer->renderFrame(*game.scene, &list);
        window->swap();
        const auto t2 = Clock::now();
        cpu.push_back(ms(t0, t1));
        full.push_back(ms(t0, t2));
    }
    std::printf("busy station, %d cars, %zu interface vertices\n", game.carsOnTheRoad(),
                list.vertices.size());
    std::printf("update + draw commands: median %.2f ms, 99th %.2f ms, worst %.2f ms (budget 16.7 ms)\n",
                percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(cpu, 1.0));
    std::printf("whole frame with the GL renderer and the swap: median %.2f ms, 99th %.2f ms\n",
                percentile(full, 0.5), percentile(full, 0.99));
    return 0;
}
