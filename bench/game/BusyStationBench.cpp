// Simulated game seconds per wall second of the headless frame of a busy station: every object
// open, upgrades at their maxima, queues full; beside it a new game's first station, measured in
// the same run. Each figure is also given against real time (one game second a second, what a
// window plays); the busy station's frame against the new game's is last.
#include <chrono>
#include <cstdio>

#include "bench/game/BenchGame.h"

namespace {
double secondsPerWallSecond(bool busy, int frames, int& cars) {
    engine::KeyValueStore store;
    BenchGame game(store);
    if (busy) game.makeBusy();
    for (int f = 0; f < 60 * 60; ++f) game.frame();  // fill the queues first
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) game.frame();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cars = game.carsOnTheRoad();
    return frames / 60.0 / wall;
}
}  // namespace

int main() {
    const int frames = 60 * 300;
    int busyCars = 0, newCars = 0;
    const double busy = secondsPerWallSecond(true, frames, busyCars);
    const double fresh = secondsPerWallSecond(false, frames, newCars);
    std::printf(
        "busy station (%d cars on the road): %.0f game seconds per wall second (%.1f us a frame), "
        "ratio %.0f to real time\n",
        busyCars, busy, 1e6 / (busy * 60.0), busy);
    std::printf(
        "new game (%d cars): %.0f game seconds per wall second (%.1f us a frame), ratio %.0f to real time\n",
        newCars, fresh, 1e6 / (fresh * 60.0), fresh);
    std::printf("a busy station's frame against a new game's: ratio %.2f\n", fresh / busy);
    return 0;
}
