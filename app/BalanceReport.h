#pragma once
// The data of a balancing run: every game's timeline (BalanceTimeline rows), the CSV of all
// games, and the summary of milestones across seeds (median and spread).
#include <optional>
#include <string>
#include <vector>

struct BalanceSample {
    int minute = 0;
    int level = 0;
    std::string coins;   // decimal text: balances outgrow every built-in number
    std::string income;  // coins per minute, decimal text
    long served = 0;
    int stations = 0;
    int carsOwned = 0;
    int interstitials = 0;

    // One timeline row; nothing when it is not one.
    static std::optional<BalanceSample> Parse(const std::string& row);
    // log10 of a decimal text (0 for zero or less), for charts of amounts of any size.
    static double Log10(const std::string& decimal);
};

struct BalanceGame {
    unsigned long long seed = 0;
    std::vector<BalanceSample> samples;

    // Game minutes until the first sample where `reached` holds; nothing when it never does.
    template <typename Pred>
    std::optional<int> MinutesUntil(Pred reached) const {
        for (const BalanceSample& s : samples)
            if (reached(s)) return s.minute;
        return std::nullopt;
    }
};

class BalanceReport {
public:
    // The CSV of every game, by seed and then by minute, whatever order the games ended in.
    static std::string Csv(std::vector<BalanceGame> games);
    // Reads a CSV written by Csv (to compare with an earlier run); nothing when it is not one.
    static std::optional<std::vector<BalanceGame>> ReadCsv(const std::string& text, std::string& error);

    // The milestone table: time to each station and to levels 50 and 100, median and spread.
    static std::string Summary(const std::vector<BalanceGame>& games, double hours);

    // "3h 05m" for a number of game minutes.
    static std::string Duration(int minutes);
    static constexpr const char* CsvHeader =
        "seed,minute,level,coins,income_per_minute,served,stations,cars_owned,interstitials";
};
