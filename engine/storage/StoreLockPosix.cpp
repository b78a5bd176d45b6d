// The desktop's store lock: flock() on the lock file. The system drops the lock when the process
// ends, also by a crash or kill -9, so a stale lock never keeps the game out. The holder writes its
// process id into the file, for the message the second copy shows.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/storage/StoreLock.h"

namespace engine {
namespace {

class PosixStoreLock final : public StoreLock {
public:
    explicit PosixStoreLock(int fd) : fd_(fd) {}
    ~PosixStoreLock() override { ::close(fd_); }
    PosixStoreLock(const PosixStoreLock&) = delete;
    PosixStoreLock& operator=(const PosixStoreLock&) = delete;

private:
    int fd_;
};

// A lock file that cannot be written (a read-only folder where it exists already) still locks.
int openLockFile(const std::filesystem::path& lockFile, bool& writable) {
    writable = true;
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    const int createError = errno;
    writable = false;
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) errno = createError;
    return fd;
}

std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? "another process"
                                                                                   : "process " + pid;
}

void writeHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The id is a courtesy for the message; the lock holds without it.
    }
}

}  // namespace

std::unique_ptr<StoreLock> StoreLock::tryAcquire(const std::filesystem::path& file, Result& result,
                                                 std::string& detail) {
    const std::filesystem::path lockFile = lockFileOf(file);
    bool writable = false;
    const int fd = openLockFile(lockFile, writable);
    if (fd < 0) {
        result = Result::Unavailable;
        detail = lockFile.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        result = error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
        detail = error == EWOULDBLOCK ? holderOf(fd) : lockFile.string() + ": " + std::strerror(error);
        ::close(fd);
        return nullptr;
    }
    if (writable) writeHolder(fd);
    result = Result::Held;
    detail.clear();
    return std::unique_ptr<StoreLock>(new PosixStoreLock(fd));
}

}  // namespace engine
