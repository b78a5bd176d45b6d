/*
 * Parses numbers strictly, refusing text with anything left over, and clears an object's children.
 */
#include "game/framework/Extensions.h"

#include <cstdlib>

#include "engine/core/Scene.h"

std::optional<int> StringExtend::TryToInt(std::string_view text) {
    // Like the game's language: surrounding spaces and a leading '+' are allowed.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts a '-' but no '+', so "+12" has to become "12" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test refuses a tail as in "12a"; a number too large for int comes back as an
    // error code.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

int StringExtend::ToInt(std::string_view text) {
    if (auto v = TryToInt(text)) return *v;
    throw std::invalid_argument("not an integer: " + std::string(text));
}

float StringExtend::ToFloat(std::string_view text) {
    // strtof needs a terminated string, which a view does not promise.
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) throw std::invalid_argument("not a number: " + s);
    return v;
}

engine::GameObject& TransformExtend::ClearChild(engine::GameObject& parent) {
    // Destruction waits for the end of the frame, so the child list does not change under this
    // loop.
    for (const auto& child : parent.children()) parent.scene().destroy(child.get());
    return parent;
}
