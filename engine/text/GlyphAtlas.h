#pragma once
// GlyphAtlas: one shared Image with every glyph drawn so far, keyed by face, glyph and pixel size
// (white RGB, coverage in A). Glyphs are packed in shelves; when the image is full it grows
// (pixels keep their place, but normalised uvs change), and at its largest size it is rebuilt
// empty. Either way layoutVersion() changes and the listeners hear of it once the glyph request
// that caused it has finished, so text meshes can rebuild their uvs.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/text/Font.h"

namespace engine {

// Where a glyph sits in the atlas, in atlas pixels, and where its bitmap goes relative to the pen
// in the pixels it was drawn at (x right, y up: (left, top) is the bitmap's top-left corner).
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool empty() const { return width == 0 || height == 0; }
};

class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    GlyphAtlas(int initialSize = 512, int maxSize = 4096);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph drawn at pixelSize (rounded to 1/64 pixel), rasterised on first request. Empty
    // glyphs (spaces, missing fonts) come back with zero size.
    AtlasGlyph glyph(FaceId face, std::uint32_t glyphIndex, float pixelSize);
    // Normalised uvs of a glyph's rectangle for the current image size (v = 0 at the top row).
    glm::vec4 uvRect(const AtlasGlyph& g) const;

    // The image object stays the same for the life of the process; only its size and pixels change.
    const Image& image() const { return image_; }
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    // Changes only when the atlas was emptied: glyph rectangles handed out before are void.
    std::uint64_t generation() const { return generation_; }
    std::size_t glyphCount() const { return entries_.size(); }

    // Drops every glyph and shrinks back to the initial size.
    void clear();
    // Sizes for tests and tools; clears the atlas.
    void setSizeLimits(int initialSize, int maxSize);

    int addLayoutListener(std::function<void()> listener);
    void removeLayoutListener(int id);

    // Holds layout notifications back until a run of glyph requests is over, so a listener never
    // runs while its caller is still gathering glyphs.
    class Batch {
    public:
        explicit Batch(GlyphAtlas& atlas) : atlas_(atlas) { ++atlas_.requestDepth_; }
        ~Batch() {
            if (--atlas_.requestDepth_ == 0) atlas_.notifyListeners();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        GlyphAtlas& atlas_;
    };

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    bool place(int w, int h, int& outX, int& outY);
    bool placeInShelves(int w, int h, int& outX, int& outY);
    bool grow();
    void resetPixels(int width, int height);
    void changedLayout();
    void notifyListeners();

    Image image_;
    int initialSize_;
    int maxSize_;
    std::vector<Shelf> shelves_;
    int shelfBottom_ = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> entries_;
    std::uint64_t layoutVersion_ = 1;
    std::uint64_t generation_ = 1;
    bool layoutPending_ = false;
    int requestDepth_ = 0;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
