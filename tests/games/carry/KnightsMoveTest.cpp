// The knights' board: two cells 50 px apart on the grid ((0, 0) and (1, 2)) and two pieces in a
// tray, each reaching the other's cell by one move: both placed, every cell is lit and the board
// is solved; the drops by a table (caught within "step", not at exactly "step", an occupied cell,
// a miss), the pick on the release, the saved places (a save while carrying, restored and saved
// again, a restored covered board) and the refused descriptions.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CKnightsMove_2.h"

namespace knights_move_test {

using namespace state_games_fixture;

namespace
{
std::string Element(int id, int mutex, float x, float y, const std::string& more = std::string())
{
    return "<Sprite><States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>" +
           Tag("id", id) + Tag("mutex", mutex) + PointTag("position", x, y) + more + "</Sprite>\n";
}

std::string Moves(const std::vector<std::pair<float, float>>& moves)
{
    std::string out = "<Points>";
    for (const auto& [x, y] : moves)
        out += "<param x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
    return out + "</Points>";
}

const std::string kGrid = PointTag("border_local_position", 20.0f, 20.0f) + Tag("width_segment", 50) +
                          Tag("height_segment", 50) + Tag("step", 30);

std::string Board(const std::string& head = kGrid)
{
    return Description({Element(1, 1, 0.0f, 0.0f), Element(2, 2, 1.0f, 2.0f),
                        Element(101, 101, 300.0f, 20.0f, Moves({{1.0f, 2.0f}})),
                        Element(102, 102, 300.0f, 120.0f, Moves({{-1.0f, -2.0f}}))},
                       head);
}
} // namespace

class KnightsMoveTest : public StateGamesTest
{
protected:
    using Game = Tiles<CKnightsMove_2>;

    std::unique_ptr<Game> Open(const std::string& xml = Board())
    {
        auto game = Started<CKnightsMove_2>(xml);
        Frames(20);
        return game;
    }
    // Picks the piece up at its place and puts it down at (x, y) of the field.
    void Carry(Game& game, int piece, float x, float y)
    {
        ClickOn(ById(game, piece));
        ClickAt(x, y);
    }
};

TEST_F(KnightsMoveTest, EveryCellLitSolvesTheBoard)
{
    auto game = Open();
    EXPECT_EQ(ById(*game, 2).position, engVector(70.0f, 120.0f));
    Carry(*game, 101, 20.0f, 20.0f);
    EXPECT_EQ(ById(*game, 101).position, engVector(20.0f, 20.0f));
    EXPECT_EQ(ById(*game, 2).currentState, 3);
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    EXPECT_FALSE(game->IsWon());
    Carry(*game, 102, 72.0f, 118.0f);
    EXPECT_EQ(ById(*game, 102).position, engVector(70.0f, 120.0f));
    EXPECT_EQ(ById(*game, 1).currentState, 3);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(KnightsMoveTest, APieceIsCaughtCloserThanStepElseJumpsToItsStart)
{
    struct TCase
    {
        const char* what;
        float x, y;
        engVector at;
    };
    const TCase cases[] = {
        {"within step of the cell", 45.0f, 20.0f, engVector(20.0f, 20.0f)},
        {"exactly step from the cell", 50.0f, 20.0f, engVector(300.0f, 120.0f)},
        {"on the cell piece 101 holds", 20.0f, 20.0f, engVector(300.0f, 120.0f)},
        {"over no cell", 200.0f, 200.0f, engVector(300.0f, 120.0f)},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        if (std::string(c.what).find("holds") != std::string::npos)
            Carry(*game, 101, 20.0f, 20.0f);
        else
        {
            // Picked up from cell (1, 2), so that a jump back is to the tray, not the pick-up place.
            Carry(*game, 102, 70.0f, 120.0f);
            ASSERT_EQ(ById(*game, 102).position, engVector(70.0f, 120.0f));
        }
        Carry(*game, 102, c.x, c.y);
        EXPECT_EQ(ById(*game, 102).position, c.at);
        EXPECT_EQ(game->m_Phase, CKnightsMove_2::kIdle);
        EXPECT_EQ(ById(*game, 102).currentState, 1);
    }
}

TEST_F(KnightsMoveTest, APieceIsPickedOnTheReleaseAndPutDownOnTheNext)
{
    auto game = Open();
    const TSpriteStates& piece = ById(*game, 101);
    driver().MoveMouse(static_cast<int>(kField.x + piece.position.x), static_cast<int>(kField.y + piece.position.y));
    driver().ButtonDown();
    Frames(1);
    EXPECT_EQ(game->m_Phase, CKnightsMove_2::kIdle);
    driver().ButtonUp();
    Frames(1);
    EXPECT_EQ(game->m_Phase, CKnightsMove_2::kCarrying);
    EXPECT_EQ(piece.currentState, 3);
    // Carried over cell (0, 0), its move already lights cell (1, 2).
    driver().MoveMouse(static_cast<int>(kField.x + 25.0f), static_cast<int>(kField.y + 22.0f));
    Frames(1);
    EXPECT_EQ(ById(*game, 2).currentState, 3);
    driver().ButtonDown();
    Frames(1);
    EXPECT_EQ(game->m_Phase, CKnightsMove_2::kCarrying);
    driver().ButtonUp();
    Frames(1);
    EXPECT_EQ(game->m_Phase, CKnightsMove_2::kIdle);
    EXPECT_EQ(piece.position, engVector(20.0f, 20.0f));
}

TEST_F(KnightsMoveTest, SavedPlacesRestoreAndSaveAgain)
{
    auto game = Open();
    Carry(*game, 101, 20.0f, 20.0f);
    ClickOn(ById(*game, 102));
    driver().MoveMouse(static_cast<int>(kField.x + 70.0f), static_cast<int>(kField.y + 120.0f));
    Frames(1);
    ASSERT_EQ(game->m_Phase, CKnightsMove_2::kCarrying);
    // The carried piece is kept at its description place.
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(ById(*game, 102).position, engVector(300.0f, 120.0f));
    bool read = false;
    auto restored = Restored<CKnightsMove_2>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(ById(*restored, 101).position, engVector(20.0f, 20.0f));
    EXPECT_EQ(ById(*restored, 2).currentState, 3);
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    // A covered board restored has no drop left: it is solved.
    auto covering = Open();
    Carry(*covering, 101, 20.0f, 20.0f);
    Carry(*covering, 102, 70.0f, 120.0f);
    const std::string covered = Saved(covering->Serialize());
    auto solved = Restored<CKnightsMove_2>(covered, &read);
    Frames(20);
    EXPECT_TRUE(solved->IsWon());
}

TEST_F(KnightsMoveTest, DescriptionsThatCannotBePlayedAreLoggedAndSurvive)
{
    const std::string noStep = PointTag("border_local_position", 20.0f, 20.0f) + Tag("width_segment", 50) +
                               Tag("height_segment", 50);
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    const TCase cases[] = {
        {"no step", Board(noStep), "step"},
        {"no cell", Description({Element(101, 101, 300.0f, 20.0f, Moves({{1.0f, 2.0f}}))}, kGrid), "cell"},
        {"no piece", Description({Element(1, 1, 0.0f, 0.0f)}, kGrid), "piece"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CKnightsMove_2 game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        ClickAt(300.0f, 20.0f);
        ClickAt(20.0f, 20.0f);
        Frames(2);
    }
}

} // namespace knights_move_test
