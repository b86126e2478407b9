// SDL2's own renderer on its "opengl" backend: one SDL_RenderCopyExF a sprite,
// with colour and alpha modulation, batching on.
#include "SpriteBench.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

using namespace spritebench;

// Draws each sprite with its own SDL_RenderCopyExF call from a single static texture. The hints
// are set before the renderer and the texture exist, because SDL reads the driver, vsync and scale
// quality when it creates them. Run times the callback, and a quit event ends the run with status
// 1 and no figure.
int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("sprites: sdl", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    // The driver hint is only a preference, so the name is checked to keep another backend from
    // being measured. The tests run in order: info is read only once it has been filled.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strcmp(info.name, "opengl") != 0) {
        std::fprintf(stderr, "sdl: no opengl renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTexture, kTexture);
    const std::vector<uint32_t> pixels = TexturePixels();
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTexture * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    const int status = Run(options, [&](const std::vector<Sprite>& sprites) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT)
                return false;
        SDL_SetRenderDrawColor(renderer, 0x20, 0x30, 0x40, 0xFF);
        SDL_RenderClear(renderer);
        for (const Sprite& s : sprites) {
            // Source rectangles are in texels: cell 2 gives column 0, row 1, so its corner is (0,
            // 32).
            const SDL_Rect src{(s.cell % 2) * kSprite, (s.cell / 2) * kSprite, kSprite, kSprite};
            const SDL_FRect dst{s.x, s.y, float(kSprite), float(kSprite)};
            // Modulation is state of the texture, so it is set before each copy. A tint of
            // 0xC0A08090 gives red A0, green 80, blue 90 and alpha C0.
            SDL_SetTextureColorMod(texture, Uint8(s.colour >> 16), Uint8(s.colour >> 8), Uint8(s.colour));
            SDL_SetTextureAlphaMod(texture, Uint8(s.colour >> 24));
            SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, SDL_FLIP_NONE);
        }
        // Presenting flushes the copies still queued by batching, so glFinish must come after it
        // to wait for them.
        SDL_RenderPresent(renderer);
        glFinish();
        return true;
    });
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
