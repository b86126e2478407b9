#include "platform/GlYuvConverter.h"

#include "platform/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

namespace {

// The frame's quad over the whole viewport from the vertex number alone, its texture
// coordinates 0-1 across it.
const char* const kFrameVertexShader = R"(#version 330
out vec2 v_uv;
void main()
{
    vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 2 ? 1.0 : 0.0, gl_VertexID >= 2 ? 1.0 : 0.0);
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Texel row n of the target is row n of the frame, and so of its planes; each plane is sampled
// at the pixel's middle without filtering, so that a chroma plane gives the sample of the
// pixel's 2x2 block. The arithmetic is the scaler's plain path in 16-bit words: samples times 8
// less the offsets, each product's top 16 bits kept (rounded down), the sums clamped to 0-255.
// Its coefficients are BT.601's, limited range, in units of 1/8192: 9539 (luma), 13075 (red of
// V), -3209 and -6660 (green of U and V), 16525 (blue of U); the offsets are 16 and 128 times 8.
const char* const kFrameFragmentShader = R"(
uniform sampler2D u_plane0, u_plane1, u_plane2, u_plane3, u_plane4;
out vec4 o_colour;
in vec2 v_uv;
int Sample(sampler2D plane)
{
    return int(texture(plane, v_uv).r * 255.0 + 0.5);
}
int High(int a, int b)
{
    return (a * b) >> 16;
}
void main()
{
    int y = High(Sample(u_plane0) * 8 - 128, 9539);
    int u = Sample(u_plane1) * 8 - 1024;
    int v = Sample(u_plane2) * 8 - 1024;
    ivec3 rgb = clamp(ivec3(y + High(v, 13075), y + High(u, -3209) + High(v, -6660), y + High(u, 16525)), 0, 255);
#if ALPHA == 1
    float a = texture(u_plane3, v_uv).r;
#elif ALPHA == 2
    int blue = High(Sample(u_plane3) * 8 - 128, 9539) + High(Sample(u_plane4) * 8 - 1024, 16525);
    float a = float(clamp(blue, 0, 255)) / 255.0;
#else
    float a = 1.0;
#endif
    o_colour = vec4(vec3(rgb) / 255.0, a);
}
)";

int FramePlaneCount(GfxYuvAlpha alpha)
{
    return alpha == GfxYuvAlpha::None ? 3 : alpha == GfxYuvAlpha::Plane ? 4 : 5;
}

} // namespace

GlYuvConverter::~GlYuvConverter()
{
    for (auto& entry : m_Targets)
        Delete(entry.second);
    for (const GLuint program : m_Programs)
        if (program)
            glDeleteProgram(program);
}

void GlYuvConverter::Delete(TTarget& target)
{
    if (target.framebuffer)
        glDeleteFramebuffers(1, &target.framebuffer);
    for (GLuint& plane : target.planes)
        if (plane)
            glDeleteTextures(1, &plane);
    target = TTarget{};
}

void GlYuvConverter::Forget(const GfxTexture* texture)
{
    auto it = m_Targets.find(texture);
    if (it == m_Targets.end())
        return;
    Delete(it->second);
    m_Targets.erase(it);
}

uint32_t GlYuvConverter::ProgramFor(GfxYuvAlpha alpha)
{
    const int kind = static_cast<int>(alpha);
    if (m_Programs[kind] || m_Failed[kind])
        return m_Programs[kind];
    const std::string fragmentText = "#version 330\n#define ALPHA " + std::to_string(kind) + "\n" + kFrameFragmentShader;
    const GLuint name = BuildGlProgram(kFrameVertexShader, fragmentText.c_str(), "video conversion");
    if (!name) {
        m_Failed[kind] = true;
        return 0;
    }
    glUseProgram(name);
    // Plane i on texture unit i + 1: unit 0 stays the draws'.
    for (int i = 0; i < kPlanes; ++i) {
        const std::string uniform = "u_plane" + std::to_string(i);
        glUniform1i(glGetUniformLocation(name, uniform.c_str()), i + 1);
    }
    m_Programs[kind] = name;
    return name;
}

void GlYuvConverter::Upload(TTarget& target, int index, int width, int height, const uint8_t* rows, int pitch)
{
    GLuint& plane = target.planes[index];
    glActiveTexture(GL_TEXTURE1 + index);
    if (!plane) {
        glGenTextures(1, &plane);
        glBindTexture(GL_TEXTURE_2D, plane);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, plane);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    if (target.widths[index] != width || target.heights[index] != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, rows);
        target.widths[index] = width;
        target.heights[index] = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, rows);
    }
}

bool GlYuvConverter::Convert(const GfxTexture* texture, uint32_t name, const GfxYuvFrame& frame)
{
    const GLuint program = ProgramFor(frame.alpha);
    if (!program)
        return false;
    TTarget& target = m_Targets[texture];
    if (!target.framebuffer)
        glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (target.attached != name) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Forget(texture);
            return false;
        }
        target.attached = name;
    }

    GLint active = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = frame.width, h = frame.height;
    for (int i = 0; i < FramePlaneCount(frame.alpha); ++i) {
        const bool half = i == 1 || i == 2 || i == 4;
        Upload(target, i, half ? w / 2 : w, half ? h / 2 : h, frame.planes[i], frame.pitches[i]);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glActiveTexture(static_cast<GLenum>(active));

    glUseProgram(program);
    glViewport(0, 0, w, h);
    glScissor(0, 0, w, h);
    glDisable(GL_BLEND);
    glDrawArrays(GL_QUADS, 0, 4);
    return true;
}
