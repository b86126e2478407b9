// What the gallery's lock writers (PuzzleLockGames.cpp, LockGames.cpp) paint alike: an atlas of
// looks each of its own size, a round push button marked with pips and a lamp, and the
// note of a code in pips.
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

// The colours of the buttons' numbers 1 to 4, by their pips.
constexpr std::uint32_t kPipColours[4] = {0xc8a040, 0x4a80d0, 0xd05a40, 0x50b060};

// The clue: a paper note of w x h showing, left to right, the pip marks of `order` (each as
// its button is marked) joined by small arrows.
inline void PipNote(Canvas& c, float x0, float y0, int w, int h, const std::vector<int>& order)
{
    const float x1 = x0 + static_cast<float>(w);
    const float y1 = y0 + static_cast<float>(h);
    Box(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 6, Hex(0x8a7a5a));
    Box(c, x0 + 4, y0 + 4, x1 - 4, y1 - 4, 4, Hex(0xf2e8cc));
    const float cell = static_cast<float>(w - 8) / static_cast<float>(order.size());
    const float r = std::min(cell, static_cast<float>(h)) * 0.36f;
    const float cy = y0 + static_cast<float>(h) / 2.0f;
    for (size_t i = 0; i < order.size(); ++i) {
        const float cx = x0 + 4.0f + cell * (static_cast<float>(i) + 0.5f);
        const int pips = order[i];
        Disc(c, cx, cy, r, Hex(kPipColours[(pips - 1) % 4]));
        for (int k = 0; k < pips; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(pips) - kPi / 2.0f;
            const float d = pips == 1 ? 0.0f : r * 0.5f;
            Disc(c, cx + d * std::cos(a), cy + d * std::sin(a), r * 0.2f, Hex(0xfaf6ea));
        }
        if (i + 1 < order.size()) {
            const float ax = cx + cell / 2.0f;
            FillPolygon(c, {{ax - 4, cy - 5}, {ax + 4, cy}, {ax - 4, cy + 5}}, Hex(0x6a5a3a));
        }
    }
}

} // namespace lock_paint
