// The limit: a minimal hand-written batch. One vertex buffer with every sprite's
// four vertices, one glDrawArrays(GL_QUADS) a frame, in a GL 3.3 compatibility
// context without a depth buffer.
#include "SpriteBench.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

using namespace spritebench;

namespace {

// Draws the whole scene from one vertex buffer that is rebuilt and uploaded in every frame. The
// set-up makes the context first, then the program, texture and attribute layout, and leaves them
// all bound, so the frame callback has only to fill vertices, upload and draw. Vertex is the
// layout shared by the CPU array and the attribute pointers, so a change to its members must be
// matched in the offsets given there.
struct Vertex
{
    float x, y, z;
    uint32_t colour;
    float u, v;
};

// Turns window pixels, with y growing downwards, into clip space. 512 and 384 are half of kWidth
// and kHeight, so x = 1024 gives 1 and y = 768 gives -1; they must change with the window's size.
// The vertex's own z is not used.
const char* kVs = R"(#version 330
layout(location = 0) in vec3 p;
layout(location = 1) in vec4 c;
layout(location = 2) in vec2 t;
out vec4 vc;
out vec2 vt;
void main() { gl_Position = vec4(p.x / 512.0 - 1.0, 1.0 - p.y / 384.0, 0.0, 1.0); vc = c; vt = t; }
)";
const char* kFs = R"(#version 330
uniform sampler2D s;
in vec4 vc;
in vec2 vt;
out vec4 o;
void main() { o = texture(s, vt) * vc; }
)";

GLuint Shader(GLenum type, const char* text)
{
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // GL_QUADS does not exist in a core profile, so the draw call depends on this one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("sprites: limit", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "limit: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, kVs));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFs));
    glLinkProgram(program);
    glUseProgram(program);

    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<uint32_t> pixels = TexturePixels();
    // Each pixel is an ARGB word, which lies in little-endian memory as the bytes B, G, R, A,
    // hence GL_BGRA.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTexture, kTexture, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    GLuint vao, vbo;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    // The colour follows three 4-byte floats, so it starts at byte 12 and the texture coordinates
    // at 16. With GL_BGRA as the size, GL requires normalised values, and the shader gets red from
    // bits 16 to 23 of the tint.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);

    // Run makes exactly options.count sprites, so four vertices for each fill this array with none
    // left over, and it never has to grow.
    std::vector<Vertex> vertices(size_t(options.count) * 4);
    const int status = Run(options, [&](const std::vector<Sprite>& sprites) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT)
                return false;
        Vertex* v = vertices.data();
        for (const Sprite& s : sprites) {
            // Columns come from the low bit of the cell and rows from the high one: cell 3 starts
            // at (0.5, 0.5), cell 2 at (0, 0.5).
            const float u0 = (s.cell % 2) * 0.5f, v0 = (s.cell / 2) * 0.5f;
            const float x1 = s.x + kSprite, y1 = s.y + kSprite;
            v[0] = {s.x, s.y, 0.5f, s.colour, u0, v0};
            v[1] = {x1, s.y, 0.5f, s.colour, u0 + 0.5f, v0};
            v[2] = {x1, y1, 0.5f, s.colour, u0 + 0.5f, v0 + 0.5f};
            v[3] = {s.x, y1, 0.5f, s.colour, u0, v0 + 0.5f};
            v += 4;
        }
        glClearColor(0.125f, 0.1875f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_QUADS, 0, GLsizei(vertices.size()));
        SDL_GL_SwapWindow(window);
        // The swap may return before the GPU has finished; waiting here charges the frame's work
        // to the frame that asked for it.
        glFinish();
        return true;
    });
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
