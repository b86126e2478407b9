// The guided table, a field at (100, 50): a board (id 1) whose picture is opaque over field
// x 0..200, y 0..100 only, a piece (id 30, 16 x 16 about its place) at (20, 20), spikes
// (mutex 2) and a reset button (mutex 3) as the case needs, the target rectangle (150, 60) to
// (190, 90), "step" 10; the program's pointer (the design mouse with its virtual cursor), so
// that the pointer put onto the piece reads back there at once.
// - the piece follows the pointer, the pointer lands on the piece, the rectangle wins, all at
//   the field origin;
// - moves by a table: a long one ignored, one off the board refused with the pointer still
//   pulled back, places cut toward zero;
// - spikes send the piece back or, collecting, are collected (and stay so through a Reset);
// - the reset button, the release's look, the hint button never touched;
// - the saved places, a restore in the rectangle won only by a move, a piece saved off the
//   board refused; the lacks of a description logged.
#include "../framework/MiniGameFixture.h"

#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "games/mini/drag/CTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace guided_table_test {

namespace
{
using framework_fixture::PaintedSprite;
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

const engVector kField{100.0f, 50.0f};

class Table : public CTable
{
public:
    Table()
    {
        for (PaintedSprite* s : {&piece, &spike, &button})
            s->sprite->SetAnchor(8.0f, 8.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "board")
            return board.sprite.get();
        if (name == "piece")
            return piece.sprite.get();
        if (name == "spike")
            return spike.sprite.get();
        return name == "button" ? button.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }

    // The board's picture covers field -50..206 both ways from its place at (-50, -50); its
    // opaque part is field x 0..200, y 0..100.
    PaintedSprite board{256, 50, 50, 250, 150};
    PaintedSprite piece{16, 0, 0, 16, 16};
    PaintedSprite spike{16, 0, 0, 16, 16};
    PaintedSprite button{16, 0, 0, 16, 16};
};

std::string Sprite(int id, int mutex, const char* look, float x, float y, const std::string& more = "")
{
    return "<Sprite><States>" + XmlTag("action", look) + XmlTag("action", look) + "</States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) + more +
           "</Sprite>\n";
}

std::string Piece(float x = 20.0f, float y = 20.0f)
{
    // Looks: 0 drawn, 1 idle, 2 held (the same painted square, told apart by the slot).
    return "<Sprite><States><action>piece</action><action>piece</action><action>spike</action></States>" +
           XmlTag("id", "30") + XmlTag("mutex", "1") + XmlPoint("position", x, y) + "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& extra, const std::string& head = "",
                        const std::string& piece = Piece())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data>" +
                      XmlPoint("position", kField.x, kField.y) + "</field_data></Puzzle>\n" + head +
                      "<Sprites_Desc_States>\n" + Sprite(1, 0, "board", -50.0f, -50.0f);
    for (const std::string& e : extra)
        xml += e;
    return xml + piece + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

const std::string kHead = "<points size=\"2\">" + XmlPoint("point", 150.0f, 60.0f) + XmlPoint("point", 190.0f, 90.0f) +
                          "</points><step>10</step>";

class GuidedTableTest : public mini_game_fixture::MiniGameTest
{
protected:
    GuidedTableTest() : MiniGameTest(9, 37) {}

    void SetUp() override
    {
        MiniGameTest::SetUp();
        m_EngineBefore = g_Engine;
        g_Engine = &driver().Engine();
        SetDesignMouseSource(&::GetDesignMousePos, &::SetDesignMousePos);
    }
    void TearDown() override
    {
        SetDesignMouseSource(nullptr);
        g_Engine = m_EngineBefore;
        ResetScreenLayout();
        MiniGameTest::TearDown();
    }

    std::unique_ptr<Table> Start(const std::string& xml)
    {
        auto game = Enter(std::make_unique<Table>(), "table.xml", xml);
        Point(5.0f, 5.0f);
        return game;
    }
    void Point(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame();
    }
    // The pointer onto the piece and the button pressed.
    void Take(Table& game)
    {
        const engVector at = kField + game.E(30).position;
        Point(at.x, at.y);
        driver().ButtonDown();
        driver().Frame();
    }
    // The pointer moved by (dx, dy) from where it reads now.
    void MoveBy(float dx, float dy)
    {
        const engVector now = ::GetDesignMousePos();
        Point(now.x + dx, now.y + dy);
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }

private:
    Engine* m_EngineBefore = nullptr;
};
} // namespace

TEST_F(GuidedTableTest, ThePieceFollowsThePointerWhichLandsOnItAndTheRectangleWinsAtTheFieldOrigin)
{
    auto game = Start(Description({}, kHead));
    Take(*game);
    ASSERT_TRUE(game->Dragging());
    EXPECT_FALSE(game->E(1).visible) << "the board is never drawn";
    // From (20, 20) to (160, 70) in moves of (7, 2.5): inside the rectangle from (150, 60) on.
    for (int k = 1; k <= 20; ++k)
    {
        MoveBy(7.0f, k % 2 ? 2.0f : 3.0f);
        const engVector at = game->E(30).position;
        ASSERT_EQ(at, engVector(20.0f + 7.0f * static_cast<float>(k), 20.0f + 2.0f * static_cast<float>(k) + static_cast<float>(k / 2)))
            << "move " << k;
        ASSERT_EQ(::GetDesignMousePos(), kField + at) << "the pointer is put onto the piece as drawn, move " << k;
        EXPECT_EQ(game->IsSolved(), at.x >= 150.0f && at.y >= 60.0f) << "move " << k;
    }
    EXPECT_TRUE(game->IsSolved());
    Release();
    EXPECT_FALSE(game->Dragging());
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(GuidedTableTest, MovesAreTakenBelowTheStepOnTheBoardOnlyAndCutTowardZero)
{
    const struct
    {
        const char* what;
        engVector start;
        engVector move;
        engVector after;
        // Where the pointer reads after the move, in field units.
        engVector pointer;
    } cases[] = {
        {"a short move on the board", {20, 20}, {6, -5}, {26, 15}, {26, 15}},
        {"a move of the step or more is ignored, the pointer stays", {20, 20}, {6, 8}, {20, 20}, {26, 28}},
        {"off the board the piece stays, the pointer goes back onto it", {196, 50}, {6, 0}, {196, 50}, {196, 50}},
        {"off the board at the top", {20, 2}, {0, -4}, {20, 2}, {20, 2}},
        {"a place is cut toward zero: 3.3 - 7 is -3.7, then -3", {3.3f, 50}, {-7, 0}, {-3, 50}, {-3, 50}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The board reaches below 0 for the last case.
        const std::string board = c.start.x < 10.0f ? Sprite(2, 0, "board", -60.0f, -50.0f) : "";
        auto game = Start(Description({board}, kHead, Piece(c.start.x, c.start.y)));
        Take(*game);
        MoveBy(c.move.x, c.move.y);
        EXPECT_EQ(game->E(30).position, c.after);
        EXPECT_EQ(::GetDesignMousePos(), kField + c.pointer);
        Release();
    }
}

TEST_F(GuidedTableTest, SpikesSendThePieceBackOrAreCollectedAndStayCollectedThroughAReset)
{
    const std::string spike = Sprite(11, 2, "spike", 40.0f, 20.0f);
    {
        SCOPED_TRACE("sending back");
        auto game = Start(Description({spike}, kHead));
        Take(*game);
        MoveBy(5.0f, 0.0f);
        MoveBy(5.0f, 0.0f);
        EXPECT_EQ(game->E(30).position, engVector(30.0f, 20.0f)) << "the spike at 40 reaches from 32";
        MoveBy(5.0f, 0.0f);
        EXPECT_EQ(game->E(30).position, engVector(20.0f, 20.0f)) << "touched: back at the start";
        EXPECT_TRUE(game->E(11).visible);
        Release();
    }
    {
        SCOPED_TRACE("collecting");
        auto game = Start(Description({spike}, kHead + "<type_no_demo>1</type_no_demo>", Piece(145.0f, 70.0f)));
        Take(*game);
        MoveBy(9.0f, 0.0f);
        EXPECT_FALSE(game->IsSolved()) << "in the rectangle, but a spike is still shown";
        for (int k = 0; k < 15; ++k)
            MoveBy(k < 8 ? -6.0f : -9.0f, k < 8 ? -6.0f : 0.0f);
        ASSERT_FALSE(game->E(11).visible) << "collected on the way, the piece going on";
        EXPECT_NE(game->E(30).position, game->E(30).startPosition);
        Release();
        game->Reset();
        EXPECT_EQ(game->E(30).position, engVector(145.0f, 70.0f));
        EXPECT_FALSE(game->E(11).visible) << "a Reset does not bring collected spikes back";
        Take(*game);
        MoveBy(9.0f, 0.0f);
        EXPECT_TRUE(game->IsSolved());
        Release();
    }
}

TEST_F(GuidedTableTest, TheResetButtonHeldPutsThePieceBackAndTheHeldLookEndsAtTheRelease)
{
    auto game = Start(Description({Sprite(20, 3, "button", 180.0f, 20.0f)}, kHead));
    CSprite* const idle = game->piece.sprite.get();
    CSprite* const held = game->spike.sprite.get();
    Take(*game);
    EXPECT_EQ(game->E(30).statesSprites.front(), held);
    MoveBy(8.0f, 0.0f);
    Release();
    EXPECT_EQ(game->E(30).statesSprites.front(), idle);
    EXPECT_EQ(game->E(30).position, engVector(28.0f, 20.0f));
    Point(kField.x + 180.0f, kField.y + 20.0f);
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->E(30).position, engVector(20.0f, 20.0f));
    Release();
    EXPECT_FALSE(game->Dragging());
}

TEST_F(GuidedTableTest, SavedPlacesComeBackAndAPieceRestoredInTheRectangleWinsOnlyByAMove)
{
    auto game = Start(Description({}, kHead));
    Take(*game);
    MoveBy(6.0f, 6.0f);
    Release();
    const std::string saved = SavedText(*game);
    auto again = Start(Description({}, kHead));
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(again->E(30).position, engVector(26.0f, 26.0f));
    EXPECT_EQ(SavedText(*again), saved);

    // Written by hand: the piece in the rectangle, no solved mark.
    const std::string inside = "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\"><eng_vector x=\"-50\" y=\"-50\"/>"
                               "<eng_vector x=\"160\" y=\"70\"/></eng_vec_array></Serialize>";
    ASSERT_TRUE(again->Deserialize(inside.c_str()));
    EXPECT_EQ(again->E(30).position, engVector(160.0f, 70.0f));
    EXPECT_FALSE(again->IsSolved()) << "not counted until it moves";
    Take(*again);
    MoveBy(1.0f, 0.0f);
    EXPECT_TRUE(again->IsSolved());
    Release();

    // Off the board the piece could never move: refused, logged.
    NewLog();
    const std::string off = "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\"><eng_vector x=\"-50\" y=\"-50\"/>"
                            "<eng_vector x=\"300\" y=\"70\"/></eng_vec_array></Serialize>";
    EXPECT_TRUE(again->Deserialize(off.c_str()));
    EXPECT_EQ(again->E(30).position, engVector(161.0f, 70.0f));
    EXPECT_NE(NewLog().find("CTable game_n=9: the saved position 300,70 of the piece lies off the board"), std::string::npos);
}

TEST_F(GuidedTableTest, TheLacksOfADescriptionAreLoggedAndNothingMoves)
{
    const struct
    {
        const char* what;
        std::string xml;
        const char* logged;
    } cases[] = {
        {"no rectangle", Description({}, "<points size=\"1\">" + XmlPoint("point", 1, 1) + "</points>"), "points (the target rectangle)"},
        {"an empty rectangle", Description({}, "<points size=\"2\">" + XmlPoint("point", 90, 90) + XmlPoint("point", 10, 10) + "</points>"),
         "holds no point"},
        {"a step below 0", Description({}, kHead + "<step>-4</step>"), "step is -4"},
        {"no board",
         "<?xml version=\"1.0\" ?>\n<TWordsDesc><Sprites_Desc_States>" + Piece() + "</Sprites_Desc_States></TWordsDesc>",
         "board (mutex 0)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start(c.xml);
        EXPECT_NE(NewLog().find(std::string("CTable game_n=9: ") ), std::string::npos);
        EXPECT_NE(Log().find(c.logged), std::string::npos);
        Take(*game);
        for (int k = 0; k < 30; ++k)
            MoveBy(5.0f, 3.0f);
        Release();
        EXPECT_FALSE(game->IsSolved());
    }
}

} // namespace guided_table_test
