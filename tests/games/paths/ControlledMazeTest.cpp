// The steered ball maze on a field at (100, 100), painted squares of 64 x 64 (hot spot in the
// middle). The track of most cases, in field units:
//   1 start (300, 100) - 2 (400, 100) - 3 junction (500, 100) - 6 (600, 100), a dead end
//                                        |
//                                        4 (500, 200) - 5 goal (500, 300)
// An arrow waits at (50, 550), the start button at (700, 450), the stop button at (850, 450).
// - directions between points; a cell text with blanks, a trailing comma and odd turn pairs;
// - a press and a move of up to 10 units is a click, more a drag; a drop lands on a junction
//   strictly within 25 units, pointing at its first neighbour, else goes back;
// - a click on a placed arrow turns it to the next direction a track leaves in;
// - the ball: straight on within 49.999 degrees (the last such neighbour), forced turns, the
//   arrow's way to the goal, a dead end and an obstacle failing the run;
// - the saved arrows restored and saved again, a save mid-drag, and saved values that name
//   nothing;
// - the look groups of an arrow, and a description without its roles.
#include "../collect/CollectFixture.h"

#include "engine/TEngineTexture.h"
#include "games/mini/paths/CControlledMaze.h"

#include <cmath>

namespace controlled_maze_test {

using namespace collect_fixture;

namespace
{
using Maze = Painted<CControlledMaze>;

constexpr float kOrigin = 100.0f;

std::string Cells(const std::vector<std::string>& cells)
{
    std::string xml = "<random_objects size=\"" + std::to_string(cells.size()) + "\">";
    for (const std::string& c : cells)
        xml += "<action>" + c + "</action>";
    return xml + "</random_objects>\n";
}

const std::vector<std::string> kTrack = {
    "id=1|x=300|y=100|type=1|near_id=2",      "id=2|x=400|y=100|near_id=1,3",
    "id=3|x=500|y=100|type=3|near_id=2,4,6",  "id=4|x=500|y=200|near_id=3,5",
    "id=5|x=500|y=300|type=2|near_id=4",      "id=6|x=600|y=100|near_id=3",
};

// Six look groups of three: group 0 drawn, group d + 1 direction d; direction 1 (up) shows
// "look_a", direction 3 (down) "look_b", the others "square".
std::vector<std::string> ArrowLooks(size_t count = 18)
{
    std::vector<std::string> looks;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t group = i / 3;
        looks.push_back(group == 2 ? "look_a" : group == 4 ? "look_b" : "square");
    }
    return looks;
}

std::string Arrow(int id = 10, float x = 50, float y = 550, size_t looks = 18)
{
    return Element(id, CControlledMaze::kArrowMutex, "square", x, y, Tag("sequence", 3), ArrowLooks(looks));
}

std::vector<std::string> Pieces(const std::vector<std::string>& extra = {})
{
    std::vector<std::string> pieces = {
        Element(1, CControlledMaze::kBallMutex, "square", 0, 0, ""),
        Element(200, CControlledMaze::kStartMutex, "square", 700, 450, ""),
        Element(201, CControlledMaze::kStopMutex, "square", 850, 450, ""),
        Arrow(),
    };
    pieces.insert(pieces.end(), extra.begin(), extra.end());
    return pieces;
}

class ControlledMazeTest : public CollectTest
{
protected:
    std::unique_ptr<Maze> Start(const std::vector<std::string>& cells = kTrack,
                                const std::vector<std::string>& pieces = Pieces())
    {
        auto game = Started<Maze>(Description(pieces, Cells(cells)));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Press at a field point, move by (dx, dy), release there.
    void PressMoveRelease(float x, float y, int dx, int dy)
    {
        const int px = static_cast<int>(x + kOrigin);
        const int py = static_cast<int>(y + kOrigin);
        driver().MoveMouse(px, py);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().MoveMouse(px + dx, py + dy);
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
    // The arrow dragged from its start place to a field point.
    void DropArrowAt(Maze& game, float x, float y)
    {
        const TSpriteStates& arrow = game.E(10);
        PressMoveRelease(arrow.position.x, arrow.position.y, static_cast<int>(x - arrow.position.x),
                         static_cast<int>(y - arrow.position.y));
    }
    void ClickField(float x, float y) { ClickAndLeave(x + kOrigin, y + kOrigin); }
    // Presses start and runs until the ball is back in editing or the goal is reached.
    int Run(Maze& game)
    {
        ClickField(700, 450);
        RunWhile([&] { return game.m_Phase == CControlledMaze::kRunning; }, 2000);
        return game.m_Phase;
    }
};
} // namespace

TEST_F(ControlledMazeTest, DirectionsBetweenPoints)
{
    struct Case
    {
        engVector to;
        int direction;
    };
    const Case cases[] = {
        {{10, 5}, CControlledMaze::kRight}, {{-10, 5}, CControlledMaze::kLeft}, {{3, 10}, CControlledMaze::kDown},
        {{0, -10}, CControlledMaze::kUp},   {{10, 10}, CControlledMaze::kRight}, {{-10, -10}, CControlledMaze::kUp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CControlledMaze::DirectionOf({0, 0}, c.to), c.direction) << c.to.x << "," << c.to.y;
    EXPECT_EQ(CControlledMaze::GetDirectionBetween(nullptr, nullptr), CControlledMaze::kNone);
}

TEST_F(ControlledMazeTest, CellTextsWithBlanksAndOddPieces)
{
    const TMazeCell cell = CControlledMaze::ParseCell(" id=3 |x = 100|y=200|\ttype=3|near_id=2, 4|forced_dir=5,7;6,8|odd=1");
    EXPECT_EQ(cell.id, 3);
    EXPECT_EQ(cell.x, 100.0f);
    EXPECT_EQ(cell.y, 200.0f);
    EXPECT_EQ(cell.type, 3);
    EXPECT_EQ(cell.neighbourIds, (std::vector<int>{2, 4}));
    EXPECT_EQ(cell.forcedTurns, (std::vector<std::pair<int, int>>{{5, 7}, {6, 8}}));

    // A trailing comma names cell 0; turn parts of other than two numbers are passed over.
    const TMazeCell odd = CControlledMaze::ParseCell("x=7|near_id=2,|forced_dir=1,2,3;4,5;9");
    EXPECT_EQ(odd.id, -1);
    EXPECT_EQ(odd.neighbourIds, (std::vector<int>{2, 0}));
    EXPECT_EQ(odd.forcedTurns, (std::vector<std::pair<int, int>>{{4, 5}}));
}

TEST_F(ControlledMazeTest, DragOnlyPastTenUnitsAndDropWithinTwentyFive)
{
    struct Case
    {
        const char* what;
        int dx, dy; // the drop's offset from junction 3 at (500, 100)
        bool placed;
    };
    const Case cases[] = {
        {"24 units off", 24, 0, true},
        {"25 units off", 15, 20, false},
        {"on the point", 0, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        DropArrowAt(*game, 500.0f + static_cast<float>(c.dx), 100.0f + static_cast<float>(c.dy));
        TSpriteStates& arrow = game->E(10);
        EXPECT_EQ(game->m_Phase, CControlledMaze::kEditing);
        if (c.placed)
        {
            EXPECT_EQ(arrow.position, engVector(500, 100));
            ASSERT_NE(game->PlacementOf(game->IndexOf(&arrow)), nullptr);
            // Its first neighbour, cell 2, lies to the left.
            EXPECT_EQ(game->FindCell(3)->direction, CControlledMaze::kLeft);
            EXPECT_EQ(arrow.paint, CControlledMaze::kLeft);
        }
        else
        {
            EXPECT_EQ(arrow.position, engVector(50, 550));
            EXPECT_EQ(game->PlacementOf(game->IndexOf(&arrow)), nullptr);
            EXPECT_EQ(game->FindCell(3)->direction, CControlledMaze::kNone);
        }
    }

    // A move of exactly 10 units after the press is a click, 10.6 starts a drag.
    struct Move
    {
        int dx, dy;
        bool drags;
    };
    for (const Move& m : {Move{6, 8, false}, Move{7, 8, true}})
    {
        auto game = Start();
        const int x = static_cast<int>(50 + kOrigin);
        const int y = static_cast<int>(550 + kOrigin);
        driver().MoveMouse(x, y);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().MoveMouse(x + m.dx, y + m.dy);
        driver().Frame();
        EXPECT_EQ(game->m_Phase, m.drags ? CControlledMaze::kDragging : CControlledMaze::kEditing) << m.dx << "," << m.dy;
        if (m.drags)
        {
            EXPECT_EQ(game->E(10).position, engVector(50.0f + static_cast<float>(m.dx), 550.0f + static_cast<float>(m.dy)));
        }
        driver().ButtonUp();
        driver().Frame();
        EXPECT_EQ(game->E(10).position, engVector(50, 550));
        EXPECT_EQ(game->m_Phase, CControlledMaze::kEditing);
    }
}

TEST_F(ControlledMazeTest, AClickTurnsAPlacedArrowToTheNextTrack)
{
    // Junction 3 at (300, 300) with neighbours up (cell 4) and left (cell 2): up, left, up again.
    // Junction 7 with one neighbour keeps its direction.
    auto game = Start({"id=1|x=100|y=300|type=1|near_id=2", "id=2|x=200|y=300|near_id=1,3", "id=3|x=300|y=300|type=3|near_id=4,2",
                       "id=4|x=300|y=200|near_id=3", "id=7|x=600|y=300|type=3|near_id=4"});
    DropArrowAt(*game, 300, 300);
    TMazeCell& junction = *game->FindCell(3);
    EXPECT_EQ(junction.direction, CControlledMaze::kUp);
    EXPECT_EQ(game->E(10).statesSprites[1], game->lookA.sprite.get());
    for (int expected : {CControlledMaze::kLeft, CControlledMaze::kUp})
    {
        ClickField(300, 300);
        EXPECT_EQ(junction.direction, expected);
        EXPECT_EQ(game->E(10).paint, expected);
    }
    DropArrowAt(*game, 600, 300);
    EXPECT_EQ(junction.direction, CControlledMaze::kNone);
    TMazeCell& lone = *game->FindCell(7);
    ASSERT_EQ(lone.direction, CControlledMaze::kLeft);
    ClickField(600, 300);
    EXPECT_EQ(lone.direction, CControlledMaze::kLeft);
}

TEST_F(ControlledMazeTest, TheBallGoesStraightOnWithinFiftyDegrees)
{
    // From cell 2 at (400, 100) the track goes on to cell 3 at (400 + dx, 100 + dy), and from
    // there straight to the goal.
    struct Case
    {
        int dx, dy;
        bool reaches;
    };
    for (const Case& c : {Case{65, 77, true}, Case{64, 77, false}, Case{100, 0, true}})
    {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        const int x = 400 + c.dx;
        const int y = 100 + c.dy;
        auto game = Start({"id=1|x=300|y=100|type=1|near_id=2", "id=2|x=400|y=100|near_id=1,3",
                           "id=3|x=" + std::to_string(x) + "|y=" + std::to_string(y) + "|type=2|near_id=2"});
        EXPECT_EQ(Run(*game), c.reaches ? CControlledMaze::kGoalReached : CControlledMaze::kEditing);
        driver().Frame();
        EXPECT_EQ(game->IsSolved(), c.reaches);
        if (!c.reaches)
        {
            EXPECT_EQ(game->E(1).position, engVector(300, 100));
        }
    }

    // Of two neighbours within the turn, the last in the list is taken.
    auto game = Start({"id=1|x=300|y=100|type=1|near_id=2", "id=2|x=400|y=100|near_id=1,3,4", "id=3|x=500|y=100|type=2|near_id=2",
                       "id=4|x=480|y=160|near_id=2"});
    ClickField(700, 450);
    RunWhile([&] { return game->m_TargetCell && game->m_TargetCell->id == 2; });
    ASSERT_NE(game->m_TargetCell, nullptr);
    EXPECT_EQ(game->m_TargetCell->id, 4);
}

TEST_F(ControlledMazeTest, ForcedTurnsFollowTheCellTheBallCameFrom)
{
    // Cell 4 forces 5 on to 7 and 6 on to 8; the ball starts on 5 or on 6.
    struct Case
    {
        int start;
        int next;
    };
    for (const Case& c : {Case{5, 7}, Case{6, 8}})
    {
        const auto type = [&](int id) { return std::string(id == c.start ? "|type=1" : ""); };
        auto game = Start({"id=5|x=300|y=300|near_id=4" + type(5), "id=6|x=400|y=200|near_id=4" + type(6),
                           "id=4|x=400|y=300|type=4|near_id=5,6,7,8|forced_dir=5,7;6,8", "id=7|x=400|y=400|near_id=4",
                           "id=8|x=500|y=300|near_id=4"});
        ClickField(700, 450);
        RunWhile([&] { return game->m_TargetCell && game->m_TargetCell->id == 4; });
        ASSERT_NE(game->m_TargetCell, nullptr);
        EXPECT_EQ(game->m_TargetCell->id, c.next) << "from " << c.start;
    }
}

TEST_F(ControlledMazeTest, AnArrowSteersTheBallToTheGoalAndADeadEndFails)
{
    auto game = Start();
    // Without the arrow the ball goes straight on into dead end 6 and back to the start.
    EXPECT_EQ(Run(*game), CControlledMaze::kEditing);
    EXPECT_EQ(game->E(1).position, engVector(300, 100));
    driver().Frame();
    EXPECT_TRUE(game->E(200).visible);
    EXPECT_FALSE(game->E(201).visible);

    DropArrowAt(*game, 500, 100);
    ClickField(500, 100);
    ClickField(500, 100);
    ASSERT_EQ(game->FindCell(3)->direction, CControlledMaze::kDown);
    EXPECT_EQ(game->E(10).statesSprites[1], game->lookB.sprite.get());
    EXPECT_EQ(Run(*game), CControlledMaze::kGoalReached);
    EXPECT_FALSE(game->IsSolved());
    driver().Frame();
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(ControlledMazeTest, TheStopButtonAndAnObstacleSendTheBallBack)
{
    auto game = Start(kTrack, Pieces({Element(30, CControlledMaze::kObstacleMutex, "square", 500, 200, "")}));
    // A blank texture has no mask of its own: the squares' mask is opaque all over.
    ASSERT_NE(game->square.texture, nullptr);
    game->square.texture->mask.assign(64 * 64 / 8 + 1, 0xFF);
    DropArrowAt(*game, 500, 100);
    ClickField(500, 100);
    ClickField(500, 100);
    // The obstacle on cell 4 stops the run on the way down.
    EXPECT_EQ(Run(*game), CControlledMaze::kEditing);
    EXPECT_EQ(game->E(1).position, engVector(300, 100));
    EXPECT_EQ(game->FindCell(3)->direction, CControlledMaze::kDown);

    ClickField(700, 450);
    ASSERT_EQ(game->m_Phase, CControlledMaze::kRunning);
    driver().Frames(5);
    ClickField(850, 450);
    EXPECT_EQ(game->m_Phase, CControlledMaze::kEditing);
    EXPECT_EQ(game->E(1).position, engVector(300, 100));
}

TEST_F(ControlledMazeTest, SavedArrowsComeBackAndSaveTheSameText)
{
    const std::vector<std::string> pieces = Pieces({Arrow(11, 150, 550)});
    auto game = Start(kTrack, pieces);
    DropArrowAt(*game, 500, 100);
    ClickField(500, 100);
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;

    auto restored = Start(kTrack, pieces);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(10).position, engVector(500, 100));
    EXPECT_EQ(restored->FindCell(3)->direction, CControlledMaze::kRight);
    EXPECT_EQ(restored->E(10).paint, CControlledMaze::kRight);
    EXPECT_EQ(restored->E(11).position, engVector(150, 550));
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    EXPECT_FALSE(restored->Deserialize("<serialize><eng_vec_array size=\"0\"/></serialize>"));
    EXPECT_EQ(restored->FindCell(3)->direction, CControlledMaze::kRight);
}

TEST_F(ControlledMazeTest, ASaveMidDragWritesTheArrowWhereItRests)
{
    // Arrow 10 placed on junction 3, arrow 11 waiting at its start; each dragged and saved on
    // the way, the button still held.
    struct Case
    {
        const char* what;
        int id;
        engVector rest;
    };
    const Case cases[] = {{"a placed arrow", 10, {500, 100}}, {"an arrow at its start", 11, {150, 550}}};
    const std::vector<std::string> pieces = Pieces({Arrow(11, 150, 550)});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(kTrack, pieces);
        DropArrowAt(*game, 500, 100);
        char* resting = game->Serialize();
        const std::string atRest = resting;
        delete[] resting;
        const int x = static_cast<int>(c.rest.x + kOrigin);
        const int y = static_cast<int>(c.rest.y + kOrigin);
        driver().MoveMouse(x, y);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().MoveMouse(x + 120, y + 60);
        driver().Frame();
        ASSERT_EQ(game->m_Phase, CControlledMaze::kDragging);
        ASSERT_EQ(game->E(c.id).position, c.rest + engVector(120, 60));
        char* saved = game->Serialize();
        const std::string text = saved;
        delete[] saved;
        EXPECT_EQ(text, atRest);
        EXPECT_EQ(game->E(c.id).position, c.rest + engVector(120, 60)) << "the drag goes on";
        driver().ButtonUp();
        driver().Frame();

        auto restored = Start(kTrack, pieces);
        ASSERT_TRUE(restored->Deserialize(text.c_str()));
        EXPECT_EQ(restored->E(10).position, engVector(500, 100));
        EXPECT_EQ(restored->PlacementOf(restored->IndexOf(&restored->E(10))), restored->FindCell(3));
        EXPECT_EQ(restored->E(11).position, engVector(150, 550));
        EXPECT_EQ(restored->m_Held, -1);
    }

    // A text that placed an arrow away from its cell's point draws it on the cell.
    auto game = Start();
    ASSERT_TRUE(game->Deserialize("<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"2\">\n"
                                  "        <eng_vector x=\"640\" y=\"170\" />\n        <eng_vector x=\"3\" y=\"3\" />\n"
                                  "    </eng_vec_array>\n</Serialize>\n"));
    EXPECT_EQ(game->E(10).position, engVector(500, 100));
    EXPECT_EQ(game->FindCell(3)->direction, CControlledMaze::kDown);
}

TEST_F(ControlledMazeTest, SavedDirectionsAndCellsThatNameNothingAreRefused)
{
    struct Case
    {
        const char* what;
        int direction;
        int cell;
    };
    const Case cases[] = {{"a negative direction", -1, 3}, {"a direction past left", 5, 3}, {"a cell that is none", 2, 99}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        const std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"2\">\n"
                                 "        <eng_vector x=\"500\" y=\"100\" />\n        <eng_vector x=\"" +
                                 std::to_string(c.direction) + "\" y=\"" + std::to_string(c.cell) +
                                 "\" />\n    </eng_vec_array>\n</Serialize>\n";
        game->Deserialize(text.c_str());
        EXPECT_EQ(game->E(10).position, engVector(50, 550));
        EXPECT_EQ(game->PlacementOf(game->IndexOf(&game->E(10))), nullptr);
        EXPECT_EQ(game->FindCell(3)->direction, CControlledMaze::kNone);
        EXPECT_NE(NewLog().find("CControlledMaze game_n=9: the saved"), std::string::npos);
    }
}

TEST_F(ControlledMazeTest, AnArrowShowsOnlyAWholeLookGroup)
{
    // Sixteen looks: the group of direction 4 (looks 15-17) has only its first.
    auto game = Start(kTrack, Pieces({Arrow(11, 150, 550, 16)}));
    const int arrow = game->IndexOf(&game->E(11));
    game->ShowArrowLook(CControlledMaze::kUp, arrow);
    EXPECT_EQ(game->E(11).statesSprites[1], game->lookA.sprite.get());
    game->ShowArrowLook(CControlledMaze::kLeft, arrow);
    EXPECT_EQ(game->E(11).statesSprites[1], game->lookA.sprite.get());
    game->ShowArrowLook(CControlledMaze::kDown, arrow);
    EXPECT_EQ(game->E(11).statesSprites[1], game->lookB.sprite.get());
}

TEST_F(ControlledMazeTest, LacksOfTheDescriptionAreLoggedAndTheGameStaysInert)
{
    auto game = Start({"id=1|x=300|y=100|near_id=1,9", "x=4|y=5"}, {Arrow()});
    const std::string log = Log();
    for (const char* said : {"ball (mutex 1)", "start button (mutex 200)", "stop button (mutex 201)", "names the neighbour 1, itself",
                             "names the neighbour 9, which is no cell", "has no id=", "no start cell", "no goal cell"})
        EXPECT_NE(log.find(said), std::string::npos) << said;
    game->m_Phase = CControlledMaze::kRunning;
    driver().Frames(10);
    EXPECT_EQ(game->m_Phase, CControlledMaze::kRunning);
    EXPECT_FALSE(game->IsSolved());
}

} // namespace controlled_maze_test
