#include "engine/platform/LocalRemoteConfig.h"

#include <fstream>

#include "engine/time/Threads.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t MaxFileBytes = 64 * 1024;

// The file's text, when it exists and is no larger than a configuration can be.
std::optional<std::string> readSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(MaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxFileBytes) return std::nullopt;
    return text;
}

// Written aside and renamed over the old file, so a crash never leaves half a file.
void keep(const fs::path& file, const RemoteValues& values) {
    if (file.empty()) return;
    const fs::path temp = file.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << RemoteConfig::WriteValues(values);
        if (!out) return;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
}

std::optional<RemoteValues> read(const fs::path& file) {
    const auto text = readSmallFile(file);
    return text ? RemoteConfig::ParseValues(*text) : std::nullopt;
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(fs::path remoteFile, fs::path keptFile)
    : remoteFile_(std::move(remoteFile)), keptFile_(std::move(keptFile)) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    if (reader_.joinable()) reader_.join();
}

std::optional<RemoteValues> LocalRemoteConfig::Kept() {
    return read(keptFile_);
}

void LocalRemoteConfig::Fetch(std::function<void(std::optional<RemoteValues>)> done) {
    if (reader_.joinable()) reader_.join();
    auto work = [remote = remoteFile_, kept = keptFile_, done = std::move(done)] {
        auto values = read(remote);
        if (values) keep(kept, *values);
        done(std::move(values));
    };
#if SUDS_HAVE_THREADS
    reader_ = std::thread(std::move(work));
#else
    work();  // the answer still reaches the game at a later frame
#endif
}

}  // namespace engine
