#pragma once
// A vertex array with one vertex buffer and one index buffer that a pass refills every frame.
// The vertex layout is a list of float attributes at locations 0, 1, 2, ... in one interleaved
// buffer.
#include <cstddef>
#include <initializer_list>

#include "engine/render/gl/GlApi.h"

namespace engine {

// Byte offset into a bound buffer, in the pointer form GL takes.
inline const void* glByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

class GlVertexStream {
public:
    struct Attribute {
        GLint floats;        // components of the attribute
        std::size_t offset;  // in the vertex, in bytes
    };

    GlVertexStream() = default;
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;
    ~GlVertexStream();

    // Creates the objects and describes the vertex; leaves the vertex array unbound.
    void create(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    GLuint vertexArray() const { return vao_; }
    GLuint vertexBuffer() const { return vertexBuffer_; }
    GLuint indexBuffer() const { return indexBuffer_; }

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

}  // namespace engine
