// A long run: every car keeps moving, memory grows only with what the game holds, and an hour
// of play costs the same wall time at the end as at the start for the same number of cars.
// Prints one line per simulated hour: objects in the scene, resident memory, tweens stepped and
// resting, the members of the effect pools (they grow only while every member is busy), wall time
// and cars. The last lines compare the last hour with the second (the first builds what the game
// keeps), the ratio last.
//
// Usage: soak_run [hours] [bot|busy] (24 hours of the bot by default). The bot plays on and opens
// the other stations, whose cars wait there, so its game grows; `busy` keeps the first station busy
// at its maxima with no one playing, so its game stays the same size and its memory must too.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "game/framework/GoManager.h"
#include "game/model/PlayerProgress.h"
#include "game/scene/ObjectPoolController.h"

namespace {
struct Hour {
    int objects = 0;
    long residentKiB = 0;
    double wallSeconds = 0.0;
    int cars = 0;
    std::size_t poolMembers = 0;
};

int objectsBelow(const engine::GameObject& o) {
    int n = 1;
    for (const auto& child : o.children()) n += objectsBelow(*child);
    return n;
}

std::size_t poolMembers(std::string& perKind) {
    perKind.clear();
    std::size_t total = 0;
    if (auto* pools = GoManager::FindController<ObjectPoolController>())
        for (const auto& pool : pools->objectList) {
            if (!perKind.empty()) perKind.push_back('/');
            perKind.append(std::to_string(pool.size()));
            total += pool.size();
        }
    return total;
}
}  // namespace

double medianWall(std::vector<Hour> hours) {
    std::sort(hours.begin(), hours.end(),
              [](const Hour& a, const Hour& b) { return a.wallSeconds < b.wallSeconds; });
    return hours[hours.size() / 2].wallSeconds;
}

double meanCars(const std::vector<Hour>& hours) {
    double cars = 0.0;
    for (const Hour& h : hours) cars += h.cars;
    return cars / static_cast<double>(hours.size());
}

int main(int argc, char** argv) {
    const int hours = std::max(2, argc > 1 ? std::atoi(argv[1]) : 24);
    const bool busy = argc > 2 && std::string(argv[2]) == "busy";
    const auto dir =
        std::filesystem::temp_directory_path() / ("sudsville-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto store = engine::KeyValueStore::open(dir / "sudsville.db");
    std::vector<Hour> played;
    int worstStuck = 0, lastPoolGrowth = 0;
    std::size_t previousPool = 0;
    {
        BenchGame game(*store, !busy);
        if (busy) game.makeBusy();
        for (int h = 1; h <= hours; ++h) {
            const auto start = std::chrono::steady_clock::now();
            for (int f = 0; f < 3600 * 60; ++f) game.frame();
            Hour now;
            now.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            now.residentKiB = residentKiB();
            now.cars = game.carsOnTheRoad();
            for (const auto& root : game.scene->roots()) now.objects += objectsBelow(*root);
            std::string pools;
            now.poolMembers = poolMembers(pools);
            if (now.poolMembers != previousPool) lastPoolGrowth = h;
            previousPool = now.poolMembers;
            worstStuck = std::max(worstStuck, game.stuckCars());
            const auto& tweens = engine::TweenRunner::of(*game.scene);
            std::printf(
                "hour %2d: level %d, station %d, %d cars, %d stuck, %d objects, resident %ld KiB, tweens "
                "%zu stepped %zu resting, pools %s, %.2f s wall\n",
                h, PlayerProgress::gameLevel, PlayerProgress::stationIndex, now.cars, game.stuckCars(),
                now.objects, now.residentKiB, tweens.steppedCount(), tweens.restingCount(), pools.c_str(),
                now.wallSeconds);
            std::fflush(stdout);
            played.push_back(now);
        }
    }
    // Wall times by the median of a few hours at each end: the machine may be busy with other work.
    const std::size_t span = std::min<std::size_t>(5, (played.size() - 1) / 2);
    const std::vector<Hour> early(played.begin() + 1, played.begin() + 1 + static_cast<std::ptrdiff_t>(span));
    const std::vector<Hour> late(played.end() - static_cast<std::ptrdiff_t>(span), played.end());
    const Hour& second = played[1];
    const Hour& last = played.back();
    std::printf("pool members last grew in hour %d; stuck cars at most %d\n", lastPoolGrowth, worstStuck);
    std::printf(
        "wall time of an hour (median of %zu): early %.2f s (%.0f cars), late %.2f s (%.0f cars), ratio "
        "%.3f\n",
        span, medianWall(early), meanCars(early), medianWall(late), meanCars(late),
        medianWall(late) / medianWall(early));
    std::printf("resident memory: hour 2 %ld KiB (%d objects), hour %d %ld KiB (%d objects), ratio %.4f\n",
                second.residentKiB, second.objects, hours, last.residentKiB, last.objects,
                static_cast<double>(last.residentKiB) / static_cast<double>(second.residentKiB));
    store.reset();
    std::filesystem::remove_all(dir);
    return worstStuck == 0 ? 0 : 1;
}
