/*
 * Keeps all values in one map in memory and passes changes to a background writer. A set that
 * alters a value records its key; endFrame() turns the recorded keys into a batch, and flush()
 * also waits for the commit. The writer may ask for the whole content instead, which then goes out
 * as one replacing batch. Without a writer the store lives in memory alone, and wantsDisk tells
 * whether that was intended or the file could not be used.
 */
#include "engine/storage/KeyValueStore.h"

#include <cstring>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/StoreBatch.h"
#include "engine/storage/StoreDatabase.h"
#include "engine/storage/StoreLock.h"
#include "engine/storage/StoreWriter.h"

namespace engine {
namespace {

// Floats compare by their bits: a NaN set again is no change, while -0 after +0 is one.
bool sameValue(const StoredValue& a, const StoredValue& b) {
    // The type is part of the value: an Int 1 replaced by a Float 1 counts as a change.
    if (a.type != b.type) return false;
    switch (a.type) {
        case StoredType::Int:
            return a.i == b.i;
        case StoredType::Float:
            return std::memcmp(&a.f, &b.f, sizeof a.f) == 0;
        case StoredType::Text:
            return a.s == b.s;
    }
    return false;
}

StoredValue intValue(std::int32_t i) {
    StoredValue value;
    value.type = StoredType::Int;
    value.i = i;
    return value;
}

StoredValue floatValue(float f) {
    StoredValue value;
    value.type = StoredType::Float;
    value.f = f;
    return value;
}

StoredValue textValue(std::string_view s) {
    StoredValue value;
    value.type = StoredType::Text;
    value.s = s;
    return value;
}

}  // namespace

struct KeyValueStore::Impl {
    StoredValueMap values;
    std::set<std::string, std::less<>> changed;  // since the last endFrame
    StoreOpenReport report;
    std::filesystem::path file;
    std::uint64_t keysHandedOver = 0;
    std::unique_ptr<StoreWriter> writer;  // null for a store in memory, and for a file never to be written
    bool wantsDisk = false;               // opened for a file: without a writer nothing gets saved
    std::uint32_t generation = 0;         // moves on when a save read late replaces the values

    // Gives null both for a missing key and for a key of another type, so the getters need one
    // test for their default. The pointer holds until the whole map is replaced.
    const StoredValue* find(std::string_view key, StoredType type) const {
        const auto it = values.find(key);
        return it != values.end() && it->second.type == type ? &it->second : nullptr;
    }

    // Stores the value and notes its key for the next hand-over. Setting 5, then 6, then 7 in one
    // frame leaves the key in the set once, and the batch reads only the 7.
    void set(std::string_view key, StoredValue value) {
        auto it = values.find(key);
        if (it == values.end()) {
            it = values.emplace(std::string(key), std::move(value)).first;
        } else if (sameValue(it->second, value)) {
            return;
        } else {
            it->second = std::move(value);
        }
        // A store in memory records nothing, since no hand-over would ever empty the set.
        if (writer) changed.insert(it->first);
    }

    // Drains the changed keys into a batch with their current values. The batch owns copies, so
    // the map can change again while the writer works.
    void handOverChanges() {
        StoreBatch batch;
        while (!changed.empty()) {
            auto node = changed.extract(changed.begin());
            // This lookup cannot miss: no method erases a single key, and the two that swap the
            // whole map leave the changed set empty.
            const StoredValue& value = values.find(node.value())->second;
            // Keys leave the set in ascending order, which is also the map's order, so the end is
            // the right hint for each insertion.
            batch.values.emplace_hint(batch.values.end(), std::move(node.value()), value);
        }
        handOver(std::move(batch));
    }

    void handOverEverything() {
        changed.clear();
        StoreBatch batch;
        batch.replacesAll = true;
        batch.values = values;
        handOver(std::move(batch));
    }

    void handOver(StoreBatch batch) {
        batch.generation = generation;
        keysHandedOver += batch.values.size();
        writer->handOver(std::move(batch));
    }

    void endFrame() {
        if (!writer) return;
        // The request is honoured even when nothing changed, and a full batch already contains the
        // pending changes, so one branch is enough.
        if (writer->takeFullContentRequest()) {
            handOverEverything();
        } else if (!changed.empty()) {
            handOverChanges();
        }
    }

    bool flush() {
        // With no writer there is nothing to wait for: a pure memory store reports success, a
        // store whose file was refused or locked reports failure.
        if (!writer) return !wantsDisk;
        endFrame();
        bool committed = writer->waitCommitted();
        // The file was lost during that round: the whole content goes to the new one before we return.
        if (writer->takeFullContentRequest()) {
            handOverEverything();
            committed = writer->waitCommitted();
        }
        return committed;
    }
};

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->wantsDisk = true;
    StoreLock::Result locked = StoreLock::Result::Unavailable;
    std::string holder;
    std::unique_ptr<StoreLock> lock;
    if (file.has_parent_path()) {
        // The error is dropped here because StoreDatabase::open() tries to make the folder again
        // and reports a failure.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    lock = StoreLock::tryAcquire(file, locked, holder);
    // The lock is tried before the database is opened, so a file held elsewhere is not touched.
    // Any other result goes on to the open.
    if (locked == StoreLock::Result::HeldElsewhere) {
        impl->report.outcome = StoreOpenOutcome::InUse;
        impl->report.problem = StoreProblem::InUse;
        impl->report.reason = holder;
        Log::error("The stored game data {} is in use by {}; this copy of the game leaves it alone",
                   file.string(), holder);
        return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
    }

    StoreOpenResult opened = StoreDatabase::open(file);
    impl->values = std::move(opened.values);
    impl->report = std::move(opened.report);
    // A refused file gets no writer, so no later call can write to it, and file() stays empty. Any
    // other outcome gets one, even when no database could be opened, because the writer is what
    // retries. The lock passes to it and is held along with the file.
    if (impl->report.outcome != StoreOpenOutcome::Refused) {
        impl->file = file;
        impl->writer = std::make_unique<StoreWriter>(
            StoreWriter::Start{std::move(opened.database), file, impl->report, std::move(lock)});
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::readOnly(const std::filesystem::path& file,
                                                       std::string& reason) {
    std::error_code ec;
    // A missing file and a failed lookup both come back as false; ec tells them apart for the
    // message.
    if (!std::filesystem::exists(file, ec)) {
        reason = ec ? file.string() + " cannot be reached: " + ec.message()
                    : "there is no save at " + file.string();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    const StoreOpenAttempt attempt = StoreDatabase::readOnly(file, impl->values);
    if (attempt) {
        const bool damaged = attempt.failure == StoreOpenAttempt::Failure::Corrupt;
        const bool notOurs = attempt.failure == StoreOpenAttempt::Failure::NotOurs;
        reason = file.string() +
                 (damaged   ? " is damaged: "
                  : notOurs ? " is not readable by this version: "
                            : " cannot be read: ") +
                 attempt.error.message;
        return nullptr;
    }
    // wantsDisk stays false, so the result acts as a pure memory store: flush() succeeds and
    // health() shows no problem.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

KeyValueStore::~KeyValueStore() {
    impl_->flush();
}

bool KeyValueStore::has(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

std::optional<StoredType> KeyValueStore::typeOf(std::string_view key) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second.type;
}

std::int32_t KeyValueStore::getInt(std::string_view key, std::int32_t def) const {
    const StoredValue* value = impl_->find(key, StoredType::Int);
    return value ? value->i : def;
}

float KeyValueStore::getFloat(std::string_view key, float def) const {
    const StoredValue* value = impl_->find(key, StoredType::Float);
    return value ? value->f : def;
}

std::string KeyValueStore::getText(std::string_view key, std::string_view def) const {
    const StoredValue* value = impl_->find(key, StoredType::Text);
    return value ? value->s : std::string(def);
}

void KeyValueStore::setInt(std::string_view key, std::int32_t value) {
    impl_->set(key, intValue(value));
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    impl_->set(key, floatValue(value));
}

void KeyValueStore::setText(std::string_view key, std::string_view value) {
    // Long texts (the stations) are set again unchanged on most coin changes: compare before copying.
    if (const StoredValue* old = impl_->find(key, StoredType::Text); old && old->s == value) return;
    impl_->set(key, textValue(value));
}

void KeyValueStore::endFrame() {
    impl_->endFrame();
}

bool KeyValueStore::flush() {
    return impl_->flush();
}

std::map<std::string, StoredValue> KeyValueStore::snapshot() const {
    return {impl_->values.begin(), impl_->values.end()};
}

bool KeyValueStore::replaceAll(const std::map<std::string, StoredValue>& values) {
    impl_->values = StoredValueMap(values.begin(), values.end());
    if (!impl_->writer) return !impl_->wantsDisk;
    impl_->handOverEverything();
    return impl_->flush();
}

const StoreOpenReport& KeyValueStore::openReport() const {
    return impl_->report;
}

// Three cases: the writer's current view when there is one, no problem for a pure memory store,
// and for a refused or locked file the problem found at opening, with saveLoaded false.
StoreHealth KeyValueStore::health() const {
    if (impl_->writer) return impl_->writer->health();
    if (!impl_->wantsDisk) return {};
    return {impl_->report.problem, false};
}

StoreRecovery KeyValueStore::takeRecovery() {
    return impl_->writer ? impl_->writer->takeRecovery() : StoreRecovery::None;
}

bool KeyValueStore::saveBecameReadable() const {
    return impl_->writer && impl_->writer->hasSaveRead();
}

void KeyValueStore::adoptSave() {
    if (!impl_->writer) return;
    std::optional<StoredValueMap> save = impl_->writer->takeSaveRead();
    if (!save) return;
    impl_->values = std::move(*save);
    impl_->changed.clear();
    ++impl_->generation;
}

const std::filesystem::path& KeyValueStore::file() const {
    return impl_->file;
}

std::uint64_t KeyValueStore::keysHandedOver() const {
    return impl_->keysHandedOver;
}

std::uint64_t KeyValueStore::commits() const {
    return impl_->writer ? impl_->writer->commits() : 0;
}

}  // namespace engine
