/*
 * Converts timelines between text and BalanceSample rows and condenses them into a table of
 * milestones. A timeline row and a CSV row go through the same fromCells, the CSV row with its
 * seed in front, so both formats accept the same values. Csv and ReadCsv are counterparts: a
 * change of columns has to reach CsvHeader, the format in Csv and fromCells together. Summary asks
 * each game when it first met a condition and lets row() turn the answers into counts, median and
 * extremes.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace {
// Empty cells are kept, so a row has one cell more than it has commas: "a,,b" gives three and an
// empty text gives one. There is no quoting.
std::vector<std::string> splitCommas(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = row.find(',', from);
        cells.push_back(row.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return cells;
        from = comma + 1;
    }
}

template <typename T>
bool number(const std::string& s, T& out) {
    // The whole cell must be used up: "12x", " 12", an empty cell and a value too large for T all
    // fail.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// Amounts stay text because they may outgrow number types, so only their form is checked: digits
// after an optional minus. A lone "-" fails, since nothing follows the sign.
bool decimal(const std::string& s) {
    if (s.empty() || s.size() > 4096) return false;
    const std::size_t from = s[0] == '-' ? 1 : 0;
    return from < s.size() && std::all_of(s.begin() + static_cast<long>(from), s.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<BalanceSample> fromCells(const std::vector<std::string>& c, std::size_t at) {
    BalanceSample s;
    // A timeline row has 8 cells (at = 0), a CSV row 9 (at = 1). A missing or an extra cell makes
    // the row invalid.
    if (c.size() != at + 8) return std::nullopt;
    if (!number(c[at], s.minute) || !number(c[at + 1], s.level) || !decimal(c[at + 2]) ||
        !decimal(c[at + 3]) || !number(c[at + 4], s.served) || !number(c[at + 5], s.stations) ||
        !number(c[at + 6], s.carsOwned) || !number(c[at + 7], s.interstitials))
        return std::nullopt;
    s.coins = c[at + 2];
    s.income = c[at + 3];
    return s;
}

struct Milestone {
    std::string name;
    // A game that never got there holds an empty entry, so the list has one entry for each game.
    std::vector<std::optional<int>> minutes;  // per game
};

// The median of a sorted list; of an even count, the mean of the middle two, rounded down.
int medianOf(const std::vector<int>& sorted) {
    const std::size_t n = sorted.size();
    // {10, 20, 30, 45} gives (20 + 30) / 2 = 25. The list must not be empty; both callers test
    // that first.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

std::string row(const Milestone& m, std::size_t games, double hours) {
    // Median and extremes cover just the games that reached the milestone: with "3/8" the median
    // is that of three games.
    std::vector<int> reached;
    for (const auto& t : m.minutes)
        if (t) reached.push_back(*t);
    std::sort(reached.begin(), reached.end());
    const std::string count = fmt::format("{}/{}", reached.size(), games);
    if (reached.empty())
        return fmt::format("  {:<22} {:>7}  {:>9}  {:>9}  {:>9}   not within {:g} h\n", m.name, count, "-",
                           "-", "-", hours);
    return fmt::format("  {:<22} {:>7}  {:>9}  {:>9}  {:>9}\n", m.name, count,
                       BalanceReport::Duration(medianOf(reached)), BalanceReport::Duration(reached.front()),
                       BalanceReport::Duration(reached.back()));
}
}  // namespace

std::optional<BalanceSample> BalanceSample::Parse(const std::string& text) {
    return fromCells(splitCommas(text), 0);
}

double BalanceSample::Log10(const std::string& decimal) {
    // These have no usable logarithm, and 0 puts them at the bottom of the chart.
    if (decimal.empty() || decimal[0] == '-' || decimal == "0") return 0.0;
    // The first digits and the number of the rest: exact enough for a chart, for any length.
    const std::size_t head = std::min<std::size_t>(decimal.size(), 15);
    // For 12345678901234567890 the first 15 digits give 14.09 and the 5 left over bring it to
    // 19.09.
    return std::log10(std::stod(decimal.substr(0, head))) + static_cast<double>(decimal.size() - head);
}

std::string BalanceReport::Duration(int minutes) {
    return fmt::format("{}h {:02}m", minutes / 60, minutes % 60);
}

std::string BalanceReport::Csv(std::vector<BalanceGame> games) {
    // The parameter is a copy, so sorting leaves the caller's order alone. Rows within a game stay
    // in the order they were recorded.
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.seed < b.seed; });
    std::string out = std::string(CsvHeader) + "\n";
    for (const BalanceGame& g : games)
        for (const BalanceSample& s : g.samples)
            out += fmt::format("{},{},{},{},{},{},{},{},{}\n", g.seed, s.minute, s.level, s.coins, s.income,
                               s.served, s.stations, s.carsOwned, s.interstitials);
    return out;
}

std::optional<std::vector<BalanceGame>> BalanceReport::ReadCsv(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != CsvHeader) {
        error = "the first line is not the header of a balance CSV";
        return std::nullopt;
    }
    std::vector<BalanceGame> games;
    // Counting starts at 2, after the header, and includes blank lines, so the message names the
    // line an editor shows.
    for (int n = 2; std::getline(in, line); ++n) {
        if (line.empty()) continue;
        const auto cells = splitCommas(line);
        unsigned long long seed = 0;
        const auto sample = cells.empty() || !number(cells[0], seed) ? std::nullopt : fromCells(cells, 1);
        if (!sample) {
            error = fmt::format("line {} is not a row of a balance CSV", n);
            return std::nullopt;
        }
        // A change of seed starts a new game, so the rows of one game must stand together, as Csv
        // writes them.
        if (games.empty() || games.back().seed != seed) games.push_back({seed, {}});
        games.back().samples.push_back(*sample);
    }
    return games;
}

std::string BalanceReport::Summary(const std::vector<BalanceGame>& games, double hours) {
    static const char* Countries[] = {"USA", "China", "Australia", "Japan"};
    std::vector<Milestone> milestones;
    for (int k = 2; k <= 4; ++k) {
        // Stations count from 1 and the names from 0, so station 2 is "China".
        Milestone m{fmt::format("station {} ({})", k, Countries[k - 1]), {}};
        for (const BalanceGame& g : games)
            m.minutes.push_back(g.MinutesUntil([k](const BalanceSample& s) { return s.stations >= k; }));
        milestones.push_back(std::move(m));
    }
    for (int level : {50, 100}) {
        Milestone m{fmt::format("level {}", level), {}};
        for (const BalanceGame& g : games)
            m.minutes.push_back(g.MinutesUntil([level](const BalanceSample& s) { return s.level >= level; }));
        milestones.push_back(std::move(m));
    }
    std::string out =
        fmt::format("Game time to each milestone over {} games of {:g} hours:\n\n", games.size(), hours);
    out += fmt::format("  {:<22} {:>7}  {:>9}  {:>9}  {:>9}\n", "milestone", "reached", "median", "fastest",
                       "slowest");
    for (const Milestone& m : milestones) out += row(m, games.size(), hours);
    // Where the games end: the spread of the final level and stations.
    std::vector<int> levels;
    // A game without samples has no final level and is left out.
    for (const BalanceGame& g : games)
        if (!g.samples.empty()) levels.push_back(g.samples.back().level);
    std::sort(levels.begin(), levels.end());
    if (!levels.empty())
        out += fmt::format("\n  level after {:g} h: median {}, lowest {}, highest {}\n", hours,
                           medianOf(levels), levels.front(), levels.back());
    return out;
}
