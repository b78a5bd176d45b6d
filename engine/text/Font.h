#pragma once
// Font: which typefaces draw a text, as a chain tried in order for every character (the first
// that has the glyph draws it), and in which weight. A plain value: cheap to copy and compare.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

// The typefaces the game ships with; each comes in a regular and a bold weight.
enum class Typeface : std::uint8_t { Latin, Thai, Japanese, Korean, SimplifiedChinese, TraditionalChinese };
inline constexpr int kTypefaceCount = 6;

enum class FontWeight : std::uint8_t { Regular, Bold };

// One loaded face: a typeface in a weight.
using FaceId = std::uint8_t;
inline constexpr int kFaceCount = kTypefaceCount * 2;
constexpr FaceId faceId(Typeface typeface, FontWeight weight) {
    return static_cast<FaceId>(static_cast<int>(typeface) * 2 + static_cast<int>(weight));
}
constexpr Typeface typefaceOf(FaceId face) {
    return static_cast<Typeface>(face / 2);
}
constexpr FontWeight weightOf(FaceId face) {
    return static_cast<FontWeight>(face % 2);
}

class Font {
public:
    // The default font: Latin (also Vietnamese), then CJK and Thai for what Latin lacks.
    Font();
    Font(std::initializer_list<Typeface> chain, FontWeight weight = FontWeight::Regular);

    static Font defaultFont(FontWeight weight = FontWeight::Regular);
    static Font japanese(FontWeight weight = FontWeight::Regular);
    static Font korean(FontWeight weight = FontWeight::Regular);
    static Font simplifiedChinese(FontWeight weight = FontWeight::Regular);
    static Font traditionalChinese(FontWeight weight = FontWeight::Regular);
    static Font thai(FontWeight weight = FontWeight::Regular);

    FontWeight weight() const { return weight_; }
    Font withWeight(FontWeight weight) const;
    Font bold() const { return withWeight(FontWeight::Bold); }

    std::span<const Typeface> chain() const { return {chain_.data(), count_}; }
    FaceId face(std::size_t index) const { return faceId(chain_[index], weight_); }
    std::size_t faceCount() const { return count_; }

    bool operator==(const Font& other) const;

private:
    std::array<Typeface, kTypefaceCount> chain_{};
    std::size_t count_ = 0;
    FontWeight weight_ = FontWeight::Regular;
};

}  // namespace engine
