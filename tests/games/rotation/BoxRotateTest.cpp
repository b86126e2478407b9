// The rotating boxes on a field at (100, 100): painted squares of 64 x 64 (hot spot in the
// middle) on a grid 70 apart, box i at field (100 + 70 column, 100 + 70 row).
// - which boxes a press picks on the 4 x 4 grid, and their quarter turn played to its end;
// - the picked boxes end a quarter together, whatever angles they stood at; four quarters bring
//   a box home exactly; no press while boxes move;
// - the win when a quarter ends; the counts kept, a save mid-move ending the move first;
// - other element counts and a bad speed logged, the game playing on.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CGameBoxRotate.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

namespace box_rotate_test {

using namespace collect_fixture;

namespace
{
using Boxes = Painted<CGameBoxRotate>;

std::vector<std::string> Grid(int count, const std::vector<int>& first = {}, const std::vector<int>& need = {})
{
    std::vector<std::string> boxes;
    for (int i = 0; i < count; ++i)
    {
        const int f = static_cast<size_t>(i) < first.size() ? first[static_cast<size_t>(i)] : 0;
        const int n = static_cast<size_t>(i) < need.size() ? need[static_cast<size_t>(i)] : 0;
        boxes.push_back(Element(i + 1, 1, "square", 100.0f + 70.0f * static_cast<float>(i % 4),
                                100.0f + 70.0f * static_cast<float>(i / 4), Tag("first_state", f) + Tag("need_state", n),
                                std::vector<std::string>(5, "square")));
    }
    return boxes;
}

class BoxRotateTest : public CollectTest
{
protected:
    std::unique_ptr<Boxes> Start(const std::vector<std::string>& boxes, const std::string& head = "")
    {
        auto game = Enter(std::make_unique<Boxes>(), "boxes.xml", Description(boxes, head), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the box at `index` of a 4-wide grid.
    void Press(int index)
    {
        Click(200.0f + 70.0f * static_cast<float>(index % 4), 200.0f + 70.0f * static_cast<float>(index / 4));
    }
    bool Settle(CGameBoxRotate& game)
    {
        return RunWhile([&] { return game.m_Action != CGameBoxRotate::kIdle; });
    }
    std::vector<int> Counts(Boxes& game)
    {
        std::vector<int> counts;
        for (const TSpriteStates& e : game.Elements())
            counts.push_back(e.first_state);
        return counts;
    }
};
} // namespace

TEST_F(BoxRotateTest, APressTurnsTheBoxWithItsNeighboursTowardTheNearerOuterEdges)
{
    struct Case
    {
        int box;
        std::vector<int> turned;
    };
    const Case cases[] = {
        {0, {0}}, {15, {15}}, {5, {5, 4, 1}}, {11, {11, 15}}, {10, {10, 11, 14}}, {2, {2, 3}}, {4, {4, 0}},
    };
    for (const Case& c : cases)
    {
        auto game = Start(Grid(16));
        EXPECT_EQ(game->BoxesPickedBy(c.box), c.turned) << "box " << c.box;
        Press(c.box);
        ASSERT_TRUE(Settle(*game)) << "box " << c.box;
        std::vector<int> expected(16, 0);
        for (int i : c.turned)
            expected[static_cast<size_t>(i)] = 1;
        EXPECT_EQ(Counts(*game), expected) << "box " << c.box;
        for (int i : c.turned)
        {
            EXPECT_FLOAT_EQ(game->E(i + 1).angle, CGameBoxRotate::kQuarter) << "box " << i;
            EXPECT_EQ(game->m_Scale[static_cast<size_t>(i)], 1.0f);
        }
        EXPECT_TRUE(game->m_Selected.empty());
    }
}

TEST_F(BoxRotateTest, PickedBoxesEndTheirQuarterTogetherAndFourQuartersComeHomeExactly)
{
    auto game = Start(Grid(16));
    Press(5);
    ASSERT_TRUE(RunWhile([&] { return game->m_Action != CGameBoxRotate::kTurning; }));
    // The box at index 4 stands nearer its end than the others (an angle not on the quarter grid): when it
    // arrives, the two others end their quarter with it.
    game->E(5).angle += 1.2f;
    ASSERT_TRUE(RunWhile([&] { return game->m_Action == CGameBoxRotate::kTurning; }));
    for (int i : {5, 4, 1})
    {
        EXPECT_EQ(game->Elements()[static_cast<size_t>(i)].first_state, 1) << "box " << i;
        EXPECT_FLOAT_EQ(game->Elements()[static_cast<size_t>(i)].angle, CGameBoxRotate::kQuarter) << "box " << i;
    }
    // A press while the boxes move does nothing.
    Press(0);
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(game->E(1).first_state, 0) << "the press came while the boxes moved";
    for (int turn = 0; turn < 4; ++turn)
    {
        Press(0);
        ASSERT_TRUE(Settle(*game));
    }
    EXPECT_EQ(game->E(1).first_state, 0);
    EXPECT_EQ(game->E(1).angle, 0.0f) << "four quarters home, no rounding left";
}

TEST_F(BoxRotateTest, TheWinComesWithTheLastQuarterAndTheCountsAreKeptEvenMidMove)
{
    std::vector<int> first(16, 0);
    first[0] = 3;
    auto game = Start(Grid(16, first));
    EXPECT_FALSE(game->IsWon());
    Press(0);
    ASSERT_TRUE(RunWhile([&] { return game->m_Action != CGameBoxRotate::kTurning; }));
    // Saved mid-turn: the move ends first (the box at 0, the game won), then the counts written.
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(game->m_Action, CGameBoxRotate::kIdle);
    EXPECT_EQ(game->E(1).first_state, 0);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->E(1).currentState, 4);

    std::vector<int> off(16, 0);
    off[3] = 2;
    auto restored = Start(Grid(16, off));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(4).first_state, 0);
    EXPECT_EQ(restored->E(4).angle, 0.0f);
    EXPECT_EQ(restored->E(4).currentState, 4) << "the right-or-wrong looks follow the counts";
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    // A hostile count is refused (logged), the box keeps its own.
    auto hostile = Start(Grid(16, off));
    EXPECT_TRUE(hostile->Deserialize("<Serialize><int_array size=\"4\"><param>1</param><param>9</param><param>-1</param>"
                                     "<param>2147483648</param></int_array></Serialize>"));
    EXPECT_EQ(Counts(*hostile)[0], 1);
    EXPECT_EQ(Counts(*hostile)[1], 0);
    EXPECT_EQ(Counts(*hostile)[3], 2);
    EXPECT_NE(Log().find("first_state"), std::string::npos) << Log();
}

TEST_F(BoxRotateTest, OtherCountsAndABadSpeedAreLoggedAndTheBoxesStillTurn)
{
    struct Case
    {
        int count;
        int box;
        std::vector<int> turned;
    };
    // Five boxes make rows of one: each turns alone. Twenty make rows of five, of which four
    // are in the list: the box at row 3, column 2 finds its right neighbour and no row below.
    const Case cases[] = {{5, 3, {3}}, {20, 17, {17, 18}}, {3, 2, {2}}};
    for (const Case& c : cases)
    {
        auto game = Start(Grid(c.count), "<step>-5</step>");
        const std::string log = NewLog();
        EXPECT_NE(log.find("CGameBoxRotate game_n=9: its " + std::to_string(c.count) + " elements make no 4 x 4 grid"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("step"), std::string::npos) << log;
        EXPECT_EQ(game->BoxesPickedBy(c.box), c.turned) << c.count << " boxes";
        Press(c.box);
        EXPECT_TRUE(Settle(*game)) << "a negative speed is taken as 50: " << c.count << " boxes";
    }
}

} // namespace box_rotate_test
