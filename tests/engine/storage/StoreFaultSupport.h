#pragma once
// Real storage faults for the store's tests, each set up in a child process so that nothing of it
// reaches the test runner: a small disk that fills up (a size-limited tmpfs in a mount namespace
// of its own) and folders without permission (which need an ordinary user: as root, the child
// becomes "nobody"). The child reports its findings as text; a fault the system cannot give here
// skips the test.
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"

namespace engine::test {

// Findings of a child: empty when everything held; "skip: why" when the fault cannot be had.
class Findings {
public:
    void check(bool ok, const std::string& what) {
        if (!ok) text_ += what + "\n";
    }
    void skip(const std::string& why) { text_ = "skip: " + why; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Runs `body` in a child process and reports its findings to the test.
inline void expectInChild(const std::function<void(Findings&)>& body) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(channel[0]);
        Findings findings;
        body(findings);
        const std::string& text = findings.text();
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = write(channel[1], text.data() + sent, text.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(channel[1]);
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not finish: " << status;
    if (text.rfind("skip: ", 0) == 0) GTEST_SKIP() << text.substr(6);
    EXPECT_TRUE(text.empty()) << text;
}

// In the child: `folder` becomes a disk of `bytes` that only this process sees.
inline bool mountSmallDisk(const std::filesystem::path& folder, std::size_t bytes, std::string& why) {
    const bool root = geteuid() == 0;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        why = fmt::format("no mount namespace here: {}", std::strerror(errno));
        return false;
    }
    // An ordinary user is root of a user namespace of its own, as itself outside.
    if (!root) {
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << fmt::format("{} {} 1", uid, uid);
        std::ofstream("/proc/self/gid_map") << fmt::format("{} {} 1", gid, gid);
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = fmt::format("mounts cannot be made private: {}", std::strerror(errno));
        return false;
    }
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0) {
        why = fmt::format("no tmpfs can be mounted: {}", std::strerror(errno));
        return false;
    }
    return true;
}

// In the child: fills the disk of `folder` with a file, which removing gives the space back.
inline std::filesystem::path fillDisk(const std::filesystem::path& folder) {
    const std::filesystem::path filler = folder / "filler";
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
    return filler;
}

// In the child: from now on permissions apply (root ignores them): root becomes "nobody", who
// is given `folder`.
inline bool becomeOrdinaryUser(const std::filesystem::path& folder, std::string& why) {
    if (geteuid() != 0) return true;
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (lchown(entry.path().c_str(), nobody, nogroup) != 0) break;
    if (lchown(folder.c_str(), nobody, nogroup) != 0 || setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 ||
        setuid(nobody) != 0) {
        why = fmt::format("cannot become an ordinary user: {}", std::strerror(errno));
        return false;
    }
    return true;
}

inline void setMode(const std::filesystem::path& path, std::filesystem::perms perms) {
    std::filesystem::permissions(path, perms, std::filesystem::perm_options::replace);
}

// Flushes until everything is committed or `seconds` pass (the store retries a file it could not
// open once a second).
inline bool flushWithin(KeyValueStore& store, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!store.flush()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

inline bool waitFor(const std::function<bool()>& condition, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace engine::test
