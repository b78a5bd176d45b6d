#pragma once
// FontLibrary: the process-wide set of font faces, opened on first use from the system's Noto
// fonts. A missing file is logged once and its glyphs are simply not drawn. Faces do not depend
// on any scene, so one library serves every scene of the process; reset() closes everything
// (and empties the glyph atlas, whose entries name faces).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

struct FontFace;  // FreeType and HarfBuzz objects of one face (engine/text/FontFace.h)

// Where a face comes from: a file, and for collections the family to pick from it.
struct FontSource {
    std::filesystem::path file;
    std::string family;  // empty: the first face of the file
};

// Vertical metrics in ems (the font's units divided by its units per em); descender is negative.
struct FaceMetrics {
    float ascender = 0.8f;
    float descender = -0.2f;
    float lineGap = 0.0f;
    float height() const { return ascender - descender + lineGap; }
};

// An 8-bit coverage bitmap of one glyph; left/top place its top-left pixel relative to the pen
// (x right, y up), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;  // rows from the top
};

class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontSource defaultSource(Typeface typeface, FontWeight weight);
    // Replaces where a face is read from (closing it if open); tests point faces at missing files.
    void setSource(Typeface typeface, FontWeight weight, FontSource source);
    // Closes every face, restores the default sources and clears the glyph atlas.
    void reset();

    // Opens the face if needed; false when its file is missing or unreadable.
    bool available(FaceId face);
    bool hasGlyph(FaceId face, char32_t codepoint);
    FaceMetrics metrics(FaceId face);
    std::string familyName(FaceId face);

    // For the shaper and the atlas: the open face, or nullptr.
    FontFace* face(FaceId face);
    // Renders a glyph at a pixel size (fractions allowed) with light hinting.
    std::optional<GlyphBitmap> rasterize(FaceId face, std::uint32_t glyph, float pixelSize);

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
