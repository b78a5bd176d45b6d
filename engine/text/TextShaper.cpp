/*
 * Turns a UTF-8 string into HarfBuzz glyphs grouped in clusters, with advances and offsets in ems.
 * shapeText decodes the string, handles markup, lists the faces to try and walks the text one
 * newline-separated paragraph at a time. For each paragraph, ParagraphShaper picks a face and a
 * script per character, cuts the text where either changes, shapes each run and then marks spaces
 * and break points. Results are appended to one ShapedText, whose text must be filled in first
 * because the clusters refer to it by index.
 */
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
using BufferPtr = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

// Invisible controls such as the soft hyphen, zero-width joiners, variation selectors and the byte
// order mark. A font often has no glyph for them, so they stay with the face before them and are
// not counted as missing.
bool isDefaultIgnorable(char32_t c) {
    return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool isWeakScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// HarfBuzz uses the language to pick regional glyph forms. This matters for Chinese and Japanese,
// which share code points for ideographs that are drawn differently. The -1 says that the tag is
// null-terminated.
hb_language_t languageOf(Typeface t) {
    switch (t) {
        case Typeface::Thai:
            return hb_language_from_string("th", -1);
        case Typeface::Japanese:
            return hb_language_from_string("ja", -1);
        case Typeface::Korean:
            return hb_language_from_string("ko", -1);
        case Typeface::SimplifiedChinese:
            return hb_language_from_string("zh-Hans", -1);
        case Typeface::TraditionalChinese:
            return hb_language_from_string("zh-Hant", -1);
        default:
            return hb_language_get_default();
    }
}

// The static set outlives the call, so a code point is logged once however often its text is
// shaped again.
void reportMissing(char32_t cp, bool anyFace) {
    if (!anyFace) return;  // the missing font files were reported already
    static std::set<char32_t> reported;
    if (reported.insert(cp).second)
        Log::warning("text: no font has a glyph for U+{:04X}", static_cast<unsigned>(cp));
}

class ParagraphShaper {
public:
    ParagraphShaper(ShapedText& out, const std::vector<FaceId>& faces, hb_buffer_t* buffer)
        : out_(out), faces_(faces), buffer_(buffer) {}

    // begin and end index out_.text and leave the newline out. The work arrays hold just this
    // paragraph, so their index 0 is begin in the full text, and begin_ converts back.
    void shape(std::size_t begin, std::size_t end) {
        begin_ = begin;
        const std::size_t n = end - begin;
        if (n == 0) return;
        codepoints_.assign(out_.text.begin() + static_cast<std::ptrdiff_t>(begin),
                           out_.text.begin() + static_cast<std::ptrdiff_t>(end));
        chooseFaces();
        resolveScripts();
        const std::size_t firstCluster = out_.clusters.size();
        std::size_t runStart = 0;
        // i goes one past the last character so that the final run is closed too. With one script
        // and faces A A B, the runs are [0, 2) and [2, 3).
        for (std::size_t i = 1; i <= n; ++i) {
            if (i < n && faceOf_[i] == faceOf_[runStart] && scriptOf_[i] == scriptOf_[runStart]) continue;
            shapeRun(runStart, i);
            runStart = i;
        }
        markBreaks(firstCluster);
    }

private:
    void chooseFaces() {
        FontLibrary& lib = FontLibrary::instance();
        const std::size_t n = codepoints_.size();
        faceOf_.assign(n, -1);
        // The last face that was found. A character no face can draw leaves it alone, so a space
        // after that character can still return to the earlier face.
        int previous = -1;
        hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
        for (std::size_t i = 0; i < n; ++i) {
            const char32_t cp = codepoints_[i];
            const bool ignorable = isDefaultIgnorable(cp);
            const bool weak = ignorable || isWeakScript(hb_unicode_script(uf, cp));
            int chosen = -1;
            // Spaces, digits, punctuation and marks stay with the face before them when it can
            // draw them, so a run is not cut at every space.
            if (weak && previous >= 0 && (ignorable || lib.hasGlyph(static_cast<FaceId>(previous), cp)))
                chosen = previous;
            // The first face in list order that has the glyph wins; chosen stays -1 when none has
            // it.
            for (std::size_t f = 0; chosen < 0 && f < faces_.size(); ++f)
                if (lib.hasGlyph(faces_[f], cp)) chosen = faces_[f];
            // Reached by an ignorable character that no face has and that comes before any chosen
            // face. The lead face takes it, so it can join the run that follows.
            if (chosen < 0 && ignorable)
                chosen = previous >= 0 ? previous : (faces_.empty() ? -1 : faces_[0]);
            faceOf_[i] = chosen;
            if (chosen >= 0) previous = chosen;
        }
    }

    // Gives weak characters a real script so that digits and punctuation do not split runs. The
    // forward pass copies the last real script, and the backward pass fills what came before the
    // first one. For two digits followed by a Thai letter, the digits are INVALID after the first
    // pass and Thai after the second. Text with no real script at all becomes Latin.
    void resolveScripts() {
        hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
        const std::size_t n = codepoints_.size();
        scriptOf_.assign(n, HB_SCRIPT_COMMON);
        hb_script_t last = HB_SCRIPT_INVALID;
        for (std::size_t i = 0; i < n; ++i) {
            const hb_script_t s = hb_unicode_script(uf, codepoints_[i]);
            if (!isWeakScript(s)) last = s;
            scriptOf_[i] = isWeakScript(s) ? last : s;
        }
        // Leading weak characters take the first real script after them.
        hb_script_t next = HB_SCRIPT_LATIN;
        for (std::size_t i = n; i-- > 0;) {
            if (scriptOf_[i] == HB_SCRIPT_INVALID)
                scriptOf_[i] = next;
            else
                next = scriptOf_[i];
        }
    }

    void shapeRun(std::size_t a, std::size_t b) {
        const int face = faceOf_[a];
        FontFace* ff = face >= 0 ? FontLibrary::instance().face(static_cast<FaceId>(face)) : nullptr;
        if (!ff) {
            for (std::size_t i = a; i < b; ++i) addMissing(i);
            return;
        }
        hb_buffer_clear_contents(buffer_);
        // The whole paragraph is passed with the run as a window into it. HarfBuzz then sees the
        // neighbouring characters as context and reports clusters as paragraph indices, not run
        // indices.
        hb_buffer_add_utf32(buffer_, codepoints_.data(), static_cast<int>(codepoints_.size()),
                            static_cast<unsigned>(a), static_cast<int>(b - a));
        // Left to right keeps cluster values rising through the glyphs. The loop below relies on
        // that to find where each cluster's text ends.
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, scriptOf_[a]);
        hb_buffer_set_language(buffer_, languageOf(typefaceOf(static_cast<FaceId>(face))));
        hb_shape(ff->hb, buffer_, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        const float scale = 1.0f / ff->unitsPerEm;
        for (unsigned g = 0; g < count;) {
            const std::uint32_t cluster = infos[g].cluster;
            unsigned gEnd = g + 1;
            while (gEnd < count && infos[gEnd].cluster == cluster) ++gEnd;
            // A cluster's text reaches to the next cluster's first character, or to the end of the
            // run. If a letter at 4 and its mark at 5 merge and the next cluster is 6, the text is
            // [4, 6).
            const std::size_t textEnd = gEnd < count ? infos[gEnd].cluster : b;
            ShapedCluster c;
            c.firstGlyph = static_cast<std::uint32_t>(out_.glyphs.size());
            c.glyphCount = gEnd - g;
            c.textBegin = static_cast<std::uint32_t>(begin_ + cluster);
            c.textEnd = static_cast<std::uint32_t>(begin_ + std::max<std::size_t>(textEnd, cluster + 1));
            for (unsigned k = g; k < gEnd; ++k) {
                ShapedGlyph sg;
                sg.glyph = infos[k].codepoint;
                sg.face = static_cast<FaceId>(face);
                sg.advance = static_cast<float>(pos[k].x_advance) * scale;
                sg.offset = {static_cast<float>(pos[k].x_offset) * scale,
                             static_cast<float>(pos[k].y_offset) * scale};
                // Glyph 0 is what a font returns for a character it lacks. Its advance is cleared
                // before the sum below, so it adds no width to the cluster.
                if (sg.glyph == 0 && !isDefaultIgnorable(codepoints_[cluster])) {
                    sg.missing = true;
                    sg.advance = 0.0f;
                    ++out_.missingGlyphs;
                    reportMissing(codepoints_[cluster], !faces_.empty());
                }
                c.advance += sg.advance;
                out_.glyphs.push_back(sg);
            }
            out_.clusters.push_back(c);
            g = gEnd;
        }
    }

    // Keeps a character without a usable face in the output as a cluster of one flagged glyph, so
    // the clusters still cover the whole text. Ignorable characters get the entry too but are not
    // counted or reported.
    void addMissing(std::size_t i) {
        ShapedCluster c;
        c.firstGlyph = static_cast<std::uint32_t>(out_.glyphs.size());
        c.glyphCount = 1;
        c.textBegin = static_cast<std::uint32_t>(begin_ + i);
        c.textEnd = c.textBegin + 1;
        ShapedGlyph sg;
        sg.missing = true;
        out_.glyphs.push_back(sg);
        out_.clusters.push_back(c);
        if (!isDefaultIgnorable(codepoints_[i])) {
            ++out_.missingGlyphs;
            reportMissing(codepoints_[i], !faces_.empty());
        }
    }

    // Works on the finished clusters of the paragraph, since a line break may also fall between
    // two runs.
    void markBreaks(std::size_t firstCluster) {
        for (std::size_t i = firstCluster; i < out_.clusters.size(); ++i) {
            ShapedCluster& c = out_.clusters[i];
            c.space = true;
            for (std::uint32_t t = c.textBegin; t < c.textEnd; ++t)
                if (!isBreakingSpace(out_.text[t])) c.space = false;
            // The first cluster is skipped because the character before it is the newline, or lies
            // before the start of the text.
            if (i > firstCluster)
                c.breakBefore = breakBetween(out_.text[c.textBegin - 1], out_.text[c.textBegin]);
        }
    }

    ShapedText& out_;
    const std::vector<FaceId>& faces_;
    hb_buffer_t* buffer_;
    std::size_t begin_ = 0;
    // These three arrays run in parallel, one entry per character of the current paragraph.
    std::vector<std::uint32_t> codepoints_;
    std::vector<int> faceOf_;
    std::vector<hb_script_t> scriptOf_;
};
}  // namespace

ShapedText shapeText(std::string_view utf8, const Font& font, bool richText) {
    const std::u32string decoded = decodeUtf8(utf8);
    RichText rich = richText ? parseRichText(decoded) : plainText(decoded);
    ShapedText out;
    // Cluster positions count code points in this text, after markup handling, not bytes of the
    // input.
    out.text = std::move(rich.text);
    out.colorIndex = std::move(rich.colorIndex);
    out.palette = std::move(rich.palette);

    FontLibrary& lib = FontLibrary::instance();
    // The first face that opens leads; the fallbacks after it are opened only when a character
    // needs them (hasGlyph opens a face on first use, and one that cannot open has no glyphs), so
    // a Latin text never reads the large CJK collections.
    std::vector<FaceId> faces;
    for (std::size_t i = 0; i < font.faceCount(); ++i)
        if (!faces.empty() || lib.available(font.face(i))) faces.push_back(font.face(i));
    if (!faces.empty()) out.metrics = lib.metrics(faces.front());

    // One buffer serves all runs; shapeRun clears it before each use.
    BufferPtr buffer(hb_buffer_create(), &hb_buffer_destroy);
    ParagraphShaper shaper(out, faces, buffer.get());
    std::size_t begin = 0;
    // A trailing newline leads to one more, empty paragraph: "a\n" gives the ranges [0, 1) and [2,
    // 2), and the second adds no clusters.
    for (;;) {
        std::size_t end = out.text.find(U'\n', begin);
        const bool last = end == std::u32string::npos;
        if (last) end = out.text.size();
        shaper.shape(begin, end);
        if (last) break;
        ShapedCluster nl;
        nl.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
        nl.textBegin = static_cast<std::uint32_t>(end);
        nl.textEnd = nl.textBegin + 1;
        nl.newline = true;
        out.clusters.push_back(nl);
        begin = end + 1;
    }
    return out;
}

}  // namespace engine
