#pragma once
// The executable's flags. Unknown flags and bad values are errors with a clear message (exit 2).
#include <optional>
#include <string>

struct CommandLine {
    enum class Mode { Play, Help, Version, SaveExport, SaveImport };
    Mode mode = Mode::Play;

    bool headless = false;
    std::optional<double> seconds;  // simulated seconds to run
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::optional<double> fixedDt;
    bool report = false;
    bool bot = false;
    std::string lang;
    int width = 540;
    int height = 960;
    std::string screenshot;
    std::optional<double> screenshotAt;
    std::string panel;  // class name of a panel opened at start (screenshots, checks by eye)
    std::string importFile;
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
};
