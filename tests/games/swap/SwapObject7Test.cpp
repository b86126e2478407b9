// The same-group swap, a field at (100, 100), looks of 64 x 64: pieces (mutex 100) on y 100 at
// field x 100, 200 and 300, groups by "brush", lamps (mutex 200) by "paint" + 200.
// - a press on a piece and one on another of its group exchange them (at once with their
//   angles, or gliding at "step"); another group's piece takes the choice over; the chosen
//   piece again ends it;
// - a lamp lights at exactly its "need_angle" placed pieces; the win needs every piece exactly on
//   its goal, and every piece's lamp;
// - nothing is kept; a still glide is logged and arrives at once.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapObject_7.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swap_object7_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Rows = framework_fixture::SquareLooks<CSwapObject_7>;

const std::string kLooks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";

std::string Piece(int id, float x, float nx, int group, int lamp = 1, int angle = 0)
{
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + "<mutex>100</mutex>" + XmlPoint("position", x, 100) +
           XmlPoint("need_position", nx, 100) + XmlTag("brush", std::to_string(group)) +
           XmlTag("paint", std::to_string(lamp)) + XmlTag("first_angle", std::to_string(angle)) + "</Sprite>\n";
}

std::string Lamp(int id, int lights)
{
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + "<mutex>200</mutex>" + XmlPoint("position", 100, 400) +
           XmlTag("need_angle", std::to_string(lights)) + "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& elements, bool glides, const std::string& step = "1")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("type_no_demo", glides ? "1" : "0") + XmlTag("step", step) + "\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapObject7Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Rows> Start(const std::vector<std::string>& elements, bool glides = false, const std::string& step = "1")
    {
        auto game = Enter(std::make_unique<Rows>(), "rows.xml", Description(elements, glides, step), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(float x) { ClickAndLeave(x + 100.0f, 200.0f); }
    bool Settle(Rows& game)
    {
        return RunWhile([&] { return game.Phase() == CSwapObject_7::kGliding; });
    }
};
} // namespace

TEST_F(SwapObject7Test, APiecePairOfOneGroupExchangesAndAnotherGroupsPieceTakesTheChoiceOver)
{
    // Pieces 1 and 2 of group 5 (1 turned a quarter), piece 3 of group 6; none placed.
    const std::vector<std::string> board = {Piece(1, 100, 900, 5, 1, 90), Piece(2, 200, 900, 5), Piece(3, 300, 900, 6),
                                            Lamp(201, 3)};
    struct Case
    {
        const char* what;
        std::vector<float> presses;
        float x1, x2, x3;
        int selected; // the chosen piece's id, 0 for none
    };
    const Case cases[] = {
        {"one group", {100, 200}, 200, 100, 300, 0},
        {"another group moves the choice", {100, 300}, 100, 200, 300, 3},
        {"then one of that group", {300, 100, 200}, 200, 100, 300, 0},
        {"the chosen piece again", {100, 100}, 100, 200, 300, 0},
    };
    for (const bool glides : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + (glides ? ", gliding" : ", at once"));
            auto game = Start(board, glides);
            for (const float x : c.presses)
            {
                Press(x);
                ASSERT_TRUE(Settle(*game));
            }
            EXPECT_FLOAT_EQ(game->E(1).position.x, c.x1);
            EXPECT_FLOAT_EQ(game->E(2).position.x, c.x2);
            EXPECT_FLOAT_EQ(game->E(3).position.x, c.x3);
            EXPECT_EQ(game->Selected(), c.selected == 0 ? -1 : game->IndexOf(&game->E(c.selected)));
            if (c.selected != 0)
            {
                EXPECT_EQ(game->E(c.selected).currentState, CSwapObject_7::kChosen);
            }
            // At once the angles go with the places; a glide moves the places only.
            const bool exchanged = c.x1 == 200.0f;
            EXPECT_NEAR(game->E(2).angle, exchanged && !glides ? 1.5707964f : 0.0f, 1e-6f);
        }
}

TEST_F(SwapObject7Test, ALampLightsAtItsExactCountAndTheWinNeedsEveryPieceExactlyOnItsGoal)
{
    struct Case
    {
        const char* what;
        float needOf3; // piece 3's goal (its own group and lamp); 1 and 2 are placed after the exchange
        int lights;    // lamp 201's count, watching 1 and 2
        bool lit;
        bool won;
    };
    const Case cases[] = {
        {"all placed", 300.0f, 2, true, true},
        {"piece 3 off its goal", 301.0f, 2, true, false},
        {"a thousandth off is not placed", 300.001f, 2, true, false},
        {"lights at a count never reached", 300.0f, 3, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Piece(1, 100, 200, 5), Piece(2, 200, 100, 5), Piece(3, 300, c.needOf3, 6, 2), Lamp(201, c.lights),
                           Lamp(202, 1)});
        EXPECT_EQ(game->E(201).currentState, CSwapObject_7::kIdle);
        Press(100);
        Press(200);
        driver().Frames(2);
        EXPECT_EQ(game->E(201).currentState == CSwapObject_7::kChosen, c.lit);
        EXPECT_EQ(game->E(202).currentState == CSwapObject_7::kChosen, c.needOf3 == 300.0f);
        EXPECT_EQ(game->IsWon(), c.won);
    }
    // A piece whose lamp does not exist (paint 7: id 207) never lets the game be won.
    auto game = Start({Piece(1, 100, 200, 5), Piece(2, 200, 100, 5), Piece(3, 300, 300, 6, 7), Lamp(201, 3)});
    EXPECT_NE(NewLog().find("paint 7"), std::string::npos);
    Press(100);
    Press(200);
    driver().Frames(2);
    EXPECT_FALSE(game->IsWon());

    // A chosen piece in place is shown idle on every frame.
    auto placed = Start({Piece(1, 100, 100, 5), Piece(2, 200, 900, 5), Lamp(201, 9)});
    Press(100);
    EXPECT_EQ(placed->Selected(), placed->IndexOf(&placed->E(1)));
    EXPECT_EQ(placed->E(1).currentState, CSwapObject_7::kIdle);
}

TEST_F(SwapObject7Test, NothingIsKeptAResetGivesTheLoadBackAndAStillGlideArrivesAtOnce)
{
    const std::vector<std::string> board = {Piece(1, 100, 200, 5, 1, 90), Piece(2, 200, 100, 5), Lamp(201, 2)};
    auto game = Start(board, true);
    Press(100);
    Press(200);
    driver().Frame();
    ASSERT_TRUE(game->IsMidMove());
    EXPECT_EQ(SavedText(*game), "");
    EXPECT_FALSE(game->IsMidMove()) << "the save ended the glide";
    EXPECT_FLOAT_EQ(game->E(1).position.x, 200.0f);
    TSaveSubLocation record;
    record.m_TextA = "<Serialize><int_array size=\"1\"><param>1</param></int_array></Serialize>";
    EXPECT_FALSE(game->RestoreFromSave(record, false)) << "a restore starts afresh";
    game->Reset();
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_NEAR(game->E(1).angle, 1.5707964f, 1e-6f);
    EXPECT_EQ(game->Selected(), -1);

    NewLog();
    auto still = Start(board, true, "0");
    EXPECT_NE(NewLog().find("step"), std::string::npos);
    Press(100);
    Press(200);
    ASSERT_TRUE(Settle(*still));
    EXPECT_FLOAT_EQ(still->E(1).position.x, 200.0f);
    driver().Frame();
    EXPECT_TRUE(still->IsWon());
}

} // namespace swap_object7_test
