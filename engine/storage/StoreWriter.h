#pragma once
// The store's writer thread. The game's thread hands over batches of changes without waiting; the
// writer merges whatever has piled up, commits it in one transaction and runs the write-ahead
// log's checkpoints. A batch that fails (disk full, file lost) is kept and tried again with the
// next one. A file that could not be opened for writing (or read at all) is tried again every
// second; what it was and what keeps it from working now is the store's health, which the game's
// thread reads. Only the hand-over slot, the save read late and the health are shared.
//
// In a page without threads (the browser build, SUDS_STORE_INLINE) the same writer commits each
// batch on the game's thread as it is handed over, and tries a file it could not open at each
// hand-over and flush: see StoreWriterInline.cpp.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/StoreBatch.h"
#include "engine/storage/StoreDatabase.h"
#include "engine/storage/StoreLock.h"

namespace engine {

class StoreWriter {
public:
    struct Start {
        std::unique_ptr<StoreDatabase> database;  // null: the file cannot be written yet
        std::filesystem::path file;
        StoreOpenReport report;           // how the file was found
        std::unique_ptr<StoreLock> lock;  // null: still to be taken before the first write
    };
    explicit StoreWriter(Start start);
    // Makes one last try for anything uncommitted, checkpoints the log into the file and stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void handOver(StoreBatch batch);
    // Waits until the writer has tried everything handed over; true when all of it is committed.
    bool waitCommitted();
    // True once after the file was made anew: the writer then needs the whole content.
    bool takeFullContentRequest() { return fullContentWanted_.exchange(false); }
    std::uint64_t commits() const { return commits_.load(std::memory_order_relaxed); }

    StoreHealth health() const;
    StoreRecovery takeRecovery();
    // The save that could not be read at the start has been read: its values, once. Batches of
    // the generation after the current one are the changes made to them.
    bool hasSaveRead() const { return saveRead_.load(); }
    std::optional<StoredValueMap> takeSaveRead();

private:
    // What a file that is not open for writing waits for.
    enum class Waiting {
        Nothing,
        ToWrite,  // the values in memory are the file's: once it opens, the changes go on top
        ToRead,   // the values in memory are a stand-in: once it opens, its values are offered
    };

    // Both builds: how the writer starts from what the opening found, and one round: the batch
    // taken merged into what is pending, the changes of a void stand-in dropped, a commit tried.
    void startFrom(const StoreOpenReport& report);
    bool commitRound(StoreBatch taken);
    // The writer thread's loop.
    void run();
    void waitForWork(std::unique_lock<std::mutex>& lock);
    bool commitPending();
    bool ensureDatabase();
    bool tryReopen();
    bool holdLock();
    void offerSave(StoredValueMap values);
    void checkpoint();
    void reportFailure(const std::string& why, StoreProblem problem);
    void setProblem(StoreProblem problem);
    void finish();

    // Shared with the game's thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    StoreBatch queued_;  // batches not yet taken, merged
    std::uint64_t roundsRequested_ = 0;
    std::uint64_t roundsTaken_ = 0;
    std::uint64_t roundsDone_ = 0;
    bool allCommitted_ = true;  // after the last round done
    bool stopping_ = false;
    std::optional<StoredValueMap> saveReadValues_;
    std::atomic<bool> saveRead_{false};
    std::atomic<bool> fullContentWanted_{false};
    std::atomic<std::uint64_t> commits_{0};
    std::atomic<StoreProblem> problem_{StoreProblem::None};
    std::atomic<bool> saveLoaded_{true};
    std::atomic<StoreRecovery> recovery_{StoreRecovery::None};

    // The writer thread's own.
    std::unique_ptr<StoreDatabase> database_;
    const std::filesystem::path file_;
    std::unique_ptr<StoreLock> lock_;
    StoreBatch pending_;                // taken but not committed yet
    bool awaitingFullContent_ = false;  // the file is new: deltas alone would leave it half filled
    Waiting waiting_ = Waiting::Nothing;
    bool refused_ = false;              // the file turned out to be another version's: never written
    std::uint32_t liveGeneration_ = 0;  // batches of older generations are void
    int commitsSinceCheckpoint_ = 0;
    int failuresInARow_ = 0;
    std::string lastFailure_;
    std::chrono::steady_clock::time_point nextReopen_{};

    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace engine
