/*
 * Draws a balancing run as one PNG page: a grid of panels over the same hours, a curve for each
 * game and a legend in the first panel. Draw checks the file and the driver, finds the longest
 * game, sets up PLplot and hands the entries of panels() to drawPanel in order. PLplot keeps
 * colour, line style, width and character size as global state, so the helpers set them before
 * drawing and put style, width and size back afterwards. Device, page and colour settings come
 * before plinit, and plend finishes the file.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <plplot.h>

namespace {
// One panel: what it plots of a sample, its axis label and whether the axis is logarithmic.
struct Panel {
    // drawPanel compares this text with "Stations" to choose whole-number ticks, so a new title
    // has to be changed there too.
    const char* title;
    const char* axis;
    // Affects the labels, the rounding of the top and the smoothing; the value function already
    // returns the logarithm.
    bool log;
    std::function<double(const BalanceSample&)> value;
};

// One static list, so that an element keeps its address and drawPanel can tell the first panel by
// comparing pointers.
const std::vector<Panel>& panels() {
    static const std::vector<Panel> list = {
        {"Level", "game level", false, [](const BalanceSample& s) { return double(s.level); }},
        {"Balance", "coins (log, running mean)", true,
         [](const BalanceSample& s) { return BalanceSample::Log10(s.coins); }},
        {"Income", "coins a minute (log, running mean)", true,
         [](const BalanceSample& s) { return BalanceSample::Log10(s.income); }},
        {"Served cars", "cars served (total)", false,
         [](const BalanceSample& s) { return double(s.served); }},
        {"Stations", "stations opened", false, [](const BalanceSample& s) { return double(s.stations); }},
        {"Cars owned", "cars in the collection", false,
         [](const BalanceSample& s) { return double(s.carsOwned); }},
    };
    return list;
}

// Sixteen colours that stay apart on white; more seeds reuse them with a dashed line.
constexpr int Palette[16][3] = {{31, 119, 180},  {255, 127, 14}, {44, 160, 44},   {214, 39, 40},
                                {148, 103, 189}, {140, 86, 75},  {227, 119, 194}, {127, 127, 127},
                                {188, 189, 34},  {23, 190, 207}, {0, 63, 92},     {255, 166, 0},
                                {102, 194, 165}, {190, 30, 110}, {80, 80, 200},   {150, 150, 40}};
// Colour slots: 0 is the background, 1 the axes and text, 2 to 17 the curves, 18 the median curve
// and 19 the grid.
constexpr int FirstCurveColour = 2;
constexpr int AgainstColour = FirstCurveColour + 16;
constexpr int GridColour = AgainstColour + 1;

bool pngDriverPresent() {
    std::vector<const char*> menus(128), names(128);
    const char** menu = menus.data();
    const char** name = names.data();
    int n = static_cast<int>(names.size());
    plgFileDevs(&menu, &name, &n);
    for (int i = 0; i < n && i < static_cast<int>(names.size()); ++i)
        if (name[i] && std::string(name[i]) == "pngcairo") return true;
    return false;
}

// The median of every game's value at each minute that all of them reached.
std::vector<std::pair<double, double>> medianCurve(const std::vector<BalanceGame>& games, const Panel& p) {
    std::map<int, std::vector<double>> byMinute;
    for (const BalanceGame& g : games)
        for (const BalanceSample& s : g.samples) byMinute[s.minute].push_back(p.value(s));
    std::vector<std::pair<double, double>> curve;
    for (auto& [minute, values] : byMinute) {
        // Of three games, one that stops at minute 600 ends the curve there, because later minutes
        // hold two values. This counts on one sample a minute from a game.
        if (values.size() != games.size()) continue;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        const double m = n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
        curve.push_back({minute / 60.0, m});
    }
    return curve;
}

// The balance and the income swing every minute (a purchase spends what came in): their curves
// show the mean of a window that grows with the run, 1/120 of it, so that eight games stay apart.
std::vector<double> smoothed(const std::vector<double>& y, std::size_t window) {
    if (window <= 1 || y.size() < 3) return y;
    std::vector<double> out(y.size());
    // A window of 12 gives half = 6, so a point in the middle averages 13 values: itself and six
    // on either side.
    const std::size_t half = window / 2;
    for (std::size_t i = 0; i < y.size(); ++i) {
        // Near the ends the window is cut short, and the test before the subtraction keeps the
        // unsigned index from wrapping: with half = 6, point 0 averages values 0 to 6.
        const std::size_t from = i > half ? i - half : 0, to = std::min(y.size(), i + half + 1);
        double sum = 0.0;
        for (std::size_t k = from; k < to; ++k) sum += y[k];
        out[i] = sum / static_cast<double>(to - from);
    }
    return out;
}

void line(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() >= 2) plline(static_cast<PLINT>(x.size()), x.data(), y.data());
}

void drawPanel(const Panel& p, const std::vector<BalanceGame>& games, const BalanceChart::Options& options,
               double hours) {
    // Starting at 1 gives the window a height even when every value is 0.
    double top = p.log ? 1.0 : 1.0;
    for (const BalanceGame& g : games)
        for (const BalanceSample& s : g.samples) top = std::max(top, p.value(s));
    if (options.against)
        for (const BalanceGame& g : *options.against)
            for (const BalanceSample& s : g.samples) top = std::max(top, p.value(s));
    const bool counts = std::string(p.title) == "Stations";
    // A logarithmic axis ends at a whole power of ten: 5.3 becomes 6, and the added 0.01 lifts an
    // exact 6 to 7, so the highest point stays off the frame. Four stations give 4.5; other panels
    // get 8% of headroom.
    top = p.log ? std::ceil(top + 0.01) : counts ? top + 0.5 : top * 1.08;

    pladv(0);
    plvpor(0.13, 0.95, 0.2, 0.88);
    plwind(0.0, hours, 0.0, top);
    const double yTick = counts ? 1.0 : 0.0;
    // A light grid under dark axes.
    plcol0(GridColour);
    plwidth(0.5);
    plbox("g", 0.0, 0, "g", yTick, 0);
    plcol0(1);
    plwidth(1.0);
    plbox("bcnst", 0.0, 0, p.log ? "bcnstlv" : "bcnstv", yTick, counts ? 1 : 0);
    const std::string title = std::string(p.title) + (&p == &panels().front() ? "   " + options.title : "");
    pllab("game time (hours)", p.axis, title.c_str());

    plwidth(2.0);
    for (std::size_t k = 0; k < games.size(); ++k) {
        std::vector<double> x, y;
        for (const BalanceSample& s : games[k].samples) {
            x.push_back(s.minute / 60.0);
            y.push_back(p.value(s));
        }
        // The seventeenth game gets the first colour again, with line style 2. drawLegend repeats
        // this choice and must change with it.
        plcol0(FirstCurveColour + static_cast<int>(k % 16));
        pllsty(k < 16 ? 1 : 2);
        // A run of 24 hours gives a window of 12 samples; one under 4 hours gives 1 or 0 and stays
        // unsmoothed.
        line(x, p.log ? smoothed(y, static_cast<std::size_t>(hours * 60.0 / 120.0)) : y);
    }
    if (options.against) {
        std::vector<double> x, y;
        for (const auto& [h, v] : medianCurve(*options.against, p)) {
            x.push_back(h);
            y.push_back(v);
        }
        plcol0(AgainstColour);
        plwidth(3.0);
        pllsty(3);
        line(x, y);
    }
    // Without this the frame of the next panel would be drawn in the dashes of the last curve.
    pllsty(1);
    plwidth(1.0);
}

void drawLegend(const std::vector<BalanceGame>& games, const BalanceChart::Options& options) {
    std::vector<std::string> labels;
    std::vector<PLINT> opts, textColours, lineColours, lineStyles;
    std::vector<PLFLT> lineWidths;
    for (std::size_t k = 0; k < games.size(); ++k) {
        labels.push_back(fmt::format("seed {}", games[k].seed));
        lineColours.push_back(FirstCurveColour + static_cast<int>(k % 16));
        lineStyles.push_back(k < 16 ? 1 : 2);
        lineWidths.push_back(2.0);
    }
    if (options.against) {
        labels.push_back(fmt::format("median of {}", options.againstName));
        lineColours.push_back(AgainstColour);
        lineStyles.push_back(3);
        lineWidths.push_back(3.0);
    }
    std::vector<const char*> text;
    for (const std::string& l : labels) text.push_back(l.c_str());
    opts.assign(labels.size(), PL_LEGEND_LINE);
    textColours.assign(labels.size(), 1);
    const PLINT columns = labels.size() > 9 ? 2 : 1;
    // Rounds up: 16 seeds and a median make 17 entries, so two columns need (17 + 2 - 1) / 2 = 9
    // rows.
    const PLINT rows = static_cast<PLINT>((labels.size() + static_cast<std::size_t>(columns) - 1) /
                                          static_cast<std::size_t>(columns));
    PLFLT w = 0, h = 0;
    plschr(0.0, 0.75);
    pllegend(&w, &h, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
             PL_POSITION_INSIDE | PL_POSITION_TOP | PL_POSITION_LEFT, 0.02, 0.02, 0.06, 0, 1, 1, rows,
             columns, static_cast<PLINT>(labels.size()), opts.data(), 0.8, 0.9, 1.6, 0.0, textColours.data(),
             text.data(), nullptr, nullptr, nullptr, nullptr, lineColours.data(), lineStyles.data(),
             lineWidths.data(), nullptr, nullptr, nullptr, nullptr);
    plschr(0.0, 1.0);
}
}  // namespace

bool BalanceChart::Draw(const std::vector<BalanceGame>& games, const std::string& file,
                        const Options& options, std::string& error) {
    // PLplot ends the process on a file it cannot open, so the file is tried first.
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fclose(f);
    } else {
        error = fmt::format("cannot write {}", file);
        return false;
    }
    if (!pngDriverPresent()) {
        error = "PLplot's cairo PNG driver is missing (Debian package plplot-driver-cairo)";
        return false;
    }
    double hours = 1.0 / 60.0;
    // Relies on samples in ascending minutes. The run compared against does not count here, so a
    // longer one is cut at the right edge.
    for (const BalanceGame& g : games)
        if (!g.samples.empty()) hours = std::max(hours, g.samples.back().minute / 60.0);

    plsdev("pngcairo");
    plsfnam(file.c_str());
    plsetopt("geometry", fmt::format("{}x{}", options.width, options.height).c_str());
    // The default colour map has 16 slots, so it has to grow before plscol0 can fill the higher
    // ones.
    plscmap0n(GridColour + 1);
    plscolbg(255, 255, 255);
    plscol0(1, 30, 30, 30);
    for (int k = 0; k < 16; ++k) plscol0(FirstCurveColour + k, Palette[k][0], Palette[k][1], Palette[k][2]);
    plscol0(AgainstColour, 0, 0, 0);
    plscol0(GridColour, 215, 218, 224);
    plssub(2, 3);
    plinit();
    plfontld(1);
    for (std::size_t i = 0; i < panels().size(); ++i) {
        drawPanel(panels()[i], games, options, hours);
        // The legend is placed inside the current viewport, which belongs to the first panel until
        // the next drawPanel call.
        if (i == 0) drawLegend(games, options);
    }
    plend();
    return true;
}
