/*
 * Decides from two neighbouring code points alone whether a line may break between them. The tests
 * in breakBetween run in order and the first hit wins, so spaces are settled before punctuation,
 * and punctuation before the CJK and Thai ranges. Nothing here keeps state.
 */
#include "engine/text/LineBreak.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {
constexpr char32_t kZeroWidthSpace = 0x200B;

// Characters a line must not start with.
constexpr char32_t kNoBreakBefore[] = {
    '!',    ')',    ',',    '.',    ':',    ';',    '?',    ']',    '}',    '%',    0x00BB, 0x2019,
    0x201D, 0x2026, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017,
    0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x30A1, 0x30A3, 0x30A5,
    0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF1F,
};
// Characters a line must not end with.
constexpr char32_t kNoBreakAfter[] = {
    '(', '[', '{', 0x00AB, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0xFF08,
};

template <std::size_t N>
bool contains(const char32_t (&set)[N], char32_t c) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}
}  // namespace

bool isBreakingSpace(char32_t c) {
    // The no-break space 0x00A0 is left out on purpose of the test: between two Latin words it
    // falls through to BreakClass::None.
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A);
}

bool isThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0x1100 && c <= 0x11FF) ||  // hangul jamo
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

BreakClass breakBetween(char32_t before, char32_t after) {
    if (isBreakingSpace(after) || after == kZeroWidthSpace) return BreakClass::None;  // spaces hang
    if (isBreakingSpace(before) || before == kZeroWidthSpace) return BreakClass::Normal;
    // Has to come before the CJK test, which would otherwise allow a break before 0x3002 or after
    // 0x300C.
    if (contains(kNoBreakBefore, after) || contains(kNoBreakAfter, before)) return BreakClass::None;
    if (isCjk(before) || isCjk(after)) return BreakClass::Normal;
    // A hyphen lets "well-known" split after it, while "10-20" stays whole because a digit
    // follows.
    if (before == '-' && after > ' ' && !(after >= '0' && after <= '9')) return BreakClass::Normal;
    if (isThai(before) && isThai(after)) return BreakClass::Fallback;
    return BreakClass::None;
}

}  // namespace engine
