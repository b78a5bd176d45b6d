/*
 * Opens font faces on first request and answers for them: metrics, family name, glyph presence and
 * rendered bitmaps. Calls that take a face id go through Impl::face, which tries a slot's source
 * once and remembers failure as well as success. setSource and reset close faces and forget those
 * results, then clear the shared glyph atlas, whose entries were rendered from the old faces.
 */
#include "engine/text/FontLibrary.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include <hb-ft.h>

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {
const std::filesystem::path kTrueTypeDir = "/usr/share/fonts/truetype/noto";
const std::filesystem::path kOpenTypeDir = "/usr/share/fonts/opentype/noto";

// The names are compared exactly with the family names FreeType reports for the faces of the
// collection file. An empty name would make findFaceIndex take the first face.
const char* cjkFamily(Typeface t) {
    switch (t) {
        case Typeface::Japanese:
            return "Noto Sans CJK JP";
        case Typeface::Korean:
            return "Noto Sans CJK KR";
        case Typeface::SimplifiedChinese:
            return "Noto Sans CJK SC";
        case Typeface::TraditionalChinese:
            return "Noto Sans CJK TC";
        default:
            return "";
    }
}

// Resetting the struct nulls both handles, so closing twice does nothing, and zeroes currentSize,
// so a face opened here later gets its size set afresh.
void closeFace(FontFace& f) {
    if (f.hb) hb_font_destroy(f.hb);
    if (f.ft) FT_Done_Face(f.ft);
    f = FontFace{};
}

// Slot state of one face: not tried yet, open, or known to be missing.
struct Slot {
    FontSource source;
    FontFace face;
    // tried without open marks a failed attempt: face() then returns nullptr without touching the
    // disk or logging again.
    bool tried = false;
    bool open = false;
};
}  // namespace

struct FontLibrary::Impl {
    FT_Library ft = nullptr;
    std::array<Slot, kFaceCount> slots;

    Impl() {
        if (FT_Init_FreeType(&ft) != 0) {
            Log::error("text: FreeType failed to start; no text will be drawn");
            ft = nullptr;
        }
        restoreSources();
    }
    ~Impl() {
        // Faces go before the library: FT_Done_FreeType frees the faces it still owns, and closing
        // them afterwards would use freed memory.
        closeAll();
        if (ft) FT_Done_FreeType(ft);
    }

    void restoreSources() {
        for (int i = 0; i < kFaceCount; ++i) {
            const auto id = static_cast<FaceId>(i);
            slots[static_cast<std::size_t>(i)].source = defaultSource(typefaceOf(id), weightOf(id));
        }
    }

    // Clearing tried as well as open lets a face that failed before be tried again.
    void closeAll() {
        for (Slot& s : slots) {
            closeFace(s.face);
            s.tried = s.open = false;
        }
    }

    // Index of the face whose family matches in a collection file, or -1.
    long findFaceIndex(const FontSource& src) {
        if (src.family.empty()) return 0;
        FT_Face probe = nullptr;
        // Index -1 asks FreeType just for the file's face count; this probe is not a usable face.
        if (FT_New_Face(ft, src.file.c_str(), -1, &probe) != 0) return -1;
        const long count = probe->num_faces;
        FT_Done_Face(probe);
        for (long i = 0; i < count; ++i) {
            FT_Face f = nullptr;
            // One unreadable face does not end the search, as the wanted family may come later in
            // the file.
            if (FT_New_Face(ft, src.file.c_str(), i, &f) != 0) continue;
            const bool match = f->family_name && src.family == f->family_name;
            FT_Done_Face(f);
            if (match) return i;
        }
        return -1;
    }

    bool open(Slot& slot) {
        if (!ft) return false;
        // With an error code, exists() reports a file system error as false instead of throwing,
        // so it is handled like a missing file.
        std::error_code ec;
        if (!std::filesystem::exists(slot.source.file, ec)) {
            Log::warning("text: font file {} is missing; its glyphs will not be drawn",
                         slot.source.file.string());
            return false;
        }
        const long index = findFaceIndex(slot.source);
        if (index < 0) {
            Log::warning("text: font file {} has no family '{}'; its glyphs will not be drawn",
                         slot.source.file.string(), slot.source.family);
            return false;
        }
        FontFace& f = slot.face;
        if (FT_New_Face(ft, slot.source.file.c_str(), index, &f.ft) != 0) {
            Log::warning("text: font file {} could not be read; its glyphs will not be drawn",
                         slot.source.file.string());
            f.ft = nullptr;
            return false;
        }
        f.family = f.ft->family_name ? f.ft->family_name : "";
        // FreeType gives 0 units per em for fonts that are not scalable; 1000 avoids dividing by
        // zero below.
        f.unitsPerEm = f.ft->units_per_EM > 0 ? static_cast<float>(f.ft->units_per_EM) : 1000.0f;
        f.metrics.ascender = static_cast<float>(f.ft->ascender) / f.unitsPerEm;
        f.metrics.descender = static_cast<float>(f.ft->descender) / f.unitsPerEm;
        // FreeType's height is the distance between baselines, so the gap is what remains after
        // ascender and descender. With 1000 units per em, ascender 900, descender -300 and height
        // 1300, it is 1.3 - 0.9 - 0.3 = 0.1. The clamp keeps it from going negative.
        f.metrics.lineGap = std::max(
            0.0f, static_cast<float>(f.ft->height) / f.unitsPerEm - f.metrics.ascender + f.metrics.descender);
        // HarfBuzz reads the tables through FreeType but shapes with its own functions at units
        // per em, so shaping never depends on the size the rasteriser last set.
        hb_face_t* hbFace = hb_ft_face_create_referenced(f.ft);
        f.hb = hb_font_create(hbFace);
        // The font holds its own reference to the HarfBuzz face, so this drops just the local one.
        hb_face_destroy(hbFace);
        const int upem = static_cast<int>(f.unitsPerEm);
        hb_font_set_scale(f.hb, upem, upem);
        return true;
    }

    // Returns a pointer into the slot, or nullptr for an id out of range or a face that failed to
    // open. setSource and reset empty the struct behind it, so callers should fetch it anew after
    // those.
    FontFace* face(FaceId id) {
        if (id >= kFaceCount) return nullptr;
        Slot& s = slots[id];
        if (!s.tried) {
            s.tried = true;
            s.open = open(s);
        }
        return s.open ? &s.face : nullptr;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontSource FontLibrary::defaultSource(Typeface typeface, FontWeight weight) {
    const bool bold = weight == FontWeight::Bold;
    switch (typeface) {
        case Typeface::Latin:
            return {kTrueTypeDir / (bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf"), ""};
        case Typeface::Thai:
            return {kTrueTypeDir / (bold ? "NotoSansThai-Bold.ttf" : "NotoSansThai-Regular.ttf"), ""};
        default:
            return {kOpenTypeDir / (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"),
                    cjkFamily(typeface)};
    }
}

void FontLibrary::setSource(Typeface typeface, FontWeight weight, FontSource source) {
    Slot& s = impl_->slots[faceId(typeface, weight)];
    closeFace(s.face);
    s.tried = s.open = false;
    s.source = std::move(source);
    // Comes after the new source is in place: clearing the atlas may run layout listeners, and
    // glyphs they request must open the new file.
    GlyphAtlas::shared().clear();
}

void FontLibrary::reset() {
    impl_->closeAll();
    impl_->restoreSources();
    GlyphAtlas::shared().clear();
}

FontFace* FontLibrary::face(FaceId face) {
    return impl_->face(face);
}

bool FontLibrary::available(FaceId face) {
    return impl_->face(face) != nullptr;
}

bool FontLibrary::hasGlyph(FaceId face, char32_t codepoint) {
    FontFace* f = impl_->face(face);
    // FreeType returns index 0, the missing glyph, for a character the font does not map.
    return f && FT_Get_Char_Index(f->ft, codepoint) != 0;
}

FaceMetrics FontLibrary::metrics(FaceId face) {
    FontFace* f = impl_->face(face);
    return f ? f->metrics : FaceMetrics{};
}

std::string FontLibrary::familyName(FaceId face) {
    FontFace* f = impl_->face(face);
    return f ? f->family : std::string{};
}

// Returns nullopt when the face is not open, the size is not positive or FreeType fails. A glyph
// without ink, such as a space, still returns a bitmap, with zero width and height.
std::optional<GlyphBitmap> FontLibrary::rasterize(FaceId face, std::uint32_t glyph, float pixelSize) {
    FontFace* f = impl_->face(face);
    if (!f || pixelSize <= 0.0f) return std::nullopt;
    // FreeType takes sizes in 1/64 pixel: 16.5 px becomes 1056. At 72 dpi, as passed below, a
    // point equals a pixel.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
    if (f->currentSize != size) {
        if (FT_Set_Char_Size(f->ft, 0, size, 72, 72) != 0) return std::nullopt;
        f->currentSize = size;
    }
    if (FT_Load_Glyph(f->ft, glyph, FT_LOAD_TARGET_LIGHT) != 0) return std::nullopt;
    // The slot belongs to the face and the next load overwrites it, so the pixels are copied out
    // before returning.
    FT_GlyphSlot slot = f->ft->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return std::nullopt;
    const FT_Bitmap& bm = slot->bitmap;
    GlyphBitmap out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;  // fonts here are outlines; others draw empty
    for (int y = 0; y < out.height; ++y) {
        // Rows may be padded, so the step is the pitch while just width bytes are copied. A
        // negative pitch means the bottom row comes first in memory: with 3 rows and a pitch of
        // -8, the top row starts at byte 16.
        const unsigned char* row =
            bm.pitch >= 0 ? bm.buffer + y * bm.pitch : bm.buffer + (out.height - 1 - y) * -bm.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

}  // namespace engine
