/*
 * Plays a headless game for each seed in child processes, gathers their timeline rows through
 * pipes and writes the CSV, the summary and the chart. RunBalance checks the options and input
 * files first, then gets its games from a Pool or, with --from, from an earlier CSV; both ways
 * join at the report. Pool works on one thread: Run fills the free places through Start, polls the
 * pipes, lets Read collect rows and passes a game to Finish once its pipe has ended. The first
 * failure ends the run, and the remaining children are stopped and reaped.
 */
#include "app/BalanceRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "app/BalanceChart.h"
#include "app/BalanceOverrides.h"
#include "app/BalanceReport.h"
#include "app/CommandLine.h"

// POSIX leaves this declaration to the program; posix_spawn hands it on, so the games get the
// environment of this process.
extern char** environ;

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

std::optional<unsigned long long> whole(const std::string& s) {
    unsigned long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be digits: "-5", "+5", "7x", an empty text and a number beyond the type
    // all give nothing.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The cores this process may run on (taskset and container limits included).
int usableCores() {
#ifndef __EMSCRIPTEN__  // the browser build runs one game at a time on its one thread
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The games run this very executable: through /proc it stays the same program even when a build
// replaces the file while the run goes on.
std::string executablePath() {
    std::error_code ec;
    return fs::exists("/proc/self/exe", ec) ? std::string("/proc/self/exe") : std::string("sudsville");
}

// One game being played by a child process.
struct Game {
    pid_t pid = -1;
    // The read end of the pipe from the child's standard output. -1 after its end tells Run that
    // the game is ready for Finish.
    int fd = -1;
    fs::path dataDir;
    std::string pending;  // a row not yet ended by its line break
    BalanceGame result;
    // Noted by Read and judged in Finish, so the pipe goes on being emptied after a bad row.
    bool badRow = false;
};

class Pool {
public:
    Pool(const BalanceOptions& options, fs::path work) : options_(options), work_(std::move(work)) {}

    // Plays every seed; false with the reason in `error` when a game fails.
    bool Run(std::vector<BalanceGame>& games, std::string& error);

private:
    bool Start(unsigned long long seed, std::string& error);
    void Read(Game& g);
    bool Finish(Game& g, std::string& error);
    void Progress(bool last);

    // A reference, so the options must outlive the pool.
    const BalanceOptions& options_;
    fs::path work_;
    std::vector<Game> running_;
    std::vector<BalanceGame> done_;
    // Set by Run before the first Start; Finish and Progress depend on it.
    std::size_t rowsPerGame_ = 0;
    std::size_t rowsSeen_ = 0;
    Clock::time_point started_ = Clock::now();
    Clock::time_point lastDrawn_{};
    // A terminal gets a bar redrawn in place, other output a line for each finished game.
    bool terminal_ = isatty(STDERR_FILENO) != 0;
};

bool Pool::Start(unsigned long long seed, std::string& error) {
    Game g;
    g.result.seed = seed;
    g.dataDir = work_ / fmt::format("seed-{}", seed);
    std::error_code ec;
    // Removes what an earlier run may have left for this seed, so the game starts with an empty
    // folder.
    fs::remove_all(g.dataDir, ec);
    fs::create_directories(g.dataDir, ec);
    int pipeFds[2];
    // O_CLOEXEC closes both ends in the started program. The copy that adddup2 puts on standard
    // output does not carry the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = fmt::format("no pipe for a game: {}", std::strerror(errno));
        return false;
    }
    const std::string exe = executablePath();
    // "--timeline -" belongs with the redirection below: the rows arrive on the child's standard
    // output. Hours become seconds, so 24 hours are passed as 86400.
    std::vector<std::string> args = {"sudsville",
                                     "--headless",
                                     "--bot",
                                     "--seed",
                                     std::to_string(seed),
                                     "--seconds",
                                     fmt::format("{}", options_.hours * 3600.0),
                                     "--data-dir",
                                     g.dataDir.string(),
                                     "--start",
                                     BalanceStartTime,
                                     "--timeline",
                                     "-"};
    if (!options_.overrides.empty()) {
        args.push_back("--overrides");
        args.push_back(options_.overrides);
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change until posix_spawn has
    // returned.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const std::string log = (g.dataDir / "stderr.txt").string();
    // The child opens this file before it becomes the game, so the data folder has to exist by
    // now.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // posix_spawn returns its error number instead of setting errno, so the message below uses rc.
    const int rc = posix_spawn(&g.pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: while it stayed open, the pipe would not report its
    // end after the child exits, and the game would never reach Finish.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        error = fmt::format("cannot start {}: {}", exe, std::strerror(rc));
        return false;
    }
    g.fd = pipeFds[0];
    // A game joins the list once it has a real process. Run signals what is left in the list, and
    // kill with a pid of -1 would reach every process this user may signal.
    running_.push_back(std::move(g));
    return true;
}

void Pool::Read(Game& g) {
    char buffer[8192];
    const ssize_t n = read(g.fd, buffer, sizeof(buffer));
    // 0 means the child has closed its output. An interrupted read leaves the pipe open for the
    // next round; another error counts as the end, and Finish then compares the number of rows.
    if (n <= 0) {
        if (n < 0 && errno == EINTR) return;
        close(g.fd);
        g.fd = -1;
        return;
    }
    g.pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t from = 0;
    // A read can end in the middle of a row. If "12,3,4" arrives first and the rest with its line
    // break later, the start waits in pending and the row is parsed once, whole.
    for (std::size_t end; (end = g.pending.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string row = g.pending.substr(from, end - from);
        if (row.rfind("minute,", 0) == 0) continue;  // the header
        if (auto s = BalanceSample::Parse(row)) {
            g.result.samples.push_back(*s);
            ++rowsSeen_;
        } else {
            g.badRow = true;
        }
    }
    // from is now just past the last line break, so the unfinished tail stays. A tail that never
    // gets its line break is not counted as a row.
    g.pending.erase(0, from);
}

bool Pool::Finish(Game& g, std::string& error) {
    int status = 0;
    // Collects the exit status, which also frees the process entry. A signal arriving here only
    // interrupts the wait, so it is repeated.
    while (waitpid(g.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // An exit code of 0 is not enough: the rows must be readable and complete, 1441 of them for 24
    // hours.
    if (!exited || g.badRow || g.result.samples.size() != rowsPerGame_) {
        // The order matters, as an exit code has a meaning only after a normal exit. A game that
        // ended with 0 failed over its rows, so the last case gives their number.
        const std::string how =
            WIFSIGNALED(status)  ? fmt::format("was killed by signal {}", WTERMSIG(status))
            : !WIFEXITED(status) ? std::string("ended oddly")
            : WEXITSTATUS(status)
                ? fmt::format("exited with code {}", WEXITSTATUS(status))
                : fmt::format("wrote {} of {} timeline rows", g.result.samples.size(), rowsPerGame_);
        error = fmt::format(
            "the game of seed {} {}; its data folder {} is kept (see stderr.txt and sudsville.log)",
            g.result.seed, how, g.dataDir.string());
        return false;
    }
    std::error_code ec;
    // Reached on success alone; after a failure the folder stays, because the message points to
    // the logs in it.
    fs::remove_all(g.dataDir, ec);
    done_.push_back(std::move(g.result));
    return true;
}

void Pool::Progress(bool last) {
    const auto now = Clock::now();
    const double total = static_cast<double>(rowsPerGame_ * options_.seeds.size());
    // Progress counts rows rather than finished games, so the bar also moves while the first games
    // are being played.
    const double fraction = total > 0 ? static_cast<double>(rowsSeen_) / total : 1.0;
    const double elapsed = std::chrono::duration<double>(now - started_).count();
    if (!terminal_) return;
    // At most ten drawings a second, except for the last, which must show the final state.
    if (!last && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    constexpr int Width = 32;
    const int filled = static_cast<int>(fraction * Width);
    // Assumes a steady pace: 30 s at 25% make 30 / 0.25 - 30 = 90 s left. Up to 2% the estimate is
    // left out, as it would rest on too few rows.
    const std::string eta =
        fraction > 0.02 && !last ? fmt::format(", about {:.0f} s left", elapsed / fraction - elapsed) : "";
    // The carriage return goes back to the start of the line, and the closing sequence erases what
    // a longer earlier text left behind.
    std::fprintf(stderr, "\r  [%s%s] %3.0f%%  %zu/%zu games done, %zu playing, %.0f s%s\033[K",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(Width - filled), '-').c_str(), fraction * 100.0,
                 done_.size(), options_.seeds.size(), running_.size(), elapsed, eta.c_str());
    if (last) std::fputc('\n', stderr);
}

bool Pool::Run(std::vector<BalanceGame>& games, std::string& error) {
    const int jobs = options_.jobs > 0 ? options_.jobs : usableCores();
    // One row a minute and one more for the start: 24 hours make 1440 + 1 = 1441.
    rowsPerGame_ = static_cast<std::size_t>(std::llround(options_.hours * 60.0)) + 1;
    std::size_t next = 0;
    bool ok = true;
    while (ok && (next < options_.seeds.size() || !running_.empty())) {
        while (next < options_.seeds.size() && static_cast<int>(running_.size()) < jobs)
            if (!(ok = Start(options_.seeds[next++], error))) break;
        std::vector<pollfd> fds;
        // Entry i belongs to running_[i]. This holds until the reading below is done, because
        // games are added before this point and removed after it.
        for (const Game& g : running_) fds.push_back({g.fd, POLLIN, 0});
        // The timeout of 200 ms keeps the progress line moving while no rows arrive. After an
        // interruption revents is still 0, so nothing is read in that round.
        if (poll(fds.data(), fds.size(), 200) < 0 && errno != EINTR) {
            error = fmt::format("waiting for the games failed: {}", std::strerror(errno));
            ok = false;
        }
        // A child that has exited may raise POLLHUP without POLLIN; the read is still needed to
        // see the end and close the pipe.
        for (std::size_t i = 0; i < fds.size(); ++i)
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) Read(running_[i]);
        for (auto it = running_.begin(); it != running_.end();) {
            if (it->fd >= 0) {
                ++it;
                continue;
            }
            // After a failure the loop still visits the other ended games, so that they are reaped
            // here and not signalled below.
            if (!Finish(*it, error)) ok = false;
            it = running_.erase(it);
            if (!terminal_ && ok)
                std::fprintf(stderr, "  %zu/%zu games done\n", done_.size(), options_.seeds.size());
        }
        Progress(false);
    }
    // On a failure the other games are stopped: their figures would make a partial report.
    for (Game& g : running_) {
        // After a success the list is empty and nothing is signalled. The wait follows the signal
        // so that no ended child is left unreaped.
        kill(g.pid, SIGTERM);
        if (g.fd >= 0) close(g.fd);
        waitpid(g.pid, nullptr, 0);
    }
    running_.clear();
    if (ok) Progress(true);
    // Games end in any order; sorting by seed gives a seed the same colour and place in each run
    // of the same list.
    std::sort(done_.begin(), done_.end(), [](const auto& a, const auto& b) { return a.seed < b.seed; });
    games = std::move(done_);
    return ok;
}

std::optional<std::vector<BalanceGame>> readCsvFile(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto games = BalanceReport::ReadCsv(text.str(), error);
    if (!games) error = fmt::format("{} is not a balance CSV: {}", file, error);
    return games;
}

bool writeFile(const fs::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may reach the disk only on closing, so the stream is tested after this and a
    // full disk is noticed.
    out.close();
    if (!out) error = fmt::format("cannot write {}", file.string());
    return static_cast<bool>(out);
}
}  // namespace

// "1,4,9-12" gives 1, 4, 9, 10, 11 and 12. One bad part, an empty one included, makes the whole
// list invalid.
std::optional<std::vector<unsigned long long>> BalanceOptions::ParseSeeds(const std::string& text) {
    std::vector<unsigned long long> seeds;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const auto dash = part.find('-');
        const auto from = whole(part.substr(0, dash));
        const auto to = dash == std::string::npos ? from : whole(part.substr(dash + 1));
        // The width is tested before the loop, so a huge range is refused without being built. A
        // range such as 12-9 is refused too.
        if (!from || !to || *to < *from || *to - *from >= 10000) return std::nullopt;
        // A seed named twice is played once; two games of one seed would share a data folder.
        for (unsigned long long s = *from; s <= *to; ++s)
            if (std::find(seeds.begin(), seeds.end(), s) == seeds.end()) seeds.push_back(s);
    }
    if (seeds.empty() || seeds.size() > 10000) return std::nullopt;
    return seeds;
}

// The defaults stand here as plain text, so a change in Parse or in the options has to be
// repeated.
std::string BalanceOptions::Usage() {
    return "Usage: sudsville balance [--seeds LIST] [--hours H] [--out DIR] [--overrides FILE]\n"
           "                         [--against CSV] [--from CSV] [--jobs N]\n"
           "\n"
           "Plays a headless bot game for every seed, side by side on every core, and writes\n"
           "DIR/balance.csv (a row a game minute of each game), DIR/summary.txt (also printed) and\n"
           "DIR/balance.png (the curves of every game).\n"
           "\n"
           "  --seeds LIST      seeds to play: 1-16 (default), 7, or 1,4,9-12\n"
           "  --hours H         game hours of each game (default 24)\n"
           "  --out DIR         folder of the files (default ./balance)\n"
           "  --overrides FILE  formula inputs for every game, as JSON, for example\n"
           "                    {\"remote_config\": {\"int_start\": 3, \"int_interval\": 1}}\n"
           "  --against CSV     the balance.csv of an earlier run: the chart draws its median curves\n"
           "  --from CSV        play nothing: the summary and chart of an earlier run's balance.csv\n"
           "  --jobs N          games at a time (default: one for each core this process may use)\n";
}

std::optional<BalanceOptions> BalanceOptions::Parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    BalanceOptions o;
    o.seeds = *ParseSeeds("1-16");
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Nothing together with an empty error means that help was asked for; RunBalance then
            // prints the usage and returns 0.
            error.clear();
            return std::nullopt;
        }
        // Each option but help takes a value, so a last argument standing alone is either unknown
        // or lacks its value. The message tells which.
        if (i + 1 >= args.size()) {
            error = fmt::format("unknown option for balance: {}", a);
            if (a == "--seeds" || a == "--hours" || a == "--out" || a == "--overrides" || a == "--against" ||
                a == "--from" || a == "--jobs")
                error = fmt::format("{} needs a value", a);
            return std::nullopt;
        }
        const std::string& v = args[++i];
        if (a == "--seeds") {
            auto seeds = ParseSeeds(v);
            if (!seeds) {
                error = fmt::format("--seeds needs seeds such as 1-16 or 1,4,9-12, not '{}'", v);
                return std::nullopt;
            }
            o.seeds = std::move(*seeds);
        } else if (a == "--hours") {
            // Text that is not a number becomes 0 and fails the same test as 0 itself. Written as
            // !(h > 0.0), the test also refuses NaN.
            const double h = CommandLine::ParseDouble(v).value_or(0.0);
            if (!(h > 0.0) || h > 24.0 * 365) {
                error = fmt::format(
                    "--hours needs a positive number of game hours (at most a year), not '{}'", v);
                return std::nullopt;
            }
            o.hours = h;
        } else if (a == "--jobs") {
            const auto n = whole(v);
            if (!n || *n < 1 || *n > 1024) {
                error = fmt::format("--jobs needs a whole number from 1 to 1024, not '{}'", v);
                return std::nullopt;
            }
            o.jobs = static_cast<int>(*n);
        } else if (a == "--out" || a == "--overrides" || a == "--against" || a == "--from") {
            // RunBalance takes an empty text to mean that the option was not given, so an empty
            // value is refused here.
            if (v.empty()) {
                error = fmt::format("{} needs a non-empty value", a);
                return std::nullopt;
            }
            (a == "--out"         ? o.out
             : a == "--overrides" ? o.overrides
             : a == "--against"   ? o.against
                                  : o.from) = v;
        } else {
            error = fmt::format("unknown option for balance: {}", a);
            return std::nullopt;
        }
    }
    return o;
}

// Returns 0 on success or help, 2 for bad options or input files, and 1 when making the folder,
// playing or writing fails.
int RunBalance(const std::vector<std::string>& args) {
    std::string error;
    auto options = BalanceOptions::Parse(args, error);
    if (!options) {
        if (error.empty()) {
            std::printf("%s", BalanceOptions::Usage().c_str());
            return 0;
        }
        std::fprintf(stderr, "sudsville balance: %s\n\n%s", error.c_str(), BalanceOptions::Usage().c_str());
        return 2;
    }
    // Every file is read before the first game starts, so that a typo costs no waiting.
    if (!options->overrides.empty()) {
        // The result is only tested: the games load the file themselves, so this process does not
        // apply it.
        if (!BalanceOverrides::Load(options->overrides, error)) {
            std::fprintf(stderr, "sudsville balance: %s\n", error.c_str());
            return 2;
        }
        // An absolute path stays right whatever folder a game works in.
        options->overrides = fs::absolute(options->overrides).string();
    }
    std::optional<std::vector<BalanceGame>> against, earlier;
    if (!options->against.empty() && !(against = readCsvFile(options->against, error))) {
        std::fprintf(stderr, "sudsville balance: %s\n", error.c_str());
        return 2;
    }
    if (!options->from.empty() && !(earlier = readCsvFile(options->from, error))) {
        std::fprintf(stderr, "sudsville balance: %s\n", error.c_str());
        return 2;
    }
    const fs::path out = options->out;
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sudsville balance: cannot make %s: %s\n", out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::vector<BalanceGame> games;
    if (earlier) {
        games = std::move(*earlier);
        // For an earlier run the length comes from its longest game, and a --hours option has no
        // effect.
        options->hours = 0.0;
        for (const BalanceGame& g : games)
            if (!g.samples.empty()) options->hours = std::max(options->hours, g.samples.back().minute / 60.0);
    } else {
        const int jobs = options->jobs > 0 ? options->jobs : usableCores();
        std::fprintf(stderr, "sudsville balance: %zu games of %g game hours, %d at a time\n",
                     options->seeds.size(), options->hours,
                     std::min<int>(jobs, static_cast<int>(options->seeds.size())));
        // The pool works in a subfolder of the output, which is removed after a success and stays
        // after a failure.
        Pool pool(*options, out / ".games");
        if (!pool.Run(games, error)) {
            std::fprintf(stderr, "\nsudsville balance: %s\n", error.c_str());
            return 1;
        }
        fs::remove_all(out / ".games", ec);
    }

    const std::string summary = BalanceReport::Summary(games, options->hours);
    BalanceChart::Options chart;
    chart.title = fmt::format("({} games of {:g} game hours{})", games.size(), options->hours,
                              options->overrides.empty() ? "" : ", overrides");
    if (against) {
        // Points into against, which lives until after Draw.
        chart.against = &*against;
        // The folder names the run: "runs/old/balance.csv" appears as "old". A bare "balance.csv"
        // has no parent folder and gets the general name below.
        chart.againstName = fs::path(options->against).parent_path().filename().string();
        if (chart.againstName.empty()) chart.againstName = "earlier run";
    }
    // Stops at the first failure, and the files written before it remain. The games are in memory
    // by now, so --from may name the very balance.csv that is written here.
    if (!writeFile(out / "balance.csv", BalanceReport::Csv(games), error) ||
        !writeFile(out / "summary.txt", summary, error) ||
        !BalanceChart::Draw(games, (out / "balance.png").string(), chart, error)) {
        std::fprintf(stderr, "sudsville balance: %s\n", error.c_str());
        return 1;
    }
    // The table goes to standard output and the messages to standard error, so redirecting the
    // output captures the table alone.
    std::printf("%s", summary.c_str());
    std::fprintf(stderr, "\nwrote %s, %s and %s\n", (out / "balance.csv").string().c_str(),
                 (out / "summary.txt").string().c_str(), (out / "balance.png").string().c_str());
    return 0;
}
