#pragma once
// The remote configuration of this machine: a JSON object of values in a local file (in the data
// folder, remote_config.json), read off the game's thread where the build has threads. What a
// fetch read is kept in a second file for the next run, as a real service keeps its values.
#include <filesystem>
#include <thread>

#include "engine/sdk/RemoteConfig.h"

namespace engine {

class LocalRemoteConfig : public RemoteConfigSource {
public:
    LocalRemoteConfig(std::filesystem::path remoteFile, std::filesystem::path keptFile);
    // Waits for a read in flight.
    ~LocalRemoteConfig() override;
    LocalRemoteConfig(const LocalRemoteConfig&) = delete;
    LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

    void Fetch(std::function<void(std::optional<RemoteValues>)> done) override;
    std::optional<RemoteValues> Kept() override;

private:
    std::filesystem::path remoteFile_;
    std::filesystem::path keptFile_;
    std::thread reader_;
};

}  // namespace engine
