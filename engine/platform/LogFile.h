#pragma once
// The log file in the data folder: sudsville.log, rotated at start and when it passes 1 MB,
// keeping three older files (sudsville.log.1 ... .3).
#include <filesystem>

namespace engine {

class LogFile {
public:
    static void install(const std::filesystem::path& folder);
    static void uninstall();
};

}  // namespace engine
