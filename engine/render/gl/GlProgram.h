#pragma once
// A linked GLSL program; the sources come without a version line (GlShaders.h). Compile and link errors are
// reported, not thrown: an invalid program draws nothing.
#include <string>

#include "engine/render/gl/GlApi.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False with the compiler's log in `error` when the sources do not build.
    bool build(const char* vertexSource, const char* fragmentSource, std::string* error);
    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine
