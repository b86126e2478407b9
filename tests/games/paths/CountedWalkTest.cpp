// The counted walk on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the
// middle): the player (id 1) starts at field (0, 0); cells stand 100 units apart to the right
// and below, the reach is 100, the counter (id 2) starts at 2 and pays every 0.1 s:
// - what a click on a cell does, by a table (reach, visited, costs, traps, the goal);
// - the counter paid after the arrival, the level over once it is empty;
// - Reset keeps the win and hides found traps, a level start after a trap keeps them;
// - the saved player id restored and saved again; an id naming nothing;
// - without the player or the counter the game logs it and stays as loaded.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMoveInPath_4.h"

namespace counted_walk_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CMoveInPath_4>;

std::string Player() { return Element(1, 5, "square", 0, 0, "<speed>3</speed>"); }

std::string Counter(int full = 2)
{
    return Element(2, CMoveInPath_4::kPagedMutex, "square", 600, 400, Tag("first_state", full) + Tag("sequence", 1),
                   std::vector<std::string>(6, "square"));
}

// Cell `id` at field (x, y) of that paint.
std::string Cell(int id, float x, float y, int paint)
{
    return Element(id, CMoveInPath_4::kCellMutex, "square", x, y, Tag("paint", paint), std::vector<std::string>(5, "square"));
}

const std::string kHead = "<step>100</step><pause_time>0.1</pause_time>\n";

class CountedWalkTest : public CollectTest
{
protected:
    std::unique_ptr<Game> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Game>(Description(elements, kHead));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A click on the field point, then frames until the game waits again (or wins).
    void ClickAt(Game& game, float x, float y)
    {
        ClickAndLeave(100 + x, 100 + y);
        RunWhile([&] { return game.State() != CMoveInPath_4::kWaiting && game.State() != CMoveInPath_4::kWon; });
        driver().Frame();
    }
};
} // namespace

TEST_F(CountedWalkTest, AClickMovesTheTokenOnlyWithinItsReachOntoCellsNotVisited)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> cells;
        std::vector<engVector> clicks; // field points
        engVector at;                  // where the player ends
        bool shown;
        int counter;
        bool won;
    };
    const Case cases[] = {
        {"a plain cell exactly at the reach", {Cell(10, 100, 0, 0)}, {{100, 0}}, {100, 0}, true, 2, false},
        {"a cell a hair past the reach", {Cell(10, 100.5f, 0, 0)}, {{100.5f, 0}}, {0, 0}, true, 2, false},
        {"two steps on, the reach from the new place", {Cell(10, 100, 0, 0), Cell(11, 200, 0, 0)},
         {{200, 0}, {100, 0}, {200, 0}}, {200, 0}, true, 2, false},
        {"a visited cell takes no second click", {Cell(10, 0, 100, 0), Cell(11, 100, 100, 0)},
         {{0, 100}, {100, 100}, {0, 100}}, {100, 100}, true, 2, false},
        {"a cost cell pays one", {Cell(10, 100, 0, 1)}, {{100, 0}}, {100, 0}, true, 1, false},
        {"a trap hides the token where it fell", {Cell(10, 100, 0, 2)}, {{100, 0}}, {100, 0}, false, 2, false},
        {"the goal wins", {Cell(10, 100, 0, 1), Cell(11, 200, 0, 4)}, {{100, 0}, {200, 0}}, {200, 0}, true, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = c.cells;
        elements.push_back(Counter());
        elements.push_back(Player());
        auto game = Start(elements);
        for (const engVector& at : c.clicks)
            ClickAt(*game, at.x, at.y);
        EXPECT_EQ(game->E(1).position, c.at);
        EXPECT_EQ(game->E(1).visible, c.shown);
        EXPECT_EQ(game->E(2).brush, c.counter);
        EXPECT_EQ(game->IsWon(), c.won);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CountedWalkTest, TheCounterPaysAfterTheArrivalAndAnEmptyOneStartsTheLevelOver)
{
    auto game = Start({Cell(10, 100, 0, 1), Cell(11, 200, 0, 1), Counter(2), Player()});
    ClickAndLeave(200, 100);
    ASSERT_TRUE(RunWhile([&] { return game->State() == CMoveInPath_4::kMoving; }));
    EXPECT_EQ(game->State(), CMoveInPath_4::kPaying);
    EXPECT_EQ(game->E(2).brush, 2) << "not before the pause";
    driver().Frames(8);
    EXPECT_EQ(game->E(2).brush, 1);
    EXPECT_EQ(game->E(2).currentState, 1);
    ASSERT_TRUE(RunWhile([&] { return game->State() != CMoveInPath_4::kWaiting; }));
    // The second cost empties the counter: the level starts over, every cell idle again.
    ClickAt(*game, 200, 0);
    EXPECT_EQ(game->E(2).brush, 2);
    EXPECT_EQ(game->E(1).position, engVector(0, 0));
    EXPECT_EQ(game->E(10).currentState, CMoveInPath_4::kLookIdle);
    EXPECT_EQ(game->E(11).currentState, CMoveInPath_4::kLookIdle);
}

TEST_F(CountedWalkTest, FoundTrapsStayFoundUntilResetAndTheWinOutlivesReset)
{
    auto game = Start({Cell(10, 100, 0, 2), Cell(11, 0, 100, 4), Counter(), Player()});
    ClickAt(*game, 100, 0);
    EXPECT_FALSE(game->E(1).visible);
    EXPECT_EQ(game->E(10).currentState, CMoveInPath_4::kLookTrap);
    // No movie: the level goes on from the trap; a cost-free level start keeps the trap found.
    game->StartLevel();
    EXPECT_EQ(game->E(10).currentState, CMoveInPath_4::kLookTrap);
    EXPECT_TRUE(game->E(1).visible);
    ClickAt(*game, 100, 0);
    EXPECT_FALSE(game->E(1).visible) << "a found trap kills again";
    game->Reset();
    driver().Frame();
    EXPECT_EQ(game->E(10).currentState, CMoveInPath_4::kLookIdle);
    ClickAt(*game, 0, 100);
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    driver().Frame();
    EXPECT_EQ(game->State(), CMoveInPath_4::kWaiting);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(CountedWalkTest, TheSavedPlayerIdComesBackAndTheLevelStartsOver)
{
    const std::vector<std::string> elements = {Cell(10, 100, 0, 1), Counter(), Player(),
                                               Element(3, 5, "square", 0, 200, "<speed>3</speed>"),
                                               Element(101, 7, "square", 500, 0, "", std::vector<std::string>(4, "square"))};
    auto game = Start(elements);
    ClickAt(*game, 100, 0);
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"1\">\n        <param>1</param>\n"
                     "    </int_array>\n</Serialize>\n");
    ASSERT_TRUE(game->Deserialize(saved.c_str()));
    EXPECT_EQ(game->E(1).position, engVector(0, 0)) << "the level from its start";
    EXPECT_EQ(game->E(2).brush, 2);
    EXPECT_EQ(game->E(10).currentState, CMoveInPath_4::kLookIdle);
    char* again = game->Serialize();
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    // Another player: the level display shows its id.
    ASSERT_TRUE(game->Deserialize("<Serialize><int_array size=\"2\"><param>1</param><param>3</param></int_array></Serialize>"));
    EXPECT_EQ(game->PlayerId(), 3);
    EXPECT_EQ(game->E(101).currentState, 3);
    NewLog();
    ASSERT_TRUE(game->Deserialize("<Serialize><int_array size=\"1\"><param>9</param></int_array></Serialize>"));
    EXPECT_EQ(game->PlayerId(), 3);
    EXPECT_NE(NewLog().find("player id 9"), std::string::npos);
}

TEST_F(CountedWalkTest, WithoutThePlayerOrTheCounterTheGameStaysAsLoaded)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        const char* logged;
    };
    const Case cases[] = {
        {"no player", {Cell(10, 100, 0, 4), Counter()}, "the player (id 1)"},
        {"no counter", {Cell(10, 100, 0, 4), Player()}, "the move counter (id 2)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start(c.elements);
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        ClickAndLeave(200, 100);
        driver().Frames(60);
        EXPECT_EQ(game->State(), CMoveInPath_4::kWaiting);
        EXPECT_EQ(game->E(10).currentState, CMoveInPath_4::kLookIdle);
        EXPECT_FALSE(game->IsWon());
        driver().afterGuiUpdate = nullptr;
    }
}

} // namespace counted_walk_test
