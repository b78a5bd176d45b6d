// A long run with the bot: memory stays flat and every car keeps moving. Prints one line per
// simulated hour. Usage: soak_run [hours] (24 by default).
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/game/BenchGame.h"
#include "game/model/GameController.h"

int main(int argc, char** argv) {
    const int hours = argc > 1 ? std::atoi(argv[1]) : 24;
    const auto dir = std::filesystem::temp_directory_path() / "sudsville-soak";
    std::filesystem::remove_all(dir);
    auto store = engine::KeyValueStore::open(dir / "sudsville.db");
    long firstHourKiB = 0, maxKiB = 0;
    int worstStuck = 0;
    {
        BenchGame game(*store, true);
        for (int h = 1; h <= hours; ++h) {
            for (int f = 0; f < 3600 * 60; ++f) game.frame();
            const long kib = residentKiB();
            if (h == 1) firstHourKiB = kib;
            maxKiB = std::max(maxKiB, kib);
            worstStuck = std::max(worstStuck, game.stuckCars());
            std::printf("hour %2d: level %d, station %d, %d cars on the road, %d stuck, resident %ld KiB\n",
                        h, GameController::gameLevel, GameController::stationIndex, game.carsOnTheRoad(),
                        game.stuckCars(), kib);
            std::fflush(stdout);
        }
    }
    std::printf("resident memory after hour 1: %ld KiB, at most %ld KiB (+%.1f%%); stuck cars at most %d\n",
                firstHourKiB, maxKiB,
                100.0 * static_cast<double>(maxKiB - firstHourKiB) / static_cast<double>(firstHourKiB),
                worstStuck);
    store.reset();
    std::filesystem::remove_all(dir);
    return worstStuck == 0 ? 0 : 1;
}
