/*
 * Holds pictures as rows of four-byte pixels, loads and saves them as PNG files and numbers their
 * content with versions. Resizing, filling and flipping renew the version themselves, while
 * setPixel() and writes through data() do not, so those edits need a markChanged() afterwards for
 * a backend to notice them.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

// Atomic, so images made on different threads still get different numbers.
std::uint64_t Image::freshVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Image::Image(int width, int height) {
    resize(width, height);
}

void Image::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The old picture is not kept: all pixels become transparent black.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    markChanged();
}

glm::u8vec4 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) *
                                     4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, glm::u8vec4 rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)) *
                               4];
    p[0] = rgba.r;
    p[1] = rgba.g;
    p[2] = rgba.b;
    p[3] = rgba.a;
}

void Image::fill(glm::u8vec4 rgba) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = rgba.r;
        pixels_[i + 1] = rgba.g;
        pixels_[i + 2] = rgba.b;
        pixels_[i + 3] = rgba.a;
    }
    markChanged();
}

void Image::flipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle; with an odd height the middle row stays where
    // it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = &pixels_[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &pixels_[static_cast<std::size_t>(height_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    markChanged();
}

bool Image::savePng(const std::filesystem::path& file) const {
    if (empty()) return false;
    return stbi_write_png(file.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

std::optional<Image> Image::loadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds, so the data fills exactly the w * h * 4
    // bytes allocated below.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    Image img(w, h);
    std::memcpy(img.data(), data, img.byteSize());
    stbi_image_free(data);
    return img;
}

}  // namespace engine
