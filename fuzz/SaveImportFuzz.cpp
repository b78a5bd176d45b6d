// A file handed to `save import`: checked as the import checks it, and what it accepts must come
// back the same through an export.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/SaveTransfer.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

// The game's log would write a line for most inputs; the fuzzer's own report is what counts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto values = SaveTransfer::Parse(text, error);
    if (!values) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    SaveTransfer::MissingKeys(*values);
    SaveTransfer::UnreadableTexts(*values);
    engine::KeyValueStore store;
    store.replaceAll(*values);
    const auto again = SaveTransfer::Parse(SaveTransfer::Export(store), error);
    if (!again || *again != *values) __builtin_trap();
    return 0;
}
