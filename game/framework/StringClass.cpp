/*
 * Fills a map from id to text for one language out of an XML resource and hands out its texts.
 * LoadFromResources reads the whole file and passes it with the device language to LoadXml, which
 * picks the attribute for that language and copies its text from the elements. Get needs such a
 * load first, and each load replaces the table.
 */
#include "game/framework/StringClass.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "game/framework/PellKit.h"

using engine::DeviceLanguage;

// The returned reference points into the map and is valid only until the table is cleared or
// loaded again.
const std::string& StringClass::Get(int id) {
    auto it = stringDict.find(id);
    if (it == stringDict.end())
        throw std::out_of_range("string id " + std::to_string(id) + " is not in the table");
    return it->second;
}

const char* StringClass::AttributeFor(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Chinese:
        // Chinese without a stated script shares the simplified texts.
        case DeviceLanguage::ChineseSimplified:
            return "jtext";
        case DeviceLanguage::ChineseTraditional:
            return "ftext";
        case DeviceLanguage::Japanese:
            return "rtext";
        case DeviceLanguage::Korean:
            return "htext";
        case DeviceLanguage::Portuguese:
            return "ptext";
        case DeviceLanguage::Spanish:
            return "xtext";
        case DeviceLanguage::Thai:
            return "ttext";
        case DeviceLanguage::Vietnamese:
            return "ytext";
        default:
            return "etext";
    }
}

std::filesystem::path XmlExtend::ResourcePath(const std::string& path) {
    return engine::Paths::resourceDir() / "Xml" / (path + ".xml");
}

bool StringClass::LoadFromResources() {
    const auto file = XmlExtend::ResourcePath("String");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::error("string table {} cannot be read", file.string());
        // A failed read also empties the table, so texts from an earlier load do not linger.
        stringDict.clear();
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadXml(buffer.str(), PellKit::language());
}

bool StringClass::LoadXml(std::string_view xml, DeviceLanguage language) {
    stringDict.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = doc.child("Strings");
    // The parser can leave a partial tree after an error, so the result is tested as well as the
    // root. Either failure returns with the table empty, because it was cleared above.
    if (!parsed || !root) {
        engine::Log::error("string table is not readable: {}",
                           parsed ? "no Strings root" : parsed.description());
        return false;
    }
    const char* attribute = AttributeFor(language);
    bool clean = true;
    for (const pugi::xml_node node : root.children()) {
        // Comments are dropped by the parser; anything else that is not an element is skipped.
        if (node.type() != pugi::node_element) continue;
        const pugi::xml_attribute idAttr = node.attribute("id");
        if (!idAttr) {
            engine::Log::error("string element <{}> has no id; skipped", node.name());
            clean = false;
            continue;
        }
        // An id that is not a number reads as 0, so two such elements collide and the second is
        // reported as a duplicate.
        const int id = idAttr.as_int();
        // An element without the language's attribute gives the empty text, not the English one.
        const std::string text = node.attribute(attribute).as_string("");
        if (!stringDict.emplace(id, text).second) {
            engine::Log::error("string id {} occurs twice; the first text is kept", id);
            clean = false;
        }
    }
    // False here means that single elements were skipped or repeated; the texts that were read
    // stay usable.
    return clean;
}
