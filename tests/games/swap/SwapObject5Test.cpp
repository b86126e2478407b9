// The value swap with flying pieces, a field at (100, 100): pieces of 64 x 64 on y 100 at field x
// 100, 200 and 300 (mutex 1 to 3), "sequence" 4, value blocks 0 to 2 (looks "vVsS", a square
// each), partners by "vector_int".
// - a press picks and lights the partners; a partner's press flies, any other press cancels;
// - the flight fades over its last third and lands each on its own place with the other's value;
// - a value without its block is neither shown nor taken;
// - a save ends the flight first; a restore of placed values wins on the next frame; a saved
//   value without looks is refused; a speed of 0 is logged and lands at once.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapObject_5.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace swap_object5_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

// Every look a square of its own, by name.
class Gems : public CSwapObject_5
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name.empty())
            return nullptr;
        auto& sprite = sprites[name];
        if (!sprite)
        {
            sprite = std::make_unique<framework_fixture::PaintedSprite>(64, 0, 0, 64, 64);
            sprite->sprite->SetAnchor(32.0f, 32.0f);
        }
        return sprite->sprite.get();
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    CSprite* Look(const std::string& name) { return GetSprite(name); }
    std::map<std::string, std::unique_ptr<framework_fixture::PaintedSprite>> sprites;
};

// The working block, then the blocks of values 0 to `values` - 1.
std::string Looks(int values)
{
    std::string looks = "<States>";
    for (int v = -1; v < values; ++v)
        for (int s = 0; s < 4; ++s)
        {
            std::string name = "w";
            if (v >= 0)
            {
                name = "v";
                name += std::to_string(v);
                name += 's';
                name += std::to_string(s);
            }
            looks += XmlTag("action", name);
        }
    return looks + "</States>";
}

std::string Piece(int id, float x, int paint, int need, const std::vector<int>& partners, const std::string& speed = "1",
                  int values = 3)
{
    std::string piece = "<Sprite>";
    piece += Looks(values);
    piece += XmlTag("id", std::to_string(id));
    piece += XmlTag("mutex", std::to_string(id));
    piece += XmlPoint("position", x, 100);
    piece += XmlTag("sequence", "4");
    piece += XmlTag("paint", std::to_string(paint));
    piece += XmlTag("need_state", std::to_string(need));
    piece += "<vector_int size=\"";
    piece += std::to_string(partners.size());
    piece += "\">";
    for (int p : partners)
        piece += XmlTag("param", std::to_string(p));
    piece += "</vector_int>";
    piece += XmlTag("speed", speed);
    return piece + "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& elements)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapObject5Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Gems> Start(const std::vector<std::string>& elements)
    {
        auto game = Enter(std::make_unique<Gems>(), "values.xml", Description(elements), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(float x) { ClickAndLeave(x + 100.0f, 200.0f); }
    bool Settle(Gems& game)
    {
        return RunWhile([&] { return game.Phase() == CSwapObject_5::kFlying || game.Phase() == CSwapObject_5::kChecking; });
    }
    // Pieces 1 (value 0) and 2 (value 1), each the other's partner, both wanting the other's value,
    // and piece 3 (value 2, placed) partnered with nothing.
    std::vector<std::string> Board(const std::string& speed = "1")
    {
        return {Piece(1, 100, 0, 1, {2, 3}, speed), Piece(2, 200, 1, 0, {1}, speed), Piece(3, 300, 2, 2, {})};
    }
};
} // namespace

TEST_F(SwapObject5Test, APressLightsThePartnersAndOnlyAPartnersPressSendsThePairFlying)
{
    struct Case
    {
        const char* what;
        float first;
        float second;
        bool flies;
    };
    const Case cases[] = {
        {"a partner", 100, 200, true},
        {"the pick again", 100, 100, false},
        {"a piece the pick does not name", 200, 300, false},
        {"from a piece naming none", 300, 100, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Board());
        Press(c.first);
        ASSERT_EQ(game->Phase(), CSwapObject_5::kPicked);
        if (c.first == 100)
        {
            EXPECT_EQ(game->E(2).currentState, CSwapObject_5::kLitLook);
            EXPECT_EQ(game->E(3).currentState, CSwapObject_5::kLitLook);
        }
        Press(c.second);
        EXPECT_EQ(game->Phase() == CSwapObject_5::kFlying, c.flies);
        for (int id : {1, 2, 3})
            EXPECT_EQ(game->E(id).currentState, CSwapObject_5::kIdleLook) << id;
        ASSERT_TRUE(Settle(*game));
        EXPECT_EQ(game->E(1).paint, c.flies ? 1 : 0);
        EXPECT_EQ(game->E(2).paint, c.flies ? 0 : 1);
        EXPECT_EQ(game->IsWon(), false);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.flies) << "every piece shows its wanted value";
    }
}

TEST_F(SwapObject5Test, TheFlightFadesOverItsLastThirdAndLandsEachOnItsOwnPlaceWithTheOthersLooks)
{
    auto game = Start(Board());
    Press(100);
    Press(200);
    ASSERT_EQ(game->Phase(), CSwapObject_5::kFlying);
    bool faded = false;
    while (game->Phase() == CSwapObject_5::kFlying)
    {
        const TSpriteStates& e = game->E(1);
        const float left = 300.0f - (e.position.x + 100.0f);
        if (left > 100.0f * CSwapObject_5::kFadeShare + 1.0f)
            EXPECT_FLOAT_EQ(e.alpha, 255.0f) << "still in the first two thirds, " << left << " to go";
        else if (left > 0.5f)
        {
            EXPECT_NEAR(e.alpha, 255.0f * left / (100.0f * CSwapObject_5::kFadeShare), 0.5f);
            faded = true;
        }
        driver().Frame();
    }
    EXPECT_TRUE(faded);
    for (int id : {1, 2})
    {
        EXPECT_FLOAT_EQ(game->E(id).alpha, 255.0f);
        EXPECT_FLOAT_EQ(game->E(id).position.x, id * 100.0f) << "back on its own place";
    }
    // Each shows the other's value: its block over the working block, look 1 drawn.
    EXPECT_EQ(game->E(1).statesSprites[0], game->Look("v1s1"));
    EXPECT_EQ(game->E(1).statesSprites[2], game->Look("v1s2"));
    EXPECT_EQ(game->E(2).statesSprites[0], game->Look("v0s1"));
}

TEST_F(SwapObject5Test, AValueWithoutItsBlockIsNeitherShownNorTaken)
{
    // Piece 2's value 2 has no block in piece 1's looks (values 0 and 1 only).
    auto game = Start({Piece(1, 100, 0, 2, {2}, "1", 2), Piece(2, 200, 2, 0, {1})});
    Press(100);
    Press(200);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(game->E(1).paint, 0) << "keeps its value and its looks";
    EXPECT_EQ(game->E(1).statesSprites[0], game->Look("v0s1"));
    EXPECT_EQ(game->E(2).paint, 0);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(SwapObject5Test, ASaveEndsTheFlightARestoreOfPlacedValuesWinsAndAStillSpeedLandsAtOnce)
{
    auto game = Start(Board());
    const std::string start = SavedText(*game);
    Press(100);
    Press(200);
    driver().Frame();
    ASSERT_TRUE(game->IsMidMove());
    TSaveSubLocation record;
    record.m_TextA = SavedText(*game);
    EXPECT_EQ(game->E(1).paint, 1);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_FALSE(game->IsWon()) << "the values are checked on a frame of play";
    {
        auto restored = std::make_unique<Gems>();
        restored->SetDescription(&desc);
        ASSERT_TRUE(restored->RestoreFromSave(record, false));
        EXPECT_EQ(restored->E(2).statesSprites[0], restored->Look("v0s1"));
        EXPECT_EQ(SavedText(*restored), record.m_TextA) << "restored and saved again, the same bytes";
    }
    // Restored into the played game, which is won once frames of play have checked the values.
    ASSERT_TRUE(game->RestoreFromSave(record, false));
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(SavedText(*game), start);
    EXPECT_EQ(game->E(1).statesSprites[0], game->Look("v0s1"));

    // A saved value without looks is refused, logged; the others are taken.
    NewLog();
    record.m_TextA = "<Serialize><int_array size=\"3\"><param>1</param><param>7</param><param>0</param></int_array>"
                     "</Serialize>";
    ASSERT_TRUE(game->RestoreFromSave(record, false));
    EXPECT_EQ(game->E(1).paint, 1);
    EXPECT_EQ(game->E(2).paint, 1);
    EXPECT_EQ(game->E(3).paint, 0);
    EXPECT_NE(NewLog().find("paint 7"), std::string::npos);

    auto still = Start(Board("0"));
    EXPECT_NE(NewLog().find("speed"), std::string::npos);
    Press(100);
    Press(200);
    ASSERT_TRUE(Settle(*still));
    EXPECT_EQ(still->E(1).paint, 1);
}

} // namespace swap_object5_test
