/*
 * Builds the typeface chains that decide which faces draw a text and in what order. The presets
 * put their main typeface first and end up in the chain constructor, which drops repeats and keeps
 * within the fixed array. The weight is stored beside the chain, so changing it leaves the order
 * alone.
 */
#include "engine/text/Font.h"

#include <algorithm>

namespace engine {

Font::Font() : Font({Typeface::Latin, Typeface::SimplifiedChinese, Typeface::Thai}) {}

// Fills chain_ from the front. Order is priority, so a repeated typeface keeps its first place:
// {Latin, Thai, Latin} gives Latin, Thai and a count_ of 2.
Font::Font(std::initializer_list<Typeface> chain, FontWeight weight) : weight_(weight) {
    for (Typeface t : chain) {
        if (count_ == chain_.size()) break;
        if (std::find(chain_.begin(), chain_.begin() + static_cast<std::ptrdiff_t>(count_), t) !=
            chain_.begin() + static_cast<std::ptrdiff_t>(count_))
            continue;  // a typeface once is enough
        chain_[count_++] = t;
    }
}

Font Font::defaultFont(FontWeight weight) {
    return Font().withWeight(weight);
}

Font Font::japanese(FontWeight weight) {
    return {{Typeface::Japanese, Typeface::Latin, Typeface::Thai}, weight};
}
Font Font::korean(FontWeight weight) {
    return {{Typeface::Korean, Typeface::Latin, Typeface::Thai}, weight};
}
Font Font::simplifiedChinese(FontWeight weight) {
    return {{Typeface::SimplifiedChinese, Typeface::Latin, Typeface::Thai}, weight};
}
Font Font::traditionalChinese(FontWeight weight) {
    return {{Typeface::TraditionalChinese, Typeface::Latin, Typeface::Thai}, weight};
}
// Thai text mixes in Latin words and digits; the Latin face draws those, the CJK face the rest.
Font Font::thai(FontWeight weight) {
    return {{Typeface::Thai, Typeface::Latin, Typeface::SimplifiedChinese}, weight};
}

Font Font::withWeight(FontWeight weight) const {
    Font f = *this;
    f.weight_ = weight;
    return f;
}

// Compares just the first count_ entries, and order matters: Latin then Thai differs from Thai
// then Latin.
bool Font::operator==(const Font& other) const {
    return weight_ == other.weight_ && count_ == other.count_ &&
           std::equal(chain_.begin(), chain_.begin() + static_cast<std::ptrdiff_t>(count_),
                      other.chain_.begin());
}

}  // namespace engine
