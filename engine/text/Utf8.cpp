/*
 * Converts between UTF-8 bytes and code points by shifting six bits per continuation byte. Both
 * directions replace what is not a valid code point with U+FFFD, so neither reports an error to
 * the caller.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// The high bits of the first byte give the length. 0 means that the byte cannot start a sequence,
// as with a stray continuation byte.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The smallest code point each sequence length may carry (longer forms are overlong).
constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int len = sequenceLength(lead);
        // A sequence cut off by the end of the string is caught here, before its bytes are read.
        if (len == 0 || i + static_cast<std::size_t>(len) > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. E2 82 AC starts as 0x02, becomes 0x82 and ends as 0x20AC.
        char32_t cp = len == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> len));
        bool valid = true;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if (!isContinuation(b)) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        // Only one byte is skipped after a bad sequence, so a valid character right behind it is
        // kept. The overlong C0 80 gives two replacements, one per byte.
        if (!valid || cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Surrogates and values past U+10FFFF have no UTF-8 form; the replacement takes three
        // bytes.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
