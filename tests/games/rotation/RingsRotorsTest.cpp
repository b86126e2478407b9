// The rotors on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in the
// middle). Rotor 1 (mutex 5) at (200, 100), last in the list so that it lies over its pieces,
// holds four pieces at 30 pixels east, south, west and north: goal piece 11 (mutex 15, its
// "Points" given by the case) and pieces 12-14 (mutex 10); the capture radius is 40.
// - one press moves each piece exactly to its neighbour's place, sliding or straight, both ways;
// - a rotor that does not hold its count only un-lights its goal pieces; the strict radius;
// - a goal piece is on a place below 2 pixels; the turn onto the places wins;
// - a save ends the turn first, a restore takes the places; a won save restores won;
// - the speed's and the data's faults are logged.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround6.h"

#include <string>
#include <vector>

namespace rings_rotors_test {

using namespace collect_fixture;

namespace
{
using Rotors = Painted<CRotationAround6>;

const engVector kEast(230.0f, 100.0f);
const engVector kSouth(200.0f, 130.0f);
const engVector kWest(170.0f, 100.0f);
const engVector kNorth(200.0f, 70.0f);

std::string Places(const std::vector<engVector>& points)
{
    std::string out = "<Points size=\"" + std::to_string(points.size()) + "\">";
    for (const engVector& p : points)
        out += Point("point", p.x, p.y);
    return out + "</Points>";
}

struct TBoard
{
    std::vector<engVector> places = {{0.0f, 0.0f}};
    int sequence = 4;
    std::vector<std::string> extra = {};
};

std::vector<std::string> Board(const TBoard& b = TBoard())
{
    std::vector<std::string> out;
    out.push_back(Element(11, 15, "square", kEast.x, kEast.y, Places(b.places)));
    out.push_back(Element(12, 10, "square", kSouth.x, kSouth.y, ""));
    out.push_back(Element(13, 10, "square", kWest.x, kWest.y, ""));
    out.push_back(Element(14, 10, "square", kNorth.x, kNorth.y, ""));
    for (const std::string& e : b.extra)
        out.push_back(e);
    out.push_back(Element(1, 5, "square", 200, 100, Tag("sequence", b.sequence)));
    return out;
}

std::string Head(bool slide, bool larger, float step = 2.0f)
{
    return std::string("<CheckButtonNeed>") + (slide ? "1" : "0") + "</CheckButtonNeed><type_no_demo>" + (larger ? "1" : "0") +
           "</type_no_demo><step>" + Num(step) + "</step><arroy_rotation>40</arroy_rotation>";
}

class RingsRotorsTest : public CollectTest
{
protected:
    std::unique_ptr<Rotors> Start(const std::string& head = Head(true, true), const TBoard& board = TBoard())
    {
        auto game = Started<Rotors>(Description(Board(board), head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The rotor's middle in design units.
    void PressRotor() { ClickAndLeave(300, 200); }
    bool Settles(Rotors& game)
    {
        return RunWhile([&] { return game.m_Phase == CRotationAround6::kTurning; });
    }
    std::string Saved(CRotationAround6& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(RingsRotorsTest, OnePressPutsEachPieceExactlyOnItsNeighboursPlaceSlidingOrStraightEitherWay)
{
    struct Case
    {
        bool slide;
        bool larger;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}})
    {
        auto game = Start(Head(c.slide, c.larger, 1.3f), {.sequence = 0});
        EXPECT_EQ(game->E(1).sequence, 4) << "0 is 4";
        PressRotor();
        ASSERT_EQ(game->m_Phase, CRotationAround6::kTurning) << c.slide << c.larger;
        ASSERT_TRUE(Settles(*game));
        // The next larger angle (screen y down): east to south, south to west, west to north.
        const engVector larger[4] = {kSouth, kWest, kNorth, kEast};
        const engVector smaller[4] = {kNorth, kEast, kSouth, kWest};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(game->E(11 + k).position, c.larger ? larger[k] : smaller[k]) << c.slide << c.larger << " piece " << 11 + k;
        EXPECT_EQ(game->m_Phase, CRotationAround6::kIdle);
        EXPECT_EQ(game->E(1).currentState, 1);
    }
}

TEST_F(RingsRotorsTest, ARotorThatDoesNotHoldItsCountOnlyUnlightsItsGoalPieces)
{
    // A fifth piece within the radius; a count of 3; the radius exactly at the pieces' distance.
    struct Case
    {
        const char* what;
        std::string head;
        TBoard board;
    };
    const std::string fifth = Element(15, 12, "square", 220, 120, "");
    const Case cases[] = {
        {"a fifth piece", Head(true, true), {.places = {kEast}, .extra = {fifth}}},
        {"a count of 3", Head(true, true), {.places = {kEast}, .sequence = 3}},
        {"pieces at the radius", Head(true, true) + "<arroy_rotation>30</arroy_rotation>", {.places = {kEast}, .sequence = 0}},
    };
    for (const Case& c : cases)
    {
        auto game = Start(c.head, c.board);
        game->E(11).currentState = 2;
        PressRotor();
        EXPECT_EQ(game->m_Phase, CRotationAround6::kIdle) << c.what;
        EXPECT_EQ(game->E(11).position, kEast) << c.what;
        // At the radius none is held, so none is un-lit either.
        EXPECT_EQ(game->E(11).currentState, c.board.sequence == 0 ? 2 : 1) << c.what;
    }
}

TEST_F(RingsRotorsTest, AGoalPieceIsOnAPlaceBelowTwoPixelsAndTheTurnOntoThePlacesWins)
{
    struct Case
    {
        float off;
        bool on;
    };
    for (const Case c : {Case{0.0f, true}, Case{1.9f, true}, Case{2.0f, false}, Case{-2.5f, false}})
    {
        auto game = Start(Head(true, true), {.places = {{kSouth.x + c.off, kSouth.y}}});
        game->E(11).position = kSouth;
        EXPECT_EQ(CRotationAround6::IsOnPlace(&game->E(11)), c.on) << c.off;
    }
    EXPECT_FALSE(CRotationAround6::IsOnPlace(nullptr));

    auto game = Start(Head(false, true), {.places = {{kSouth.x + 1.5f, kSouth.y}}});
    EXPECT_FALSE(game->CheckGoals());
    PressRotor();
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->m_Phase, CRotationAround6::kWon);
    EXPECT_EQ(game->E(11).currentState, 2) << "lit on its place";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    PressRotor();
    EXPECT_EQ(game->E(11).position, kSouth) << "a won game takes no press";
}

TEST_F(RingsRotorsTest, ASaveEndsTheTurnFirstAndARestoreTakesThePlaces)
{
    auto game = Start(Head(true, true, 0.5f));
    PressRotor();
    ASSERT_EQ(game->m_Phase, CRotationAround6::kTurning);
    ASSERT_NE(game->E(11).position, kEast);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_Phase, CRotationAround6::kIdle);
    EXPECT_EQ(game->E(11).position, kSouth) << "on its place, not between";
    EXPECT_EQ(game->E(14).position, kEast);

    auto restored = Start(Head(true, true, 0.5f));
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(11).position, kSouth);
    EXPECT_EQ(restored->E(13).position, kNorth);
    EXPECT_EQ(Saved(*restored), text);
    EXPECT_FALSE(restored->Deserialize("<?xml version=\"1.0\" ?><Other/>"));
    EXPECT_EQ(restored->E(11).position, kSouth);

    // Saved in the turn that wins: the save finishes it and the win with it.
    auto last = Start(Head(true, true), {.places = {kSouth}});
    PressRotor();
    ASSERT_EQ(last->m_Phase, CRotationAround6::kTurning);
    const std::string won = Saved(*last);
    EXPECT_TRUE(last->IsWon());
    auto wonAgain = Start(Head(true, true), {.places = {kSouth}});
    ASSERT_TRUE(wonAgain->Deserialize(won.c_str()));
    EXPECT_TRUE(wonAgain->IsWon());
}

TEST_F(RingsRotorsTest, ANegativeStepIsLoggedAndTakenByItsSizeAndAGoalWithoutPlacesIsLogged)
{
    auto game = Start(Head(false, true, -2.0f), {.places = {}});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CRotationAround6"), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    EXPECT_NE(log.find("goal piece id 11"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(game->m_Words.step, 2.0f);
    PressRotor();
    ASSERT_TRUE(Settles(*game)) << "a negative speed would never arrive";
    EXPECT_EQ(game->E(11).position, kSouth);
    EXPECT_FALSE(game->IsWon());
}

} // namespace rings_rotors_test
