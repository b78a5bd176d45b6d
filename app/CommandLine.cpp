/*
 * Turns the process's arguments into one CommandLine value, or into an error text and no value.
 * The first word decides the path: `balance` hands the remaining words on unparsed, `save` has a
 * small grammar of its own, and anything else goes through the option loop. The loop checks each
 * value by itself; rules between two options come after it, so the order of the flags does not
 * matter. The number helpers accept a text only when it is consumed to its last character. Parse
 * stops at the first fault it meets and fills `error` before it returns nothing.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/clock/DateTime.h"
#include "engine/platform/Device.h"

namespace {
// Gives nothing for an empty text, for characters left over and for a value that is not finite:
// "2.5" gives 2.5, while "2.5s", " 2" and "nan" give nothing.
std::optional<double> parseDecimal(const std::string& s) {
    double v = 0;
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
    // The browser build's C++ library has no from_chars for floating point: strtod in the "C"
    // locale, held to the same plain decimal form.
    if (s.empty() || s.find_first_not_of("0123456789.-eE") != std::string::npos) return std::nullopt;
    // strtod by itself would skip leading blanks and take hexadecimal, "inf" and "nan"; the
    // character filter above shuts those out. The empty text is tested there too, because `end`
    // would then equal the end of the text and pass below.
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
#else
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reads "inf" and "nan" as valid numbers, hence the isfinite test; `p` short of the
    // end means that text was left over.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
#endif
    return v;
}
// An enum value not listed here counts as known, so a language added to the enum without strings
// needs a case. LanguageCodes is a separate text and has to be kept in step by hand.
bool KnownLanguage(const std::string& code) {
    using engine::DeviceLanguage;
    // The languages of the string table; others would show English under another name.
    switch (engine::Device::parseLanguage(code)) {
        case DeviceLanguage::German:
        case DeviceLanguage::French:
        case DeviceLanguage::Other:
            return false;
        default:
            return true;
    }
}
// For an unsigned type from_chars takes no sign, skips no blanks and reports a number past the
// type's range as an error, so "-1" and "+1" give nothing and a huge number does not wrap round.
std::optional<unsigned long long> parseUnsigned(const std::string& s) {
    unsigned long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}
}  // namespace

std::optional<double> CommandLine::ParseDouble(const std::string& text) {
    return parseDecimal(text);
}

std::string CommandLine::Usage() {
    // The language list comes from LanguageCodes, which the --lang error quotes as well. Wrapping
    // it in a std::string is what lets + join it to the literals on both sides.
    return "Usage: sudsville [options]\n"
           "       sudsville save export [--data-dir DIR]\n"
           "       sudsville save import FILE [--allow-partial] [--data-dir DIR]\n"
           "       sudsville balance [--seeds 1-16] [--hours 24] ... (sudsville balance --help)\n"
           "\n"
           "Options:\n"
           "  --headless           run without a window, as fast as the machine goes\n"
           "  --seconds N          simulated seconds to run (headless default 60; the window runs until "
           "closed)\n"
           "  --seed N             seed of the game's random draws (default: drawn from the system)\n"
           "  --data-dir DIR       folder of the save, the log and analytics\n"
           "                       (default $XDG_DATA_HOME/sudsville or ~/.local/share/sudsville)\n"
           "  --fixed-dt S         frame time in seconds (headless default 1/60; the window measures it)\n"
           "  --report             print a JSON summary of the run at the end\n"
           "  --bot                let a sensible player play\n"
           "  --lang CODE          interface language: " +
           std::string(LanguageCodes) +
           "\n"
           "  --size WxH           window or screen size in pixels (default 540x960)\n"
           "  --quality Q          picture quality in the window: high (shadows, smooth edges), low,\n"
           "                       or auto (measure the frames again); the choice is kept\n"
           "  --screenshot FILE    write the frame at --at seconds to FILE (PNG) and exit\n"
           "  --at SECONDS         simulated moment of the screenshot\n"
           "  --panel NAME         open the panel of that class name at start\n"
           "  --ads MODE           adverts: always (every load fills), never (none), flaky (some\n"
           "                       loads and plays fail); the settings file says which by default\n"
           "  --dev                developer tools: frame rate, screenshot and recorder keys, test panel\n"
           "  --scene NAME         a test scene: cars (every car with its portrait), panels (each panel\n"
           "                       in turn)\n"
           "  --timeline FILE      write a CSV row of the game's progress every game minute (- for stdout)\n"
           "  --overrides FILE     formula inputs from a JSON file (see sudsville balance --help)\n"
           "  --start TIME         local time a headless game starts at (\"2026-01-05 09:00:00\")\n"
           "  --allow-partial      save import: take a file that lacks what every save holds\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    // Leaves out the program's name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t i = 0;
    // Steps `i` onto the value and returns it; the loop's own ++i then passes it. With `--seed 7`
    // at index 0, `i` becomes 1 here and 2 for the next option. The word is taken whatever it
    // looks like, which lets `--timeline -` through and leaves `--seconds -1` to the range check.
    auto value = [&](const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", flag);
            return std::nullopt;
        }
        return args[++i];
    };

    // Recognised only as the first word. Nothing after it is examined here, so `balance --help`
    // reaches the tool instead of setting Mode::Help.
    if (!args.empty() && args[0] == "balance") {
        cl.mode = Mode::Balance;
        cl.toolArgs.assign(args.begin() + 1, args.end());
        return cl;
    }
    if (!args.empty() && args[0] == "save") {
        if (args.size() < 2 || (args[1] != "export" && args[1] != "import")) {
            error = "save needs 'export' or 'import FILE'";
            return std::nullopt;
        }
        cl.mode = args[1] == "export" ? Mode::SaveExport : Mode::SaveImport;
        i = 2;
        if (cl.mode == Mode::SaveImport) {
            // The file has to follow `import` directly; an option in its place is refused rather
            // than taken as a file name.
            if (args.size() < 3 || args[2].starts_with("--")) {
                error = "save import needs the file to import";
                return std::nullopt;
            }
            cl.importFile = args[2];
            i = 3;
        }
        for (; i < args.size(); ++i) {
            if (args[i] == "--data-dir") {
                auto v = value(args[i]);
                if (!v) return std::nullopt;
                cl.dataDir = *v;
            } else if (args[i] == "--allow-partial" && cl.mode == Mode::SaveImport) {
                cl.allowPartial = true;
            } else {
                // --allow-partial after `export` ends here too, since the branch above takes it
                // for an import only.
                error = fmt::format("unknown option for save: {}", args[i]);
                return std::nullopt;
            }
        }
        return cl;
    }

    for (; i < args.size(); ++i) {
        // The reference stays good after value() has moved `i`, because `args` itself is not
        // changed.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later on the line is still an error, and
            // the last of --help and --version wins.
            cl.mode = Mode::Help;
        } else if (a == "--version") {
            cl.mode = Mode::Version;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--report") {
            cl.report = true;
        } else if (a == "--bot") {
            cl.bot = true;
        } else if (a == "--dev") {
            cl.dev = true;
        } else if (a == "--seconds" || a == "--fixed-dt" || a == "--at") {
            auto v = value(a);
            if (!v) return std::nullopt;
            const auto d = CommandLine::ParseDouble(*v);
            // Both ranges include their ends. ParseDouble takes no fractions, so `--fixed-dt 1/60`
            // fails while 0.0166667 passes.
            const bool ok = d && (a == "--fixed-dt" ? *d >= MinFrameTime && *d <= MaxFrameTime
                                                    : *d >= 0.0 && *d <= MaxSeconds);
            if (!ok) {
                error = a == "--fixed-dt"
                            ? fmt::format("--fixed-dt needs a frame time from {} to {} seconds, not '{}'",
                                          MinFrameTime, MaxFrameTime, *v)
                            : fmt::format(
                                  "{} needs a number of seconds from 0 to {:.0f} (about three years), "
                                  "not '{}'",
                                  a, MaxSeconds, *v);
                return std::nullopt;
            }
            (a == "--seconds" ? cl.seconds : a == "--at" ? cl.screenshotAt : cl.fixedDt) = *d;
        } else if (a == "--seed") {
            auto v = value(a);
            if (!v) return std::nullopt;
            cl.seed = parseUnsigned(*v);
            if (!cl.seed) {
                error = fmt::format("--seed needs a whole non-negative number, not '{}'", *v);
                return std::nullopt;
            }
        } else if (a == "--data-dir" || a == "--lang" || a == "--screenshot" || a == "--panel" ||
                   a == "--scene" || a == "--timeline" || a == "--overrides" || a == "--start") {
            auto v = value(a);
            if (!v) return std::nullopt;
            // An empty string in these fields means that the option was not given, and the checks
            // after the loop rely on it.
            if (v->empty()) {
                error = fmt::format("{} needs a non-empty value", a);
                return std::nullopt;
            }
            if (a == "--lang" && !KnownLanguage(*v)) {
                error =
                    fmt::format("--lang needs one of the game's languages ({}), not '{}'", LanguageCodes, *v);
                return std::nullopt;
            }
            (a == "--data-dir"    ? cl.dataDir
             : a == "--lang"      ? cl.lang
             : a == "--panel"     ? cl.panel
             : a == "--scene"     ? cl.scene
             : a == "--timeline"  ? cl.timeline
             : a == "--overrides" ? cl.overrides
             : a == "--start"     ? cl.start
                                  : cl.screenshot) = *v;
        } else if (a == "--quality") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (*v != "high" && *v != "low" && *v != "auto") {
                error = fmt::format("--quality needs high, low or auto, not '{}'", *v);
                return std::nullopt;
            }
            cl.quality = *v;
        } else if (a == "--ads") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (*v != "always" && *v != "never" && *v != "flaky") {
                error = fmt::format("--ads needs always, never or flaky, not '{}'", *v);
                return std::nullopt;
            }
            cl.ads = *v;
        } else if (a == "--size") {
            auto v = value(a);
            if (!v) return std::nullopt;
            // For "540x960" the x is at 3, giving "540" and "960". "540x" leaves an empty height
            // and "540x960x2" leaves "960x2"; parseUnsigned refuses both.
            const auto x = v->find('x');
            const auto w = x == std::string::npos ? std::nullopt : parseUnsigned(v->substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : parseUnsigned(v->substr(x + 1));
            // The limits are tested on the wide unsigned values, before the casts to int, so a
            // number too large for an int cannot shrink into the allowed range.
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) {
                error = fmt::format("--size needs WIDTHxHEIGHT in pixels (64 to 8192), not '{}'", *v);
                return std::nullopt;
            }
            cl.width = static_cast<int>(*w);
            cl.height = static_cast<int>(*h);
        } else {
            error = fmt::format("unknown option: {}", a);
            return std::nullopt;
        }
    }
    // From here on all flags are known, and options are checked against each other.
    if (!cl.scene.empty() && cl.scene != "cars" && cl.scene != "panels") {
        error = fmt::format("--scene is cars or panels, not '{}'", cl.scene);
        return std::nullopt;
    }
    // Only the cars scene is barred from these two; `--scene panels --bot` passes.
    if (cl.scene == "cars" && (cl.bot || !cl.timeline.empty())) {
        error = "--scene cars shows the car templates; --bot and --timeline play the game";
        return std::nullopt;
    }
    // The text is parsed only to test it; `cl.start` keeps it as typed.
    if (!cl.start.empty() && !engine::DateTime::parse(cl.start)) {
        error = fmt::format("--start needs a local time such as \"2026-01-05 09:00:00\", not '{}'", cl.start);
        return std::nullopt;
    }
    // `screenshotAt` is an optional, so `--at 0` counts as given. With the next check, the two
    // flags are accepted only as a pair.
    if (!cl.screenshot.empty() && !cl.screenshotAt) {
        error = "--screenshot needs --at SECONDS";
        return std::nullopt;
    }
    if (cl.screenshotAt && cl.screenshot.empty()) {
        error = "--at is the moment of a --screenshot";
        return std::nullopt;
    }
    // A screenshot run is allowed a start time as well as a headless one, although the check below
    // keeps the two from being combined.
    if (!cl.start.empty() && !cl.headless && cl.screenshot.empty()) {
        error = "--start sets the clock of a --headless run or a --screenshot";
        return std::nullopt;
    }
    if (!cl.screenshot.empty() && cl.headless) {
        error = "--screenshot draws with the window's renderer; leave out --headless";
        return std::nullopt;
    }
    return cl;
}
