// Golden images: named states of the game rendered off screen and compared with pictures kept in
// tests/data/golden, so that a change that breaks the look of a screen fails here. The comparison
// forgives what differs between GL drivers (edge smoothing, rounding of a channel) but not a moved,
// missing or recoloured element. After a deliberate change of the look, run the test with
// SUDS_UPDATE_GOLDEN=1 to store the new pictures, and look at them before committing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace fs = std::filesystem;

namespace {
struct GoldenState {
    const char* name;
    const char* arguments;
};

// Few and small: each costs a start of the game and a second or two of drawing.
constexpr GoldenState States[] = {
    // A new game's main screen before the daily sign-in opens over it (at 1 s).
    {"main-screen", "--at 0.9"},
    {"car-templates", "--scene cars --at 1"},
};
constexpr const char* Size = "270x480";

struct Difference {
    double meanLevels = 0.0;    // mean difference of a channel, in 0..255 levels
    double changedShare = 0.0;  // share of pixels that differ by more than ChangedLevels
    int changedPixels = 0;
};
constexpr int ChangedLevels = 40;
constexpr double MaxMeanLevels = 3.0;
constexpr double MaxChangedShare = 0.01;

Difference compare(const engine::Image& a, const engine::Image& b, engine::Image& diff) {
    Difference d;
    diff = engine::Image(a.width(), a.height());
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const glm::u8vec4 p = a.pixel(x, y), q = b.pixel(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int delta = std::abs(int(p[c]) - int(q[c]));
                sum += delta;
                worst = std::max(worst, delta);
            }
            const bool changed = worst > ChangedLevels;
            d.changedPixels += changed;
            const auto grey = static_cast<std::uint8_t>((int(p.r) + int(p.g) + int(p.b)) / 6);
            diff.setPixel(x, y, changed ? glm::u8vec4{255, 0, 255, 255} : glm::u8vec4{grey, grey, grey, 255});
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.meanLevels = static_cast<double>(sum) / (pixels * 3.0);
    d.changedShare = d.changedPixels / pixels;
    return d;
}
}  // namespace

TEST(GoldenImage, EachNamedStateLooksAsStored) {
    const fs::path dir = fs::temp_directory_path() / ("sudsville-golden-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const bool update = std::getenv("SUDS_UPDATE_GOLDEN") != nullptr;
    for (const GoldenState& state : States) {
        SCOPED_TRACE(state.name);
        const fs::path shot = dir / (std::string(state.name) + ".png");
        const std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(SUDS_EXECUTABLE) +
                                " --screenshot " + shot.string() + " " + state.arguments +
                                " --seed 1 --start '2026-01-05 09:00:00' --lang en --size " + Size +
                                " --data-dir " + (dir / state.name).string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const auto actual = engine::Image::loadPng(shot);
        ASSERT_TRUE(actual);
        const fs::path stored = fs::path(SUDS_TEST_DATA_DIR) / "golden" / (std::string(state.name) + ".png");
        if (update) {
            fs::create_directories(stored.parent_path());
            fs::copy_file(shot, stored, fs::copy_options::overwrite_existing);
            continue;
        }
        const auto golden = engine::Image::loadPng(stored);
        ASSERT_TRUE(golden) << stored << " is missing: run with SUDS_UPDATE_GOLDEN=1 to make it";
        ASSERT_EQ(actual->width(), golden->width());
        ASSERT_EQ(actual->height(), golden->height());
        engine::Image diff;
        const Difference d = compare(*actual, *golden, diff);
        const fs::path diffFile = dir / (std::string(state.name) + "-diff.png");
        const bool same = d.meanLevels <= MaxMeanLevels && d.changedShare <= MaxChangedShare;
        if (!same) {
            diff.savePng(diffFile);
            // Kept for a look: the picture drawn now and where it differs (magenta).
            fs::copy_file(
                shot, fs::temp_directory_path() / (std::string("sudsville-golden-") + state.name + ".png"),
                fs::copy_options::overwrite_existing);
            diff.savePng(fs::temp_directory_path() /
                         (std::string("sudsville-golden-") + state.name + "-diff.png"));
        }
        EXPECT_TRUE(same) << d.changedPixels << " pixels changed (" << d.changedShare * 100 << " %), mean "
                          << d.meanLevels << " levels; see " << fs::temp_directory_path().string()
                          << "/sudsville-golden-" << state.name << "-diff.png";
    }
    fs::remove_all(dir);
}

TEST(GoldenImage, TheComparisonForgivesDriverNoiseButNotAMovedElement) {
    engine::Image a(100, 100), noisy(100, 100), moved(100, 100), diff;
    a.fill({90, 160, 90, 255});
    noisy.fill({92, 158, 91, 255});
    moved.fill({90, 160, 90, 255});
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x) {
            a.setPixel(x, y, {250, 250, 250, 255});
            noisy.setPixel(x, y, {248, 252, 250, 255});
            moved.setPixel(x + 25, y, {250, 250, 250, 255});
        }
    // Edge smoothing that differs along the element's border.
    for (int x = 40; x < 60; ++x) noisy.setPixel(x, 39, {170, 205, 170, 255});
    const Difference ok = compare(a, noisy, diff);
    EXPECT_LE(ok.meanLevels, MaxMeanLevels);
    EXPECT_LE(ok.changedShare, MaxChangedShare);
    const Difference bad = compare(a, moved, diff);
    EXPECT_GT(bad.changedShare, MaxChangedShare);
}
