// The rings of beads on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot
// in the middle), so a bead 30 pixels from its centre lies on the centre's picture. Centre 1
// (mutex 5) at (200, 100) holds four beads (mutex 15) at 30 pixels east, south, west and north;
// its buttons (mutex 7, "parent" 1) stand below it: id 21 at (200, 300) brush 0 (toward
// larger angles), id 22 at (350, 300) brush 1. Beads of paint 1 want the places of element 101's vector_int.
// - one press moves each bead exactly to its neighbour's place, sliding or straight, both ways;
// - a ring that does not hold its count does not shift; a press while one shifts is ignored;
// - goals are exact, a -1 where an x stands is passed over, the win and its flag;
// - a save ends the shift first, a restore takes the places, a restore alone does not win;
// - the speed's and the data's faults are logged.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround_16.h"

#include <string>
#include <vector>

namespace rings_beads_test {

using namespace collect_fixture;

namespace
{
using Beads = Painted<CRotationAround_16>;

const engVector kEast(230.0f, 100.0f);
const engVector kSouth(200.0f, 130.0f);
const engVector kWest(170.0f, 100.0f);
const engVector kNorth(200.0f, 70.0f);

std::string Ints(const std::vector<int>& values)
{
    std::string out = "<vector_int size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += Tag("param", v);
    return out + "</vector_int>";
}

struct TBoard
{
    int sequence = 4;
    std::vector<int> goals = {200, 70};
    std::vector<std::string> extra = {};
};

// Beads 11-14 at east, south, west, north; bead 11 has paint 1, the others paint 2, whose goals
// (element 102) are every place.
std::vector<std::string> Board(const TBoard& b = TBoard())
{
    std::vector<std::string> out;
    out.push_back(Element(1, 5, "square", 200, 100, Tag("sequence", b.sequence)));
    const engVector places[4] = {kEast, kSouth, kWest, kNorth};
    for (int k = 0; k < 4; ++k)
        out.push_back(Element(11 + k, 15, "square", places[k].x, places[k].y, Tag("paint", k == 0 ? 1 : 2)));
    out.push_back(Element(21, 7, "square", 200, 300, Tag("parent", 1) + Tag("brush", 0)));
    out.push_back(Element(22, 7, "square", 350, 300, Tag("parent", 1) + Tag("brush", 1)));
    out.push_back(Element(101, 0, "square", 400, 400, Ints(b.goals)));
    out.push_back(Element(102, 0, "square", 400, 400, Ints({230, 100, 200, 130, 170, 100, 200, 70})));
    for (const std::string& e : b.extra)
        out.push_back(e);
    return out;
}

std::string Head(bool slide, float step = 2.0f)
{
    return std::string("<CheckButtonNeed>") + (slide ? "1" : "0") + "</CheckButtonNeed><step>" + Num(step) + "</step>";
}

class RingsBeadsTest : public CollectTest
{
protected:
    std::unique_ptr<Beads> Start(const std::string& head = Head(true), const TBoard& board = TBoard())
    {
        auto game = Started<Beads>(Description(Board(board), head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The buttons in design units.
    void PressLarger() { ClickAndLeave(300, 400); }
    void PressSmaller() { ClickAndLeave(450, 400); }
    bool Settles(Beads& game)
    {
        return RunWhile([&] { return game.m_State == CRotationAround_16::kShifting; });
    }
    std::string Saved(CRotationAround_16& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(RingsBeadsTest, OnePressPutsEachBeadExactlyOnItsNeighboursPlaceSlidingOrStraightEitherWay)
{
    struct Case
    {
        bool slide;
        bool larger;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}})
    {
        auto game = Start(Head(c.slide, 1.7f), {.goals = {0, 0}});
        c.larger ? PressLarger() : PressSmaller();
        ASSERT_EQ(game->m_State, CRotationAround_16::kShifting) << c.slide << c.larger;
        ASSERT_TRUE(Settles(*game));
        // Toward larger angles (screen y down): east to south, south to west, west to north.
        const engVector larger[4] = {kSouth, kWest, kNorth, kEast};
        const engVector smaller[4] = {kNorth, kEast, kSouth, kWest};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(game->E(11 + k).position, c.larger ? larger[k] : smaller[k]) << c.slide << c.larger << " bead " << 11 + k;
        EXPECT_EQ(game->m_State, CRotationAround_16::kIdle);
    }
}

TEST_F(RingsBeadsTest, ARingThatDoesNotHoldItsCountDoesNotShiftAndAPressDuringAShiftIsIgnored)
{
    // A fifth bead on the ring; a count of 3; a limit that leaves every bead outside.
    const std::string fifth = Element(15, 15, "square", 221, 121, Tag("paint", 2));
    struct Case
    {
        const char* what;
        std::string head;
        TBoard board;
    };
    const Case cases[] = {{"a fifth bead", Head(true), {.extra = {fifth}}},
                          {"a count of 3", Head(true), {.sequence = 3}},
                          {"beads beyond the limit", Head(true) + "<arroy_rotation>30</arroy_rotation>", {}}};
    for (const Case& c : cases)
    {
        auto game = Start(c.head, c.board);
        PressLarger();
        EXPECT_EQ(game->m_State, CRotationAround_16::kIdle) << c.what;
        EXPECT_EQ(game->E(11).position, kEast) << c.what;
    }
    // A centre's count of 0 is 4.
    auto four = Start(Head(true), {.sequence = 0});
    EXPECT_EQ(four->E(1).sequence, 4);
    PressLarger();
    EXPECT_EQ(four->m_State, CRotationAround_16::kShifting);
    PressSmaller();
    ASSERT_TRUE(Settles(*four));
    EXPECT_EQ(four->E(11).position, kSouth) << "the second press went nowhere";
}

TEST_F(RingsBeadsTest, GoalsAreExactAndTheShiftOntoThemWinsOnTheNextUpdate)
{
    // Bead 11 wants north, listed after a -1 where an x would stand; the others want any place.
    auto game = Start(Head(false), {.goals = {-1, 200, 70}});
    EXPECT_FALSE(game->CheckAll());
    game->E(11).position = engVector(200.0f, 70.001f);
    EXPECT_FALSE(game->IsBeadInPlace(game->E(11))) << "a fraction of a pixel off";
    game->E(11).position = kEast;
    PressSmaller();
    ASSERT_TRUE(Settles(*game));
    ASSERT_EQ(game->E(11).position, kNorth);
    EXPECT_EQ(game->E(11).currentState, 2) << "lit on its goal";
    EXPECT_TRUE(game->m_State == CRotationAround_16::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    PressLarger();
    EXPECT_EQ(game->E(11).position, kNorth) << "a won game takes no press";
}

TEST_F(RingsBeadsTest, ASaveEndsTheShiftFirstAndARestoreTakesThePlacesWithoutWinningByItself)
{
    auto game = Start(Head(true, 0.5f));
    PressLarger();
    ASSERT_EQ(game->m_State, CRotationAround_16::kShifting);
    ASSERT_NE(game->E(11).position, kEast);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_State, CRotationAround_16::kIdle);
    EXPECT_EQ(game->E(11).position, kSouth) << "on its place, not between";
    EXPECT_EQ(text.find("solved"), std::string::npos);

    auto restored = Start(Head(true, 0.5f));
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(11).position, kSouth);
    EXPECT_EQ(restored->E(14).position, kEast);
    EXPECT_EQ(Saved(*restored), text);

    // Every bead on a goal in an unmarked text: the layout, not a win.
    auto home = Start(Head(true), {.goals = {230, 100}});
    const std::string atHome = Saved(*home);
    auto again = Start(Head(true), {.goals = {230, 100}});
    ASSERT_TRUE(again->Deserialize(atHome.c_str()));
    driver().Frame();
    EXPECT_FALSE(again->IsWon());

    // Saved in the shift that wins: the save finishes it and the win with it.
    auto last = Start(Head(true), {.goals = {200, 70}});
    PressSmaller();
    ASSERT_EQ(last->m_State, CRotationAround_16::kShifting);
    const std::string won = Saved(*last);
    EXPECT_TRUE(last->IsWon());
    auto wonAgain = Start(Head(true), {.goals = {200, 70}});
    ASSERT_TRUE(wonAgain->Deserialize(won.c_str()));
    EXPECT_TRUE(wonAgain->IsWon());
}

TEST_F(RingsBeadsTest, ANegativeStepIsLoggedAndTakenByItsSizeAndBadDataIsLogged)
{
    const std::string orphan = Element(23, 7, "square", 300, 300, Tag("parent", 77));
    const std::string lost = Element(16, 15, "square", 400, 300, Tag("paint", 9));
    auto game = Start(Head(false, -2.0f), {.extra = {orphan, lost}});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CRotationAround_16"), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    EXPECT_NE(log.find("button id 23"), std::string::npos) << log;
    EXPECT_NE(log.find("bead id 16"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(game->m_Words.step, 2.0f);
    PressLarger();
    ASSERT_TRUE(Settles(*game)) << "a negative speed would never arrive";
    EXPECT_EQ(game->E(11).position, kSouth);
    ClickAndLeave(500, 500);
    EXPECT_EQ(game->m_State, CRotationAround_16::kIdle) << "the orphan button does nothing";

    auto zero = Start(Head(true, 0.0f));
    EXPECT_FLOAT_EQ(zero->m_Words.step, 1.0f);
    EXPECT_EQ(NewLog().find("step"), std::string::npos) << "0 is 1, no fault";
}

TEST_F(RingsBeadsTest, AButtonUnderThePointerLightsItselfAndItsCentre)
{
    auto game = Start();
    driver().MoveMouse(300, 400);
    driver().Frame();
    EXPECT_EQ(game->E(21).currentState, 2);
    EXPECT_EQ(game->E(1).currentState, 2);
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(game->E(21).currentState, 1);
    EXPECT_EQ(game->E(1).currentState, 1);
}

} // namespace rings_beads_test
