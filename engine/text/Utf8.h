#pragma once
// UTF-8 to and from code points. Invalid bytes decode to U+FFFD so that broken strings from
// translations still lay out instead of vanishing.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
