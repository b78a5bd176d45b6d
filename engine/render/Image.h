#pragma once
// A CPU-side RGBA8 image: textures, the sprite and glyph atlases, render-target read-backs and
// screenshots. Backends upload it when its version changes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Rows from the top, 4 bytes a pixel.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }
    void resize(int width, int height);

    glm::u8vec4 pixel(int x, int y) const;
    void setPixel(int x, int y, glm::u8vec4 rgba);
    void fill(glm::u8vec4 rgba);

    // Renewed by markChanged() after the pixels were edited; backends re-upload on change. Versions
    // are unique across all images, so (address, version) never names two different pictures.
    std::uint64_t version() const { return version_; }
    void markChanged() { version_ = freshVersion(); }
    // Sampled with linear filtering (sprites) or nearest (pixel-exact atlases).
    bool linearFilter = true;

    bool savePng(const std::filesystem::path& file) const;
    static std::optional<Image> loadPng(const std::filesystem::path& file);
    // Flips rows (GL read-backs come bottom row first).
    void flipVertically();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = freshVersion();

    static std::uint64_t freshVersion();
};

}  // namespace engine
