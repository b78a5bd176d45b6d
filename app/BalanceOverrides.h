#pragma once
// Formula inputs a designer changes for a balancing run, from a JSON file:
//
//   { "remote_config": { "int_start": 3, "int_interval": 1 } }
//
// "remote_config" holds values of the remote configuration by key ("int_start", "int_interval":
// the interstitial pacing). Every key must be known and every value of its type, so that a typo
// fails the run instead of running the default game under a new name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct BalanceOverrides {
    std::map<std::string, std::int64_t> remoteConfig;

    // Nothing, with the reason in `error`, when the text is not a valid override file.
    static std::optional<BalanceOverrides> Parse(const std::string& json, std::string& error);
    static std::optional<BalanceOverrides> Load(const std::string& file, std::string& error);

    // Puts the values in force in the game being set up (after its statics were reset).
    void Apply() const;
};
