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
    // The folder of the game's text resources (strings, settings), the first that holds them of:
    //   1. the one set by setResourceDir (tests);
    //   2. the installed one beside the executable: <prefix>/bin/sudsville reads
    //      <prefix>/share/sudsville (what `cmake --install` lays out);
    //   3. a resources/ folder beside the executable or above it (an unpacked archive, a build
    //      folder inside the source tree);
    //   4. the developer's fallback, for an executable inside its build folder: the source tree's
    //      resources/. An installed game never reads the source tree.
    // When none holds them, the answer is the installed folder (which then is missing).
    static std::filesystem::path resourceDir();
    static void setResourceDir(const std::filesystem::path& dir);
    // Whether a folder holds the game's resources.
    static bool holdsResources(const std::filesystem::path& dir);
    // Back to the folders of the device (no --data-dir, no test folders).
    static void clearOverrides();

private:
    static inline std::filesystem::path dataOverride_;
    static inline std::filesystem::path resourceOverride_;
};

}  // namespace engine
