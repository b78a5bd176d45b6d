/*
 * Works out the device's language and gives languages a short text code. An override wins; without
 * one, the first locale variable with text goes through parseLanguage. The override is static, so
 * it holds for the whole program until it is cleared.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

DeviceLanguage Device::parseLanguage(const std::string& raw) {
    std::string code;
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes above 127 can be.
    for (char ch : raw) code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Makes language tags and locale names read alike: "zh-Hant" becomes "zh_hant".
    std::replace(code.begin(), code.end(), '-', '_');
    // Cuts off region, encoding and modifier, so "ja_JP.UTF-8" gives "ja". With no separator, the
    // whole text is kept.
    const std::string lang = code.substr(0, code.find_first_of("_.@"));
    if (lang == "zh") {
        if (code.find("hant") != std::string::npos || code.find("_tw") != std::string::npos ||
            code.find("_hk") != std::string::npos || code.find("_mo") != std::string::npos)
            return DeviceLanguage::ChineseTraditional;
        if (code.find("hans") != std::string::npos || code.find("_cn") != std::string::npos ||
            code.find("_sg") != std::string::npos)
            return DeviceLanguage::ChineseSimplified;
        // A bare "zh", with none of the scripts or regions above, leaves the script open.
        return DeviceLanguage::Chinese;
    }
    // "C" and "POSIX" name the default locale of a system and count as English.
    if (lang == "en" || lang == "c" || lang == "posix") return DeviceLanguage::English;
    if (lang == "ja") return DeviceLanguage::Japanese;
    if (lang == "ko") return DeviceLanguage::Korean;
    if (lang == "pt") return DeviceLanguage::Portuguese;
    if (lang == "es") return DeviceLanguage::Spanish;
    if (lang == "th") return DeviceLanguage::Thai;
    if (lang == "vi") return DeviceLanguage::Vietnamese;
    if (lang == "de") return DeviceLanguage::German;
    if (lang == "fr") return DeviceLanguage::French;
    return DeviceLanguage::Other;
}

const char* Device::languageCode(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::English:
            return "en";
        case DeviceLanguage::Chinese:
            return "zh";
        case DeviceLanguage::ChineseSimplified:
            return "zh-Hans";
        case DeviceLanguage::ChineseTraditional:
            return "zh-Hant";
        case DeviceLanguage::Japanese:
            return "ja";
        case DeviceLanguage::Korean:
            return "ko";
        case DeviceLanguage::Portuguese:
            return "pt";
        case DeviceLanguage::Spanish:
            return "es";
        case DeviceLanguage::Thai:
            return "th";
        case DeviceLanguage::Vietnamese:
            return "vi";
        case DeviceLanguage::German:
            return "de";
        case DeviceLanguage::French:
            return "fr";
        case DeviceLanguage::Other:
            return "other";
    }
    // Reached only by a number cast to the enum that names none of its values.
    return "other";
}

DeviceLanguage Device::language() {
    if (overridden_) return override_;
    // The order is the one POSIX gives these variables: LC_ALL beats LC_MESSAGES, which beats
    // LANG. An empty variable counts as unset.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return parseLanguage(v);
    }
    // With no locale set at all, the answer is English and not Other.
    return DeviceLanguage::English;
}

void Device::setLanguageOverride(DeviceLanguage language) {
    overridden_ = true;
    override_ = language;
}

void Device::clearLanguageOverride() {
    overridden_ = false;
}

}  // namespace engine
