// What the tests of the games that show their elements by state index share: a description of
// 40 x 40 tiles on a field at (200, 200) (every look the same tile, so that only the state
// index tells the looks apart), the game started from it, clicks at an element's place, and the
// engine's log for the lines a game writes.
#pragma once

#include "MaskedSprite.h"
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace state_games_fixture {

inline const engVector kField(200.0f, 200.0f);

// An element of `looks` tile looks with its id at (x, y) of the field, and more members.
inline std::string Element(int id, float x, float y, const std::string& members = std::string(), int looks = 6)
{
    std::string states = "<States>";
    for (int i = 0; i < looks; ++i)
        states += "<action>tile</action>";
    return "<Sprite>" + states + "</States><id>" + std::to_string(id) + "</id><position x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\"/>" + members + "</Sprite>\n";
}

inline std::string Tag(const std::string& tag, const std::string& value)
{
    return "<" + tag + ">" + value + "</" + tag + ">";
}

inline std::string Tag(const std::string& tag, int value)
{
    return Tag(tag, std::to_string(value));
}

inline std::string PointTag(const std::string& tag, float x, float y)
{
    return "<" + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

// A list member of ints or texts.
inline std::string IntList(const std::string& tag, const std::vector<int>& values)
{
    std::string out = "<" + tag + ">";
    for (int v : values)
        out += Tag("param", v);
    return out + "</" + tag + ">";
}

inline std::string Description(const std::vector<std::string>& elements, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

template <class Base>
class Tiles : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    CSprite* tile = nullptr;
};

// Every sprite name (the demo's descriptions name many) is the tile.
template <class Base>
class AnyTile : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name.empty() ? nullptr : tile; }
    CSprite* tile = nullptr;
};

class StateGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    // The game loaded from the description and initialised (its looks by `Looks`); two frames
    // run (a test steps past a start delay with frames of its own).
    template <class Game, template <class> class Looks = Tiles>
    std::unique_ptr<Looks<Game>> Started(const std::string& xml)
    {
        auto game = std::make_unique<Looks<Game>>();
        game->tile = tile.get();
        return Enter(std::move(game), "game.xml", xml, {.frames = 2});
    }

    // The game saved by `from` restored into a new game of the same description.
    template <class Game>
    std::unique_ptr<Tiles<Game>> Restored(const std::string& saved, bool* read = nullptr)
    {
        auto game = std::make_unique<Tiles<Game>>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        const bool loaded = game->LoadDescription(desc.path.c_str());
        EXPECT_TRUE(loaded);
        const bool ok = game->Deserialize(saved.c_str());
        if (read)
            *read = ok;
        game->Init();
        Tiles<Game>* raw = game.get();
        driver().afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
        return game;
    }

    // A press and release at (x, y) of the field, the pointer then off the field.
    void ClickAt(float x, float y) { ClickAndLeave(kField.x + x, kField.y + y); }
    // A click on the element's place.
    void ClickOn(const TSpriteStates& e) { ClickAt(e.position.x, e.position.y); }

    void Frames(int count, float dt = 0.016f) { driver().Frames(count, dt); }

    // The element of that id in the game's list (the test fails without one).
    template <class Game>
    static TSpriteStates& ById(Game& game, int id)
    {
        TSpriteStates* e = game.GetElementById(id);
        EXPECT_NE(e, nullptr) << "element " << id;
        static TSpriteStates none;
        return e ? *e : none;
    }

    framework_fixture::MaskedSprite tile{folder, "tile", 40, 0, 0, 40, 40};
};

// A saved text as a string (freed).
inline std::string Saved(char* text)
{
    std::string out = text ? text : "";
    delete[] text;
    return out;
}

} // namespace state_games_fixture
