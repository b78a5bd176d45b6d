// The window's start: the game's first frame (wall time from the start of the process's work to
// the first frame shown, and resident memory then) beside an empty SDL + GL window that clears
// and shows one frame, each a process of its own, taken in turns. The game starts as a returning
// player's does: an earlier start kept the interface art and the GL programs and chose the
// picture quality for this machine. The cold first start is shown too. Ratios last.
// Usage: startup_bench [runs] (7 by default). Run with SDL_VIDEODRIVER=offscreen without a display.
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "bench/game/BenchGame.h"
#include "engine/platform/Window.h"

namespace fs = std::filesystem;

namespace {
struct Start {
    double ms = 0.0;
    long kib = 0;
    std::string quality;
};

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

bool parse(const std::string& json, Start& s) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    if (!d.IsObject() || !d.HasMember("first_frame_ms") || !d.HasMember("first_frame_resident_kib"))
        return false;
    s.ms = d["first_frame_ms"].GetDouble();
    s.kib = d["first_frame_resident_kib"].GetInt64();
    if (d.HasMember("quality")) s.quality = d["quality"].GetString();
    return true;
}

// The baseline, in this process: the same window the game opens, cleared and shown once.
int emptyWindow() {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    engine::Window::Options wo;
    wo.vsync = false;
    wo.samples = 0;
    auto window = engine::Window::create(wo, &error);
    if (!window) return 1;
    glClearColor(0.55f, 0.78f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window->swap();
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("{\"first_frame_ms\":%.3f,\"first_frame_resident_kib\":%ld}\n", ms, residentKiB());
    return 0;
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--empty-window") return emptyWindow();
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 7);
    const fs::path dir = fs::temp_directory_path() / ("sudsville-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string game = std::string(SUDS_EXECUTABLE) + " --report --data-dir " + dir.string();
    const std::string empty = std::string(argv[0]) + " --empty-window";

    Start cold;
    if (!parse(run(game + " --seconds 0"), cold)) {
        std::printf("the game did not start: no window here?\n");
        return 1;
    }
    // Plays a hundred frames, enough for the game to choose its quality on this machine.
    run(game + " --seconds 1.7 --fixed-dt 0.016667");
    std::vector<double> gameMs, emptyMs;
    std::vector<long> gameKiB, emptyKiB;
    std::string quality;
    for (int i = 0; i < runs; ++i) {
        Start g, e;
        if (!parse(run(game + " --seconds 0"), g) || !parse(run(empty), e)) {
            std::printf("a start failed\n");
            return 1;
        }
        gameMs.push_back(g.ms);
        gameKiB.push_back(g.kib);
        quality = g.quality;
        emptyMs.push_back(e.ms);
        emptyKiB.push_back(e.kib);
    }
    fs::remove_all(dir);

    const double gm = median(gameMs), em = median(emptyMs);
    const long gk = median(gameKiB), ek = median(emptyKiB);
    std::printf("first start (art drawn, programs compiled, quality measured at high): %.0f ms, %ld KiB\n",
                cold.ms, cold.kib);
    std::printf("returning start (%s quality, chosen here), median of %d: %.0f ms, %ld KiB\n",
                quality.c_str(), runs, gm, gk);
    std::printf("empty SDL + GL window, median of %d: %.0f ms, %ld KiB\n", runs, em, ek);
    std::printf("first frame against the empty window: ratio %.2f (time), %.2f (resident memory)\n", gm / em,
                static_cast<double>(gk) / static_cast<double>(ek));
    return 0;
}
