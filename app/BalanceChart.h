#pragma once
// The chart of a balancing run, drawn with PLplot's cairo PNG driver: six panels over game
// hours (level, balance, income per minute, served cars, stations opened, cars owned), one curve
// a seed with a legend, and optionally the median curves of an earlier run to compare with.
#include <string>
#include <vector>

#include "app/BalanceReport.h"

class BalanceChart {
public:
    struct Options {
        std::string title;
        const std::vector<BalanceGame>* against = nullptr;  // drawn as dashed median curves
        std::string againstName;
        int width = 1500;
        int height = 1200;
    };

    // Writes the chart to `file` (PNG); false with the reason in `error`.
    static bool Draw(const std::vector<BalanceGame>& games, const std::string& file, const Options& options,
                     std::string& error);
};
