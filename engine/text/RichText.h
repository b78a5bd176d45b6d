#pragma once
// Rich text markup: <color='#rrggbb'>…</color>, also with double quotes, without quotes and with
// #rrggbbaa; tags nest. Anything else in angle brackets, and tags that open without closing (or
// close without opening), stay in the text as written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct RichText {
    std::u32string text;                   // without markup; '\r' removed
    std::vector<std::int16_t> colorIndex;  // per code point: index into palette, -1 for the base colour
    std::vector<glm::vec4> palette;
};

RichText parseRichText(std::u32string_view input);
// The same shape for text shown as written.
RichText plainText(std::u32string_view input);

}  // namespace engine
