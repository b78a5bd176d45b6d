/*
 * Turns colour markup into plain text with one palette index per code point, in three passes.
 * tokenize cuts the input into text and tag tokens that cover it without gaps, matchTags pairs
 * opening with closing tags, and parseRichText walks the tokens with a stack of active colours.
 * Tags left without a partner are copied out as text, so pairing has to be finished before any
 * output is written.
 */
#include "engine/text/RichText.h"

#include <optional>

namespace engine {
namespace {
struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    std::size_t begin = 0;  // source range
    std::size_t end = 0;
    glm::vec4 color{1.0f};
    bool matched = false;
};

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Takes six or eight digits; with six the alpha stays 1. For example ff8000 gives (1, 0.502, 0,
// 1). The even length is what keeps hex[i + 1] in range.
std::optional<glm::vec4> parseHexColor(std::u32string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexValue(hex[i]);
        const int lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

// Only s is folded to lower case, so prefix has to be given in lower case.
bool startsWithNoCase(std::u32string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char32_t c = s[i];
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        if (c != static_cast<char32_t>(prefix[i])) return false;
    }
    return true;
}

// Reads a tag at the start of s ("<color=…>" or "</color>"); returns its length, or 0.
std::size_t readTag(std::u32string_view s, Token& tok) {
    if (startsWithNoCase(s, "</color>")) {
        tok.kind = Token::Close;
        return 8;
    }
    if (!startsWithNoCase(s, "<color=")) return 0;
    std::size_t i = 7;
    char32_t quote = 0;
    if (i < s.size() && (s[i] == '\'' || s[i] == '"')) quote = s[i++];
    if (i >= s.size() || s[i] != '#') return 0;
    const std::size_t hexBegin = ++i;
    while (i < s.size() && hexValue(s[i]) >= 0) ++i;
    const auto color = parseHexColor(s.substr(hexBegin, i - hexBegin));
    if (!color) return 0;
    if (quote) {
        // The closing quote must be the same character as the opening one.
        if (i >= s.size() || s[i] != quote) return 0;
        ++i;
    }
    if (i >= s.size() || s[i] != '>') return 0;
    tok.kind = Token::Open;
    tok.color = *color;
    return i + 1;
}

std::vector<Token> tokenize(std::u32string_view input) {
    std::vector<Token> tokens;
    std::size_t textBegin = 0;
    std::size_t i = 0;
    while (i < input.size()) {
        Token tag;
        // A '<' that starts no valid tag costs one step and stays part of the surrounding text
        // run.
        const std::size_t len = input[i] == '<' ? readTag(input.substr(i), tag) : 0;
        if (len == 0) {
            ++i;
            continue;
        }
        if (i > textBegin) tokens.push_back({Token::Text, textBegin, i});
        tag.begin = i;
        tag.end = i + len;
        tokens.push_back(tag);
        i += len;
        textBegin = i;
    }
    if (input.size() > textBegin) tokens.push_back({Token::Text, textBegin, input.size()});
    return tokens;
}

// Pairs each closing tag with the nearest opening tag still waiting. When two tags open and one
// closes, the inner one is matched and the outer one stays visible as text.
void matchTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void append(RichText& out, std::u32string_view s, std::int16_t color) {
    for (char32_t c : s) {
        // Skipped for both arrays, so text and colorIndex keep equal lengths.
        if (c == '\r') continue;
        out.text.push_back(c);
        out.colorIndex.push_back(color);
    }
}
}  // namespace

RichText parseRichText(std::u32string_view input) {
    std::vector<Token> tokens = tokenize(input);
    matchTags(tokens);
    RichText out;
    out.text.reserve(input.size());
    out.colorIndex.reserve(input.size());
    std::vector<std::int16_t> stack;
    for (const Token& t : tokens) {
        const std::int16_t current = stack.empty() ? std::int16_t{-1} : stack.back();
        if (t.kind == Token::Text || !t.matched) {
            append(out, input.substr(t.begin, t.end - t.begin), current);
        } else if (t.kind == Token::Open) {
            // Indices must fit a signed 16-bit value. The palette stops at 32767 entries, so the
            // highest index is 32766, and further tags reuse the last colour.
            if (out.palette.size() < 0x7FFF) out.palette.push_back(t.color);
            stack.push_back(static_cast<std::int16_t>(out.palette.size() - 1));
        } else {
            // The stack cannot be empty here: a matched closing tag follows its matched opening
            // tag, which pushed an entry.
            stack.pop_back();
        }
    }
    return out;
}

RichText plainText(std::u32string_view input) {
    RichText out;
    append(out, input, -1);
    return out;
}

}  // namespace engine
