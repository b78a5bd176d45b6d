#pragma once
// The FreeType and HarfBuzz side of one open face. Only engine/text's own sources include this
// (FreeType and HarfBuzz are private to engine_text).
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string>

#include "engine/text/FontLibrary.h"

namespace engine {

struct FontFace {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;  // scaled to units per em: shaping results are in font units
    float unitsPerEm = 1000.0f;
    FaceMetrics metrics;
    std::string family;
    FT_F26Dot6 currentSize = 0;  // the char size last set on ft, in 26.6 pixels
};

}  // namespace engine
