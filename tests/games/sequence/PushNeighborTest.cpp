// The pushed switches on a field at (100, 100): switches are painted squares of 64 x 64 (hot
// spot in the middle) at field x 100, 250 and 400, "mutex" 1 to 3, looks 1 off, 2 lit under the
// pointer, 3 on.
// - the clicks by a table: neighbours put out, a switch naming itself, a ring that never wins,
//   a win taken back, a part that is no number;
// - the release decides, the hover look, the start delay;
// - the saved places and angles, the switches not kept; Reset.
#include "../collect/CollectFixture.h"

#include "games/mini/sequence/CPushNeighbor.h"
#include "support/SolvedMark.h"

namespace push_neighbor_test {

using namespace collect_fixture;

namespace
{
using Push = Painted<CPushNeighbor>;

constexpr float kX[3] = {100, 250, 400};

std::string Switch(int mutex, const std::string& neighbours = "")
{
    return Element(mutex, mutex, "square", kX[mutex - 1], 100,
                   neighbours.empty() ? std::string() : "<neighbors>" + neighbours + "</neighbors>");
}

std::string Saved(CPushNeighbor& game)
{
    char* text = game.Serialize();
    std::string out = text ? text : "";
    delete[] text;
    return out;
}

class PushNeighborTest : public CollectTest
{
protected:
    std::unique_ptr<Push> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Started<Push>(Description(elements), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickSwitch(int mutex) { ClickAndLeave(100 + kX[mutex - 1], 200); }
    static std::vector<int> Looks(Push& game)
    {
        std::vector<int> looks;
        for (const TSpriteStates& e : game.Elements())
            looks.push_back(e.currentState);
        return looks;
    }
};
} // namespace

TEST_F(PushNeighborTest, AClickTurnsItsSwitchOnAndItsNeighboursOffAndTheWinIsJudgedAtEachClick)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> switches;
        std::vector<int> clicks;
        std::vector<int> looks;
        bool won;
    };
    const Case cases[] = {
        {"1 names 2: 1 then 2 wins", {Switch(1, "2"), Switch(2)}, {1, 2}, {3, 3}, true},
        {"1 names 2: 2 then 1 leaves 2 off", {Switch(1, "2"), Switch(2)}, {2, 1}, {3, 1}, false},
        {"a ring: each click puts the last one out", {Switch(1, "2"), Switch(2, "3"), Switch(3, "1")}, {1, 2, 3}, {1, 3, 3}, false},
        {"naming itself: ends off", {Switch(1, "1"), Switch(2)}, {2, 1}, {1, 3}, false},
        {"a win taken back by a click that puts one out", {Switch(1, "2"), Switch(2)}, {1, 2, 1}, {3, 1}, false},
        {"a part that is no number names no switch", {Switch(1, "x|| 2 |"), Switch(2), Switch(3)}, {3, 1}, {3, 1, 3}, false},
    };
    for (const Case& c : cases)
    {
        auto game = Start(c.switches);
        for (int mutex : c.clicks)
            ClickSwitch(mutex);
        EXPECT_EQ(Looks(*game), c.looks) << c.what;
        EXPECT_EQ(game->IsWon(), c.won) << c.what;
    }
}

TEST_F(PushNeighborTest, TheReleaseOverASwitchSwitchesItAndAnOffSwitchLightsUnderThePointer)
{
    auto game = Start({Switch(1), Switch(2), Element(9, 0, "square", 250, 300, "")});
    driver().MoveMouse(200, 200);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, 2) << "lit under the pointer";
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, 2) << "the press does nothing";
    driver().MoveMouse(350, 200);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, 1) << "left: off again";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(Looks(*game), (std::vector<int>{1, 3, 0})) << "the second switched";
    // On stays on under the pointer and once left; a release over scenery does nothing.
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(game->E(2).currentState, 3);
    ClickAndLeave(350, 400);
    EXPECT_EQ(Looks(*game), (std::vector<int>{1, 3, 0}));
}

TEST_F(PushNeighborTest, NoClickIsTakenBeforeThreeHundredMilliseconds)
{
    auto game = Start({Switch(1)}, false);
    ClickSwitch(1);
    EXPECT_EQ(game->E(1).currentState, 0);
    driver().Frame(0.3f);
    ClickSwitch(1);
    EXPECT_EQ(game->E(1).currentState, 3);
}

TEST_F(PushNeighborTest, TheSaveKeepsPlacesAndAnglesButNoSwitchesAndResetPutsEverySwitchOut)
{
    const std::vector<std::string> board = {Switch(1, "2"), Switch(2)};
    auto game = Start(board);
    const std::string fresh = Saved(*game);
    EXPECT_NE(fresh.find("<eng_vec_array size=\"4\">"), std::string::npos) << fresh;
    ClickSwitch(1);
    EXPECT_EQ(Saved(*game), fresh) << "a switch on is not kept";
    ClickSwitch(2);
    ASSERT_TRUE(game->IsWon());
    const std::string won = Saved(*game);
    EXPECT_EQ(WithoutSolvedMark(won), fresh);

    // A restore starts every switch out; a text written solved stays won.
    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(won.c_str()));
    EXPECT_EQ(Looks(*restored), (std::vector<int>{0, 0}));
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(Saved(*restored), won);

    // Places and angles come back; a number that is none is refused.
    auto moved = Start(board);
    ASSERT_TRUE(moved->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"3\"><point x=\"7\" y=\"8\"/>"
                                   "<point x=\"0.5\" y=\"0\"/><point x=\"nan\" y=\"3\"/></eng_vec_array></Serialize>"));
    EXPECT_FLOAT_EQ(moved->E(1).position.x, 7.0f);
    EXPECT_FLOAT_EQ(moved->E(1).angle, 0.5f);
    EXPECT_FLOAT_EQ(moved->E(2).position.x, 250.0f);
    EXPECT_FALSE(moved->Deserialize("<Other/>"));

    game->Reset();
    EXPECT_EQ(Looks(*game), (std::vector<int>{1, 1}));
    EXPECT_TRUE(game->IsWon()) << "a win stays";
    EXPECT_EQ(WithoutSolvedMark(Saved(*game)), fresh);
}

} // namespace push_neighbor_test
