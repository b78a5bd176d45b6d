// What saving costs the game's thread.
// 1. GameController::UpdateInfo (the four stations to JSON, into the store, handed to the writer
//    at the end of the frame) against one plain SQLite autocommit of the same text (the store's
//    journal settings, one statement a save), a naive save (write a temporary file, fsync,
//    rename) and writing the JSON alone. The payload changes every round; a coin change that
//    leaves the stations as they are is timed too. The ratio to the plain autocommit is last.
// 2. Ten simulated minutes of play with saving on: the longest frame and how much of it was save
//    work, beside the same run on a store that never touches the disk.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/game/BenchGame.h"
#include "engine/clock/Clock.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "game/model/GameController.h"
#include "game/model/SaveJson.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void naiveSave(const fs::path& file, const std::string& text) {
    const fs::path tmp = file.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (::write(fd, text.data(), text.size()) < 0) std::perror("write");
    ::fsync(fd);
    ::close(fd);
    fs::rename(tmp, file);
}

// One statement, one transaction, in a file with the store's settings.
class PlainAutocommit {
public:
    explicit PlainAutocommit(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(
            db_, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES ('jsonkey', 2, ?1)", -1,
                           &insert_, nullptr);
    }
    ~PlainAutocommit() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }
    bool write(const std::string& text) {
        if (!insert_) return false;
        sqlite3_bind_text(insert_, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(insert_) == SQLITE_DONE;
        sqlite3_reset(insert_);
        return ok;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

// Changes a stored field of the model so that every round writes new text.
void touch(int round) {
    GameController::stations[1]->researchCarList[0]->CurrentAttribute = round;
}

// Prints last, so that the ratio the design names ends the output.
void compareSaves(const fs::path& dir) {
    auto store = engine::KeyValueStore::open(dir / "save.db");
    BenchGame game(*store);
    const int rounds = 2000, naiveRounds = 200;

    auto t = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        touch(r);
        GameController::UpdateInfo();
        store->endFrame();
    }
    const double updateInfo = since(t) / rounds;

    // A coin change: the stations are saved again as they are.
    t = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        GameController::UpdateInfo();
        store->endFrame();
    }
    const double unchanged = since(t) / rounds;

    t = Clock::now();
    std::size_t bytes = 0;
    for (int r = 0; r < rounds; ++r) {
        touch(r);
        bytes += SaveJson::WriteStations(GameController::stations).size();
    }
    const double json = since(t) / rounds;

    t = Clock::now();
    for (int r = 0; r < naiveRounds; ++r) {
        touch(r);
        naiveSave(dir / "naive.json", SaveJson::WriteStations(GameController::stations));
    }
    const double naive = since(t) / naiveRounds;

    PlainAutocommit plain(dir / "plain.db");
    t = Clock::now();
    bool plainOk = true;
    for (int r = 0; r < naiveRounds; ++r) {
        touch(r);
        plainOk = plain.write(SaveJson::WriteStations(GameController::stations)) && plainOk;
    }
    const double autocommit = since(t) / naiveRounds;
    store->flush();

    std::printf("stations JSON: %zu bytes\n", bytes / rounds);
    std::printf("UpdateInfo (JSON + store + hand-over):   %8.1f us a call\n", updateInfo * 1e6);
    std::printf("UpdateInfo with the stations unchanged:  %8.1f us\n", unchanged * 1e6);
    std::printf("JSON writing alone:                      %8.1f us\n", json * 1e6);
    std::printf("naive save (temp file, fsync, rename):   %8.1f us\n", naive * 1e6);
    std::printf("plain SQLite autocommit of the same text:%8.1f us%s\n", autocommit * 1e6,
                plainOk ? "" : " (a write failed)");
    std::printf("UpdateInfo against the naive save: ratio %.4f; against the plain autocommit: ratio %.3f\n",
                updateInfo / naive, updateInfo / autocommit);
}

struct PlayStats {
    double longestFrame = 0.0;
    double saveInLongest = 0.0;
    double longestHandOver = 0.0;
    double totalSave = 0.0;
    long saves = 0;
};

PlayStats play(engine::KeyValueStore& store) {
    PlayStats s;
    BenchGame game(store, true);
    for (int f = 0; f < 60 * 600; ++f) {
        const double saveBefore = GameController::saveSeconds;
        const auto t = Clock::now();
        engine::Clock::advance(1.0 / 60);
        game.scene->frame(1.0f / 60);
        const auto h = Clock::now();
        store.endFrame();
        const double handOver = since(h);
        engine::Input::beginFrame();
        const double frame = since(t);
        const double save = GameController::saveSeconds - saveBefore + handOver;
        s.longestHandOver = std::max(s.longestHandOver, handOver);
        if (frame > s.longestFrame) {
            s.longestFrame = frame;
            s.saveInLongest = save;
        }
    }
    s.totalSave = GameController::saveSeconds;
    s.saves = GameController::saves;
    return s;
}
}  // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / "sudsville-save-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);

    auto onDisk = engine::KeyValueStore::open(dir / "play.db");
    const PlayStats disk = play(*onDisk);
    onDisk->flush();
    engine::KeyValueStore memory;
    const PlayStats mem = play(memory);
    std::printf(
        "ten minutes of play, saving to disk: longest frame %.2f ms, of it save work %.3f ms; "
        "longest hand-over to the writer %.3f ms; %ld saves, %.1f ms in all\n",
        disk.longestFrame * 1e3, disk.saveInLongest * 1e3, disk.longestHandOver * 1e3, disk.saves,
        disk.totalSave * 1e3);
    std::printf(
        "the same run on a store in memory: longest frame %.2f ms, of it save work %.3f ms; "
        "longest frame ratio %.2f\n",
        mem.longestFrame * 1e3, mem.saveInLongest * 1e3, disk.longestFrame / mem.longestFrame);
    onDisk.reset();

    compareSaves(dir);
    fs::remove_all(dir);
    return 0;
}
