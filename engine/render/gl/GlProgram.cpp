/*
 * Builds GL programs from two sources, going through an on-disk store of linked binaries when a
 * folder is set and the driver offers a binary format. build derives a file name from the sources
 * and the driver's strings, tries readKept first, and otherwise compiles, links and hands the
 * result to keep. The folder and the two counters are shared by the whole process, so the folder
 * must be set before the programs that should use it are built. Trouble with the store costs only
 * a compile; build fails only when compiling or linking does.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include "engine/render/gl/GlShaders.h"

namespace engine {
namespace {
struct Kept {
    std::filesystem::path folder;
    int read = 0;
    int compiled = 0;
};
// A local static is constructed on the first call, so the state is ready however early a caller
// asks for it.
Kept& kept() {
    static Kept k;
    return k;
}

#ifndef __EMSCRIPTEN__
// A kept program larger than this is not one of ours.
constexpr std::uintmax_t kMaxBinary = 16u << 20;
// The file layout is these eight bytes, then the driver's binary format, then the binary itself;
// readKept and keep must agree on it.
constexpr char kMagic[8] = {'S', 'U', 'D', 'S', 'G', 'L', 'P', '1'};
#endif

bool binariesAllowed() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    // A driver may support the calls yet offer no format, in which case there is nothing to save
    // or load.
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
#endif
}

std::string glText(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error, and a std::string must not be built from null.
    return s ? s : "";
}

// Named by everything the binary depends on: both sources and the driver that made it.
std::filesystem::path binaryFile(const char* vertexSource, const char* fragmentSource) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        // The extra byte marks where a string ends, so that "ab" followed by "c" does not hash
        // like "a" followed by "bc".
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    mix(vertexSource);
    mix(fragmentSource);
    mix(glText(GL_VENDOR));
    mix(glText(GL_RENDERER));
    mix(glText(GL_VERSION));
    return kept().folder / fmt::format("{:016x}.glprogram", h);
}
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so an empty log still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, with the log labelled by stage; on success the caller owns the shader and
// must delete it.
GLuint compile(GLenum stage, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(stage);
    const char* const parts[] = {glsl::kVersionHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error)
        *error =
            (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

// The GL context that made the program must still be current here, as the deletion is a GL call.
GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

void GlProgram::keepBinariesIn(std::filesystem::path folder) {
    kept().folder = std::move(folder);
}

int GlProgram::binariesRead() {
    return kept().read;
}

int GlProgram::programsCompiled() {
    return kept().compiled;
}

bool GlProgram::build(const char* vertexSource, const char* fragmentSource, std::string* error) {
    const bool keeping = !kept().folder.empty() && binariesAllowed();
    const std::filesystem::path file =
        keeping ? binaryFile(vertexSource, fragmentSource) : std::filesystem::path();
    // On success readKept has already put the program in id_, so no shader is compiled at all.
    if (keeping && readKept(file)) {
        ++kept().read;
        return true;
    }
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
#ifndef __EMSCRIPTEN__
    // The hint takes effect at link time, so it has to be set before glLinkProgram.
    if (keeping) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them once the program that
    // holds them goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = "link: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only after a successful link, so a failed rebuild leaves the
    // previous one usable.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    ++kept().compiled;
    // keep reads the binary from id_, so it has to run after the assignment above.
    if (keeping) keep(file);
    return true;
}

bool GlProgram::readKept(const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    (void)file;
    return false;
#else
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is checked before anything is allocated: 12 bytes or fewer would be a header with
    // no program behind it.
    if (ec || size <= sizeof kMagic + sizeof(GLenum) || size > kMaxBinary) return false;
    std::vector<char> bytes(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    GLenum format = 0;
    std::memcpy(&format, bytes.data() + sizeof kMagic, sizeof format);
    const std::size_t header = sizeof kMagic + sizeof format;
    const GLuint program = glCreateProgram();
    // The driver judges the binary itself; its verdict shows up as the link status, just as after
    // a normal link.
    glProgramBinary(program, format, bytes.data() + header, static_cast<GLsizei>(bytes.size() - header));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    while (glGetError() != GL_NO_ERROR) {
    }  // a refused binary leaves an error behind; it is compiled anew
    if (ok != GL_TRUE) {
        glDeleteProgram(program);
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
#endif
}

void GlProgram::keep(const std::filesystem::path& file) const {
#ifdef __EMSCRIPTEN__
    (void)file;
#else
    GLint length = 0;
    glGetProgramiv(id_, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<std::uintmax_t>(length) > kMaxBinary) return;
    std::vector<char> bytes(sizeof kMagic + sizeof(GLenum) + static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(id_, length, &written, &format, bytes.data() + sizeof kMagic + sizeof format);
    if (written <= 0) return;
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    std::memcpy(bytes.data() + sizeof kMagic, &format, sizeof format);
    // The driver may write fewer bytes than it announced, so the buffer is cut to what was really
    // written.
    bytes.resize(sizeof kMagic + sizeof format + static_cast<std::size_t>(written));
    // Written aside and renamed into place, so a reader never sees half a program.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path part = file.string() + ".part";
    {
        // The inner scope closes the stream before the rename, so the data is flushed and the file
        // is no longer held open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return;
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
#endif
}

}  // namespace engine
