#pragma once
// A linked GLSL program; the sources come without a version line (GlShaders.h). Compile and link
// errors are reported, not thrown: an invalid program draws nothing.
//
// Where the driver allows (GL_ARB_get_program_binary, not WebGL), linked programs are kept in a
// folder and read back on the next start instead of being compiled again; a kept program the
// driver refuses (a new driver, say) is compiled and kept anew. Off until a folder is given.
#include <filesystem>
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

    // The folder of kept programs for every program built from now on (empty: none are kept).
    static void keepBinariesIn(std::filesystem::path folder);
    // Programs of this process read back from the folder, and compiled (tests, benchmarks).
    static int binariesRead();
    static int programsCompiled();
    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    bool readKept(const std::filesystem::path& file);
    void keep(const std::filesystem::path& file) const;

    GLuint id_ = 0;
};

}  // namespace engine
