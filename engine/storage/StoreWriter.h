#pragma once
// The store's writer thread. The game's thread hands over batches of changes without waiting; the
// writer merges whatever has piled up, commits it in one transaction and runs the write-ahead
// log's checkpoints. A batch that fails (disk full, file lost) is kept and tried again with the
// next one. Only the hand-over slot is shared between the threads.
//
// In a page without threads (the browser build, SUDS_STORE_INLINE) the same writer commits each
// batch on the game's thread as it is handed over: see StoreWriterInline.cpp.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/StoreBatch.h"
#include "engine/storage/StoreDatabase.h"

namespace engine {

class StoreWriter {
public:
    StoreWriter(std::unique_ptr<StoreDatabase> database, std::filesystem::path file);
    // Makes one last try for anything uncommitted, checkpoints the log into the file and stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void handOver(StoreBatch batch);
    // Waits until the writer has tried everything handed over; true when all of it is committed.
    bool waitCommitted();
    // True once after the file was lost and made anew: the writer then needs the whole content.
    bool takeFullContentRequest() { return fullContentWanted_.exchange(false); }
    std::uint64_t commits() const { return commits_.load(std::memory_order_relaxed); }

private:
    void run();
    void waitForWork(std::unique_lock<std::mutex>& lock);
    bool commitPending();
    bool ensureDatabase();
    void checkpoint();
    void reportFailure(const std::string& why);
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
    std::atomic<bool> fullContentWanted_{false};
    std::atomic<std::uint64_t> commits_{0};

    // The writer thread's own.
    std::unique_ptr<StoreDatabase> database_;
    const std::filesystem::path file_;
    StoreBatch pending_;                // taken but not committed yet
    bool awaitingFullContent_ = false;  // the file is new: deltas alone would leave it half filled
    int commitsSinceCheckpoint_ = 0;
    int failuresInARow_ = 0;
    std::string lastFailure_;
    std::chrono::steady_clock::time_point nextReopen_{};

    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace engine
