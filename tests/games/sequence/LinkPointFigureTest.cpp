// The joined figure on points 1 (a start point) to 4 and line pieces 1-2, 2-3 and 2-3 opening
// point 4, with a point that carries no id and one that repeats id 3: presses by a table
// (joined looks, error looks and their end), the opened point, the win, the key pieces read
// ("start_point" a bare key, a missing "id=" takes no part), hover under a dialog, Reset, and
// the saved looks restored with their pieces and the win.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/MiniGameSavedState.h"
#include "games/mini/sequence/CLinkPointFigureGame.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"

namespace link_point_figure_test {

using namespace state_games_fixture;

namespace
{
// The point's number is the id= piece in neighbors, not the element id given first: in Figure the
// element with id 5 has no id= piece and so no number.
std::string Point(int id, float x, float y, const std::string& neighbors)
{
    return Element(id, x, y, Tag("mutex", 1) + Tag("neighbors", neighbors), 6);
}

// The ends are point numbers, not element indices: "1|2" joins id=1 and id=2, which are elements 0
// and 1.
std::string Piece(int id, const std::string& ends)
{
    return Element(id, 500, 500, Tag("mutex", 42) + Tag("neighbors", ends), 2);
}

// Elements 0 to 3 the points numbered 1 to 4; 4 a point without id; 5 to 7 the pieces.
std::string Figure(const std::string& extra = std::string())
{
    // The spaces in " id = 1 | start_point" must not matter, while the extra letter in
    // "start_pointx" must. The extra element goes last, so indices 0 to 7 stay the same.
    return Description({Point(1, 0, 0, " id = 1 | start_point"), Point(2, 100, 0, "id=2"), Point(3, 200, 0, "id=3"),
                        Point(4, 300, 0, "start_pointx|id=4"), Point(5, 0, 200, "start_point"), Piece(11, "1|2"),
                        Piece(12, "2|3"), Piece(13, "1|3|open_next_point=4"), extra});
}

// Here a pair is a saved point, x its number and y its look: {2, 5} says that point 2 shows look
// 5.
std::vector<engVector> Places(const std::vector<std::pair<float, float>>& places)
{
    std::vector<engVector> out;
    for (const auto& [x, y] : places)
        out.emplace_back(x, y);
    return out;
}
} // namespace

class LinkPointFigureTest : public StateGamesTest
{
protected:
    std::unique_ptr<Tiles<CLinkPointFigureGame>> Joined(const std::string& xml = Figure())
    {
        return Started<CLinkPointFigureGame>(xml);
    }
    // Entry i is the look of point i + 1. The default of 4 stops before the point without id=,
    // which takes no part.
    static std::vector<int> Looks(CLinkPointFigureGame& game, int count = 4)
    {
        std::vector<int> looks;
        for (int i = 0; i < count; ++i)
            looks.push_back(game.ElementAt(i)->currentState);
        return looks;
    }
    static std::vector<bool> Shown(CLinkPointFigureGame& game)
    {
        return {game.ElementAt(5)->visible, game.ElementAt(6)->visible, game.ElementAt(7)->visible};
    }
};

TEST_F(LinkPointFigureTest, TheKeyPiecesGiveNumbersAndStartPoints)
{
    auto game = Joined();
    ASSERT_EQ(game->m_Points.size(), 4u) << "the point without id= takes part";
    EXPECT_EQ(Looks(*game), (std::vector<int>{3, 1, 1, 1})) << "\"start_pointx\" is no start point";
    EXPECT_EQ(game->ElementAt(4)->currentState, 0);
    EXPECT_EQ(Shown(*game), (std::vector<bool>{false, false, false}));
    ASSERT_EQ(game->m_Pieces.size(), 3u);
    EXPECT_EQ(game->m_Pieces[2].opens, 4);

    // Empties the log, so the search below sees only what the second load writes.
    NewLog();
    auto twice = Joined(Figure(Point(6, 400, 0, "id=3")));
    EXPECT_EQ(twice->m_Points[3].element, 8) << "the later point of id 3 plays";
    EXPECT_NE(NewLog().find("points 2 and 8 both carry id=3; the later one plays"), std::string::npos);
}

TEST_F(LinkPointFigureTest, PressesJoinThroughHiddenPiecesOrShowAnError)
{
    struct TCase
    {
        const char* what;
        std::vector<int> presses; // element indices
        std::vector<int> looks;
        std::vector<bool> shown;
    };
    // In these rows look 1 is unlit, 3 selected, 4 the error and 5 joined. In the last row element
    // 1 joins the start point and shows the first piece; element 2 then shows the other two, and
    // open_next_point=4 turns point 4 from look 1 to 3.
    const TCase cases[] = {
        {"beside the start point", {1}, {5, 5, 1, 1}, {true, false, false}},
        {"with no lit neighbour", {2}, {3, 1, 4, 1}, {false, false, false}},
        {"on along the line, the opened point selected", {1, 2}, {5, 5, 5, 3}, {true, true, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Joined();
        for (int index : c.presses)
            ClickOn(*game->ElementAt(index));
        EXPECT_EQ(Looks(*game), c.looks);
        EXPECT_EQ(Shown(*game), c.shown);
    }
}

TEST_F(LinkPointFigureTest, AnErrorLastsThreeQuartersOfASecondAndThePointTakesPressesAgain)
{
    auto game = Joined();
    ClickOn(*game->ElementAt(2));
    ASSERT_EQ(game->ElementAt(2)->currentState, 4);
    Frames(40); // 0.64 s, and the click's own frames
    EXPECT_EQ(game->ElementAt(2)->currentState, 4);
    // Ten more frames of 16 ms make 0.80 s, past the 0.75 s. The check before this one holds only
    // while the click's own frames take less than 0.11 s.
    Frames(10);
    EXPECT_EQ(game->ElementAt(2)->currentState, 1);
    ClickOn(*game->ElementAt(1));
    ClickOn(*game->ElementAt(2));
    EXPECT_EQ(game->ElementAt(2)->currentState, 5);
}

TEST_F(LinkPointFigureTest, EveryPieceShownWinsAndResetSelectsTheStartPointsAgain)
{
    auto game = Joined();
    const std::string fresh = Saved(game->Serialize());
    ClickOn(*game->ElementAt(1));
    EXPECT_FALSE(game->IsWon());
    ClickOn(*game->ElementAt(2));
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(Looks(*game), (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(Shown(*game), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(game->IsWon()) << "a win stays";
    // Compared as points, not as text: the win outlives the Reset, and a won game's text carries a
    // mark that the fresh one lacks.
    std::vector<engVector> now, start;
    ASSERT_TRUE(DeserializePoints(Saved(game->Serialize()).c_str(), &now));
    ASSERT_TRUE(DeserializePoints(fresh.c_str(), &start));
    EXPECT_EQ(now, start) << "not the looks of a fresh load";
    // Played again from the Reset.
    ClickOn(*game->ElementAt(1));
    EXPECT_EQ(Looks(*game), (std::vector<int>{5, 5, 1, 1}));
}

TEST_F(LinkPointFigureTest, ThePointerLightsPointsUnderADialogButAPressThereJoinsNothing)
{
    auto game = Joined();
    CXDialog modal;
    // The global list now points to a local, so it must be emptied before modal leaves scope. The
    // checks in between are EXPECT because a failed ASSERT would return and skip the clear.
    g_ModalDialogs.push_back(&modal);
    // Element 1 lies at (100, 0) on the field. Without the dialog this press would show the first
    // piece, element 5.
    Click(kField.x + 100, kField.y);
    EXPECT_EQ(game->ElementAt(1)->currentState, 2) << "no light under the dialog";
    EXPECT_FALSE(game->ElementAt(5)->visible) << "a press on the dialog reached the game";
    g_ModalDialogs.clear();
}

TEST_F(LinkPointFigureTest, SavedLooksRestoreTheirPiecesAndTheWin)
{
    auto game = Joined();
    ClickOn(*game->ElementAt(1));
    const std::string saved = Saved(game->Serialize());
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(saved.c_str(), &points));
    EXPECT_EQ(points, Places({{1, 5}, {2, 5}, {3, 1}, {4, 1}}));
    game.reset();
    // Restored gets only the saved text and relies on the description written by the load above.
    // The saved points name no piece, so the shown one follows from points 1 and 2 both being at
    // look 5.
    auto restored = Restored<CLinkPointFigureGame>(saved);
    EXPECT_EQ(Shown(*restored), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    // Every piece joined by its looks, saved without the mark: won at the restore.
    NewLog();
    // The last two entries are left out and logged: no point has number 9, and point 2 has no look
    // 40, so it keeps the 5 read before.
    auto complete = Restored<CLinkPointFigureGame>(Saved(SerializePoints(Places({{1, 5}, {2, 5}, {3, 5}, {4, 3}, {9, 1}, {2, 40}}))));
    EXPECT_EQ(Shown(*complete), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Looks(*complete), (std::vector<int>{5, 5, 5, 3})) << "a restore changes no look";
    EXPECT_TRUE(complete->IsWon()) << "restored complete, and no press could win it";
    const std::string log = NewLog();
    EXPECT_NE(log.find("CLinkPointFigureGame game_n=9: the saved point 9 names no point"), std::string::npos);
    EXPECT_NE(log.find("the saved look 40"), std::string::npos);
}

} // namespace link_point_figure_test
