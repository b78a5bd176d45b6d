#pragma once
// Reading JSON that comes from outside the program (the stored structures, save imports): the
// parser is iterative, so no input reaches the call stack however it nests, and a text nested
// deeper than a limit is refused before any value of it is built. The game's own texts nest
// three levels deep.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace JsonText {

constexpr int MaxDepth = 16;

// Parses `text` into `document`; false, with the reason, when it is not JSON or nests deeper than
// `maxDepth` arrays and objects.
bool Parse(std::string_view text, rapidjson::Document& document, std::string& error, int maxDepth = MaxDepth);

}  // namespace JsonText
