// The store's writer where there are no threads (the browser build, SUDS_STORE_INLINE): each batch
// is committed on the game's thread as it is handed over. The database file lives in the page's
// memory, which the page copies to IndexedDB in the background, so a commit waits on no disk and
// the page needs no cross-origin isolation for threads. Failures, retries and a lost file are
// handled by the same code as with the thread (StoreWriter.cpp).
#include <utility>

#include "engine/storage/StoreWriter.h"

namespace engine {

StoreWriter::StoreWriter(std::unique_ptr<StoreDatabase> database, std::filesystem::path file)
    : database_(std::move(database)), file_(std::move(file)) {}

StoreWriter::~StoreWriter() {
    commitPending();
    finish();
}

void StoreWriter::handOver(StoreBatch batch) {
    pending_.mergeLater(std::move(batch));
    allCommitted_ = commitPending();
}

bool StoreWriter::waitCommitted() {
    // Another try for anything that failed before; then the log is folded into the file, so the
    // copy the page keeps is one tidy database.
    allCommitted_ = commitPending();
    if (allCommitted_) checkpoint();
    return allCommitted_;
}

}  // namespace engine
