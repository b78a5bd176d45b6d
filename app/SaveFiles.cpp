/*
 * Handles the save file around the game itself: finding it, refusing a second copy, reporting a
 * failed save, and moving a save out to text or in from it. Messages go to stderr, and the
 * functions that can end a run return its exit code. Import validates the whole text before it
 * opens the store, so a rejected file never reaches the save.
 */
#include "app/SaveFiles.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/SaveTransfer.h"
#include "engine/platform/Paths.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreLock.h"

namespace SaveFiles {
namespace {

// None has no wording of its own and drops to the general sentence at the end, as would a value
// outside the listed cases.
const char* problemText(engine::StoreProblem problem) {
    switch (problem) {
        case engine::StoreProblem::StorageFull:
            return "the storage is full";
        case engine::StoreProblem::NoPermission:
            return "the game may not write or read its save folder";
        case engine::StoreProblem::DeviceError:
            return "the storage reported an error";
        case engine::StoreProblem::InUse:
            return "another program holds the save";
        case engine::StoreProblem::OtherVersion:
            return "the save was made by another version of the game, which this one cannot read";
        case engine::StoreProblem::None:
            break;
    }
    return "the last changes could not be written";
}

// `ok` tells only whether the file opened. An empty file therefore gives an empty text with `ok`
// true, and it is left to the parser to judge it.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream text;
    if (ok) text << in.rdbuf();
    return text.str();
}

}  // namespace

// The override is set for the whole process before the folder is asked for, so later calls to
// dataDir() see the same folder as this one.
std::filesystem::path SaveFile(const CommandLine& cl) {
    if (!cl.dataDir.empty()) engine::Paths::setDataDir(cl.dataDir);
    return engine::Paths::dataDir() / FileName;
}

bool HeldElsewhere(const std::filesystem::path& file, std::string& holder) {
    engine::StoreLock::Result result = engine::StoreLock::Result::Unavailable;
    // A look only: the lock is given back at once and taken for good when the save opens.
    const auto lock = engine::StoreLock::tryAcquire(file, result, holder);
    // Only a lock held by someone else counts. When locking is unavailable the answer is false,
    // and the start goes on to open the store, which can still report InUse itself.
    return result == engine::StoreLock::Result::HeldElsewhere;
}

int RefuseSecondCopy(const std::filesystem::path& folder, const std::string& holder) {
    std::fprintf(stderr,
                 "sudsville: another copy of the game is playing the save in %s (%s); close it first, "
                 "or give this one its own --data-dir\n",
                 folder.string().c_str(), holder.c_str());
    return SecondCopyExit;
}

// Turns a failed save into a message and an exit code. When the save was never loaded, the whole
// session is named as lost rather than just the last changes.
int ReportNotSaved(const engine::KeyValueStore& store, const std::filesystem::path& file, int code) {
    const engine::StoreHealth health = store.health();
    const std::string& reason = store.openReport().reason;
    std::fprintf(stderr, "sudsville: %s could not be saved to %s: %s%s%s\n",
                 health.saveLoaded ? "the last changes" : "this session", file.string().c_str(),
                 problemText(health.problem), reason.empty() ? "" : "; ", reason.c_str());
    // An earlier failure keeps its own code: 1 stays 1, and only a run that otherwise ended with 0
    // gets NotSavedExit.
    return code != 0 ? code : NotSavedExit;
}

int Export(const CommandLine& cl) {
    const auto file = SaveFile(cl);
    std::string reason;
    // Opened read-only, since an export has nothing to write back.
    const auto store = engine::KeyValueStore::readOnly(file, reason);
    if (!store) {
        std::fprintf(stderr, "sudsville: cannot export the save: %s\n", reason.c_str());
        return 1;
    }
    // The export alone goes to stdout, so it can be redirected to a file without messages mixed
    // in.
    std::cout << SaveTransfer::Export(*store);
    return 0;
}

int Import(const CommandLine& cl) {
    bool readable = false;
    const std::string text = readFile(cl.importFile, readable);
    if (!readable) {
        std::fprintf(stderr, "sudsville: cannot read %s\n", cl.importFile.c_str());
        return 1;
    }
    std::string error;
    const auto values = SaveTransfer::Parse(text, error);
    if (!values) {
        std::fprintf(stderr, "sudsville: %s is not a save export (%s); the save is unchanged\n",
                     cl.importFile.c_str(), error.c_str());
        return 1;
    }
    // The --allow-partial option waives this check only; texts that cannot be read are still
    // refused below.
    if (const std::string missing = SaveTransfer::MissingKeys(*values);
        !missing.empty() && !cl.allowPartial) {
        std::fprintf(stderr,
                     "sudsville: %s lacks what every save holds (%s); importing it would start the game "
                     "afresh. The save is unchanged; add --allow-partial to import it anyway\n",
                     cl.importFile.c_str(), missing.c_str());
        return 1;
    }
    if (const std::string unreadable = SaveTransfer::UnreadableTexts(*values); !unreadable.empty()) {
        std::fprintf(stderr, "sudsville: %s cannot be played: %s; the save is unchanged\n",
                     cl.importFile.c_str(), unreadable.c_str());
        return 1;
    }

    // From here on the real save is involved, so every check that needs only the import file has
    // to stay above this point.
    const auto file = SaveFile(cl);
    const auto store = engine::KeyValueStore::open(file);
    const engine::StoreOpenReport& report = store->openReport();
    if (report.outcome == engine::StoreOpenOutcome::InUse)
        return RefuseSecondCopy(file.parent_path(), report.reason);
    // InUse and Refused end the import before anything is replaced. Other outcomes go on to
    // replaceAll, whose failure is reported with the store's own problem.
    if (report.outcome == engine::StoreOpenOutcome::Refused) {
        std::fprintf(
            stderr,
            "sudsville: the save in %s was made by another version of the game (%s); it is left as it "
            "is. Move it away to import %s\n",
            file.string().c_str(), report.reason.c_str(), cl.importFile.c_str());
        return 1;
    }
    if (!store->replaceAll(*values)) {
        std::fprintf(stderr, "sudsville: the save could not be written (%s); it is unchanged\n",
                     problemText(store->health().problem));
        return 1;
    }
    std::fprintf(stderr, "sudsville: imported %zu keys into %s\n", values->size(),
                 store->file().string().c_str());
    return 0;
}

}  // namespace SaveFiles
