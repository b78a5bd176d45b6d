#pragma once
// Folders of the game on this device. The data folder holds the store, the log and analytics:
// $XDG_DATA_HOME/sudsville, else ~/.local/share/sudsville (the same place the window library's
// preference path gives, and what Android and the browser map to their own storage).
#include <filesystem>

namespace engine {

class Paths {
public:
    static std::filesystem::path dataDir();
    // --data-dir and tests set it; the folder is created when missing.
    static void setDataDir(const std::filesystem::path& dir);
    // The folder of the game's text resources (strings, settings, fonts list): next to the
    // executable when installed, else the source tree's resources/.
    static std::filesystem::path resourceDir();
    static void setResourceDir(const std::filesystem::path& dir);
    // Back to the folders of the device (no --data-dir, no test folders).
    static void clearOverrides();

private:
    static inline std::filesystem::path dataOverride_;
    static inline std::filesystem::path resourceOverride_;
};

}  // namespace engine
