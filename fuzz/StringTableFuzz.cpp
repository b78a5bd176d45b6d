// A string table as the game loads it, in the language the first byte picks: any text is read or
// refused without a fault, and every id it took reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/framework/StringClass.h"

// The game's log would write a line for most inputs; the fuzzer's own report is what counts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const engine::DeviceLanguage languages[] = {engine::DeviceLanguage::English,
                                                       engine::DeviceLanguage::ChineseSimplified,
                                                       engine::DeviceLanguage::ChineseTraditional,
                                                       engine::DeviceLanguage::Japanese,
                                                       engine::DeviceLanguage::Korean,
                                                       engine::DeviceLanguage::Portuguese,
                                                       engine::DeviceLanguage::Spanish,
                                                       engine::DeviceLanguage::Thai,
                                                       engine::DeviceLanguage::Vietnamese};
    const engine::DeviceLanguage language = languages[data[0] % 9];
    StringClass::LoadXml(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), language);
    for (const auto& [id, text] : StringClass::stringDict)
        if (&StringClass::Get(id) != &text) __builtin_trap();
    StringClass::ResetStatics();
    return 0;
}
