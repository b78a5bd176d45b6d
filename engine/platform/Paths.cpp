/*
 * Decides which folders the game reads from and writes to. Overrides come first; otherwise the
 * data folder follows environment variables, and the resource folder is searched for from the
 * executable outwards. The search accepts a folder that passes holdsResources, while an override
 * and the last-resort answers are returned untested.
 */
#include "engine/platform/Paths.h"

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

fs::path Paths::dataDir() {
    fs::path dir = dataOverride_;
    if (dir.empty()) {
        // An empty variable counts as unset and falls through to the next choice.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dir = fs::path(xdg) / "sudsville";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = fs::path(home) / ".local/share/sudsville";
        else
            dir = fs::current_path() / "sudsville-data";
    }
    std::error_code ec;
    // With an error code this does not throw on failure; the path is returned even if the folder
    // could not be made.
    fs::create_directories(dir, ec);
    return dir;
}

void Paths::setDataDir(const fs::path& dir) {
    dataOverride_ = dir;
}

namespace {
fs::path executableFolder() {
#ifdef __EMSCRIPTEN__
    // Built for the web: under node the program is a script, whose folder is the executable's; a
    // page has none (it names its resources itself).
    return fs::path(emscripten_run_script_string("typeof __dirname == 'string' ? __dirname : ''"));
#else
    std::error_code ec;
    // On Linux this link names the running program. Where it cannot be read, the empty path sends
    // resourceDir to the working folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
#endif
}

// Inside `folder` or one of its subfolders.
bool isWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole path parts, so /a/build2 is not inside /a/build. Reaching the end of `folder`
    // means each of its parts matched.
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return !folder.empty() && end == folder.end();
}

fs::path installedResources(const fs::path& exeFolder) {
#ifdef SUDS_INSTALLED_RESOURCES
    return (exeFolder / SUDS_INSTALLED_RESOURCES).lexically_normal();
#else
    return exeFolder / "../share/sudsville";
#endif
}

fs::path developerResources(const fs::path& exeFolder) {
#if defined(SUDS_SOURCE_RESOURCES) && defined(SUDS_BUILD_FOLDER)
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(SUDS_BUILD_FOLDER, ec);
    if (!ec && isWithin(fs::weakly_canonical(exeFolder, ec), build)) return SUDS_SOURCE_RESOURCES;
#else
    (void)exeFolder;
#endif
    return {};
}
}  // namespace

bool Paths::holdsResources(const fs::path& dir) {
    std::error_code ec;
    // Both marker files must be there; one that cannot be checked counts as missing.
    return !dir.empty() && fs::exists(dir / "Xml/String.xml", ec) && fs::exists(dir / "settings.json", ec);
}

fs::path Paths::resourceDir() {
    if (!resourceOverride_.empty()) return resourceOverride_;
    const fs::path exeFolder = executableFolder();
    if (exeFolder.empty()) return fs::current_path() / "resources";
    const fs::path installed = installedResources(exeFolder);
    if (holdsResources(installed)) return installed;
    // From /a/b/bin this tries /a/b/bin/resources, /a/b/resources and /a/resources. It stops at
    // the root, whose parent is itself and would keep the loop going forever.
    for (fs::path dir = exeFolder; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (holdsResources(dir / "resources")) return dir / "resources";
    if (const fs::path source = developerResources(exeFolder); holdsResources(source)) return source;
    return installed;
}

void Paths::setResourceDir(const fs::path& dir) {
    resourceOverride_ = dir;
}

void Paths::clearOverrides() {
    dataOverride_.clear();
    resourceOverride_.clear();
}

}  // namespace engine
