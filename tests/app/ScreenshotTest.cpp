// Screenshots with the GL renderer off screen, at the phone sizes the game is checked on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/render/Image.h"

namespace fs = std::filesystem;

// Starts the game once per size, all on one data folder, and reads each picture back from disk.
TEST(Screenshot, WritesThePictureAtEachPhoneSize) {
    const fs::path dir = fs::temp_directory_path() / ("sudsville-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        const fs::path png = dir / (std::to_string(w) + "x" + std::to_string(h) + ".png");
        // The variable stands in front of the command, so the shell sets it for this one process;
        // the offscreen driver needs no display.
        const std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(SUDS_EXECUTABLE) +
                                " --screenshot " + png.string() + " --at 2 --seed 1 --size " +
                                std::to_string(w) + "x" + std::to_string(h) + " --data-dir " +
                                (dir / "data").string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const auto image = engine::Image::loadPng(png);
        ASSERT_TRUE(image) << png;
        EXPECT_EQ(image->width(), w);
        EXPECT_EQ(image->height(), h);
        std::set<std::uint32_t> colours;
        // A coarse grid is enough: at 540x960 it takes 26 rows of 19 pixels, 494 samples.
        for (int y = 0; y < h; y += 37)
            for (int x = 0; x < w; x += 29) {
                const auto p = image->pixel(x, y);
                // Packs the channels into one number, so 1,2,3 becomes 0x010203. Alpha is left
                // out, so it cannot make one colour count as two.
                colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 |
                               p.b);
            }
        EXPECT_GT(colours.size(), 20u) << "a real picture, not a cleared screen";
    }
    fs::remove_all(dir);
}
