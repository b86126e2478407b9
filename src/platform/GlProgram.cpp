/*
 * Turns two shader texts into a linked program, with 0 standing for failure at each step: a stage
 * that fails yields 0, which skips the link and leaves one cleanup path for all outcomes.
 */
#include "platform/GlProgram.h"

#include "platform/PlatformLog.h"

#include <epoxy/gl.h>

namespace
{
GLuint CompileStage(GLenum kind, const char* text, const char* what)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Zeroed, so the text stays terminated even if GL writes nothing; a longer log is cut to
        // 511 characters.
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        PlatformLogError("GL: the %s shader does not compile: %s", what, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

uint32_t BuildGlProgram(const char* vertexText, const char* fragmentText, const char* what)
{
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexText, what);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentText, what);
    GLint linked = GL_FALSE;
    GLuint name = 0;
    // Both stages have been compiled by now, so one run logs the errors of both.
    if (vertex && fragment) {
        name = glCreateProgram();
        glAttachShader(name, vertex);
        glAttachShader(name, fragment);
        glLinkProgram(name);
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
    }
    // GL ignores the name 0, and a shader still attached lives on until its program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (linked == GL_TRUE)
        return name;
    // Without a name a stage failed, which CompileStage has already logged.
    if (name) {
        PlatformLogError("GL: the %s program does not link", what);
        glDeleteProgram(name);
    }
    return 0;
}
