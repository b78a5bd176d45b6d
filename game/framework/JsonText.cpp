/*
 * Parses a text into a document while counting how deeply its arrays and objects nest. The reader
 * sends its events to DepthLimit, which forwards them to the document and refuses the one that
 * opens a level too many. Parse then turns the reader's result into a return value and, on
 * failure, a message with the byte position.
 */
#include "game/framework/JsonText.h"

#include <fmt/format.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace JsonText {
namespace {

// Hands every event on to the document and stops the parse at the first array or object past the
// limit.
class DepthLimit {
public:
    DepthLimit(rapidjson::Document& document, int maxDepth) : document_(document), maxDepth_(maxDepth) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) {
        return document_.RawNumber(s, n, copy);
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return document_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return document_.Key(s, n, copy); }
    // The depth test comes first, so a refused object never reaches the document.
    bool StartObject() { return enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        // Closing gives the level back, so siblings do not add up: [[],[]] reaches depth 2, not 3.
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool enter() {
        // With a limit of 2, the third bracket of [[[ raises the depth to 3 and returns false,
        // which makes the reader stop. The flag stays set because no further event follows, and it
        // lets Parse tell this stop from a syntax error.
        tooDeep_ = ++depth_ > maxDepth_;
        return !tooDeep_;
    }

    rapidjson::Document& document_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

bool Parse(std::string_view text, rapidjson::Document& document, std::string& error, int maxDepth) {
    rapidjson::MemoryStream memory(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
    DepthLimit limit(document, maxDepth);
    rapidjson::ParseResult result;
    auto parse = [&](rapidjson::Document&) {
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseIterativeFlag>(input, limit);
        return !result.IsError();
    };
    // Populate takes over the built value only when the callback returns true, so the callback
    // reports the reader's success.
    document.Populate(parse);
    if (!result.IsError()) return true;
    // A reused document would otherwise still hold its earlier value after a failed parse.
    document.SetNull();
    error = limit.tooDeep()
                ? fmt::format("nested deeper than {} levels at byte {}", maxDepth, result.Offset())
                : fmt::format("not JSON: {} at byte {}", rapidjson::GetParseError_En(result.Code()),
                              result.Offset());
    return false;
}

}  // namespace JsonText
