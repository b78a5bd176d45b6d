// The balance run's throughput: games per core-hour of `sudsville balance` on every core, beside
// one game alone on one core (the baseline), so that the parallel speed-up is a figure.
// Usage: balance_bench [game hours] [games] (1 game hour and two games a core by default).
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
}

// Wall seconds of one balance run, or a negative number when it failed.
double run(const std::string& seeds, int jobs, double hours, const std::filesystem::path& out) {
    const std::string cmd = std::string(SUDS_EXECUTABLE) + " balance --seeds " + seeds + " --jobs " +
                            std::to_string(jobs) + " --hours " + std::to_string(hours) + " --out " +
                            out.string() + " >/dev/null 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int code = std::system(cmd.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return code == 0 ? seconds : -1.0;
}
}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 1.0;
    const int cores = usableCores();
    const int games = argc > 2 ? std::atoi(argv[2]) : 2 * cores;
    const auto dir =
        std::filesystem::temp_directory_path() / ("sudsville-balance-bench-" + std::to_string(getpid()));

    const double alone = run("1", 1, hours, dir / "alone");
    const double side = run("1-" + std::to_string(games), cores, hours, dir / "side");
    std::filesystem::remove_all(dir);
    if (alone <= 0 || side <= 0) {
        std::fprintf(stderr, "balance_bench: a balance run failed\n");
        return 1;
    }
    const double aloneRate = 3600.0 / alone;                // games an hour on one core
    const double sideRate = 3600.0 * games / side / cores;  // games a core-hour
    std::printf("games of %g game hours, %d cores\n", hours, cores);
    std::printf("  one game on one core:      %7.1f s   %8.1f games per core-hour (baseline)\n", alone,
                aloneRate);
    std::printf("  %3d games on %2d cores:     %7.1f s   %8.1f games per core-hour\n", games, cores, side,
                sideRate);
    std::printf("  speed-up over one core: %.2fx (ideal %dx); per-core efficiency %.0f%%\n",
                games / side / (1.0 / alone), cores, 100.0 * sideRate / aloneRate);
    return 0;
}
