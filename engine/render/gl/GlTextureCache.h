#pragma once
// GPU copies of images, keyed by address and re-uploaded when the image's version changes;
// textures not sampled for a while are freed. A null or empty image samples as white.
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {

class Image;

class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The texture for the image (white for none), uploaded if it changed; marks it used.
    GLuint get(const Image* image, std::uint64_t frame);
    void evict(std::uint64_t frame, std::uint64_t idleFrames);
    std::size_t size() const { return textures_.size(); }

private:
    struct Entry {
        GLuint texture = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        bool linear = true;
        std::uint64_t lastUsedFrame = 0;
    };
    void upload(const Image& image, Entry& entry);

    std::unordered_map<const Image*, Entry> textures_;
    GLuint white_ = 0;
};

}  // namespace engine
