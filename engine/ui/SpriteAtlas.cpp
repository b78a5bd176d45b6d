#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

namespace engine {

SpriteAtlas::SpriteAtlas(int pageSize, int padding)
    : pageSize_(std::max(64, pageSize)), padding_(std::max(0, padding)) {}

std::size_t SpriteAtlas::newPage(int width, int height) {
    auto page = std::make_shared<Image>(width, height);
    page->linearFilter = true;
    pages_.push_back(std::move(page));
    layout_.emplace_back();
    return pages_.size() - 1;
}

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
        best = &page.shelves.back();
    }
    at = {best->x, best->y};
    best->x += w;
    return true;
}

void SpriteAtlas::copyPadded(Image& page, const Image& src, const glm::ivec2& at) {
    const int p = padding_;
    for (int y = -p; y < src.height() + p; ++y)
        for (int x = -p; x < src.width() + p; ++x) {
            const int sx = std::clamp(x, 0, src.width() - 1);
            const int sy = std::clamp(y, 0, src.height() - 1);
            page.setPixel(at.x + x, at.y + y, src.pixel(sx, sy));
        }
    page.markChanged();
}

std::shared_ptr<const Sprite> SpriteAtlas::add(const std::string& name, const Image& image,
                                               SpriteBorder border, glm::vec2 pivot, float pixelsPerUnit) {
    if (image.empty()) return nullptr;
    const int w = image.width() + 2 * padding_;
    const int h = image.height() + 2 * padding_;
    glm::ivec2 at{0};
    std::size_t page = pages_.size();
    for (std::size_t i = 0; i < pages_.size() && page == pages_.size(); ++i)
        if (placeOnPage(i, w, h, at)) page = i;
    if (page == pages_.size()) {
        page = newPage(std::max(pageSize_, w), std::max(pageSize_, h));
        placeOnPage(page, w, h, at);
    }
    const glm::ivec2 origin = at + padding_;
    copyPadded(*pages_[page], image, origin);

    auto sprite = std::make_shared<Sprite>();
    sprite->texture = pages_[page];
    sprite->pixelRect = Rect2D::fromPositionSize(glm::vec2(origin), glm::vec2(image.width(), image.height()));
    sprite->border = border;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = name;
    sprites_[name] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
