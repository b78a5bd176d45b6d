#pragma once
// One game per save: whoever holds the lock of a store file is the only one that writes it. The
// lock is a system lock on "<file>.lock" beside the store, so it goes with its holder however that
// process ends. Each platform gives its own tryAcquire (StoreLockPosix.cpp on the desktop).
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class StoreLock {
public:
    enum class Result {
        Held,           // this process holds it now
        HeldElsewhere,  // another process holds it
        Unavailable,    // it cannot be taken here (a folder that cannot be written, say); nobody holds it
    };

    virtual ~StoreLock() = default;

    // Takes the lock of `file` without waiting. Null unless the result is Held; `detail` says who
    // holds it or what went wrong, for the player's message and the log.
    static std::unique_ptr<StoreLock> tryAcquire(const std::filesystem::path& file, Result& result,
                                                 std::string& detail);

    static std::filesystem::path lockFileOf(const std::filesystem::path& file) {
        return std::filesystem::path(file.string() + ".lock");
    }

protected:
    StoreLock() = default;
};

}  // namespace engine
