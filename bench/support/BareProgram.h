#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>

namespace BenchSupport {

// The shader program of a benchmark's bare drawing loop, its attributes bound to 0, 1, … in the order
// given; 0 when it does not link.
inline GLuint LinkBareProgram(const char* vertexShader, const char* fragmentShader,
                              std::initializer_list<const char*> attributes) {
    auto compile = [](GLenum kind, const char* src) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &src, nullptr);
        glCompileShader(s);
        return s;
    };
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    GLuint location = 0;
    for (const char* name : attributes) glBindAttribLocation(program, location++, name);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    glDeleteProgram(program);
    return 0;
}

}  // namespace BenchSupport
