#pragma once
// An off-screen picture a camera can draw into (car portraits). The backend keeps the GPU side and
// copies each finished picture into pixels(), top row first.
#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

class RenderTarget {
public:
    RenderTarget(int width, int height) : width_(width), height_(height), pixels_(width, height) {}
    int width() const { return width_; }
    int height() const { return height_; }

    Image& pixels() { return pixels_; }
    const Image& pixels() const { return pixels_; }
    // Counts the pictures the backend has copied into pixels().
    std::uint64_t renderedFrames() const { return renderedFrames_; }
    void markRendered() { ++renderedFrames_; }

private:
    int width_;
    int height_;
    Image pixels_;
    std::uint64_t renderedFrames_ = 0;
};

}  // namespace engine
