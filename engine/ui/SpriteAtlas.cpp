/*
 * Packs images into shelves on shared pages, and writes the finished pages and sprites to a file
 * or reads them back. add works out a padded cell, tries the existing pages in order through
 * placeOnPage, falls back to newPage, then copies the pixels and registers the sprite by name.
 * pages_ and layout_ run in parallel, one layout entry for each page, so both must grow together.
 * The file carries no field tags, so save and load must keep exactly the same order of fields.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

// Raises a page side below 64 to 64 and a negative padding to 0, so (10, -1) becomes 64 and 0.
SpriteAtlas::SpriteAtlas(int pageSize, int padding)
    : pageSize_(std::max(64, pageSize)), padding_(std::max(0, padding)) {}

std::size_t SpriteAtlas::newPage(int width, int height) {
    auto page = std::make_shared<Image>(width, height);
    page->linearFilter = true;
    pages_.push_back(std::move(page));
    // Keeps the new page's layout at the same index as its image; placeOnPage looks up both with
    // one index.
    layout_.emplace_back();
    return pages_.size() - 1;
}

// Best fit over the shelves: the lowest shelf that is tall enough and has width left wins,
// otherwise a new shelf opens at the page's bottom. With h = 20, a shelf of height 40 is still
// used, while one of 50 is passed over if 20 more rows fit below. Returns false, with at
// untouched, when the page has no room.
bool SpriteAtlas::placeOnPage(std::size_t index, int w, int h, glm::ivec2& at) {
    Page& page = layout_[index];
    const Image& image = *pages_[index];
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.height >= h && s.x + w <= image.width() && (!best || s.height < best->height)) best = &s;
    // A shelf much taller than the sprite wastes its height: open a new one if there is room.
    if (best && best->height > h * 2 && page.bottom + h <= image.height()) best = nullptr;
    if (!best) {
        if (page.bottom + h > image.height() || w > image.width()) return false;
        page.shelves.push_back({page.bottom, h, 0});
        page.bottom += h;
        // push_back may move the shelves in memory, so the pointer is taken only after it.
        best = &page.shelves.back();
    }
    at = {best->x, best->y};
    // The shelf's x only moves forward, so a cell once handed out is never reused.
    best->x += w;
    return true;
}

// at is where the image itself starts, not its padding, so p pixels must be free on every side.
// The source must not be empty, or the clamps below would have no valid range.
void SpriteAtlas::copyPadded(Image& page, const Image& src, const glm::ivec2& at) {
    const int p = padding_;
    for (int y = -p; y < src.height() + p; ++y)
        for (int x = -p; x < src.width() + p; ++x) {
            // Coordinates outside the image fall back to its nearest edge pixel: for a width of 32
            // and a padding of 2, x = -2 reads column 0 and x = 33 reads column 31.
            const int sx = std::clamp(x, 0, src.width() - 1);
            const int sy = std::clamp(y, 0, src.height() - 1);
            page.setPixel(at.x + x, at.y + y, src.pixel(sx, sy));
        }
    page.markChanged();
}

std::shared_ptr<const Sprite> SpriteAtlas::add(const std::string& name, const Image& image,
                                               SpriteBorder border, glm::vec2 pivot, float pixelsPerUnit) {
    if (image.empty()) return nullptr;
    // The cell includes padding on both sides: a 32x16 image with padding 2 takes 36x20.
    const int w = image.width() + 2 * padding_;
    const int h = image.height() + 2 * padding_;
    glm::ivec2 at{0};
    // pages_.size() stands for "no page yet", which also ends the loop at the first page that
    // accepts the cell.
    std::size_t page = pages_.size();
    for (std::size_t i = 0; i < pages_.size() && page == pages_.size(); ++i)
        if (placeOnPage(i, w, h, at)) page = i;
    if (page == pages_.size()) {
        // Each side grows on its own: with pages of 2048 and padding 2, a 3000x100 image gets a
        // page of 3004x2048. The cell therefore fits, and the result of the next placeOnPage needs
        // no test.
        page = newPage(std::max(pageSize_, w), std::max(pageSize_, h));
        placeOnPage(page, w, h, at);
    }
    const glm::ivec2 origin = at + padding_;
    copyPadded(*pages_[page], image, origin);

    auto sprite = std::make_shared<Sprite>();
    // The sprite shares ownership of its page, so the pixels outlive the atlas while a sprite is
    // still held.
    sprite->texture = pages_[page];
    // The rectangle leaves the padding out: a 32x16 image in a cell at (0, 0) with padding 2
    // covers (2, 2) to (34, 18).
    sprite->pixelRect = Rect2D::fromPositionSize(glm::vec2(origin), glm::vec2(image.width(), image.height()));
    sprite->border = border;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = name;
    sprites_[name] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> SpriteAtlas::find(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine

namespace engine {
namespace {
constexpr char kMagic[] = "SUDS-ATLAS-1";
// Bounds a file from the disk must keep before anything is made from it.
constexpr std::uint32_t kMaxPages = 64, kMaxSprites = 4096, kMaxSide = 8192, kMaxName = 256;

struct Writer {
    std::string bytes;
    // Stores the value's bytes as they lie in memory, which Reader::u32 copies straight back.
    void u32(std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void f32(float v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    // The length comes first and no terminator follows, so the 12 characters of kMagic take 16
    // bytes.
    void text(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes.append(s);
    }
};

// Reads the file in place: page pixels go straight into their pages, never through a copy of
// the whole file.
struct Reader {
    std::istream& in;
    std::size_t left = 0;  // bytes of the file not read yet
    bool ok = true;
    // A failure is sticky: once ok is false, later reads fail too, so a caller may read several
    // values and test ok once before using them. left falls only after a read that succeeded.
    bool take(void* out, std::size_t n) {
        if (!ok || left < n || !in.read(static_cast<char*>(out), static_cast<std::streamsize>(n)))
            return ok = false;
        left -= n;
        return true;
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        take(&v, sizeof v);
        return v;
    }
    float f32() {
        float v = 0.0f;
        take(&v, sizeof v);
        return v;
    }
    std::string text(std::uint32_t limit) {
        const std::uint32_t n = u32();
        // Checks the length before the string is allocated, so a damaged length cannot ask for
        // more than the limit or the rest of the file.
        if (n > limit || left < n) {
            ok = false;
            return {};
        }
        std::string s(n, '\0');
        take(s.data(), n);
        return s;
    }
};
}  // namespace

bool SpriteAtlas::save(const std::filesystem::path& file, std::string_view key) const {
    Writer w;
    w.text(kMagic);
    w.text(key);
    w.u32(static_cast<std::uint32_t>(pageSize_));
    w.u32(static_cast<std::uint32_t>(padding_));
    w.u32(static_cast<std::uint32_t>(pages_.size()));
    for (const auto& page : pages_) {
        w.u32(static_cast<std::uint32_t>(page->width()));
        w.u32(static_cast<std::uint32_t>(page->height()));
        w.u32(page->linearFilter ? 1u : 0u);
        w.bytes.append(reinterpret_cast<const char*>(page->data()), page->byteSize());
    }
    w.u32(static_cast<std::uint32_t>(sprites_.size()));
    for (const auto& [name, s] : sprites_) {
        w.text(name);
        // A texture pointer means nothing in a file, so the sprite stores its page's index
        // instead, which load turns back into a pointer.
        const auto page = std::find(pages_.begin(), pages_.end(), s->texture);
        w.u32(static_cast<std::uint32_t>(page - pages_.begin()));
        for (float v :
             {s->pixelRect.min.x, s->pixelRect.min.y, s->pixelRect.max.x, s->pixelRect.max.y, s->border.left,
              s->border.bottom, s->border.right, s->border.top, s->pivot.x, s->pivot.y, s->pixelsPerUnit})
            w.f32(v);
    }
    // Written aside and renamed into place: a reader never sees half a file.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path part = file.string() + ".part";
    {
        // The stream is closed at the end of this block, so its buffer is written out before the
        // rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out.write(w.bytes.data(), static_cast<std::streamsize>(w.bytes.size()))) return false;
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::load(const std::filesystem::path& file, std::string_view key) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > std::size_t{kMaxPages} * kMaxSide * kMaxSide * 4) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Reader r{in, static_cast<std::size_t>(size)};
    if (r.text(kMaxName) != kMagic || r.text(kMaxName) != key || !r.ok) return nullptr;
    // Declarators are evaluated from left to right, so these reads follow the order in which save
    // wrote them.
    const std::uint32_t pageSize = r.u32(), padding = r.u32(), pageCount = r.u32();
    if (!r.ok || pageSize > kMaxSide || padding > 64 || pageCount > kMaxPages) return nullptr;
    auto atlas = std::make_unique<SpriteAtlas>(static_cast<int>(pageSize), static_cast<int>(padding));
    for (std::uint32_t i = 0; i < pageCount; ++i) {
        const std::uint32_t w = r.u32(), h = r.u32(), linear = r.u32();
        if (!r.ok || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return nullptr;
        // Nothing is allocated for pixels the file does not hold.
        if (r.left < std::size_t{w} * h * 4) return nullptr;
        const std::size_t index = atlas->newPage(static_cast<int>(w), static_cast<int>(h));
        Image& page = *atlas->pages_[index];
        page.linearFilter = linear != 0;
        if (!r.take(page.data(), page.byteSize())) return nullptr;
        // The pixels were written through data() rather than setPixel, so the change is announced
        // once here, as copyPadded does.
        page.markChanged();
        atlas->layout_[index].bottom = static_cast<int>(h);  // full: new sprites get new pages
    }
    const std::uint32_t spriteCount = r.u32();
    if (!r.ok || spriteCount > kMaxSprites) return nullptr;
    for (std::uint32_t i = 0; i < spriteCount; ++i) {
        auto s = std::make_shared<Sprite>();
        s->name = r.text(kMaxName);
        const std::uint32_t page = r.u32();
        float v[11];
        for (float& f : v) f = r.f32();
        // page must be checked before it indexes pages_ below, and values that are not finite are
        // refused before the rectangle is compared.
        if (!r.ok || page >= pageCount ||
            !std::all_of(std::begin(v), std::end(v), [](float f) { return std::isfinite(f); }))
            return nullptr;
        const Image& texture = *atlas->pages_[page];
        const Rect2D rect{{v[0], v[1]}, {v[2], v[3]}};
        if (!(rect.min.x >= 0.0f && rect.min.y >= 0.0f && rect.max.x <= static_cast<float>(texture.width()) &&
              rect.max.y <= static_cast<float>(texture.height()) && rect.min.x <= rect.max.x &&
              rect.min.y <= rect.max.y))
            return nullptr;
        s->texture = atlas->pages_[page];
        s->pixelRect = rect;
        s->border = {v[4], v[5], v[6], v[7]};
        s->pivot = {v[8], v[9]};
        s->pixelsPerUnit = v[10] > 0.0f ? v[10] : 1.0f;
        atlas->sprites_[s->name] = s;
    }
    // Bytes left over mean that the file does not match its own counts, so it is refused as well.
    if (!r.ok || r.left != 0) return nullptr;
    return atlas;
}

}  // namespace engine
