// What the gallery's lock writers (PuzzleLockGames.cpp, LockGames.cpp) paint alike: an atlas of
// looks each of its own size, a round push button marked with pips and a lamp.
#pragma once

#include "GalleryPaint.h"

#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lock_paint {

constexpr float kPi = 3.14159265f;

// The looks of one game laid out in rows on one picture: each look a cell of its own size,
// painted by its painter with the cell's top-left corner, named "spt_GAME_NAME" with its hot
// spot in the middle. The game's files are GAME_gallery.png, .res and .xml.
class Atlas {
public:
    Atlas(std::string tool, std::string game) : m_Tool(std::move(tool)), m_Game(std::move(game)) {}

    std::string Add(const std::string& name, int w, int h, std::function<void(Canvas&, float, float)> paint)
    {
        if (m_X + w > kWidth) {
            m_X = 0;
            m_Y += m_Row;
            m_Row = 0;
        }
        m_Looks.push_back({m_X, m_Y, std::move(paint)});
        const std::string sprite = "spt_" + m_Game + "_" + name;
        m_Res += template_text::Sprite(m_Game + "_gallery", sprite, m_X, m_Y, w, h, w / 2, h / 2);
        m_X += w;
        m_Row = std::max(m_Row, h);
        return sprite;
    }

    bool Write(const std::filesystem::path& folder, const std::string& what, const std::string& desc) const
    {
        Canvas picture(kWidth, m_Y + m_Row);
        for (const TLook& look : m_Looks)
            look.paint(picture, static_cast<float>(look.x), static_cast<float>(look.y));
        return template_text::WriteGame(m_Tool, folder, m_Game + "_gallery", picture, what, m_Res, desc);
    }

    const std::string& Game() const { return m_Game; }
    const std::string& Tool() const { return m_Tool; }

private:
    static constexpr int kWidth = 1024;
    struct TLook {
        int x;
        int y;
        std::function<void(Canvas&, float, float)> paint;
    };
    std::string m_Tool;
    std::string m_Game;
    std::vector<TLook> m_Looks;
    std::string m_Res;
    int m_X = 0;
    int m_Y = 0;
    int m_Row = 0;
};

// A round push button of `size` in a look: 1 idle, 2 lit, 3 pressed; its mark a number of pips.
inline void Button(Canvas& c, float x0, float y0, int size, int look, std::uint32_t colour, int pips)
{
    const float r = static_cast<float>(size) / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    if (look == 2)
        Disc(c, cx, cy, r - 1.0f, Hex(0xfff0b0, 0.8f));
    Disc(c, cx, cy, r - 4.0f, Hex(0x3a3028));
    Rgba face = Hex(colour);
    if (look == 2)
        face = Mix(face, Hex(0xffffff), 0.25f);
    if (look == 3)
        face = Mix(face, Hex(0x202020), 0.45f);
    Disc(c, cx, cy + (look == 3 ? 2.0f : 0.0f), r - 8.0f, face);
    for (int i = 0; i < pips; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(std::max(pips, 1)) - kPi / 2.0f;
        const float d = pips == 1 ? 0.0f : r * 0.35f;
        Disc(c, cx + d * std::cos(a), cy + d * std::sin(a) + (look == 3 ? 2.0f : 0.0f), r * 0.12f, Hex(0xfaf6ea));
    }
}

// A lamp of `size`: lit or dark.
inline void Lamp(Canvas& c, float x0, float y0, int size, bool lit, std::uint32_t colour = 0x70e060)
{
    const float r = static_cast<float>(size) / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, Hex(0x2a2420));
    Disc(c, x0 + r, y0 + r, r - 4.0f, lit ? Hex(colour) : Mix(Hex(colour), Hex(0x202020), 0.75f));
    if (lit)
        Disc(c, x0 + r - r * 0.3f, y0 + r - r * 0.3f, r * 0.2f, Hex(0xffffff, 0.7f));
}

} // namespace lock_paint
