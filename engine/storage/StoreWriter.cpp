#include "engine/storage/StoreWriter.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Checkpoints run after this many commits, or once the game has changed nothing for a while.
constexpr int kCommitsPerCheckpoint = 64;
[[maybe_unused]] constexpr auto kIdleBeforeCheckpoint = std::chrono::milliseconds(500);
// A file that cannot be opened is tried again at most this often, so that a missing folder or a
// full disk does not flood the log.
constexpr auto kReopenInterval = std::chrono::seconds(1);

bool valuesAreTheFiles(StoreOpenOutcome outcome) {
    return outcome != StoreOpenOutcome::Unreadable;
}
}  // namespace

// What the opening found decides what the writer waits for: what could be read is the save unless
// it could not be read at all; a file made anew (none was there, or the damaged one moved aside)
// takes the whole content.
void StoreWriter::startFrom(const StoreOpenReport& report) {
    problem_ = report.problem;
    lastFailure_ = report.reason;
    saveLoaded_ = valuesAreTheFiles(report.outcome);
    if (database_) return;
    waiting_ = report.outcome == StoreOpenOutcome::ReadOnly ? Waiting::ToWrite : Waiting::ToRead;
    awaitingFullContent_ = report.outcome == StoreOpenOutcome::MovedAside;
    nextReopen_ = std::chrono::steady_clock::now() + kReopenInterval;
}

bool StoreWriter::commitRound(StoreBatch taken) {
    pending_.mergeLater(std::move(taken));
    // Changes made to a stand-in for a save that has been read since are not the player's.
    const bool voided = !pending_.empty() && pending_.generation < liveGeneration_;
    if (voided) pending_ = {};
    // A file that could not be opened is tried even when nothing new came.
    if (!database_ && waiting_ != Waiting::Nothing && pending_.empty()) ensureDatabase();
    return commitPending() && !voided;
}

// The writer thread; a build without threads commits on the game's thread (StoreWriterInline.cpp).
#ifndef SUDS_STORE_INLINE
StoreWriter::StoreWriter(Start start)
    : database_(std::move(start.database)), file_(std::move(start.file)), lock_(std::move(start.lock)) {
    startFrom(start.report);
    thread_ = std::thread([this] { run(); });
}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::handOver(StoreBatch batch) {
    {
        std::lock_guard lock(mutex_);
        queued_.mergeLater(std::move(batch));
        ++roundsRequested_;
    }
    wake_.notify_one();
}

bool StoreWriter::waitCommitted() {
    std::unique_lock lock(mutex_);
    // A round even when nothing new came, so values that failed before get another try.
    const std::uint64_t round = ++roundsRequested_;
    wake_.notify_one();
    done_.wait(lock, [&] { return roundsDone_ >= round; });
    return allCommitted_;
}

#endif

StoreHealth StoreWriter::health() const {
    return {problem_.load(), saveLoaded_.load()};
}

StoreRecovery StoreWriter::takeRecovery() {
    return recovery_.exchange(StoreRecovery::None);
}

std::optional<StoredValueMap> StoreWriter::takeSaveRead() {
    std::lock_guard lock(mutex_);
    if (!saveReadValues_) return std::nullopt;
    std::optional<StoredValueMap> values = std::exchange(saveReadValues_, std::nullopt);
    saveRead_ = false;
    saveLoaded_ = true;
    recovery_ = StoreRecovery::SaveReopened;
    return values;
}

#ifndef SUDS_STORE_INLINE
void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        waitForWork(lock);
        StoreBatch taken = std::exchange(queued_, {});
        const std::uint64_t round = roundsTaken_ = roundsRequested_;
        const bool stop = stopping_;
        lock.unlock();

        const bool committed = commitRound(std::move(taken));

        lock.lock();
        roundsDone_ = round;
        allCommitted_ = committed;
        done_.notify_all();
        if (stop) break;
    }
    lock.unlock();
    finish();
}

void StoreWriter::waitForWork(std::unique_lock<std::mutex>& lock) {
    const auto hasWork = [this] { return roundsRequested_ > roundsTaken_ || stopping_; };
    while (!hasWork()) {
        if (!database_ && waiting_ != Waiting::Nothing && !refused_) {
            // A file that could not be opened is tried again even while the game changes nothing.
            if (!wake_.wait_for(lock, kReopenInterval, hasWork)) {
                lock.unlock();
                ensureDatabase();
                lock.lock();
            }
        } else if (commitsSinceCheckpoint_ == 0) {
            wake_.wait(lock, hasWork);
        } else if (!wake_.wait_for(lock, kIdleBeforeCheckpoint, hasWork)) {
            lock.unlock();
            checkpoint();
            lock.lock();
        }
    }
}

#endif

bool StoreWriter::commitPending() {
    if (pending_.empty()) return true;
    if (!ensureDatabase()) return false;
    if (awaitingFullContent_ && !pending_.replacesAll) return false;
    if (const SqliteError error = database_->write(pending_)) {
        reportFailure(error.message, StoreDatabase::problemOf(error));
        return false;
    }
    if (failuresInARow_ > 0)
        Log::info("The game data is saved to {} again, after {} failed attempts", file_.string(),
                  failuresInARow_);
    failuresInARow_ = 0;
    if (pending_.replacesAll) saveLoaded_ = true;  // a stand-in written whole is the save from now on
    awaitingFullContent_ = false;
    pending_ = {};
    setProblem(StoreProblem::None);
    commits_.fetch_add(1, std::memory_order_relaxed);
    if (++commitsSinceCheckpoint_ >= kCommitsPerCheckpoint) checkpoint();
    return true;
}

// The file deleted under the running game (its folder wiped, say) would swallow every commit
// without a trace: make it anew and write the whole content into it.
bool StoreWriter::ensureDatabase() {
    if (database_ && !database_->fileHasMoved()) return true;
    if (database_) {
        Log::error("The stored game data {} vanished while the game ran; it is written anew", file_.string());
        database_.reset();
        awaitingFullContent_ = true;
        fullContentWanted_ = true;
        commitsSinceCheckpoint_ = 0;
        waiting_ = Waiting::ToWrite;
    }
    return tryReopen();
}

bool StoreWriter::tryReopen() {
    if (refused_) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextReopen_) return false;
    nextReopen_ = now + kReopenInterval;
    if (!holdLock()) return false;

    StoreOpenResult opened = StoreDatabase::open(file_, true);
    switch (opened.report.outcome) {
        case StoreOpenOutcome::Opened:
            database_ = std::move(opened.database);
            if (waiting_ == Waiting::ToRead) offerSave(std::move(opened.values));
            break;
        case StoreOpenOutcome::Created:
        case StoreOpenOutcome::MovedAside:
            if (!opened.database) {
                setProblem(opened.report.problem);
                return false;
            }
            database_ = std::move(opened.database);
            awaitingFullContent_ = true;
            fullContentWanted_ = true;
            break;
        case StoreOpenOutcome::Refused:
            refused_ = true;
            setProblem(StoreProblem::OtherVersion);
            return false;
        default:
            // Tried again every second: the log hears of a new reason only.
            if (opened.report.reason != lastFailure_)
                Log::warning("The stored game data {} still cannot be written: {}", file_.string(),
                             opened.report.reason);
            lastFailure_ = opened.report.reason;
            setProblem(opened.report.problem);
            return false;
    }
    Log::info("The stored game data {} is open for writing again", file_.string());
    waiting_ = Waiting::Nothing;
    commitsSinceCheckpoint_ = 0;
    return true;
}

// The lock is taken before the file is first written; a lock that cannot be had here at all (a
// lock file that cannot be made) does not stop the saving, only another holder does.
bool StoreWriter::holdLock() {
    if (lock_) return true;
    StoreLock::Result result = StoreLock::Result::Unavailable;
    std::string detail;
    lock_ = StoreLock::tryAcquire(file_, result, detail);
    if (result != StoreLock::Result::HeldElsewhere) return true;
    if (problem_ != StoreProblem::InUse)
        Log::error("The stored game data {} is held by {}; nothing is written to it", file_.string(), detail);
    setProblem(StoreProblem::InUse);
    return false;
}

// The values go to the game's thread, which takes them up between frames; until then the
// changes it makes are to the stand-in and are void.
void StoreWriter::offerSave(StoredValueMap values) {
    {
        std::lock_guard lock(mutex_);
        saveReadValues_ = std::move(values);
    }
    ++liveGeneration_;
    pending_ = {};
    setProblem(StoreProblem::None);
    saveRead_ = true;
    Log::info("The stored game data {} can be read now; the game takes it up", file_.string());
}

void StoreWriter::checkpoint() {
    if (!database_) return;
    // Passive: never waits for a reader; whatever it cannot copy now waits for the next one.
    if (const SqliteError error = database_->checkpoint(SQLITE_CHECKPOINT_PASSIVE))
        Log::warning("Checkpoint of {} failed: {}", file_.string(), error.message);
    commitsSinceCheckpoint_ = 0;
}

void StoreWriter::reportFailure(const std::string& why, StoreProblem problem) {
    // Every failure in a row is retried; the log hears of the first and of any new cause.
    if (++failuresInARow_ == 1 || why != lastFailure_)
        Log::error("Could not save {} changed values to {}: {}. They stay in memory and are retried",
                   pending_.values.size(), file_.string(), why);
    lastFailure_ = why;
    setProblem(problem);
}

void StoreWriter::setProblem(StoreProblem problem) {
    const StoreProblem before = problem_.exchange(problem);
    if (problem == StoreProblem::None && before != StoreProblem::None && saveLoaded_)
        recovery_ = StoreRecovery::SavingAgain;
}

void StoreWriter::finish() {
    if (!pending_.empty())
        Log::error("{} changed values could not be saved to {} and are lost: {}", pending_.values.size(),
                   file_.string(), lastFailure_.empty() ? "the file is unavailable" : lastFailure_);
    if (!database_) return;
    // Folds the whole log into the file and empties it, so the next start opens one tidy file.
    if (const SqliteError error = database_->checkpoint(SQLITE_CHECKPOINT_TRUNCATE))
        Log::warning("Final checkpoint of {} failed: {}", file_.string(), error.message);
    database_.reset();
}

}  // namespace engine
