// The pieces gliding between linked cells, on cells of 40 px tiles: the destination by a table
// (the first free linked cell in element order, whatever the links' order; a fixed element
// leaves a cell free; a piece's cell taken; the "neighbors" texts), a glide that holds its
// destination only once it arrives and turns the piece to the cell's angle, the win told only
// as a move ends, a save mid-glide, and the mends: a fixed element is never taken and a piece
// of no speed is logged and still arrives.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/board/CMotionElement.h"

namespace linked_cells_test {

using namespace state_games_fixture;

namespace
{
std::string Cell(int id, int number, float x, float y, const std::string& links, int degrees = 0)
{
    return "<Sprite>" + Tag("id", id) + Tag("mutex", 0) + PointTag("position", x, y) + Tag("first_state", number) +
           Tag("neighbors", links) + Tag("first_angle", degrees) + "</Sprite>\n";
}

std::string Piece(int id, int mutex, float x, float y, int target, const std::string& more = std::string())
{
    return "<Sprite><States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>" +
           Tag("id", id) + Tag("mutex", mutex) + PointTag("position", x, y) + Tag("need_state", target) + more +
           "</Sprite>\n";
}

// Cells 1 (0, 0), 2 (100, 0), 3 (200, 0) and 4 (300, 0); cell 1 links to `links`.
std::string Row(const std::string& links, const std::vector<std::string>& more)
{
    std::vector<std::string> elements = {Cell(1, 1, 0, 0, links), Cell(2, 2, 100, 0, "1|3"), Cell(3, 3, 200, 0, "2|4", 90),
                                         Cell(4, 4, 300, 0, "3")};
    elements.insert(elements.end(), more.begin(), more.end());
    return Description(elements);
}
} // namespace

class LinkedCellsTest : public StateGamesTest
{
protected:
    using Game = Tiles<CMotionElement>;

    std::unique_ptr<Game> Open(const std::string& xml)
    {
        auto game = Started<CMotionElement>(xml);
        Frames(50);
        return game;
    }
    void Press(const TSpriteStates& e) { ClickOn(e); }
    bool Glide(Game& game) { return RunWhile([&] { return game.m_Phase == CMotionElement::kMoving; }); }
};

TEST_F(LinkedCellsTest, APressSendsThePieceToTheFirstFreeLinkedCellInElementOrder)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        engVector to;
    };
    const TCase cases[] = {
        {"links 4 and 2: cell 2 comes first in the list", Row("4|2", {Piece(10, 5, 0, 0, 4)}), engVector(100, 0)},
        {"cell 2 taken by a piece", Row("4|2", {Piece(10, 5, 0, 0, 4), Piece(11, 6, 100, 0, 2)}), engVector(300, 0)},
        {"cell 2 under a fixed element", Row("4|2", {Piece(10, 5, 0, 0, 4), Piece(11, 1000, 100, 0, 0)}), engVector(100, 0)},
        {"a trailing bar links nothing more", Row("3|", {Piece(10, 5, 0, 0, 4)}), engVector(200, 0)},
        {"one link without a bar", Row("4", {Piece(10, 5, 0, 0, 4)}), engVector(300, 0)},
        {"a piece that is no number links cell 0", Row("x|3", {Piece(10, 5, 0, 0, 4)}), engVector(200, 0)},
        {"every linked cell taken: no move", Row("2", {Piece(10, 5, 0, 0, 4), Piece(11, 6, 100, 0, 2)}), engVector(0, 0)},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        Press(ById(*game, 10));
        EXPECT_TRUE(Glide(*game));
        EXPECT_EQ(ById(*game, 10).position, c.to);
    }
    // With nowhere to go, the piece stays taken.
    auto game = Open(Row("2", {Piece(10, 5, 0, 0, 4), Piece(11, 6, 100, 0, 2)}));
    Press(ById(*game, 10));
    EXPECT_EQ(ById(*game, 10).currentState, 3);
}

TEST_F(LinkedCellsTest, AGlideHoldsItsCellOnlyOnceItArrivesTurnedToTheCellsAngle)
{
    // Piece 10 goes from cell 1 to cell 3, which turns a piece a quarter turn.
    auto game = Open(Row("3", {Piece(10, 5, 0, 0, 3, Tag("speed", "0.1"))}));
    TSpriteStates& piece = ById(*game, 10);
    Press(piece);
    ASSERT_EQ(game->m_Phase, CMotionElement::kMoving);
    Frames(2);
    EXPECT_TRUE(game->IsCellFree(2));
    EXPECT_EQ(piece.first_state, 3);
    EXPECT_GT(piece.angle, 0.0f);
    EXPECT_FALSE(game->IsWon());
    ASSERT_TRUE(Glide(*game));
    EXPECT_FALSE(game->IsCellFree(2));
    EXPECT_EQ(piece.position, engVector(200, 0));
    EXPECT_FLOAT_EQ(piece.angle, 1.5707964f);
    EXPECT_EQ(piece.currentState, 1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(LinkedCellsTest, TheWinIsToldOnlyAsAMoveEnds)
{
    // Both pieces start on their targets.
    auto game = Open(Row("2", {Piece(10, 5, 0, 0, 1), Piece(11, 6, 200, 0, 3)}));
    Frames(20);
    EXPECT_FALSE(game->IsWon());
    // 3 -> 2 and back: cell 2 links 1 (taken) and 3.
    Press(ById(*game, 11));
    ASSERT_TRUE(Glide(*game));
    EXPECT_FALSE(game->IsWon());
    Press(ById(*game, 11));
    ASSERT_TRUE(Glide(*game));
    EXPECT_EQ(ById(*game, 11).position, engVector(200, 0));
    EXPECT_TRUE(game->IsWon());
}

TEST_F(LinkedCellsTest, ASaveMidGlideKeepsThePieceAtItsDestination)
{
    auto game = Open(Row("3", {Piece(10, 5, 0, 0, 4, Tag("speed", "0.05"))}));
    Press(ById(*game, 10));
    Frames(3);
    ASSERT_EQ(game->m_Phase, CMotionElement::kMoving);
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(ById(*game, 10).position, engVector(200, 0));
    EXPECT_EQ(game->m_Phase, CMotionElement::kWaiting);
    bool read = false;
    auto restored = Restored<CMotionElement>(saved, &read);
    EXPECT_TRUE(read);
    const TSpriteStates& piece = ById(*restored, 10);
    EXPECT_EQ(piece.position, engVector(200, 0));
    EXPECT_EQ(piece.first_state, 3);
    // Restored on cell 3, it shows that cell's angle.
    EXPECT_FLOAT_EQ(piece.angle, 1.5707964f);
    EXPECT_EQ(Saved(restored->Serialize()), saved);
}

TEST_F(LinkedCellsTest, FixedElementsStayAndPiecesOfNoSpeedStillArrive)
{
    auto game = Open(Row("2", {Piece(10, 1000, 0, 0, 0), Piece(11, 6, 100, 0, 3, Tag("speed", "0"))}));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CMotionElement game_n="), std::string::npos) << log;
    EXPECT_NE(log.find("speed"), std::string::npos) << log;
    Press(ById(*game, 10));
    EXPECT_EQ(game->m_Phase, CMotionElement::kWaiting);
    EXPECT_EQ(ById(*game, 10).position, engVector(0, 0));
    Press(ById(*game, 11));
    // Cell 1 under the fixed element is free: the first that cell 2 links to.
    EXPECT_TRUE(Glide(*game));
    EXPECT_EQ(ById(*game, 11).position, engVector(0, 0));
}

} // namespace linked_cells_test
