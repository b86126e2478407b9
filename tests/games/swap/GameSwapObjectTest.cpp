// The neighbour swap, a field at (100, 100), looks of 64 x 64: pieces by "mutex" on y 100 at
// field x 100, 200, 300, ... in list order.
// - a press on a piece and one on its list neighbour swap them along two arcs, then their list
//   places; any other pair is dropped; the later order decides the next neighbours;
// - the paired and the target-point win tests;
// - the arcs by fixed steps: the same places after a second at 60 and 144 Hz;
// - "first_state" written, nothing read back; Reset gives the list back and drops the choices,
//   so that the next presses take the pieces under the pointer.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CGameSwapObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game_swap_object_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Row = framework_fixture::SquareLooks<CGameSwapObject>;

const std::string kLooks =
    "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";

// The piece with `id` and pair `mutex` at field x `x`; its target points, if any.
std::string Piece(int id, int mutex, float x, const std::vector<float>& targets = {}, int first = 0)
{
    std::string points;
    if (!targets.empty())
    {
        points = "<Points size=\"" + std::to_string(targets.size()) + "\">";
        for (const float t : targets)
            points += XmlPoint("point", t, 100);
        points += "</Points>";
    }
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) +
           XmlPoint("position", x, 100) + XmlTag("first_state", std::to_string(first)) + points + "</Sprite>\n";
}

struct TDesc
{
    bool targets = false;
    std::string coeff = "0";
    int arcs = 8;
};

std::string Description(const std::vector<std::string>& elements, const TDesc& d)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("type_no_demo", d.targets ? "1" : "0") + XmlTag("coeff_swap", d.coeff) + "<points>";
    for (int k = 0; k < d.arcs; ++k)
        xml += XmlPoint("point", 0, 40);
    xml += "</points>\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class GameSwapObjectTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Row> Start(const std::vector<std::string>& elements, const TDesc& d = {})
    {
        auto game = Enter(std::make_unique<Row>(), "neighbours.xml", Description(elements, d), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(float x) { ClickAndLeave(x + 100.0f, 200.0f); }
    bool Settle(Row& game)
    {
        return RunWhile([&] { return game.IsMidMove() || game.Phase() != CGameSwapObject::kPicking; });
    }
    // The ids in list order.
    static std::vector<int> Order(Row& game)
    {
        std::vector<int> ids;
        for (const TSpriteStates& e : game.Elements())
            ids.push_back(e.id);
        return ids;
    }
};
} // namespace

TEST_F(GameSwapObjectTest, ListNeighboursSwapPlacesAndListPlacesAndOtherPairsAreDropped)
{
    struct Case
    {
        const char* what;
        std::vector<float> presses;
        std::vector<int> order; // ids in list order afterwards
        std::vector<float> xs;  // their field x, in that order
    };
    const Case cases[] = {
        {"neighbours", {100, 200}, {2, 1, 3}, {100, 200, 300}},
        {"neighbours, the later first", {300, 200}, {1, 3, 2}, {100, 200, 300}},
        {"not neighbours in the list", {100, 300}, {1, 2, 3}, {100, 200, 300}},
        {"the same piece twice", {200, 200}, {1, 2, 3}, {100, 200, 300}},
        {"then the new neighbours", {100, 200, 200, 300}, {2, 3, 1}, {100, 200, 300}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Piece(1, 1, 100), Piece(2, 2, 200), Piece(3, 3, 300)});
        for (const float x : c.presses)
        {
            Press(x);
            ASSERT_TRUE(Settle(*game));
        }
        EXPECT_EQ(Order(*game), c.order);
        for (size_t i = 0; i < c.xs.size(); ++i)
        {
            EXPECT_FLOAT_EQ(game->Elements()[i].position.x, c.xs[i]);
            EXPECT_LE(game->Elements()[i].currentState, CGameSwapObject::kIdle) << i;
        }
        EXPECT_EQ(game->Chosen()[0], -1);
        EXPECT_EQ(game->E(2).id, 2) << "the id map follows the records";
    }
}

TEST_F(GameSwapObjectTest, PairsByMutexInListOrderOrEachPieceOnOneOfItsOwnPointsWin)
{
    struct Case
    {
        const char* what;
        bool targets;
        std::vector<std::string> board; // the swap is of the first two
        bool won;
    };
    const Case cases[] = {
        {"paired", false, {Piece(1, 1, 100), Piece(2, 2, 200), Piece(3, 1, 300), Piece(4, 2, 400)}, false},
        {"paired after the swap", false, {Piece(1, 2, 100), Piece(2, 1, 200), Piece(3, 1, 300), Piece(4, 2, 400)}, false},
        {"an odd last element is not tested", false, {Piece(1, 2, 100), Piece(2, 1, 200), Piece(3, 2, 300), Piece(4, 9, 400)}, false},
        {"all on targets after the swap", true, {Piece(1, 1, 100, {200}), Piece(2, 2, 200, {100, 500})}, true},
        {"a piece without points is never on target", true, {Piece(1, 1, 100, {200}), Piece(2, 2, 200)}, false},
        {"a point 2 away is not on target", true, {Piece(1, 1, 100, {202}), Piece(2, 2, 200, {100})}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.board, {.targets = c.targets});
        Press(100);
        Press(200);
        ASSERT_TRUE(Settle(*game));
        EXPECT_EQ(game->IsWon(), c.won);
    }
    // The pairs: (2, 1) swapped gives 1 1 2 2 in list order only with the second swap.
    auto paired = Start({Piece(1, 1, 100), Piece(2, 2, 200), Piece(3, 1, 300), Piece(4, 2, 400)});
    Press(200);
    Press(300);
    ASSERT_TRUE(Settle(*paired));
    EXPECT_TRUE(paired->IsWon());
    // On target a piece shows look 4 and keeps it under the pointer.
    auto aimed = Start({Piece(1, 1, 100, {200}), Piece(2, 2, 200, {300})}, {.targets = true});
    Press(100);
    Press(200);
    ASSERT_TRUE(Settle(*aimed));
    EXPECT_EQ(aimed->E(1).currentState, CGameSwapObject::kOnTarget);
    EXPECT_EQ(aimed->E(2).currentState, CGameSwapObject::kIdle);
    driver().MoveMouse(300, 200);
    driver().Frame();
    EXPECT_EQ(aimed->E(1).currentState, CGameSwapObject::kOnTarget);
}

TEST_F(GameSwapObjectTest, TheArcsAreTheSameAt60And144HzAndASwapWithoutABendJumpsAtItsEnd)
{
    std::vector<float> after;
    for (const float hz : {60.0f, 144.0f})
    {
        SCOPED_TRACE(hz);
        auto game = Start({Piece(1, 1, 100), Piece(2, 2, 300)}, {.coeff = "-10"});
        Press(100);
        driver().MoveMouse(400, 200);
        driver().Frame(1.0f / hz);
        driver().ButtonDown();
        driver().Frame(1.0f / hz);
        ASSERT_TRUE(game->IsMidMove());
        for (int i = 0; i < static_cast<int>(hz) / 2; ++i)
            driver().Frame(1.0f / hz);
        ASSERT_TRUE(game->IsMidMove()) << "1/60 - 10/1000 a step takes 150 steps";
        after.push_back(game->E(1).position.x);
        after.push_back(game->E(1).position.y);
        after.push_back(game->E(2).position.y);
    }
    EXPECT_EQ(after[0], after[3]);
    EXPECT_EQ(after[1], after[4]);
    EXPECT_EQ(after[2], after[5]);
    EXPECT_LT(after[1], 100.0f) << "the first arcs over";
    EXPECT_GT(after[2], 100.0f) << "the second under";

    // No "points" entry for the pair: both stand still, then jump; the lack is logged.
    NewLog();
    auto flat = Start({Piece(1, 1, 100), Piece(2, 2, 200)}, {.arcs = 0});
    EXPECT_NE(NewLog().find("points holds 0 of the 1 neighbour arcs"), std::string::npos);
    Press(100);
    Press(200);
    driver().Frames(3);
    ASSERT_TRUE(flat->IsMidMove());
    EXPECT_FLOAT_EQ(flat->E(1).position.x, 100.0f);
    ASSERT_TRUE(Settle(*flat));
    EXPECT_FLOAT_EQ(flat->E(1).position.x, 200.0f);

    // A rate that never reaches the end: logged, the swap ends at once.
    auto stuck = Start({Piece(1, 1, 100), Piece(2, 2, 200)}, {.coeff = "-1000"});
    EXPECT_NE(NewLog().find("coeff_swap -1000 never brings a swap to its end"), std::string::npos);
    Press(100);
    Press(200);
    EXPECT_FALSE(stuck->IsMidMove());
    EXPECT_FLOAT_EQ(stuck->E(1).position.x, 200.0f);
}

TEST_F(GameSwapObjectTest, FirstStatesAreWrittenNothingIsReadBackAndPicksAfterResetTakeThePieceUnderThePointer)
{
    const std::vector<std::string> board = {Piece(1, 1, 100, {}, 7), Piece(2, 2, 200, {}, 8), Piece(3, 3, 300, {}, 9)};
    auto game = Start(board);
    Press(100);
    Press(200);
    ASSERT_TRUE(game->IsMidMove());
    const std::string saved = SavedText(*game);
    EXPECT_FALSE(game->IsMidMove()) << "the save ended the swap";
    EXPECT_NE(saved.find("<param>8</param>\n        <param>7</param>\n        <param>9</param>"), std::string::npos) << saved;

    // Reset with a piece chosen: the choice goes, and the next presses take the pieces under the
    // pointer (2 then 3, not the records that stood in those list places before).
    EXPECT_EQ(Order(*game), (std::vector<int>{2, 1, 3}));
    Press(100);
    ASSERT_EQ(game->Chosen()[0], 0);
    game->Reset();
    EXPECT_EQ(Order(*game), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->Chosen()[0], -1);
    Press(200);
    EXPECT_EQ(game->Chosen()[0], game->IndexOf(&game->E(2)));
    Press(300);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(Order(*game), (std::vector<int>{1, 3, 2}));
    EXPECT_FLOAT_EQ(game->E(3).position.x, 200.0f);
    EXPECT_EQ(SavedText(*game).find("solved"), std::string::npos);

    TSaveSubLocation record;
    record.m_TextA = saved;
    auto restored = Start(board);
    restored->RestoreFromSave(record, false);
    EXPECT_EQ(Order(*restored), (std::vector<int>{1, 2, 3})) << "a restore shows the description's list";
}

} // namespace game_swap_object_test
