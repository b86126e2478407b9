// What the layered games' tests share: a description of elements on a field at (200, 200), each
// a 40 x 40 tile (opaque all over, its anchor in the middle, so that a click at the field origin
// plus its position reaches it) on the mini-games' fixture, whole clicks through the GUI frame
// driver, and games that note the sounds they play.
#pragma once

#include "../framework/MaskedSprite.h"
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "scenes/CWorldObjectRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace layered_fixture {

constexpr float kOriginX = 200.0f;
constexpr float kOriginY = 200.0f;

inline std::string Num(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

inline std::string Point(const char* tag, float x, float y)
{
    return std::string("<") + tag + " x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"/>";
}

// An element with four looks of the tile, its id and position, and more members.
inline std::string Element(int id, float x, float y, const std::string& members)
{
    return "<Sprite><States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>"
           "<id>" + std::to_string(id) + "</id>" + Point("position", x, y) + members + "</Sprite>\n";
}

inline std::string Tag(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

inline std::string Tag(const char* tag, int value)
{
    return Tag(tag, std::to_string(value));
}

inline std::string Ints(const char* tag, const std::vector<int>& values)
{
    std::string out = std::string("<") + tag + " size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += "<param>" + std::to_string(v) + "</param>";
    return out + "</" + tag + ">";
}

inline std::string Description(const std::vector<std::string>& elements, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data>" + Point("position", kOriginX, kOriginY) +
                      "</field_data></Puzzle>\n" + head + "<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

template <class Base>
class Tiles : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "tile" ? tile : name == "bar" ? bar : nullptr;
    }
    void PlaySound(const std::string& name) override
    {
        if (!name.empty())
            sounds.push_back(name);
    }
    int Played(const std::string& name) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), name)); }
    CSprite* tile = nullptr;
    CSprite* bar = nullptr;
    std::vector<std::string> sounds;
};

// A game that notes the elements its frame asks it to draw, in their order.
template <class Game>
class Noting : public Game
{
public:
    void DrawElement(int index) override
    {
        drawn.push_back(index);
        Game::DrawElement(index);
    }
    std::vector<int> drawn;
};

class LayeredTest : public mini_game_fixture::MiniGameTest
{
protected:
    LayeredTest() : MiniGameTest(9, 106) {}

    // The game loaded from the description and driven by the frames; with `delayOver` frames of
    // 0.1 s have run past its input delay. Two frames more.
    template <class Game>
    std::unique_ptr<Tiles<Game>> Started(const std::string& xml, bool delayOver = true)
    {
        auto game = std::make_unique<Tiles<Game>>();
        game->tile = tile.get();
        game->bar = bar.get();
        game = Enter(std::move(game), "layered.xml", xml);
        for (int i = 0; delayOver && i < 100 && !game->IsStartDelayOver(); ++i)
            engine.driver.Frames(1, 0.1f);
        engine.driver.Frames(2);
        return game;
    }

    // The elements one drawing of the game asks it to draw.
    template <class Game>
    std::vector<int> DrawnNow(Noting<Game>& game)
    {
        game.drawn.clear();
        Engine_Impl& e = engine.driver.Engine();
        EXPECT_TRUE(e.Gfx_BeginScene(nullptr));
        game.Render();
        e.Gfx_CloseScene();
        return game.drawn;
    }

    // A player's click at a field position (pointer there, down, up), the pointer then away.
    void ClickAt(float x, float y) { ClickAndLeave(kOriginX + x, kOriginY + y); }

    void HoverAt(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(kOriginX + x), static_cast<int>(kOriginY + y));
        driver().Frames(1);
    }

    // Frames until the game's phase is `phase` (at most `limit`); false when it never is.
    template <class Game>
    bool RunUntilPhase(Game& game, int phase, int limit = 300)
    {
        return RunWhile([&] { return game.m_Phase != phase; }, limit);
    }

    static std::string Text(char* text)
    {
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }

    framework_fixture::MaskedSprite tile{folder, "tile", 40, 0, 0, 40, 40};
    // A bar across the middle of its square: what a turn of 90 degrees makes upright.
    framework_fixture::MaskedSprite bar{folder, "bar", 40, 0, 15, 40, 25};
};

} // namespace layered_fixture
