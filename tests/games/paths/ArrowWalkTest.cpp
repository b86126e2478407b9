// The arrow-program walk on a field at (100, 100), looks painted squares of 64 x 64 (hot spot
// in the middle), on a grid of 3 x 3 cells 100 units apart from field (0, 0); the walker starts
// on cell (0, 0), tiles stand in a column at x = 400, the start button at (400, 400):
// - the trap and push texts read by a table;
// - runs of programs with pushes, walls and traps by a table of cases (the cells passed, how the
//   run ends);
// - a click turns a tile through its directions; a run stopped by the start button;
// - the tiles' directions saved, restored and saved again; a saved direction naming none; a
//   game saved won restored won;
// - without a walker or a start button the game logs it and stays as loaded; a grid count below
//   0 is a grid of no cells, pushes at its far edge too.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMoveInPath_3.h"

namespace arrow_walk_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CMoveInPath_3>;
using Cell = CMoveInPath_3::TCell;

constexpr int kStartId = 50;

// Tile k (id 20 + k) with its direction; four directions.
std::string Tile(int k, int direction)
{
    return Element(20 + k, CMoveInPath_3::kFirstTileMutex + k, "square", 400, 60.0f * static_cast<float>(k),
                   Tag("brush", direction) + Tag("sequence", 4), std::vector<std::string>(9, "square"));
}

std::string StartButton()
{
    return Element(kStartId, CMoveInPath_3::kStartMutex, "square", 400, 400, Tag("brush", 1) + Tag("sequence", 3),
                   std::vector<std::string>(7, "square"));
}

std::string Walker(int goalColumn, int goalRow, const std::string& traps = "", const std::string& pushes = "")
{
    return Element(1, CMoveInPath_3::kWalkerMutex, "square", 0, 0,
                   Point("need_position", static_cast<float>(goalColumn), static_cast<float>(goalRow)) + "<neighbors>" +
                       traps + "</neighbors><Animations>" + pushes + "</Animations>");
}

// An indicator (id 70) showing these looks step by step.
std::string Indicator(const std::string& looks)
{
    return Element(70, CMoveInPath_3::kIndicatorMutex, "square", 600, 0, "<neighbors>" + looks + "</neighbors>",
                   std::vector<std::string>(4, "square"));
}

// The grid of 3 x 3 with its walls.
std::string Grid(Cell wallA = {9, 9}, Cell wallB = {9, 9})
{
    std::string points = "<points>";
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            points += Point("point", 100.0f * static_cast<float>(c), 100.0f * static_cast<float>(r));
    return "<width>3</width><height>3</height>" + points + "</points>" +
           Point("arroy_pos", static_cast<float>(wallA.column), static_cast<float>(wallA.row)) +
           Point("gun_delta_pos", static_cast<float>(wallB.column), static_cast<float>(wallB.row)) +
           "<coeff_swap>3</coeff_swap><pause_time>0.1</pause_time>\n";
}

class ArrowWalkTest : public CollectTest
{
protected:
    std::unique_ptr<Game> Start(const std::vector<std::string>& elements, const std::string& head = Grid())
    {
        auto game = Started<Game>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Presses the start button and follows the run to its end: the cells the walker stood on
    // at each step's decision, and how it ended ("won", "caught" or "ended").
    std::string Run(Game& game)
    {
        driver().MoveMouse(500, 500);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().MoveMouse(5, 5);
        std::string trace;
        std::string end = "running";
        for (int i = 0; i < 2000 && end == "running"; ++i)
        {
            const int state = game.State();
            if (state == CMoveInPath_3::kDeciding)
            {
                Cell cell;
                if (game.GetWalkerCell(&cell))
                    trace += std::to_string(cell.column) + "," + std::to_string(cell.row) + " ";
            }
            driver().Frame(1.0f / 60.0f);
            if (game.State() == CMoveInPath_3::kWon)
                end = "won";
            else if (game.State() == CMoveInPath_3::kFailed)
                end = "caught";
            else if (game.State() == CMoveInPath_3::kEditing)
                end = "ended";
        }
        return trace + end;
    }
};
} // namespace

TEST_F(ArrowWalkTest, TrapAndPushTextsReadTheirPieces)
{
    const auto traps = CMoveInPath_3::ParseTraps(" 70 , 2 , 1 , 0 | 5,1,2 | 71,3,2,2,9 |");
    ASSERT_EQ(traps.size(), 2u) << "a piece of three numbers is left out";
    EXPECT_EQ(traps[0].id, 70);
    EXPECT_EQ(traps[0].state, 2);
    EXPECT_EQ(traps[0].column, 1.0f);
    EXPECT_EQ(traps[0].row, 0.0f);
    EXPECT_EQ(traps[1].id, 71);
    EXPECT_EQ(traps[1].row, 2.0f);

    const auto pushes = CMoveInPath_3::ParsePushes({"1 : 0,1 ; 2 , 2", "4:7;1,1", "no colon", "3:"});
    ASSERT_EQ(pushes.size(), 3u) << "a cell of one number is left out";
    EXPECT_EQ(pushes[0].direction, 1);
    EXPECT_EQ(pushes[0].column, 0.0f);
    EXPECT_EQ(pushes[0].row, 1.0f);
    EXPECT_EQ(pushes[1].column, 2.0f);
    EXPECT_EQ(pushes[1].row, 2.0f);
    EXPECT_EQ(pushes[2].direction, 4);
    EXPECT_EQ(pushes[2].column, 1.0f);
}

TEST_F(ArrowWalkTest, AProgramWalksPushesStopsAtWallsAndMeetsTraps)
{
    struct Case
    {
        const char* what;
        std::vector<int> program;
        Cell goal;
        std::string traps;
        std::string pushes;
        Cell wallA{9, 9};
        const char* indicator; // looks by step, "" for none
        const char* trace;
    };
    const Case cases[] = {
        {"right, down, down to the goal", {1, 2, 2, 1}, {1, 2}, "", "", {9, 9}, "", "0,0 1,0 1,1 1,2 won"},
        {"the goal before the first step", {3}, {0, 0}, "", "", {9, 9}, "", "0,0 won"},
        {"the tiles run out", {1, 1}, {2, 2}, "", "", {9, 9}, "", "0,0 1,0 2,0 ended"},
        {"the edge keeps the walker, the step counts", {3, 4, 1}, {2, 2}, "", "", {9, 9}, "", "0,0 0,0 0,0 1,0 ended"},
        {"a wall keeps the walker", {1, 2}, {2, 2}, "", "", {1, 0}, "", "0,0 0,0 0,1 ended"},
        {"a push adds its direction to the step", {1, 2}, {2, 1}, "", "<action>1:1,0</action>", {9, 9}, "",
         "0,0 1,0 2,1 won"},
        {"a push at the edge throws the walker off", {2, 1, 1}, {2, 2}, "", "<action>3:0,1</action>", {9, 9}, "",
         "0,0 0,1 0,1 ended"},
        {"a trap while its element shows its state", {1, 1}, {2, 0}, "70,2,1,0", "", {9, 9}, "2|1",
         "0,0 caught"},
        {"a trap while its element shows another", {1, 1}, {2, 0}, "70,2,1,0", "", {9, 9}, "1|2", "0,0 1,0 2,0 won"},
        {"a trap naming no element", {1, 1}, {2, 0}, "99,1,1,0", "", {9, 9}, "", "0,0 1,0 2,0 won"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Walker(c.goal.column, c.goal.row, c.traps, c.pushes), StartButton()};
        for (size_t k = 0; k < c.program.size(); ++k)
            elements.push_back(Tile(static_cast<int>(k), c.program[k]));
        if (*c.indicator)
            elements.push_back(Indicator(c.indicator));
        auto game = Start(elements, Grid(c.wallA));
        EXPECT_EQ(Run(*game), c.trace);
        if (std::string(c.trace).ends_with("won"))
        {
            driver().Frame();
            EXPECT_TRUE(game->IsWon());
        }
        else
        {
            ASSERT_TRUE(RunWhile([&] { return game->State() != CMoveInPath_3::kEditing; }));
            EXPECT_EQ(game->E(1).position, engVector(0, 0)) << "back at its start";
            EXPECT_TRUE(game->E(1).accept_good_state);
            EXPECT_FALSE(game->IsWon());
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(ArrowWalkTest, AGridCountBelowZeroIsAGridOfNoCellsWhateverThePushes)
{
    // The walker's cell has a push toward the far edge the count names: a run goes nowhere,
    // its numbers never overflow.
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        const char* push;
    };
    const Case cases[] = {
        {"height INT_MIN, pushed down", "<height>3</height>", "<height>-2147483648</height>", "<action>2:0,0</action>"},
        {"width INT_MIN, pushed right", "<width>3</width>", "<width>-2147483648</width>", "<action>1:0,0</action>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string grid = Grid();
        grid.replace(grid.find(c.from), std::string(c.from).size(), c.to);
        NewLog();
        auto game = Start({Walker(2, 2, "", c.push), StartButton(), Tile(0, 2), Tile(1, 1)}, grid);
        EXPECT_NE(NewLog().find("width and height"), std::string::npos);
        Run(*game);
        EXPECT_EQ(game->E(1).position, engVector(0, 0));
        EXPECT_FALSE(game->IsOffBoard());
        EXPECT_FALSE(game->IsWon());
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(ArrowWalkTest, AClickTurnsATileAndTheStartButtonStopsARun)
{
    auto game = Start({Walker(2, 2), StartButton(), Tile(0, 3), Tile(1, 1)});
    for (int expected : {4, 1, 2})
    {
        ClickAndLeave(500, 100);
        EXPECT_EQ(game->E(20).brush, expected);
    }
    EXPECT_EQ(game->E(20).currentState, 1) << "the pointer left it";
    // Started, then stopped in its first step: the run pauses and the board comes back.
    ClickAndLeave(500, 500);
    EXPECT_EQ(game->State(), CMoveInPath_3::kWalking);
    ClickAndLeave(500, 500);
    EXPECT_EQ(game->State(), CMoveInPath_3::kFailed);
    ASSERT_TRUE(RunWhile([&] { return game->State() != CMoveInPath_3::kEditing; }));
    EXPECT_EQ(game->E(1).position, engVector(0, 0));
    EXPECT_EQ(game->E(20).brush, 2) << "tiles keep their directions";
}

TEST_F(ArrowWalkTest, TheTilesDirectionsSaveAndComeBack)
{
    const std::vector<std::string> elements = {Walker(2, 2), StartButton(), Tile(0, 2), Tile(1, 4)};
    auto game = Start(elements);
    ClickAndLeave(500, 100);
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"4\">\n        <param>0</param>\n"
                     "        <param>1</param>\n        <param>3</param>\n        <param>4</param>\n"
                     "    </int_array>\n</Serialize>\n");
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(20).brush, 3);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    NewLog();
    ASSERT_TRUE(restored->Deserialize("<Serialize><int_array size=\"4\"><param>0</param><param>1</param>"
                                      "<param>7</param><param>1</param></int_array></Serialize>"));
    EXPECT_EQ(restored->E(20).brush, 3) << "no direction 7";
    EXPECT_EQ(restored->E(21).brush, 1);
    EXPECT_NE(NewLog().find("direction"), std::string::npos);
}

TEST_F(ArrowWalkTest, AGameSavedAtItsGoalIsWonForGoodWhenRestored)
{
    const std::vector<std::string> elements = {Walker(0, 0), StartButton(), Tile(0, 3)};
    auto game = Start(elements);
    ASSERT_EQ(Run(*game), "0,0 won");
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    EXPECT_TRUE(CTemplateMiniGame::IsMarkedSolved(saved.c_str()));
    driver().afterGuiUpdate = nullptr;

    // Only the tiles are saved: the walker comes back at its start, and the win with the text.
    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    driver().Frames(5);
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(restored->State(), CMoveInPath_3::kWon);
}

TEST_F(ArrowWalkTest, WithoutAWalkerOrAStartButtonTheGameStaysAsLoaded)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        const char* logged;
    };
    const Case cases[] = {
        {"no walker", {StartButton(), Tile(0, 1)}, "mutex 200 (the walker)"},
        {"no start button", {Walker(1, 0), Tile(0, 1)}, "mutex 201 (the start button)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start(c.elements);
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        ClickAndLeave(500, 500);
        ClickAndLeave(500, 100);
        driver().Frames(30);
        EXPECT_EQ(game->State(), CMoveInPath_3::kEditing);
        EXPECT_EQ(game->E(20).brush, 1) << "no click taken";
        EXPECT_FALSE(game->IsWon());
        driver().afterGuiUpdate = nullptr;
    }
    NewLog();
    Start({Walker(1, 0), StartButton()}, "<width>0</width><coeff_swap>-1</coeff_swap>");
    const std::string log = NewLog();
    EXPECT_NE(log.find("width and height"), std::string::npos) << log;
    EXPECT_NE(log.find("coeff_swap"), std::string::npos) << log;
}

} // namespace arrow_walk_test
