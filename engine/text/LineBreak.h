#pragma once
// Where a line may break. Latin, Vietnamese and Thai break after spaces (and zero-width spaces,
// which Thai translations use to mark words); CJK breaks between any two characters, except
// before closing punctuation and small kana or after opening brackets. Between two Thai clusters
// a break is a fallback for words longer than the line.
#include <cstdint>

namespace engine {

enum class BreakClass : std::uint8_t {
    None,      // only as a last resort, when one word is wider than the line
    Fallback,  // acceptable when the line has no normal break
    Normal,
};

BreakClass breakBetween(char32_t before, char32_t after);
// Spaces that may end a line and do not count towards its width there.
bool isBreakingSpace(char32_t c);
bool isCjk(char32_t c);
bool isThai(char32_t c);

}  // namespace engine
