#pragma once
// The localized string table: every fixed text of the interface by integer id, in the device's
// language, loaded once a process from the resource "Xml/String".
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

class StringClass {
public:
    static inline std::map<int, std::string> stringDict;

    // The text of an id; an id the table lacks is an error at the caller.
    static const std::string& Get(int id);

    // Loads resources/Xml/String.xml in PellKit::language().
    static bool LoadFromResources();
    // Loads an XML text with root "Strings" in the given language. False (and the log says why)
    // when the text is not a string table; the table then keeps what could be read.
    static bool LoadXml(std::string_view xml, engine::DeviceLanguage language);
    // The attribute that holds a language's texts ("etext" for English and every other language).
    static const char* AttributeFor(engine::DeviceLanguage language);

    static void ResetStatics() { stringDict.clear(); }
};

// Reading the string resource.
class XmlExtend {
public:
    static std::filesystem::path ResourcePath(const std::string& path);
};
