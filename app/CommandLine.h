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
    std::string ads;    // "always", "never" or "flaky": overrides the advert service's fill
    std::string importFile;

    // Fills `error` and returns nothing on a bad command line.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
