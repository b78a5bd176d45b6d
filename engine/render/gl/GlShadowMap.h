#pragma once
// Depth texture the directional light renders into, sampled with hardware depth comparison
// (sampler2DShadow, bilinear) for soft edges.
#include "engine/render/gl/GlApi.h"

namespace engine {

class GlShadowMap {
public:
    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    bool ensure(int size);
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
};

}  // namespace engine
