#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

fs::path Paths::dataDir() {
    fs::path dir = dataOverride_;
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dir = fs::path(xdg) / "sudsville";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = fs::path(home) / ".local/share/sudsville";
        else
            dir = fs::current_path() / "sudsville-data";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void Paths::setDataDir(const fs::path& dir) {
    dataOverride_ = dir;
}

fs::path Paths::resourceDir() {
    if (!resourceOverride_.empty()) return resourceOverride_;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (fs::exists(dir / "resources/Xml", ec)) return dir / "resources";
        }
    }
#ifdef SUDS_SOURCE_RESOURCES
    return SUDS_SOURCE_RESOURCES;
#else
    return fs::current_path() / "resources";
#endif
}

void Paths::setResourceDir(const fs::path& dir) {
    resourceOverride_ = dir;
}

void Paths::clearOverrides() {
    dataOverride_.clear();
    resourceOverride_.clear();
}

}  // namespace engine
