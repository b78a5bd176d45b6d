// Writes the game's music and sound effects into a folder (resources/Audio by default):
//   sudsville-soundsynth [FOLDER]
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/soundsynth/Sounds.h"

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "resources/Audio";
    std::error_code ec;
    // With ec passed, a failure here does not throw; a folder that could not be made shows up when
    // the first file is written.
    std::filesystem::create_directories(dir, ec);
    for (const soundsynth::SoundFile& f : soundsynth::MakeAllSounds()) {
        std::ofstream out(dir / f.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(f.wav.data()), static_cast<std::streamsize>(f.wav.size()));
        // Also catches a failed open, which leaves the stream in a failed state. Files written
        // earlier stay in place.
        if (!out) {
            std::fprintf(stderr, "soundsynth: %s cannot be written\n", (dir / f.name).c_str());
            return 1;
        }
        std::printf("%s  %zu bytes\n", (dir / f.name).c_str(), f.wav.size());
    }
    return 0;
}
