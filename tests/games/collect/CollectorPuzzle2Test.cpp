// The board of two modes, its field at (100, 100): two pieces of mode 0 (one with a drop area)
// and one of mode 1, the switch and the mode element with two looks of its own:
// - drops by a table: on the target, within and at "divide_min_lim", the other mode's piece,
//   the drop area under the pointer; a refused piece flies back to its start;
// - the switch hides the placed pieces of the mode left, shows those of the mode come, and
//   swaps the mode element's looks; the board is solved with the last piece home;
// - a placed piece takes neither hover nor a click;
// - saved states: a carried piece at its start, the mode as loaded, a board restored with
//   every piece home solved, a target with more digits than the text keeps, and texts that name
//   more elements than there are or have the wrong root.
#include "CollectFixture.h"

#include "games/framework/MiniGameSavedState.h"
#include "games/mini/collect/CCollectorPuzzle2.h"

#include <cstring>
#include <memory>

namespace collector_puzzle2_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CCollectorPuzzle2>;

const engVector kOrigin(100.0f, 100.0f);

std::string Piece(int id, int mode, float x, float y, float nx, float ny, const std::string& extra = "")
{
    return Element(id, id, "square", x, y, Tag("sequence", mode) + Point("need_position", nx, ny) + extra);
}

std::string Board(float needX1 = 250.0f)
{
    return Description({Piece(1, 0, 50, 200, needX1, 200), Piece(2, 1, 50, 320, 250, 320),
                        Piece(3, 0, 50, 440, 400, 440, "<mask2_spt>square</mask2_spt>"),
                        Element(70, 7, "", 400, 50, "", {"look_a", "look_b"}),
                        Element(100, CCollectorPuzzle2::kSwitchMutex, "square", 500, 50, Tag("sequence", 7))},
                       "<divide_min_lim>10</divide_min_lim><step>3</step>\n");
}

// A piece's middle on the design screen.
engVector Middle(Game& game, int id)
{
    return kOrigin + game.E(id).position;
}

class CollectorPuzzle2Test : public CollectTest
{
protected:
    void ClickAt(const engVector& at) { Click(at.x, at.y); }
    // Frames until the board is idle again (at most 5 s).
    void Settle(Game& game)
    {
        for (int i = 0; i < 300 && game.m_Phase != CCollectorPuzzle2::kIdle; ++i)
            driver().Frame();
        ASSERT_EQ(game.m_Phase, CCollectorPuzzle2::kIdle);
    }
    // Picks the piece up at its middle and lets it go with the pointer on its target.
    void Carry(Game& game, int id)
    {
        ClickAt(Middle(game, id));
        ClickAt(kOrigin + game.E(id).need_position);
        Settle(game);
    }
};

TEST_F(CollectorPuzzle2Test, ADropIsTakenOnTheTargetInItsModeAndRefusedOnesFlyBack)
{
    struct Case
    {
        const char* label;
        int piece;
        engVector grab; // where it is picked up, from its middle
        engVector drop; // where it is let go, from its target's middle
        bool taken;
    };
    const Case cases[] = {
        {"on its target", 1, {0, 0}, {0, 0}, true},
        {"9 off", 1, {0, 0}, {9, 0}, true},
        {"at divide_min_lim", 1, {0, 0}, {10, 0}, false},
        {"the other mode's piece on its target", 2, {0, 0}, {0, 0}, false},
        {"the pointer in the drop area, the piece held far from its middle", 3, {-30, -30}, {25, 25}, true},
        {"the pointer beside the drop area", 3, {0, 0}, {40, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started<Game>(Board());
        TSpriteStates& piece = game->E(c.piece);
        const engVector start = piece.position;
        ClickAt(Middle(*game, c.piece) + c.grab);
        ASSERT_EQ(game->m_Phase, CCollectorPuzzle2::kDragging);
        ASSERT_EQ(game->m_Dragged, game->IndexOf(&piece));
        ClickAt(kOrigin + piece.need_position + c.drop);
        if (c.taken)
        {
            EXPECT_EQ(piece.position, piece.need_position);
            EXPECT_EQ(game->m_Phase, CCollectorPuzzle2::kIdle);
        }
        else
        {
            EXPECT_EQ(game->m_Phase, CCollectorPuzzle2::kReturning);
            Settle(*game);
            EXPECT_EQ(piece.position, start);
            EXPECT_EQ(piece.currentState, 1);
        }
        EXPECT_FALSE(game->IsWon());
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CollectorPuzzle2Test, TheSwitchShowsThePlacedPiecesOfTheModeItBringsAndTheLastPieceHomeSolves)
{
    auto game = Started<Game>(Board());
    TSpriteStates& mode = game->E(70);
    CSprite* const lookA = mode.statesSprites[0];
    CSprite* const lookB = mode.statesSprites[1];
    Carry(*game, 1);
    ASSERT_TRUE(CCollectorPuzzle2::IsPlaced(game->E(1)));

    ClickAt(Middle(*game, 100));
    Settle(*game);
    EXPECT_EQ(game->CurrentMode(), 1);
    EXPECT_EQ(mode.statesSprites[0], lookB) << "the mode element shows its second look";
    EXPECT_TRUE(mode.visible);
    EXPECT_FALSE(game->E(1).visible) << "a placed piece of mode 0 hides in mode 1";
    EXPECT_EQ(game->E(100).currentState, 1) << "the switch is back to rest";

    Carry(*game, 2);
    EXPECT_TRUE(CCollectorPuzzle2::IsPlaced(game->E(2)));
    EXPECT_TRUE(game->E(2).visible);
    EXPECT_FALSE(game->IsWon());

    ClickAt(Middle(*game, 100));
    Settle(*game);
    EXPECT_EQ(game->CurrentMode(), 0);
    EXPECT_EQ(mode.statesSprites[0], lookA);
    EXPECT_TRUE(game->E(1).visible);
    EXPECT_FALSE(game->E(2).visible);
    Carry(*game, 3);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(CollectorPuzzle2Test, APlacedPieceTakesNeitherHoverNorAClick)
{
    auto game = Started<Game>(Board());
    Carry(*game, 1);
    TSpriteStates& piece = game->E(1);
    ASSERT_EQ(piece.currentState, 3);
    driver().MoveMouse(static_cast<int>(Middle(*game, 1).x), static_cast<int>(Middle(*game, 1).y));
    driver().Frames(3);
    EXPECT_EQ(piece.currentState, 3);
    ClickAt(Middle(*game, 1));
    EXPECT_EQ(game->m_Phase, CCollectorPuzzle2::kIdle);
    EXPECT_EQ(game->m_Dragged, -1);
    EXPECT_EQ(piece.position, piece.need_position);
}

TEST_F(CollectorPuzzle2Test, SavedStatesKeepPlacesNotTheCarryNorTheMode)
{
    // A target with more digits than the saved text keeps.
    auto game = Started<Game>(Board(250.12345f));
    Carry(*game, 1);
    ASSERT_TRUE(CCollectorPuzzle2::IsPlaced(game->E(1)));
    ClickAt(Middle(*game, 3));
    driver().MoveMouse(700, 600);
    driver().Frame();
    ASSERT_EQ(game->m_Dragged, game->IndexOf(&game->E(3)));
    std::unique_ptr<char[]> text(game->Serialize());
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(text.get(), &points));
    ASSERT_EQ(points.size(), game->Elements().size());
    EXPECT_EQ(points[2], engVector(50.0f, 440.0f)) << "the carried piece is saved at its start";

    auto restored = Started<Game>(Board(250.12345f));
    ASSERT_TRUE(restored->Deserialize(text.get()));
    EXPECT_TRUE(CCollectorPuzzle2::IsPlaced(restored->E(1))) << "home again though the text keeps six digits";
    EXPECT_EQ(restored->E(3).position, engVector(50.0f, 440.0f));
    EXPECT_FALSE(restored->IsWon());

    // Every piece home, piece 2 for the mode not shown: the mode stays as loaded.
    std::vector<engVector> home = points;
    for (int id : {1, 2, 3})
        home[static_cast<size_t>(id - 1)] = restored->E(id).need_position;
    home.push_back(engVector(1.0f, 2.0f));
    std::unique_ptr<char[]> all(SerializePoints(home));
    auto full = Started<Game>(Board(250.12345f));
    ASSERT_TRUE(full->Deserialize(all.get()));
    EXPECT_EQ(full->CurrentMode(), 0);
    EXPECT_FALSE(full->E(2).visible);
    EXPECT_TRUE(full->E(1).visible);
    EXPECT_TRUE(full->IsWon()) << "nothing is left to place";
    EXPECT_NE(Log().find("CCollectorPuzzle2 game_n=9: the save holds 6 elements, the description 5"), std::string::npos);

    const char* foreign = "<?xml version=\"1.0\" ?><serialize><eng_vec_array size=\"1\"><eng_vector x=\"1\" y=\"1\"/>"
                          "</eng_vec_array></serialize>";
    auto untouched = Started<Game>(Board());
    EXPECT_FALSE(untouched->Deserialize(foreign));
    EXPECT_FALSE(untouched->Deserialize(nullptr));
    EXPECT_EQ(untouched->E(1).position, engVector(50.0f, 200.0f));
}

} // namespace
} // namespace collector_puzzle2_test
