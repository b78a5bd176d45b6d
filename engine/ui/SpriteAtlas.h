#pragma once
// SpriteAtlas: packs many small images (drawn with the Painter) into a few large pages, so the
// interface draws with few texture switches. Each sprite is padded with copies of its edge
// pixels, so filtering at its border never picks up a neighbour.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(int pageSize = 2048, int padding = 2);

    // Copies the image into a page. A name added again replaces the entry (the old sprite keeps
    // its pixels). Images larger than a page get a page of their own.
    std::shared_ptr<const Sprite> add(const std::string& name, const Image& image, SpriteBorder border = {},
                                      glm::vec2 pivot = glm::vec2(0.5f), float pixelsPerUnit = 1.0f);
    std::shared_ptr<const Sprite> find(std::string_view name) const;

    // Keeps the pages and the sprites in a file, under a key naming what drew them (written whole
    // or not at all). load gives the atlas back only from a file of the same key that reads whole
    // and sound; anything else (no file, another key, a damaged one) is nothing, and the caller
    // draws the atlas again. Sprites added after a load go to new pages.
    bool save(const std::filesystem::path& file, std::string_view key) const;
    static std::unique_ptr<SpriteAtlas> load(const std::filesystem::path& file, std::string_view key);

    const std::vector<std::shared_ptr<Image>>& pages() const { return pages_; }
    std::size_t spriteCount() const { return sprites_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int bottom = 0;
    };
    bool placeOnPage(std::size_t page, int w, int h, glm::ivec2& at);
    std::size_t newPage(int width, int height);
    void copyPadded(Image& page, const Image& src, const glm::ivec2& at);

    int pageSize_;
    int padding_;
    std::vector<std::shared_ptr<Image>> pages_;
    std::vector<Page> layout_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace engine
