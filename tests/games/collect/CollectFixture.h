// What the collecting games' tests share beyond the mini-games' fixture: description files
// built from element lines on a field at (100, 100), and looks painted as squares.
#pragma once

#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/Engine.h"
#include "games/framework/CTemplateMiniGame.h"
#include "gui/CGuiManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace collect_fixture {

inline std::string Num(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

inline std::string Point(const char* tag, float x, float y)
{
    return std::string("<") + tag + " x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"/>";
}

template <class T>
std::string Tag(const char* tag, T value)
{
    return std::string("<") + tag + ">" + std::to_string(value) + "</" + tag + ">";
}

// An element with the looks given, or four of the sprite named `look`.
inline std::string Element(int id, int mutex, const std::string& look, float x, float y, const std::string& members,
                           const std::vector<std::string>& looks = {})
{
    std::string states = "<States>";
    for (const std::string& name : looks.empty() ? std::vector<std::string>(4, look) : looks)
        states += "<action>" + name + "</action>";
    return "<Sprite>" + states + "</States>" + Tag("id", id) + Tag("mutex", mutex) + Point("position", x, y) + members +
           "</Sprite>\n";
}

// A description with its field at (100, 100).
inline std::string Description(const std::vector<std::string>& elements, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// A game type whose looks are painted squares of 64 x 64, opaque all over, hot spot in the
// middle: "square", and two more of their own, "look_a" and "look_b", to tell looks apart.
template <class Base>
class Painted : public Base
{
public:
    Painted()
    {
        for (framework_fixture::PaintedSprite* s : {&square, &lookA, &lookB})
            s->sprite->SetAnchor(32.0f, 32.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "square")
            return square.sprite.get();
        if (name == "look_a")
            return lookA.sprite.get();
        return name == "look_b" ? lookB.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *this->GetElementById(id); }

    framework_fixture::PaintedSprite square{64, 0, 0, 64, 64};
    framework_fixture::PaintedSprite lookA{64, 0, 0, 64, 64};
    framework_fixture::PaintedSprite lookB{64, 0, 0, 64, 64};
};

class CollectTest : public mini_game_fixture::MiniGameTest
{
protected:
    CollectTest() : MiniGameTest(9, 0) {}

    // The game loaded as the controller starts it; with `ready` it is stepped through its start
    // delay. Every driven frame updates it.
    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml, bool ready = true)
    {
        return Enter(std::make_unique<Game>(), "collect.xml", xml, {.pastDelay = ready});
    }
};

} // namespace collect_fixture
