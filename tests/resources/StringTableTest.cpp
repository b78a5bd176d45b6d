/*
 * Checks the game's string table at two levels. The fixture parses the XML directly to compare its
 * ids, their order and every language's text with fixed rules, and a later test loads the same
 * file through `StringClass` as the game does. The helpers count placeholders and follow colour
 * tags, and the tag check has a test of its own. Because `StringClass` keeps its table in static
 * state, the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "game/framework/StringClass.h"

using engine::DeviceLanguage;

namespace {

// The directory macro is a string literal, so the compiler joins it with the rest of the path.
constexpr const char* kTablePath = SUDS_RESOURCE_DIR "/Xml/String.xml";
constexpr const char* kLanguages[] = {"etext", "jtext", "ftext", "rtext", "htext",
                                      "ptext", "xtext", "ttext", "ytext"};
// The day prefix is joined to its number directly, so it carries the space itself.
constexpr int kDayPrefixId = 44;

// Lists the expected ids in file order, 81 in all. The gaps are deliberate parts of the list: 27,
// 28, 30 and 31, for example, must not appear in the table. A new string has to be added here too.
std::vector<int> gameIds() {
    std::vector<int> ids;
    for (int id = 1; id <= 26; ++id) ids.push_back(id);
    ids.push_back(29);
    for (int id = 32; id <= 54; ++id) ids.push_back(id);
    for (int id = 100; id <= 109; ++id) ids.push_back(id);  // sponsor break, offline, rating, daily
    for (int id = 150; id <= 153; ++id) ids.push_back(id);  // casino and settings panels
    // The notice of a save that does not work.
    for (int id = 200; id <= 214; ++id) ids.push_back(id);
    for (int id = 220; id <= 221; ++id) ids.push_back(id);
    return ids;
}

std::string readTable() {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string,
    // which the caller checks for.
    std::ifstream in(kTablePath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

size_t countOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    // Continues after each match, so matches do not overlap. `part` must not be empty, or the
    // search would never advance.
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// True when every "<color=...>" is closed by a later "</color>" and nothing closes that was not opened.
bool colourTagsBalance(std::string_view text) {
    int depth = 0;
    for (size_t at = text.find("<"); at != std::string_view::npos; at = text.find("<", at + 1)) {
        if (text.substr(at).starts_with("</color>")) {
            // Fails at the first closing tag without an opening one, so a reversed pair is
            // rejected although its counts are equal.
            if (--depth < 0) return false;
        } else if (text.substr(at).starts_with("<color=")) {
            ++depth;
        }
    }
    return depth == 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class StringTable : public ::testing::Test {
protected:
    void SetUp() override {
        const pugi::xml_parse_result parsed = doc.load_file(kTablePath);
        ASSERT_TRUE(parsed) << kTablePath << ": " << parsed.description() << " at " << parsed.offset;
        root = doc.child("Strings");
        ASSERT_TRUE(root);
    }
    // `LoadXml` fills static data that would otherwise last into the next test.
    void TearDown() override { StringClass::ResetStatics(); }

    pugi::xml_document doc;
    pugi::xml_node root;
};

TEST_F(StringTable, HoldsExactlyTheGameIdsInOrder) {
    std::vector<int> ids;
    // A missing id reads as 0, which is not in the expected list and so fails the comparison.
    for (const pugi::xml_node node : root.children("String")) ids.push_back(node.attribute("id").as_int());
    EXPECT_EQ(ids, gameIds());
    EXPECT_EQ(std::distance(root.children().begin(), root.children().end()),
              std::distance(root.children("String").begin(), root.children("String").end()))
        << "only <String> elements below the root";
}

TEST_F(StringTable, EveryTextIsPresentTrimmedAndConsistentWithEnglish) {
    for (const pugi::xml_node node : root.children("String")) {
        const int id = node.attribute("id").as_int();
        const std::string_view english = node.attribute("etext").as_string();
        for (const char* language : kLanguages) {
            const pugi::xml_attribute attribute = node.attribute(language);
            const std::string_view text = attribute.as_string();
            // A missing attribute also reads as empty text. Skipping the rest keeps `front` and
            // `back` from being called on an empty view.
            if (text.empty()) {
                ADD_FAILURE() << "id " << id << " has no " << language;
                continue;
            }
            EXPECT_FALSE(isSpace(text.front())) << "id " << id << " " << language;
            // Works in both directions: the day prefix must end in a space and no other text may.
            EXPECT_EQ(isSpace(text.back()), id == kDayPrefixId) << "id " << id << " " << language;
            // A translation must keep as many `{0}` places as the English text, or the inserted
            // value would be lost or repeated.
            EXPECT_EQ(countOf(text, "{0}"), countOf(english, "{0}")) << "id " << id << " " << language;
            EXPECT_TRUE(colourTagsBalance(text)) << "id " << id << " " << language;
        }
    }
}

TEST(StringTableTags, BalanceCheckCatchesStrayAndUnclosedTags) {
    EXPECT_TRUE(colourTagsBalance("<color='#ffaf56'>VIP</color> cars"));
    EXPECT_FALSE(colourTagsBalance("<color='#ffaf56'>VIP"));
    EXPECT_FALSE(colourTagsBalance("VIP</color><color='#ffaf56'>"));
}

TEST_F(StringTable, LoadsThroughTheGameInSeveralLanguages) {
    const std::string xml = readTable();
    ASSERT_FALSE(xml.empty());
    for (const DeviceLanguage language :
         {DeviceLanguage::English, DeviceLanguage::Japanese, DeviceLanguage::Thai}) {
        ASSERT_TRUE(StringClass::LoadXml(xml, language)) << StringClass::AttributeFor(language);
        // Holds after each reload, so switching language neither drops ids nor leaves extra ones
        // behind.
        EXPECT_EQ(StringClass::stringDict.size(), gameIds().size());
        for (const int id : {5, 17, 24, 41, 54}) EXPECT_FALSE(StringClass::Get(id).empty()) << id;
    }
    StringClass::LoadXml(xml, DeviceLanguage::English);
    const std::string english = StringClass::Get(17);
    StringClass::LoadXml(xml, DeviceLanguage::Thai);
    EXPECT_NE(StringClass::Get(17), english) << "the Thai table is read from its own attribute";
}

}  // namespace
