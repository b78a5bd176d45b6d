// The store's writer where there are no threads (the browser build, SUDS_STORE_INLINE): each batch
// is committed on the game's thread as it is handed over. The database file lives in the page's
// memory, which the page copies to IndexedDB in the background, so a commit waits on no disk and
// the page needs no cross-origin isolation for threads. Failures, retries, a file that could not
// be opened and a lost file are handled by the same code as with the thread (StoreWriter.cpp); a
// file not open is tried at a hand-over or a flush, once a second at most.
#include <utility>

#include "engine/storage/StoreWriter.h"

namespace engine {

StoreWriter::StoreWriter(Start start)
    : database_(std::move(start.database)), file_(std::move(start.file)), lock_(std::move(start.lock)) {
    startFrom(start.report);
}

StoreWriter::~StoreWriter() {
    commitRound({});
    finish();
}

void StoreWriter::handOver(StoreBatch batch) {
    allCommitted_ = commitRound(std::move(batch));
}

bool StoreWriter::waitCommitted() {
    // Another try for anything that failed before; then the log is folded into the file, so the
    // copy the page keeps is one tidy database.
    allCommitted_ = commitRound({});
    if (allCommitted_) checkpoint();
    return allCommitted_;
}

}  // namespace engine
