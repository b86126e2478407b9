// The pieces moved along linked places, on places of 40 px tiles 100 px apart in a row A-B-C:
// what a taken piece is offered (nothing past a taken place), the walk place by place at
// "steam_time" and its wait, a save mid-walk under a dialog (the piece placed), the turner's
// quarter turns, the pages by a table, the ordered rule set's count, the turning rule set's win
// and the "step" of 1 or less that is logged.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/board/CGamePutInPlace.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"

namespace linked_places_test {

using namespace state_games_fixture;

namespace
{
std::string Looks(int count)
{
    std::string out = "<States>";
    for (int i = 0; i < count; ++i)
        out += "<action>tile</action>";
    return out + "</States>";
}

std::string Place(int number, float x, const std::string& links, int degrees = 0)
{
    return "<Sprite>" + Looks(4) + Tag("id", number) + Tag("mutex", number) + PointTag("position", x, 0) +
           Tag("neighbors", links) + Tag("angles", degrees) + "</Sprite>\n";
}

std::string Piece(int id, float x, const std::string& more = std::string(), int looks = 4)
{
    return "<Sprite>" + Looks(looks) + Tag("id", id) + Tag("mutex", 1000) + PointTag("position", x, 0) + more + "</Sprite>\n";
}

// Places 1 (A, x 0), 2 (B, x 100) and 3 (C, x 200) in a row.
std::string Row(const std::vector<std::string>& pieces, const std::string& head = Tag("step", 2))
{
    std::vector<std::string> elements = {Place(1, 0, "2"), Place(2, 100, "1|3", 90), Place(3, 200, "2")};
    elements.insert(elements.end(), pieces.begin(), pieces.end());
    return Description(elements, head);
}

const std::string kWalk = Tag("step", 2) + Tag("blink_mg_objects_particle", 1) + Tag("steam_time", "1.5") +
                          Tag("wait_press_demo", "0.5");
} // namespace

class LinkedPlacesTest : public StateGamesTest
{
protected:
    using Game = Tiles<CGamePutInPlace>;

    std::unique_ptr<Game> Open(const std::string& xml)
    {
        auto game = Started<CGamePutInPlace>(xml);
        Frames(50);
        return game;
    }
    // Takes the piece and releases it on the place.
    void Move(Game& game, int piece, int place)
    {
        ClickOn(ById(game, piece));
        ClickOn(ById(game, place));
    }
    bool Shown(Game& game, int place) { return ById(game, place).visible; }
};

TEST_F(LinkedPlacesTest, ATakenPieceIsOfferedTheFreePlacesItReachesThroughFreePlaces)
{
    // B taken: the piece on A is offered nothing, C lying past B.
    auto blocked = Open(Row({Piece(10, 0), Piece(11, 100)}));
    ClickOn(ById(*blocked, 10));
    ASSERT_EQ(blocked->m_Phase, CGamePutInPlace::kTaken);
    EXPECT_FALSE(Shown(*blocked, 2));
    EXPECT_FALSE(Shown(*blocked, 3));
    // Released over C all the same, it stays on A.
    ClickOn(ById(*blocked, 3));
    EXPECT_EQ(blocked->m_Phase, CGamePutInPlace::kWaiting);
    EXPECT_EQ(ById(*blocked, 10).position, engVector(0, 0));

    auto open = Open(Row({Piece(10, 0)}));
    ClickOn(ById(*open, 10));
    EXPECT_TRUE(Shown(*open, 2));
    EXPECT_TRUE(Shown(*open, 3));
    EXPECT_FALSE(Shown(*open, 1));
    ClickOn(ById(*open, 3));
    EXPECT_EQ(ById(*open, 10).position, engVector(200, 0));
    EXPECT_FALSE(Shown(*open, 2));
}

TEST_F(LinkedPlacesTest, AWalkGoesPlaceByPlaceThenWaits)
{
    auto game = Open(Row({Piece(10, 0)}, kWalk));
    TSpriteStates& piece = ById(*game, 10);
    Move(*game, 10, 3);
    ASSERT_EQ(game->m_Phase, CGamePutInPlace::kWalking);
    // 1.5 x 333 px a second, along the row: B on the way, then C.
    bool passedB = false;
    for (int i = 0; i < 40 && game->m_Phase == CGamePutInPlace::kWalking; ++i)
    {
        Frames(1);
        EXPECT_EQ(piece.position.y, 0.0f);
        passedB = passedB || piece.position == engVector(100, 0);
    }
    EXPECT_TRUE(passedB);
    EXPECT_EQ(piece.position, engVector(200, 0));
    EXPECT_EQ(game->m_Phase, CGamePutInPlace::kSettling);
    Frames(20);
    EXPECT_EQ(game->m_Phase, CGamePutInPlace::kSettling);
    Frames(15);
    EXPECT_EQ(game->m_Phase, CGamePutInPlace::kWaiting);
}

TEST_F(LinkedPlacesTest, ASaveMidWalkUnderADialogReturnsThePiecePlaced)
{
    auto game = Open(Row({Piece(10, 0)}, kWalk));
    Move(*game, 10, 3);
    Frames(3);
    ASSERT_EQ(game->m_Phase, CGamePutInPlace::kWalking);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Frames(3);
    const std::string saved = Saved(game->Serialize());
    g_ModalDialogs.clear();
    EXPECT_EQ(game->m_Phase, CGamePutInPlace::kWaiting);
    EXPECT_EQ(ById(*game, 10).position, engVector(200, 0));
    bool read = false;
    auto restored = Restored<CGamePutInPlace>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(ById(*restored, 10).position, engVector(200, 0));
    EXPECT_TRUE(ById(*restored, 3).accept_good_state);
    EXPECT_EQ(Saved(restored->Serialize()), saved);
}

TEST_F(LinkedPlacesTest, ATurnerTurnsTheOthersAQuarterTurnEachMove)
{
    auto game = Open(Row({Piece(10, 0, Tag("rotate", 1)), Piece(11, 200)}, Tag("step", 2)));
    const float quarter = 1.5707964f;
    const int places[4] = {2, 1, 2, 1};
    for (int k = 0; k < 4; ++k)
    {
        Move(*game, 10, places[k]);
        EXPECT_NEAR(GetAngularDistance(ById(*game, 11).angle, quarter * static_cast<float>(k + 1)), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(ById(*game, 10).angle, 0.0f);
    }
    EXPECT_NEAR(GetAngularDistance(ById(*game, 11).angle, 0.0f), 0.0f, 1e-4f);
}

TEST_F(LinkedPlacesTest, PagesTurnAtEveryMove)
{
    struct TCase
    {
        int looks;
        std::vector<int> pages;
    };
    // A piece of "sequence" 2 starting on page 1 ("parent"), moved back and forth.
    const TCase cases[] = {{7, {2, 3, 1, 2}}, {6, {2, 1, 2, 1}}};
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.looks);
        auto game = Open(Row({Piece(10, 0, Tag("sequence", 2) + Tag("parent", 1), c.looks)},
                             Tag("step", 2) + Tag("type_no_demo", 1)));
        for (size_t k = 0; k < c.pages.size(); ++k)
        {
            Move(*game, 10, k % 2 == 0 ? 2 : 1);
            EXPECT_EQ(ById(*game, 10).brush, c.pages[k]);
        }
    }
    // Page 3 names element 3: the piece wins standing on it.
    auto game = Open(Row({Piece(10, 0, Tag("sequence", 2) + Tag("parent", 1), 7)}, Tag("step", 2) + Tag("type_no_demo", 1)));
    Move(*game, 10, 3);
    EXPECT_EQ(ById(*game, 10).brush, 2);
    EXPECT_FALSE(game->IsWon());
    Move(*game, 10, 2);
    Move(*game, 10, 3);
    Frames(1);
    EXPECT_EQ(ById(*game, 10).brush, 1);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(LinkedPlacesTest, TheOrderedRuleSetCountsPiecesOnGoalsInOrder)
{
    // Places 4 (x -100) - 1 - 2 - 3, goal counters on 2 and 3; pieces of order 2 (on 1) and 1 (on 4),
    // "step" 3. A piece on a goal counts only once the count has reached its order.
    const std::string goals = "<Sprite>" + Looks(4) + Tag("id", 50) + Tag("mutex", 2000) + PointTag("position", 100, 0) +
                              "</Sprite>\n<Sprite>" + Looks(4) + Tag("id", 51) + Tag("mutex", 2000) +
                              PointTag("position", 200, 0) + "</Sprite>\n";
    const std::string far = "<Sprite>" + Looks(4) + Tag("id", 4) + Tag("mutex", 4) + PointTag("position", -100, 0) +
                            Tag("neighbors", "1") + "</Sprite>\n";
    auto game = Open(Description({Place(1, 0, "4|2"), Place(2, 100, "1|3"), Place(3, 200, "2"), far, goals,
                                  Piece(10, 0, Tag("parent", 2)), Piece(11, -100, Tag("parent", 1))},
                                 Tag("step", 3) + Tag("CheckButtonNeed", 1)));
    struct TStep
    {
        int piece, place, counter;
    };
    const TStep steps[] = {{10, 3, 1}, {11, 2, 2}, {11, 1, 2}, {11, 2, 3}};
    for (const TStep& step : steps)
    {
        SCOPED_TRACE(step.piece * 10 + step.place);
        EXPECT_FALSE(game->IsWon());
        Move(*game, step.piece, step.place);
        EXPECT_EQ(game->m_OrderCounter, step.counter);
        EXPECT_EQ(ById(*game, 50).currentState, step.counter);
    }
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(LinkedPlacesTest, TheTurningRuleSetWinsWithEveryPieceOnAPlaceAtItsAngle)
{
    // Places ask 0, 90 and 0 degrees; piece 10 (on C) turns a quarter at each of the turner's moves.
    auto game = Open(Row({Piece(10, 200), Piece(11, 0, Tag("rotate", 1))}));
    const int places[4] = {2, 1, 2, 1};
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        Move(*game, 11, places[k]);
        Frames(1);
        // Won only with the turner back on A and piece 10 pointing as at the start.
        EXPECT_EQ(game->IsWon(), k == 3);
    }
}

TEST_F(LinkedPlacesTest, AStepOfOneOrLessIsLogged)
{
    auto game = Open(Row({Piece(10, 0)}, Tag("step", 1)));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CGamePutInPlace game_n="), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    Move(*game, 10, 2);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

} // namespace linked_places_test
