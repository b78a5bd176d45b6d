/*
 * Packs rendered glyphs into one growing image and remembers where each lies. A request not yet in
 * entries_ is rendered by FontLibrary, placed on a shelf (a row of glyphs of similar height) and
 * written into the alpha channel. When no shelf has room the image grows, and at its largest size
 * it is emptied and refilled. Both change texture coordinates, so layoutVersion_ rises and
 * listeners are told once the outermost request has finished.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph so linear filtering keeps to it

std::uint64_t glyphKey(FaceId face, std::uint32_t glyph, std::uint32_t size64) {
    return (static_cast<std::uint64_t>(face) << 56) | (static_cast<std::uint64_t>(size64 & 0xFFFFFF) << 32) |
           glyph;
}
}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize) : initialSize_(initialSize), maxSize_(maxSize) {
    image_.linearFilter = true;
    resetPixels(initialSize_, initialSize_);
}

void GlyphAtlas::resetPixels(int width, int height) {
    image_.resize(width, height);
    // White everywhere, coverage in alpha: tinting by vertex colour then gives the text colour.
    std::uint8_t* p = image_.data();
    for (std::size_t i = 0; i < image_.byteSize(); i += 4) p[i] = p[i + 1] = p[i + 2] = 255;
    image_.markChanged();
}

void GlyphAtlas::clear() {
    entries_.clear();
    shelves_.clear();
    shelfBottom_ = 0;
    resetPixels(initialSize_, initialSize_);
    // generation_ rises when entries are dropped, whereas layoutVersion_ also rises when the image
    // merely grows.
    ++generation_;
    changedLayout();
    // Inside a running request or notification the pending flag is left for the outer call to
    // deliver.
    if (requestDepth_ == 0) notifyListeners();
}

void GlyphAtlas::setSizeLimits(int initialSize, int maxSize) {
    // Keeps 16 <= initial <= max: limits of 8 and 4 become 16 and 16.
    initialSize_ = std::max(16, initialSize);
    maxSize_ = std::max(initialSize_, maxSize);
    clear();
}

glm::vec4 GlyphAtlas::uvRect(const AtlasGlyph& g) const {
    const float w = static_cast<float>(image_.width());
    const float h = static_cast<float>(image_.height());
    return {static_cast<float>(g.x) / w, static_cast<float>(g.y) / h, static_cast<float>(g.x + g.width) / w,
            static_cast<float>(g.y + g.height) / h};
}

AtlasGlyph GlyphAtlas::glyph(FaceId face, std::uint32_t glyphIndex, float pixelSize) {
    // Rounding to 1/64 pixel lets nearly equal sizes share an entry: 12.001 px and 12 px both give
    // 768. The glyph is rendered at the rounded size, so it matches its key.
    const auto size64 = static_cast<std::uint32_t>(std::max(0L, std::lround(pixelSize * 64.0f)));
    const std::uint64_t key = glyphKey(face, glyphIndex, size64);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;

    // Holds back listeners until the entry is stored; otherwise they could ask for this glyph
    // while it is half made.
    ++requestDepth_;
    AtlasGlyph entry;
    if (auto bitmap =
            FontLibrary::instance().rasterize(face, glyphIndex, static_cast<float>(size64) / 64.0f)) {
        entry.left = bitmap->left;
        entry.top = bitmap->top;
        if (bitmap->width > 0 && bitmap->height > 0) {
            int x = 0, y = 0;
            if (place(bitmap->width, bitmap->height, x, y)) {
                entry.x = x;
                entry.y = y;
                entry.width = bitmap->width;
                entry.height = bitmap->height;
                // Fetched after place(), which may resize the image.
                std::uint8_t* pixels = image_.data();
                for (int row = 0; row < bitmap->height; ++row)
                    for (int col = 0; col < bitmap->width; ++col) {
                        const std::size_t at =
                            (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(image_.width()) +
                             static_cast<std::size_t>(x + col)) *
                                4 +
                            3;
                        pixels[at] = bitmap->coverage[static_cast<std::size_t>(row * bitmap->width + col)];
                    }
                image_.markChanged();
            } else {
                Log::warning("text: glyph of {} px does not fit the glyph atlas", pixelSize);
            }
        }
    }
    // Stored after place(), which may empty entries_. Glyphs without ink, failed renders and
    // glyphs too large are stored with zero size too, so they are not rendered again at each
    // request.
    entries_[key] = entry;
    --requestDepth_;
    if (requestDepth_ == 0) notifyListeners();
    return entry;
}

bool GlyphAtlas::place(int w, int h, int& outX, int& outY) {
    const int pw = w + 2 * kPadding;
    const int ph = h + 2 * kPadding;
    // Tested first, so a glyph that could not fit even an empty atlas does not wipe the others.
    // The padding counts: with a limit of 1024, a width of 1023 needs 1025 and is refused.
    if (pw > maxSize_ || ph > maxSize_) return false;
    while (!placeInShelves(pw, ph, outX, outY)) {
        if (!grow()) {
            // Full at the largest size: start again empty. Glyphs handed out earlier are gone;
            // layout listeners (and renderers checking layoutVersion) ask for them again.
            Log::info("text: glyph atlas full at {}x{}; rebuilding it", image_.width(), image_.height());
            entries_.clear();
            shelves_.clear();
            shelfBottom_ = 0;
            resetPixels(image_.width(), image_.height());
            ++generation_;
            changedLayout();
            if (!placeInShelves(pw, ph, outX, outY)) return false;
            break;
        }
    }
    // Steps past the padding, so callers get the position of the glyph's own pixels.
    outX += kPadding;
    outY += kPadding;
    return true;
}

bool GlyphAtlas::placeInShelves(int w, int h, int& outX, int& outY) {
    // The shortest shelf that is tall enough and not much taller, else a new shelf.
    Shelf* best = nullptr;
    // The height limit stops small glyphs from wasting tall shelves: a height of 12 accepts
    // shelves from 12 to 12 + 4 + 2 = 18.
    for (Shelf& s : shelves_)
        if (s.height >= h && s.height <= h + h / 3 + 2 && s.x + w <= image_.width() &&
            (!best || s.height < best->height))
            best = &s;
    if (!best) {
        if (shelfBottom_ + h > image_.height() || w > image_.width()) return false;
        shelves_.push_back({shelfBottom_, h, 0});
        shelfBottom_ += h;
        best = &shelves_.back();
    }
    outX = best->x;
    outY = best->y;
    best->x += w;
    return true;
}

// Doubles one side up to maxSize_: 256x256 becomes 256x512, then 512x512. Pixels keep their
// positions, so entries and shelves stay valid, and a wider image gives existing shelves more
// room.
bool GlyphAtlas::grow() {
    const int w = image_.width();
    const int h = image_.height();
    if (w >= maxSize_ && h >= maxSize_) return false;
    // Taller first, then wider, so the page stays close to square.
    const int nw = h > w ? std::min(maxSize_, w * 2) : w;
    const int nh = h > w ? h : std::min(maxSize_, h * 2);
    // Copied out first because resetPixels overwrites the image, then put back row by row because
    // the row length may have changed.
    std::vector<std::uint8_t> old(image_.data(), image_.data() + image_.byteSize());
    resetPixels(nw, nh);
    for (int y = 0; y < h; ++y)
        std::memcpy(image_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) * 4,
                    old.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                    static_cast<std::size_t>(w) * 4);
    image_.markChanged();
    changedLayout();
    return true;
}

void GlyphAtlas::changedLayout() {
    ++layoutVersion_;
    layoutPending_ = true;
}

void GlyphAtlas::notifyListeners() {
    // Listeners may request glyphs again (and so change the layout again); a few rounds settle it.
    for (int round = 0; layoutPending_ && round < 4; ++round) {
        layoutPending_ = false;
        // Keeps glyph() and clear() calls made by listeners from notifying recursively; they set
        // layoutPending_, which brings another round.
        ++requestDepth_;
        // By id, so a listener removed by an earlier one is not called.
        std::vector<int> ids;
        for (const auto& l : listeners_) ids.push_back(l.first);
        for (int id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                   [id](const auto& l) { return l.first == id; });
            if (it == listeners_.end()) continue;
            // Calls a copy, since the listener may remove itself or add others and so destroy or
            // move the stored function.
            auto fn = it->second;
            fn();
        }
        --requestDepth_;
    }
    // A change still pending after four rounds is not announced, which prevents an endless loop;
    // layoutVersion_ still shows it.
    layoutPending_ = false;
}

// Ids count upwards and are not reused, so an old id cannot remove a later listener.
int GlyphAtlas::addLayoutListener(std::function<void()> listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void GlyphAtlas::removeLayoutListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
