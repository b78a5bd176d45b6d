// Simulated game seconds per wall second of the headless frame of a busy station: every object
// open, upgrades at their maxima, queues full; beside it a new game's first station, measured in
// the same run. Each figure is also given against real time (one game second a second, what a
// window plays); the busy station's frame against the new game's is last.
// Usage: busy_station_bench [seconds] [busy|new]: seconds of play measured (300 by default) and
// one of the two games alone. Under valgrind --tool=callgrind --toggle-collect='playFrames*'
// only the measured frames are counted, so instructions a frame = the count / (seconds * 60).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/game/BenchGame.h"

namespace {
// Kept out of line so that a profiler can count these frames alone.
[[gnu::noinline]] void playFrames(BenchGame& game, int frames) {
    for (int f = 0; f < frames; ++f) game.frame();
}

double secondsPerWallSecond(bool busy, int frames, int& cars) {
    engine::KeyValueStore store;
    BenchGame game(store);
    if (busy) game.makeBusy();
    for (int f = 0; f < 60 * 60; ++f) game.frame();  // fill the queues first
    const auto start = std::chrono::steady_clock::now();
    playFrames(game, frames);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cars = game.carsOnTheRoad();
    return frames / 60.0 / wall;
}
}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 300.0;
    const std::string only = argc > 2 ? argv[2] : "";
    const int frames = std::max(1, static_cast<int>(60 * seconds));
    int busyCars = 0, newCars = 0;
    double busy = 0.0, fresh = 0.0;
    if (only != "new") {
        busy = secondsPerWallSecond(true, frames, busyCars);
        std::printf(
            "busy station (%d cars on the road): %.0f game seconds per wall second (%.1f us a frame), "
            "ratio %.0f to real time\n",
            busyCars, busy, 1e6 / (busy * 60.0), busy);
    }
    if (only != "busy") {
        fresh = secondsPerWallSecond(false, frames, newCars);
        std::printf(
            "new game (%d cars): %.0f game seconds per wall second (%.1f us a frame), ratio %.0f to real "
            "time\n",
            newCars, fresh, 1e6 / (fresh * 60.0), fresh);
    }
    if (busy > 0.0 && fresh > 0.0)
        std::printf("a busy station's frame against a new game's: ratio %.2f\n", fresh / busy);
    return 0;
}
