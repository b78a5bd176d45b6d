/*
 * Owns a vertex array with one vertex and one index buffer, both filled by the user of the stream.
 * create() records the layout once, so drawing later needs only the vertex array bound.
 */
#include "engine/render/gl/GlVertexStream.h"

namespace engine {

GlVertexStream::~GlVertexStream() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// Attributes get locations 0, 1, 2 and so on in list order, so that order must match the shader.
void GlVertexStream::create(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Bound while the vertex array is, which stores this binding; unbinding it before line-up with
    // glBindVertexArray(0) would lose the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(vertexSize);
    GLuint location = 0;
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, a.floats, GL_FLOAT, GL_FALSE, stride, glByteOffset(a.offset));
        ++location;
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine
