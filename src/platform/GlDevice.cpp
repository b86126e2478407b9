#include "platform/GlDevice.h"

#include "platform/GlProgram.h"
#include "platform/GlYuvConverter.h"
#include "platform/ImGuiSeam.h"
#include "platform/PlatformLog.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <squish.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>

namespace {

bool IsCompressed(GfxPixelFormat f)
{
    return f == GfxPixelFormat::Dxt1 || f == GfxPixelFormat::Dxt3 || f == GfxPixelFormat::Dxt5;
}

int SquishFlags(GfxPixelFormat f)
{
    return f == GfxPixelFormat::Dxt1 ? squish::kDxt1 : f == GfxPixelFormat::Dxt3 ? squish::kDxt3 : squish::kDxt5;
}

// Every alpha byte of the BGRA rows is 255. Whole pixels are ANDed, which compilers turn into
// wide vector code: a video frame is checked in a fraction of its upload.
bool RowsOpaque(const uint8_t* rows, int width, int height, size_t rowBytes)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = rows + static_cast<size_t>(y) * rowBytes;
        uint32_t all = 0xFFFFFFFFu;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, p + static_cast<size_t>(x) * 4, sizeof pixel);
            all &= pixel;
        }
        if ((all >> 24) != 0xFF)
            return false;
    }
    return true;
}

// After an upload of the rectangle whose rows are given (null for rows known to be opaque):
// clear pixels cut the rows known opaque above the rectangle, and opaque whole rows that
// reach them carry them on, so that a frame uploaded in strips from the top makes its texture
// opaque at its last strip. The rows are looked at only when that can change anything.
void NoteUpload(GfxTexture* t, const GfxRect& rect, const uint8_t* rows, size_t rowBytes)
{
    if (t->format == GfxPixelFormat::X8R8G8B8) {
        t->opaqueRows = t->height;
        return;
    }
    const bool within = rect.y < t->opaqueRows;
    const bool extends =
        rect.x == 0 && rect.w == t->width && rect.y <= t->opaqueRows && rect.y + rect.h > t->opaqueRows;
    if (!within && !extends)
        return;
    if (rows && !RowsOpaque(rows, rect.w, rect.h, rowBytes))
        t->opaqueRows = std::min(t->opaqueRows, rect.y);
    else if (extends)
        t->opaqueRows = rect.y + rect.h;
}

// Remembers and restores the bindings that texture uploads and read-backs touch.
struct TextureBindingScope
{
    GLint texture = 0;
    explicit TextureBindingScope(GLuint bind)
    {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glBindTexture(GL_TEXTURE_2D, bind);
    }
    ~TextureBindingScope() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture)); }
};

// The shaders of the draws: the vertex colour, times the texture's colour or added to it
// (clamped, the alphas multiplied), or the texture alone where every vertex is white; alpha 0
// discarded where depth is written. Each variant is its own program without branches: Mesa's
// software rasteriser copies a texture alone about ten times faster than it multiplies it.
const char* const kVertexShader = R"(#version 330
uniform mat4 u_matrix;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv;
out vec4 v_colour;
out vec2 v_uv;
void main()
{
    gl_Position = u_matrix * vec4(a_position, 1.0);
    v_colour = a_colour;
    v_uv = a_uv;
}
)";

std::string FragmentShader(bool textured, bool colourAdd, bool plain, bool alphaTest)
{
    std::string text = "#version 330\nuniform sampler2D u_texture;\nin vec4 v_colour;\nin vec2 v_uv;\n"
                       "out vec4 o_colour;\nvoid main()\n{\n";
    if (!textured)
        text += "    o_colour = v_colour;\n";
    else if (plain)
        text += "    o_colour = texture(u_texture, v_uv);\n";
    else if (colourAdd)
        text += "    vec4 t = texture(u_texture, v_uv);\n"
                "    o_colour = vec4(min(t.rgb + v_colour.rgb, vec3(1.0)), t.a * v_colour.a);\n";
    else
        text += "    o_colour = texture(u_texture, v_uv) * v_colour;\n";
    if (alphaTest)
        text += "    if (o_colour.a <= 0.0)\n        discard;\n";
    return text + "}\n";
}

} // namespace

const GlDevice::TProgram* GlDevice::UseProgram(unsigned key)
{
    TProgram& program = m_Programs[key];
    if (!program.name && !program.failed) {
        // Made when first drawn with, so that a start compiles only those it draws with.
        const std::string fragmentText =
            FragmentShader(key & kProgramTextured, key & kProgramColourAdd, key & kProgramPlain, key & kProgramAlphaTest);
        const std::string what = "draw (" + std::to_string(key) + ")";
        const GLuint name = BuildGlProgram(kVertexShader, fragmentText.c_str(), what.c_str());
        if (!name) {
            program.failed = true;
            return nullptr;
        }
        program.name = name;
        program.matrix = glGetUniformLocation(name, "u_matrix");
        glUseProgram(name);
        glUniform1i(glGetUniformLocation(name, "u_texture"), 0);
        m_ProgramInUse = name;
    }
    if (program.failed)
        return nullptr;
    if (m_ProgramInUse != program.name) {
        glUseProgram(program.name);
        m_ProgramInUse = program.name;
    }
    return &program;
}

void GlDevice::PrepareWindowAttributes(bool depthBuffer)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? 16 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::unique_ptr<GlDevice> GlDevice::Create(SDL_Window* window, const GfxDeviceParams& params, std::string* error)
{
    std::unique_ptr<GlDevice> device(new GlDevice);
    if (!device->Init(window, params, error))
        return nullptr;
    return device;
}

bool GlDevice::Init(SDL_Window* window, const GfxDeviceParams& params, std::string* error)
{
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
        if (error)
            *error = "the window was not made for OpenGL";
        return false;
    }
    // The context takes its depth buffer from the attributes in force now.
    PrepareWindowAttributes(params.depthBuffer);
    m_Window = window;
    m_Context = SDL_GL_CreateContext(window);
    if (!m_Context) {
        if (error)
            *error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window, m_Context);
    if (epoxy_gl_version() < 33) {
        if (error)
            *error = "OpenGL 3.3 is not available";
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    m_Renderer = renderer ? renderer : "OpenGL";
    m_Version = version ? version : "";
    m_VideoOnDevice = !IsSoftwareRenderer(m_Renderer);
    m_Width = params.width;
    m_Height = params.height;
    ReadDrawableSize();
    GLint depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    m_HasDepth = params.depthBuffer && depthBits > 0;
    m_CanClearTextures = epoxy_has_gl_extension("GL_ARB_clear_texture");

    glGenVertexArrays(1, &m_Vao);
    glBindVertexArray(m_Vao);
    glGenBuffers(1, &m_Vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(GfxVertex) * kVertexCapacity, nullptr, GL_STREAM_DRAW);
    // Attribute 0: position; 1: ARGB, in a little-endian 32-bit value the bytes B, G, R, A;
    // 2: texture coordinates (see kVertexShader).
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GfxVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GfxVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GfxVertex), reinterpret_cast<void*>(16));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glActiveTexture(GL_TEXTURE0);
    SetBlendMode(kGfxBlendAlpha);
    m_Viewport = {0, 0, m_Width, m_Height};
    ApplyViewport();
    float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    SetTransforms(identity, identity);
    SetVSync(params.vsync);
    return true;
}

GlDevice::~GlDevice()
{
    if (!m_Context)
        return;
    SDL_GL_MakeCurrent(m_Window, m_Context);
    m_Yuv.reset();
    for (GfxTexture* t : m_Textures) {
        if (t->glFramebuffer)
            glDeleteFramebuffers(1, &t->glFramebuffer);
        if (t->glName)
            glDeleteTextures(1, &t->glName);
        delete t;
    }
    m_Textures.clear();
    for (const TProgram& program : m_Programs)
        if (program.name)
            glDeleteProgram(program.name);
    if (m_Vbo)
        glDeleteBuffers(1, &m_Vbo);
    if (m_Vao)
        glDeleteVertexArrays(1, &m_Vao);
    ImGuiSeamShutdown();
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
}

void GlDevice::DriverVersion(int out[4]) const
{
    out[0] = out[1] = out[2] = out[3] = 0;
    std::sscanf(m_Version.c_str(), "%d.%d.%d", &out[0], &out[1], &out[2]);
}

void GlDevice::Present()
{
    ++m_Stats.presents;
    ImGuiSeamDrawBeforePresent(m_Window);
    SDL_GL_SwapWindow(m_Window);
    if (m_PaceBySleep)
        SleepToRefresh();
}

void GlDevice::SetVSync(bool on)
{
    const bool accepted = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    m_PaceBySleep = false;
    if (!on)
        return;
    // Some drivers (software ones, a virtual display) accept the interval and still
    // return from the swap at once: measured once per context.
    if (!m_PresentWaitKnown) {
        m_PresentWaits = accepted && MeasurePresentWaits();
        m_PresentWaitKnown = true;
        if (!m_PresentWaits)
            PlatformLog("GL: presentation does not wait for the display; frames are paced to %d Hz",
                        RefreshRate());
    }
    m_PaceBySleep = !m_PresentWaits;
    m_RefreshPeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / RefreshRate()));
    m_NextPresent = {};
}

int GlDevice::RefreshRate() const
{
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

bool GlDevice::MeasurePresentWaits()
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / RefreshRate());
    // Black frames, not whatever the new back buffer holds. The first swaps may be
    // queued without a wait also where the display paces; only the later ones count.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    constexpr int kQueued = 2, kTimed = 4;
    Clock::time_point start;
    for (int i = 0; i < kQueued + kTimed; ++i) {
        if (i == kQueued)
            start = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(m_Window);
    }
    const auto taken = Clock::now() - start;
    glEnable(GL_SCISSOR_TEST);
    return taken >= period * (kTimed / 2.0);
}

void GlDevice::SleepToRefresh()
{
    using Clock = std::chrono::steady_clock;
    const Clock::duration period = m_RefreshPeriod;
    const Clock::time_point now = Clock::now();
    // A frame that came late starts the rhythm again instead of running to catch up.
    if (m_NextPresent == Clock::time_point{} || now > m_NextPresent + period) {
        m_NextPresent = now + period;
        return;
    }
    std::this_thread::sleep_until(m_NextPresent);
    m_NextPresent += period;
}

void GlDevice::ReadDrawableSize()
{
    SDL_GL_GetDrawableSize(m_Window, &m_DrawWidth, &m_DrawHeight);
    if (m_DrawWidth <= 0 || m_DrawHeight <= 0) {
        m_DrawWidth = m_Width;
        m_DrawHeight = m_Height;
    }
}

void GlDevice::ScreenToDrawable(const GfxRect& r, int* x, int* y, int* w, int* h) const
{
    if (m_DrawWidth == m_Width && m_DrawHeight == m_Height) {
        *x = r.x;
        *y = m_Height - r.y - r.h;
        *w = r.w;
        *h = r.h;
        return;
    }
    // A full screen larger than the back buffer shows it stretched over the desktop.
    const double sx = double(m_DrawWidth) / std::max(m_Width, 1), sy = double(m_DrawHeight) / std::max(m_Height, 1);
    const int x0 = int(r.x * sx + 0.5), x1 = int((r.x + r.w) * sx + 0.5);
    const int y0 = int(r.y * sy + 0.5), y1 = int((r.y + r.h) * sy + 0.5);
    *x = x0;
    *y = m_DrawHeight - y1;
    *w = x1 - x0;
    *h = y1 - y0;
}

void GlDevice::ResizeBackBuffer(int width, int height)
{
    m_Width = width;
    m_Height = height;
    ReadDrawableSize();
    if (!m_Target) {
        m_Viewport = {0, 0, width, height};
        ApplyViewport();
    }
}

void GlDevice::Draw(GfxPrimitive kind, int count)
{
    if (count <= 0)
        return;
    const int perPrimitive = static_cast<int>(kind);
    const int vertices = std::min(count * perPrimitive, kVertexCapacity / perPrimitive * perPrimitive);
    uint32_t allColours = 0xFFFFFFFFu;
    for (int i = 0; i < vertices; ++i)
        allColours &= m_Vertices[i].colour;
    unsigned key = 0;
    if (m_Texture) {
        key = kProgramTextured;
        if (m_Blend & kGfxBlendColourAdd)
            key |= kProgramColourAdd;
        else if (allColours == 0xFFFFFFFFu)
            key |= kProgramPlain; // times white: the texture alone
    }
    // Alpha 0 is never drawn where depth is written: both blend modes leave the
    // destination alone at alpha 0, but the depth would be written.
    if (m_Blend & kGfxBlendDepthWrite)
        key |= kProgramAlphaTest;
    const TProgram* program = UseProgram(key);
    if (!program)
        return;
    if (program->matrixVersion != m_MatrixVersion) {
        // Column-major as GL reads it. Render targets are drawn upside down (their rows
        // count from the top); depth 0..1 of the engine becomes GL's -1..1.
        float m[16];
        std::memcpy(m, m_Matrix, sizeof m);
        const float flip = m_Target ? -1.0f : 1.0f;
        for (int column = 0; column < 4; ++column) {
            float* c = m + column * 4;
            c[1] *= flip;
            c[2] = 2.0f * c[2] - c[3];
        }
        glUniformMatrix4fv(program->matrix, 1, GL_FALSE, m);
        m_Programs[key].matrixVersion = m_MatrixVersion;
    }
    if (m_Texture) {
        ApplyFilter(m_Texture, m_Linear && !(kind == GfxPrimitive::Quads && TexelsOnPixels(vertices)));
        ApplyRepeat(m_Texture);
    }
    // An opaque texture under opaque vertices, alpha blended, gives the source itself:
    // drawn without blending, which the software rasteriser does several times faster.
    const bool blend = !(m_Texture && m_Texture->Opaque() && (m_Blend & kGfxBlendAlpha) && (allColours >> 24) == 0xFF &&
                         m_Texture->usage != GfxTextureUsage::RenderTarget);
    if (blend != m_Blending) {
        if (blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        m_Blending = blend;
    }
    glBufferData(GL_ARRAY_BUFFER, sizeof(GfxVertex) * kVertexCapacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(GfxVertex) * static_cast<size_t>(vertices), m_Vertices.data());
    const GLenum mode = kind == GfxPrimitive::Lines ? GL_LINES : kind == GfxPrimitive::Triangles ? GL_TRIANGLES : GL_QUADS;
    glDrawArrays(mode, 0, vertices);
    ++m_Stats.drawCalls;
    m_Stats.primitives += static_cast<uint64_t>(vertices / perPrimitive);
}

void GlDevice::SetBlendMode(uint32_t mode)
{
    if (mode == m_Blend)
        return;
    glBlendFunc(GL_SRC_ALPHA, (mode & kGfxBlendAlpha) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    glDepthMask((mode & kGfxBlendDepthWrite) ? GL_TRUE : GL_FALSE);
    m_Blend = mode;
}

void GlDevice::SetTexture(GfxTexture* texture)
{
    if (texture == m_Texture)
        return;
    ++m_Stats.textureBinds;
    m_Texture = texture;
    glBindTexture(GL_TEXTURE_2D, texture ? texture->glName : 0);
}

void GlDevice::ApplyFilter(GfxTexture* texture, bool linear)
{
    const int filter = linear ? 1 : 0;
    if (texture->glFilter == filter)
        return;
    const GLint mag = linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (texture->levels != 1)
        min = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    texture->glFilter = filter;
}

bool GlDevice::TexelsOnPixels(int vertices) const
{
    // Row vectors, p * m: upright and affine (no turn, no perspective, no depth in x or y).
    const float* m = m_Matrix;
    if (m[1] != 0.0f || m[4] != 0.0f || m[8] != 0.0f || m[9] != 0.0f || m[3] != 0.0f || m[7] != 0.0f ||
        m[11] != 0.0f || m[15] != 1.0f || !m_Texture || m_Texture->width <= 0 || m_Texture->height <= 0)
        return false;
    int vx = m_Viewport.x, vy = m_Viewport.y, vw = m_Viewport.w, vh = m_Viewport.h;
    if (!m_Target)
        ScreenToDrawable(m_Viewport, &vx, &vy, &vw, &vh);
    // Drawable pixels: x * sx + tx, y * sy + ty (rows counted either way).
    const float sx = m[0] * static_cast<float>(vw) * 0.5f, tx = (m[12] + 1.0f) * static_cast<float>(vw) * 0.5f + static_cast<float>(vx);
    const float sy = m[5] * static_cast<float>(vh) * 0.5f, ty = (m[13] + 1.0f) * static_cast<float>(vh) * 0.5f + static_cast<float>(vy);
    constexpr float kSlack = 1.0e-3f;
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) <= kSlack; };
    if (std::fabs(std::fabs(sx) - 1.0f) > kSlack || std::fabs(std::fabs(sy) - 1.0f) > kSlack)
        return false;
    const float tw = static_cast<float>(m_Texture->width), th = static_cast<float>(m_Texture->height);
    for (int q = 0; q + 4 <= vertices; q += 4) {
        const GfxVertex* v = &m_Vertices[static_cast<size_t>(q)];
        // Corners top-left, top-right, bottom-right, bottom-left, as sprites give them.
        if (v[0].x != v[3].x || v[1].x != v[2].x || v[0].y != v[1].y || v[2].y != v[3].y || v[0].tx != v[3].tx ||
            v[1].tx != v[2].tx || v[0].ty != v[1].ty || v[2].ty != v[3].ty)
            return false;
        const float x0 = v[0].x * sx + tx, x1 = v[2].x * sx + tx;
        const float y0 = v[0].y * sy + ty, y1 = v[2].y * sy + ty;
        const float u0 = v[0].tx * tw, u1 = v[2].tx * tw;
        const float t0 = v[0].ty * th, t1 = v[2].ty * th;
        if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1) || !whole(u0) || !whole(t0) ||
            std::fabs(std::fabs(u1 - u0) - std::fabs(x1 - x0)) > kSlack ||
            std::fabs(std::fabs(t1 - t0) - std::fabs(y1 - y0)) > kSlack)
            return false;
    }
    return true;
}

void GlDevice::ApplyRepeat(GfxTexture* texture)
{
    const int repeat = (m_Blend & kGfxBlendRepeat) ? 1 : 0;
    if (texture->glRepeat == repeat)
        return;
    // Called while the texture is bound for drawing.
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    texture->glRepeat = repeat;
}

void GlDevice::SetDepthTest(bool on)
{
    m_DepthTest = on;
    ApplyDepthState();
}

void GlDevice::ApplyDepthState()
{
    if (m_DepthTest && m_HasDepth && !m_Target)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void GlDevice::SetViewport(const GfxRect& rect)
{
    m_Viewport = rect;
    ApplyViewport();
}

void GlDevice::ApplyViewport()
{
    // The screen's rows count from the bottom in GL; render targets are drawn
    // upside down (see Draw), so their rows count from the top.
    int x = m_Viewport.x, y = m_Viewport.y, w = m_Viewport.w, h = m_Viewport.h;
    if (!m_Target)
        ScreenToDrawable(m_Viewport, &x, &y, &w, &h);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

void GlDevice::SetTransforms(const float view[16], const float projection[16])
{
    // Row vectors: v * view * projection.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += view[r * 4 + k] * projection[k * 4 + c];
            m_Matrix[r * 4 + c] = s;
        }
    ++m_MatrixVersion;
}

void GlDevice::Clear(uint32_t argb, bool depth)
{
    ++m_Stats.clears;
    glClearColor(((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f,
                 ((argb >> 24) & 255) / 255.0f);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (depth && m_HasDepth && !m_Target) {
        bits |= GL_DEPTH_BUFFER_BIT;
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
    }
    glClear(bits);
    if (bits & GL_DEPTH_BUFFER_BIT)
        glDepthMask((m_Blend & kGfxBlendDepthWrite) ? GL_TRUE : GL_FALSE);
}

bool GlDevice::SetRenderTarget(GfxTexture* target)
{
    if (target && (target->usage != GfxTextureUsage::RenderTarget || !target->glFramebuffer))
        return false;
    if (target == m_Target)
        return true;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->glFramebuffer : 0);
    m_Target = target;
    // A new target starts with a viewport over all of it.
    m_Viewport = target ? GfxRect{0, 0, target->width, target->height} : GfxRect{0, 0, m_Width, m_Height};
    ApplyViewport();
    ApplyDepthState();
    ++m_MatrixVersion; // the flip differs between screen and target
    return true;
}

GfxTexture* GlDevice::CreateTexture(int width, int height, GfxPixelFormat format, GfxTextureUsage usage,
                                    const void* pixels, int levels)
{
    if (usage == GfxTextureUsage::RenderTarget && IsCompressed(format))
        return nullptr;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize)
        return nullptr;
    // Plain textures are uploaded from the caller's pixels (or cleared) without a copy of
    // them here: the driver alone holds the pixels (a lock reads them back).
    const bool plain = usage != GfxTextureUsage::RenderTarget && !IsCompressed(format);
    GfxTexture* t = NewTexture(width, height, format, usage, pixels, levels, !plain);
    if (!t)
        return nullptr;
    glGenTextures(1, &t->glName);
    {
        TextureBindingScope bind(t->glName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels == 1 ? 0 : 1000);
        if (format == GfxPixelFormat::X8R8G8B8)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        // Unsized, so that the driver may keep the BGRA rows as they come: with GL_RGBA8 Mesa's
        // software drivers store RGBA and swizzle every upload (20 times the cost of a copy).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (usage == GfxTextureUsage::RenderTarget) {
        glGenFramebuffers(1, &t->glFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t->glFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->glName, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, m_Target ? m_Target->glFramebuffer : 0);
        if (!complete) {
            glDeleteFramebuffers(1, &t->glFramebuffer);
            glDeleteTextures(1, &t->glName);
            delete t;
            return nullptr;
        }
    }
    if (plain && pixels) {
        const GfxRect whole{0, 0, width, height};
        NoteUpload(t, whole, static_cast<const uint8_t*>(pixels), static_cast<size_t>(width) * 4);
        TextureBindingScope bind(t->glName);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
        if (t->levels != 1)
            glGenerateMipmap(GL_TEXTURE_2D);
    } else if (plain) {
        ClearTexture(t);
    } else if (pixels || usage != GfxTextureUsage::RenderTarget) {
        Upload(t, {0, 0, width, height});
    }
    m_Textures.insert(t);
    return t;
}

void GlDevice::ClearTexture(GfxTexture* t)
{
    TextureBindingScope bind(t->glName);
    t->opaqueRows = t->format == GfxPixelFormat::X8R8G8B8 ? t->height : 0;
    if (m_CanClearTextures) {
        // Zero in the driver, without rows of zeros to upload.
        glClearTexImage(t->glName, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        const PixelBytes zeros(GfxTextureBytes(t->width, t->height, t->format), 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width, t->height, GL_BGRA, GL_UNSIGNED_BYTE, zeros.data());
    }
    if (t->levels != 1)
        glGenerateMipmap(GL_TEXTURE_2D);
}

bool GlDevice::HoldPixels(GfxTexture* t)
{
    if (!t->memory.empty())
        return true;
    if (t->usage == GfxTextureUsage::RenderTarget || IsCompressed(t->format))
        return false;
    try {
        t->memory.resize(GfxTextureBytes(t->width, t->height, t->format));
    } catch (const std::bad_alloc&) {
        PixelBytes().swap(t->memory);
        return false;
    }
    // Rows as uploaded: BGRA bytes, tightly packed (4-byte rows need no padding).
    TextureBindingScope bind(t->glName);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, t->memory.data());
    return true;
}

bool GlDevice::WriteTexture(GfxTexture* t, const GfxRect& rect, const uint32_t* pixels, int pitch, bool opaque)
{
    if (!t || !m_Textures.count(t) || !WritableRect(t, rect, pixels, pitch))
        return false;
    WriteMemory(t, rect, pixels, pitch);
    NoteUpload(t, rect, opaque ? nullptr : reinterpret_cast<const uint8_t*>(pixels), static_cast<size_t>(pitch) * 4);
    TextureBindingScope bind(t->glName);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.w, rect.h, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (t->levels != 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

bool GlDevice::IsSoftwareRenderer(const std::string& renderer)
{
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (renderer.find(name) != std::string::npos)
            return true;
    return false;
}

bool GlDevice::WriteTextureYuv(GfxTexture* t, const GfxYuvFrame& frame)
{
    if (!m_VideoOnDevice || !t || !m_Textures.count(t) || !YuvWritable(t, frame))
        return false;
    if (!m_Yuv)
        m_Yuv = std::make_unique<GlYuvConverter>();
    const bool converted = m_Yuv->Convert(t, t->glName, frame);
    // The converter's framebuffer, program, viewport and blending give way to the draws' again.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target ? m_Target->glFramebuffer : 0);
    m_ProgramInUse = 0;
    ApplyViewport();
    if (m_Blending)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    if (!converted)
        return false;
    ++m_Stats.videoFrames;
    PixelBytes().swap(t->memory);
    t->opaqueRows = frame.alpha == GfxYuvAlpha::None || t->format == GfxPixelFormat::X8R8G8B8 ? t->height : 0;
    if (t->levels != 1) {
        TextureBindingScope bind(t->glName);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return true;
}

void GlDevice::Upload(GfxTexture* t, const GfxRect& rect)
{
    TextureBindingScope bind(t->glName);
    if (IsCompressed(t->format)) {
        std::vector<uint8_t> rgba(static_cast<size_t>(t->width) * t->height * 4);
        squish::DecompressImage(rgba.data(), t->width, t->height, t->memory.data(), SquishFlags(t->format));
        const bool opaque = RowsOpaque(rgba.data(), t->width, t->height, static_cast<size_t>(t->width) * 4);
        t->opaqueRows = opaque ? t->height : 0;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width, t->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    } else {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, t->width);
        const uint8_t* start = t->memory.data() + (static_cast<size_t>(rect.y) * t->width + rect.x) * 4;
        NoteUpload(t, rect, start, static_cast<size_t>(t->width) * 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.w, rect.h, GL_BGRA, GL_UNSIGNED_BYTE, start);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    if (t->levels != 1)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlDevice::DestroyTexture(GfxTexture* texture)
{
    if (!texture || !m_Textures.erase(texture))
        return;
    if (m_Yuv)
        m_Yuv->Forget(texture);
    if (texture == m_Texture) {
        m_Texture = nullptr;
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    if (texture == m_Target)
        SetRenderTarget(nullptr);
    if (texture->glFramebuffer)
        glDeleteFramebuffers(1, &texture->glFramebuffer);
    glDeleteTextures(1, &texture->glName);
    delete texture;
}

void* GlDevice::LockTexture(GfxTexture* texture, const GfxRect* rect, bool readOnly, int* pitch)
{
    if (!texture || !m_Textures.count(texture))
        return nullptr;
    if (texture->usage == GfxTextureUsage::RenderTarget && !texture->locked) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, texture->glFramebuffer);
        glReadPixels(0, 0, texture->width, texture->height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     texture->memory.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Target ? m_Target->glFramebuffer : 0);
    }
    // Read back once; the copy stays, since what is locked once is mostly locked again.
    if (!texture->locked && !HoldPixels(texture))
        return nullptr;
    return LockMemory(texture, rect, readOnly, pitch);
}

void GlDevice::UnlockTexture(GfxTexture* texture)
{
    if (!texture || !texture->locked)
        return;
    texture->locked = false;
    if (!texture->lockReadOnly)
        Upload(texture, texture->lockRect);
}

bool GlDevice::UpdateTexture(GfxTexture* source, GfxTexture* destination)
{
    if (!source || !destination || source->width != destination->width || source->height != destination->height ||
        source->format != destination->format || destination->locked)
        return false;
    if (source->usage == GfxTextureUsage::RenderTarget) {
        if (!LockTexture(source, nullptr, true, nullptr))
            return false;
        UnlockTexture(source);
    }
    if (!HoldPixels(source))
        return false;
    destination->memory = source->memory;
    Upload(destination, {0, 0, destination->width, destination->height});
    return true;
}

bool GlDevice::ReadPixels(GfxTexture* target, const GfxRect& rect, std::vector<uint32_t>& out)
{
    int w = m_Width, h = m_Height;
    if (target) {
        if (!m_Textures.count(target) || target->usage != GfxTextureUsage::RenderTarget)
            return false;
        w = target->width;
        h = target->height;
    }
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x > w - rect.w || rect.y > h - rect.h)
        return false;
    out.resize(static_cast<size_t>(rect.w) * rect.h);
    if (target) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target->glFramebuffer);
        glReadPixels(rect.x, rect.y, rect.w, rect.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out.data());
    } else {
        int x, y, dw, dh;
        ScreenToDrawable(rect, &x, &y, &dw, &dh);
        dw = std::max(dw, 1);
        dh = std::max(dh, 1);
        std::vector<uint32_t> drawn(static_cast<size_t>(dw) * dh);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, dw, dh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, drawn.data());
        // GL rows count from the bottom; a stretched screen is sampled back to back-buffer pixels.
        for (int row = 0; row < rect.h; ++row) {
            const int sy = dh - 1 - static_cast<int>(static_cast<int64_t>(row) * dh / rect.h);
            for (int col = 0; col < rect.w; ++col) {
                const int sx = static_cast<int>(static_cast<int64_t>(col) * dw / rect.w);
                out[static_cast<size_t>(row) * rect.w + col] = drawn[static_cast<size_t>(sy) * dw + sx];
            }
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Target ? m_Target->glFramebuffer : 0);
    // The screen has no alpha channel to speak of.
    if (!target || target->format == GfxPixelFormat::X8R8G8B8)
        for (uint32_t& p : out)
            p |= 0xFF000000u;
    return true;
}
