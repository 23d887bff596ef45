#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gl/Gl.h"

namespace gl {

/// A linked GLSL ES 3.00 program. Owns the GL object; needs a current context
/// for its whole life.
class ShaderProgram {
public:
    /// The program, or empty with `error` set when a stage does not compile
    /// or the program does not link.
    static std::optional<ShaderProgram> build(std::string_view vertexSource, std::string_view fragmentSource,
                                              std::string& error);

    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLuint program_ = 0;
};

}  // namespace gl
