// SFML: one sf::VertexArray of quads holding every sprite, one draw a frame.
#include "SpriteBench.h"

#include <SFML/Graphics.hpp>
#include <epoxy/gl.h>

using namespace spritebench;

// Keeps every sprite's quad in one vertex array that is rewritten in place and drawn with a single
// call per frame. Vsync and the frame limit are both off, so display neither waits for the screen
// nor sleeps within the time Run measures. A close event ends the run with status 1.
int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    sf::ContextSettings settings(0, 0, 0);
    sf::RenderWindow window(sf::VideoMode(kWidth, kHeight), "sprites: sfml", sf::Style::Titlebar, settings);
    window.setVerticalSyncEnabled(false);
    window.setFramerateLimit(0);

    const std::vector<uint32_t> argb = TexturePixels();
    std::vector<sf::Uint8> rgba(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        // SFML takes its pixels as bytes in R, G, B, A order, so each ARGB word is taken apart:
        // 0x80A0A0A0 becomes A0 A0 A0 80.
        rgba[i * 4 + 0] = sf::Uint8(argb[i] >> 16);
        rgba[i * 4 + 1] = sf::Uint8(argb[i] >> 8);
        rgba[i * 4 + 2] = sf::Uint8(argb[i]);
        rgba[i * 4 + 3] = sf::Uint8(argb[i] >> 24);
    }
    sf::Image image;
    image.create(kTexture, kTexture, rgba.data());
    sf::Texture texture;
    texture.loadFromImage(image);
    texture.setSmooth(true);

    sf::VertexArray quads(sf::Quads, size_t(options.count) * 4);
    sf::RenderStates states(sf::BlendAlpha);
    // The states hold only a pointer, so the texture has to outlive the draws made with them.
    states.texture = &texture;

    return Run(options, [&](const std::vector<Sprite>& sprites) {
        sf::Event e;
        while (window.pollEvent(e))
            if (e.type == sf::Event::Closed)
                return false;
        size_t i = 0;
        for (const Sprite& s : sprites) {
            // SFML's texture coordinates are in pixels here, not 0 to 1: cell 3 starts at (32, 32)
            // and ends at (64, 64).
            const float u0 = float((s.cell % 2) * kSprite), v0 = float((s.cell / 2) * kSprite);
            const sf::Color c(sf::Uint8(s.colour >> 16), sf::Uint8(s.colour >> 8), sf::Uint8(s.colour),
                              sf::Uint8(s.colour >> 24));
            const float x1 = s.x + kSprite, y1 = s.y + kSprite;
            quads[i + 0] = sf::Vertex({s.x, s.y}, c, {u0, v0});
            quads[i + 1] = sf::Vertex({x1, s.y}, c, {u0 + kSprite, v0});
            quads[i + 2] = sf::Vertex({x1, y1}, c, {u0 + kSprite, v0 + kSprite});
            quads[i + 3] = sf::Vertex({s.x, y1}, c, {u0, v0 + kSprite});
            i += 4;
        }
        window.clear(sf::Color(0x20, 0x30, 0x40));
        window.draw(quads, states);
        window.display();
        glFinish();
        return true;
    });
}
