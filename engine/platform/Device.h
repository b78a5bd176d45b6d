#pragma once
// What the game asks of the device: its language and model.
#include <string>

namespace engine {

// The device languages the game tells apart; every other language reads as Other.
enum class DeviceLanguage {
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
    Thai,
    Vietnamese,
    German,
    French,
    Other,
};

class Device {
public:
    // From an override (--lang), else the locale of the environment (LC_ALL, LC_MESSAGES, LANG).
    static DeviceLanguage language();
    static void setLanguageOverride(DeviceLanguage language);
    static void clearLanguageOverride();
    static std::string model() { return "Desktop"; }

    // "en", "zh", "zh-Hans", "zh-Hant", "zh_TW", "ja_JP.UTF-8", "th" ... Nothing for unknown text.
    static DeviceLanguage parseLanguage(const std::string& code);
    static const char* languageCode(DeviceLanguage language);

private:
    static inline bool overridden_ = false;
    static inline DeviceLanguage override_ = DeviceLanguage::English;
};

}  // namespace engine
