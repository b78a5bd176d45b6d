/*
 * Maps each image to one GL texture and keeps the two in step. get() is the way in: it finds or
 * creates the entry, calls upload() when version or filter differ, and stamps the frame that
 * evict() later judges by. The white texture lives outside the map, so eviction cannot remove it.
 * Construction and destruction both make GL calls and need the context current.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/Image.h"

namespace engine {

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with only one level the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [image, entry] : textures_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

// An upload leaves GL_TEXTURE_2D unbound on the active unit, so bind the returned name after this
// call and do not rely on an earlier binding.
GLuint GlTextureCache::get(const Image* image, std::uint64_t frame) {
    if (!image || image->empty()) return white_;
    Entry& entry = textures_[image];
    if (entry.texture == 0) glGenTextures(1, &entry.texture);
    if (entry.version != image->version() || entry.linear != image->linearFilter) upload(*image, entry);
    entry.lastUsedFrame = frame;
    return entry.texture;
}

void GlTextureCache::upload(const Image& image, Entry& entry) {
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows go up top first, so v = 0 samples the image's top row as DrawList2D and Mesh expect.
    if (entry.width == image.width() && entry.height == image.height()) {
        // Same size: the storage is kept and only the pixels are replaced.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.data());
        entry.width = image.width();
        entry.height = image.height();
    }
    const GLint filter = image.linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.version = image.version();
    entry.linear = image.linearFilter;
}

void GlTextureCache::evict(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With idleFrames 60, a texture last used in frame 100 survives frame 160 and goes in 161.
        // Adding on the left avoids the unsigned wrap that frame - idleFrames would give in the
        // first frames.
        if (it->second.lastUsedFrame + idleFrames < frame) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
