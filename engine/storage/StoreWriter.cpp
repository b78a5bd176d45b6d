#include "engine/storage/StoreWriter.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Checkpoints run after this many commits, or once the game has changed nothing for a while.
constexpr int kCommitsPerCheckpoint = 64;
[[maybe_unused]] constexpr auto kIdleBeforeCheckpoint = std::chrono::milliseconds(500);
// A lost file is made anew at most this often, so a missing folder does not flood the log.
constexpr auto kReopenInterval = std::chrono::seconds(1);
}  // namespace

// The writer thread; a build without threads commits on the game's thread (StoreWriterInline.cpp).
#ifndef SUDS_STORE_INLINE
StoreWriter::StoreWriter(std::unique_ptr<StoreDatabase> database, std::filesystem::path file)
    : database_(std::move(database)), file_(std::move(file)), thread_([this] { run(); }) {}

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

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        waitForWork(lock);
        StoreBatch taken = std::exchange(queued_, {});
        const std::uint64_t round = roundsTaken_ = roundsRequested_;
        const bool stop = stopping_;
        lock.unlock();

        pending_.mergeLater(std::move(taken));
        const bool committed = commitPending();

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
        if (commitsSinceCheckpoint_ == 0) {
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
        reportFailure(error.message);
        return false;
    }
    if (failuresInARow_ > 0)
        Log::info("The game data is saved to {} again, after {} failed attempts", file_.string(),
                  failuresInARow_);
    failuresInARow_ = 0;
    awaitingFullContent_ = false;
    pending_ = {};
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
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextReopen_) return false;
    nextReopen_ = now + kReopenInterval;
    database_ = StoreDatabase::open(file_).database;
    return database_ != nullptr;
}

void StoreWriter::checkpoint() {
    if (!database_) return;
    // Passive: never waits for a reader; whatever it cannot copy now waits for the next one.
    if (const SqliteError error = database_->checkpoint(SQLITE_CHECKPOINT_PASSIVE))
        Log::warning("Checkpoint of {} failed: {}", file_.string(), error.message);
    commitsSinceCheckpoint_ = 0;
}

void StoreWriter::reportFailure(const std::string& why) {
    // Every failure in a row is retried; the log hears of the first and of any new cause.
    if (++failuresInARow_ == 1 || why != lastFailure_)
        Log::error("Could not save {} changed values to {}: {}. They stay in memory and are retried",
                   pending_.values.size(), file_.string(), why);
    lastFailure_ = why;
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
