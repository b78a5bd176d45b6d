#pragma once
// The executable's flags. Unknown flags and bad values are errors with a clear message (exit 2).
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Mode { Play, Help, Version, SaveExport, SaveImport, Balance };
    Mode mode = Mode::Play;

    bool headless = false;
    std::optional<double> seconds;  // simulated seconds to run
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::optional<double> fixedDt;
    bool report = false;
    bool bot = false;
    bool dev = false;   // the developer switch: tools for the people who make the game
    std::string scene;  // a test scene instead of the game: "cars" or "panels"
    std::string lang;
    int width = 540;
    int height = 960;
    std::string quality;  // "high", "low" or "auto" (measure again); empty: as stored
    std::string screenshot;
    std::optional<double> screenshotAt;
    std::string panel;  // class name of a panel opened at start (screenshots, checks by eye)
    std::string ads;    // "always", "never" or "flaky": overrides the advert service's fill
    std::string importFile;
    std::vector<std::string> toolArgs;  // the arguments after a tool's name (balance)
    // Balancing: a CSV row a game minute to FILE ("-": the standard output), formula inputs from
    // a JSON file, and the local time the clock of a headless game starts at.
    std::string timeline;
    std::string overrides;
    std::string start;
    bool allowPartial = false;  // import a file that lacks what every save holds

    // What a run can honour: simulated time (and the moment of a screenshot) up to about three
    // years, and frame times from 0.1 ms to a second.
    static constexpr double MaxSeconds = 1e8;
    static constexpr double MinFrameTime = 1e-4;
    static constexpr double MaxFrameTime = 1.0;
    static constexpr const char* LanguageCodes = "en, zh-Hans, zh-Hant, ja, ko, pt, es, th, vi";

    // Fills `error` and returns nothing on a bad command line.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
    // A plain finite decimal number, the whole text; nothing otherwise.
    static std::optional<double> ParseDouble(const std::string& text);
};
