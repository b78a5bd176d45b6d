#pragma once
// sudsville balance: plays many headless bot games side by side, one process a game on every
// core, each the game's own `--headless --bot` run with its timeline on a pipe; then writes the
// CSV of all games, the milestone summary and the chart. The same seeds give the same files
// (the games start at a fixed local time and draw only from their seed).
#include <optional>
#include <string>
#include <vector>

struct BalanceOptions {
    std::vector<unsigned long long> seeds;
    double hours = 24.0;
    std::string out = "balance";
    std::string overrides;
    std::string against;  // the CSV of an earlier run, drawn beside this one
    std::string from;     // plays nothing: the summary and the chart of this CSV
    int jobs = 0;         // 0: one a core this process may run on

    static std::optional<BalanceOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    // "1-16", "3", "1,4,9-12" as a list of seeds; nothing when it is not one.
    static std::optional<std::vector<unsigned long long>> ParseSeeds(const std::string& text);
};

// The local time every balancing game starts at: a Monday morning, the same for every run.
inline constexpr const char* BalanceStartTime = "2026-01-05 09:00:00";

// Runs `sudsville balance ARGS`; the exit code of the executable.
int RunBalance(const std::vector<std::string>& args);
