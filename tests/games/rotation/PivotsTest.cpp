// The pivots on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in the
// middle). Pivot 1 (mutex 5) at (200, 100), last in the list so that it lies over its pieces,
// holds four pieces at 30 pixels east, south, west and north: piece 11 (mutex 15, its
// "need_position" given by the case) and pieces 12-14 (mutex 10); the reach is 40.
// - one press moves each piece exactly to its neighbour's place, swinging or straight, both
//   ways; a swing at "step" 1 lasts a quarter turn's time;
// - pieces at one angle follow each other in list order, every one moved;
// - pointing lights the pivot and its pieces, leaving unlights them; a pivot without its count
//   (the strict reach) turns nothing;
// - a placed piece is on its place exactly; the turn onto every place wins;
// - a save ends the turn first, also under a dialog; a restore takes the places.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CGameRotationAround.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

namespace pivots_test {

using namespace collect_fixture;

namespace
{
using Pivots = Painted<CGameRotationAround>;

const engVector kEast(230.0f, 100.0f);
const engVector kSouth(200.0f, 130.0f);
const engVector kWest(170.0f, 100.0f);
const engVector kNorth(200.0f, 70.0f);

struct TBoard
{
    engVector place = {0.0f, 0.0f};
    int sequence = 4;
    std::vector<std::string> extra = {};
    // The pieces' places (east, south, west, north by default).
    std::vector<engVector> at = {kEast, kSouth, kWest, kNorth};
};

std::vector<std::string> Board(const TBoard& b = TBoard())
{
    std::vector<std::string> out;
    out.push_back(Element(11, 15, "square", b.at[0].x, b.at[0].y, Point("need_position", b.place.x, b.place.y)));
    for (int k = 1; k < 4; ++k)
        out.push_back(Element(11 + k, 10, "square", b.at[static_cast<size_t>(k)].x, b.at[static_cast<size_t>(k)].y, ""));
    for (const std::string& e : b.extra)
        out.push_back(e);
    out.push_back(Element(1, 5, "square", 200, 100, Tag("sequence", b.sequence)));
    return out;
}

std::string Head(bool swing, bool clockwise, float step = 2.0f)
{
    return std::string("<CheckButtonNeed>") + (swing ? "1" : "0") + "</CheckButtonNeed><type_no_demo>" + (clockwise ? "1" : "0") +
           "</type_no_demo><step>" + Num(step) + "</step><arroy_rotation>40</arroy_rotation><sound_lose>snd_lose</sound_lose>";
}

class PivotsTest : public CollectTest
{
protected:
    std::unique_ptr<Pivots> Start(const std::string& head = Head(true, false), const TBoard& board = TBoard())
    {
        auto game = Started<Pivots>(Description(Board(board), head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pivot's middle in design units.
    void PressPivot() { ClickAndLeave(300, 200); }
    bool Settles(Pivots& game)
    {
        return RunWhile([&] { return game.m_Phase == CGameRotationAround::kTurning; });
    }
    std::string Saved(CGameRotationAround& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(PivotsTest, OnePressPutsEachPieceExactlyOnItsNeighboursPlaceSwingingOrStraightEitherWay)
{
    struct Case
    {
        bool swing;
        bool clockwise;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}})
    {
        auto game = Start(Head(c.swing, c.clockwise, 1.3f), {.sequence = 0});
        EXPECT_EQ(game->E(1).sequence, 4) << "0 is 4";
        PressPivot();
        ASSERT_EQ(game->m_Phase, CGameRotationAround::kTurning) << c.swing << c.clockwise;
        ASSERT_TRUE(Settles(*game));
        // Counter-clockwise on the screen (y down): east goes north, north west, west south.
        const engVector counter[4] = {kNorth, kEast, kSouth, kWest};
        const engVector clockwise[4] = {kSouth, kWest, kNorth, kEast};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(game->E(11 + k).position, c.clockwise ? clockwise[k] : counter[k]) << c.swing << c.clockwise << " piece " << 11 + k;
        EXPECT_EQ(game->m_Phase, CGameRotationAround::kIdle);
    }
}

TEST_F(PivotsTest, ASwingAtOneRadianASecondLastsAQuarterTurnsTime)
{
    auto game = Start(Head(true, false, 1.0f));
    PressPivot();
    ASSERT_EQ(game->m_Phase, CGameRotationAround::kTurning);
    int frames = 0;
    while (game->m_Phase == CGameRotationAround::kTurning && frames < 1000)
    {
        driver().Frame();
        ++frames;
    }
    // pi / 2 seconds at the driver's frame time, and the frame that lands the pieces.
    const float seconds = static_cast<float>(frames) * 0.016f;
    EXPECT_NEAR(seconds, 1.5708f, 0.05f);
    EXPECT_EQ(game->E(11).position, kNorth);
}

TEST_F(PivotsTest, PiecesAtOneAngleFollowEachOtherInListOrderAndEveryOneMoves)
{
    // Piece 12 on the ray of piece 11 (east), nearer the pivot, in place of the south one: 11 and
    // 12 share angle 0.
    const engVector inner(215.0f, 100.0f);
    auto game = Start(Head(false, false), {.sequence = 4, .at = {kEast, inner, kWest, kNorth}});
    PressPivot();
    ASSERT_TRUE(Settles(*game));
    // Counter-clockwise: each to the place of the next smaller angle, the smallest to the
    // largest's; of the two at angle 0, 11 comes first.
    EXPECT_EQ(game->E(11).position, kNorth) << "the first at angle 0 takes the largest angle's place";
    EXPECT_EQ(game->E(12).position, kEast) << "the later one takes the earlier one's place";
    EXPECT_EQ(game->E(13).position, inner);
    EXPECT_EQ(game->E(14).position, kWest);
}

TEST_F(PivotsTest, PointingLightsThePivotAndItsPiecesAndAPivotWithoutItsCountTurnsNothing)
{
    auto game = Start();
    driver().MoveMouse(300, 200);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, 2);
    for (int id = 11; id <= 14; ++id)
        EXPECT_EQ(game->E(id).currentState, 2) << id;
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, 1);
    for (int id = 11; id <= 14; ++id)
        EXPECT_EQ(game->E(id).currentState, 1) << id;

    struct Case
    {
        const char* what;
        std::string head;
        TBoard board;
    };
    const std::string fifth = Element(15, 12, "square", 220, 120, "");
    const Case cases[] = {
        {"a fifth piece", Head(true, false), {.extra = {fifth}}},
        {"a count of 3", Head(true, false), {.sequence = 3}},
        {"pieces at the reach", Head(true, false) + "<arroy_rotation>30</arroy_rotation>", {}},
        {"a negative count", Head(true, false), {.sequence = -4}},
    };
    for (const Case& c : cases)
    {
        auto other = Start(c.head, c.board);
        driver().MoveMouse(300, 200);
        driver().Frame();
        EXPECT_NE(other->E(12).currentState, 2) << c.what << ": not lit";
        PressPivot();
        EXPECT_EQ(other->m_Phase, CGameRotationAround::kIdle) << c.what;
        EXPECT_EQ(other->E(11).position, kEast) << c.what;
    }
}

TEST_F(PivotsTest, APlacedPieceIsOnItsPlaceExactlyAndTheTurnOntoEveryPlaceWins)
{
    auto near = Start(Head(false, false), {.place = {kNorth.x + 0.01f, kNorth.y}});
    PressPivot();
    ASSERT_TRUE(Settles(*near));
    EXPECT_EQ(near->E(11).position, kNorth);
    EXPECT_EQ(near->m_Phase, CGameRotationAround::kIdle) << "a hundredth off is off";
    EXPECT_EQ(near->E(11).currentState, 1);

    auto game = Start(Head(true, false), {.place = kNorth});
    EXPECT_EQ(game->E(11).currentState, 1);
    PressPivot();
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->m_Phase, CGameRotationAround::kWon);
    EXPECT_EQ(game->E(11).currentState, 3) << "lit on its place";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    PressPivot();
    EXPECT_EQ(game->E(11).position, kNorth) << "a won game takes no press";
}

TEST_F(PivotsTest, ASaveEndsTheTurnFirstAlsoUnderADialogAndARestoreTakesThePlaces)
{
    for (const bool dialog : {false, true})
    {
        auto game = Start(Head(true, false, 0.5f));
        PressPivot();
        ASSERT_EQ(game->m_Phase, CGameRotationAround::kTurning);
        ASSERT_NE(game->E(11).position, kEast);
        CXDialog modal;
        if (dialog)
            g_ModalDialogs.push_back(&modal);
        driver().Frame();
        const std::string text = Saved(*game);
        g_ModalDialogs.clear();
        EXPECT_EQ(game->m_Phase, CGameRotationAround::kIdle) << dialog;
        EXPECT_EQ(game->E(11).position, kNorth) << dialog << ": on its place, not between";
        EXPECT_EQ(game->E(14).position, kWest) << dialog;

        auto restored = Start(Head(true, false, 0.5f));
        ASSERT_TRUE(restored->Deserialize(text.c_str()));
        EXPECT_EQ(restored->E(11).position, kNorth);
        EXPECT_EQ(restored->E(13).position, kSouth);
        EXPECT_EQ(Saved(*restored), text);
        EXPECT_FALSE(restored->Deserialize("<?xml version=\"1.0\" ?><Other/>"));
        EXPECT_EQ(restored->E(11).position, kNorth);
        // The restored pieces turn on from their places.
        PressPivot();
        ASSERT_TRUE(Settles(*restored));
        EXPECT_EQ(restored->E(11).position, kWest);
    }

    // Saved in the turn that wins: the save finishes it and the win with it.
    auto last = Start(Head(true, false), {.place = kNorth});
    PressPivot();
    ASSERT_EQ(last->m_Phase, CGameRotationAround::kTurning);
    const std::string won = Saved(*last);
    EXPECT_TRUE(last->IsWon());
    auto wonAgain = Start(Head(true, false), {.place = kNorth});
    ASSERT_TRUE(wonAgain->Deserialize(won.c_str()));
    EXPECT_TRUE(wonAgain->IsWon());
}

TEST_F(PivotsTest, ResetPutsThePiecesBackAndANegativeStepIsLoggedAndTakenByItsSize)
{
    auto game = Start(Head(false, false, -2.0f));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CGameRotationAround"), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(game->m_Words.step, 2.0f);
    PressPivot();
    ASSERT_TRUE(Settles(*game)) << "a negative speed would never arrive";
    EXPECT_EQ(game->E(11).position, kNorth);
    game->Reset();
    EXPECT_EQ(game->E(11).position, kEast);
    EXPECT_EQ(game->m_Phase, CGameRotationAround::kIdle);
}

} // namespace pivots_test
