// The rotating discs on a field at (100, 100): discs are squares of 64 x 64 (hot spot in the
// middle), disc 1 at field (200, 200), its middle at design (300, 300), a second disc at field
// (400, 200).
// - the start angle by positions; a release short of the half way turns back, past it on;
// - links by "sequence": the same way, the other way, to the disc itself;
// - the seam crossed smoothly; no grab in the first 700 ms, none once solved;
// - both solved tests (home, and the common angle of "type_no_demo");
// - the saved angles: a turn under way ended first, a drag saved unsnapped; refusals;
// - "angles" 0 logged and the disc fixed, never NaN.
#include "DiscDragFixture.h"

#include "games/mini/rotation/CGameRotateDisc.h"

namespace game_rotate_disc_test {

using namespace collect_fixture;
using namespace disc_drag_fixture;

namespace
{
using Discs = Painted<CGameRotateDisc>;

std::string Disc(int id, int mutex, int angles, int first, float x = 200, const std::string& more = "")
{
    return Element(id, mutex, "square", x, 200, Tag("angles", angles) + Tag("first_angle", first) + more);
}

std::string Linked(int sequence, bool same)
{
    return Tag("sequence", sequence) + std::string("<accept_good_state>") + (same ? "1" : "0") + "</accept_good_state>";
}

// How far an angle stands from the nearest position of `step` (positions are cut to hundredths).
float OffPosition(float angle, float step)
{
    const float r = std::fmod(angle, step);
    return std::min(r, step - r);
}

class GameRotateDiscTest : public DiscDragTest
{
protected:
    std::unique_ptr<Discs> Start(const std::vector<std::string>& elements, const std::string& head = "<coeff_swap>2</coeff_swap>\n",
                                 bool ready = true)
    {
        auto game = Started<Discs>(Description(elements, head), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Frames until the disc has snapped (at most two seconds).
    void Settle(Discs& game) { RunWhile([&] { return game.m_Phase == CGameRotateDisc::kTurning; }, 200); }
};
} // namespace

TEST_F(GameRotateDiscTest, ADiscStartsAtItsPositionAndSnapsToTheNearestOnRelease)
{
    auto four = Start({Disc(1, 1, 4, 1)});
    EXPECT_EQ(four->E(1).angle, 1.5707964f);

    struct Case
    {
        float share; // of the way to the next position
        float snapped;
    };
    const float step = 2.0f * kPi / 8.0f;
    const Case cases[] = {{0.39f, 0.0f}, {0.61f, step}, {-0.39f, 0.0f}, {-0.61f, 2.0f * kPi - step}, {1.45f, step}, {1.55f, 2 * step}};
    for (const Case& c : cases)
    {
        auto game = Start({Disc(1, 1, 8, 0)});
        DragBy(c.share * step);
        EXPECT_EQ(game->m_Phase, CGameRotateDisc::kTurning) << c.share;
        Settle(*game);
        EXPECT_NE(game->m_Phase, CGameRotateDisc::kTurning) << c.share;
        EXPECT_NEAR(game->E(1).angle, c.snapped, 0.011f) << c.share << " of a position";
        EXPECT_GE(game->E(1).angle, 0.0f);
        EXPECT_LT(game->E(1).angle, 2.0f * kPi);
    }
}

TEST_F(GameRotateDiscTest, ALinkedDiscTurnsAlongDuringTheDragAndTheSnap)
{
    struct Case
    {
        const char* what;
        std::string link;
        float dragged; // disc 1 after a drag of 0.3 rad, before the snap
        float linked;  // disc 2
    };
    const Case cases[] = {
        {"the same way", Linked(2, true), 0.3f, 0.3f},
        {"the other way", Linked(2, false), 0.3f, -0.3f},
        {"itself, the same way: twice as far", Linked(1, true), 0.6f, 0.0f},
        {"itself, the other way: not at all", Linked(1, false), 0.0f, 0.0f},
        {"a sequence no disc has", Linked(7, true), 0.3f, 0.0f},
        {"sequence 0, the scenery's", Linked(0, true), 0.3f, 0.0f},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Element(9, 0, "square", 600, 500, ""), Disc(1, 1, 8, 0, 200, c.link), Disc(2, 2, 8, 0, 400)});
        Grab();
        TurnBy(0.3f);
        EXPECT_NEAR(game->E(1).angle, c.dragged, 0.01f) << c.what;
        EXPECT_NEAR(game->E(2).angle, c.linked, 0.01f) << c.what;
        LetGo();
        Settle(*game);
        // After the snap both stand on positions; the linked disc turned as far as the dragged.
        const float step = 2.0f * kPi / 8.0f;
        EXPECT_LE(OffPosition(game->E(1).angle, step), 0.011f) << c.what << ": " << game->E(1).angle;
        EXPECT_LE(OffPosition(game->E(2).angle, step), 0.011f) << c.what << ": " << game->E(2).angle;
        EXPECT_FLOAT_EQ(game->E(9).angle, 0.0f) << c.what << ": the scenery never turns";
    }
    EXPECT_NE(Log().find("CGameRotateDisc game_n=9: disc 1: its \"sequence\" 7 names no disc that turns"), std::string::npos)
        << Log();
    // A drag of 0.6 positions the other way: disc 1 turns on to 2pi - step, disc 2 back to step.
    auto game = Start({Disc(1, 1, 8, 0, 200, Linked(2, false)), Disc(2, 2, 8, 0, 400)});
    DragBy(-0.6f * 2.0f * kPi / 8.0f);
    Settle(*game);
    EXPECT_NEAR(game->E(1).angle, 2.0f * kPi - kPi / 4.0f, 0.011f);
    EXPECT_NEAR(game->E(2).angle, kPi / 4.0f, 0.011f);
}

TEST_F(GameRotateDiscTest, ADiscLinkedToItselfTheOtherWayStillArrivesAtItsPosition)
{
    // Restored unsnapped, then pressed and let go: the turn to its position must end.
    auto game = Start({Disc(1, 1, 8, 0, 200, Linked(1, false))});
    ASSERT_TRUE(game->Deserialize("<Serialize><float_array size=\"1\"><param>0.3</param></float_array></Serialize>"));
    Click(kMiddleX, kMiddleY - 20.0f);
    EXPECT_TRUE(RunWhile([&] { return game->m_Phase == CGameRotateDisc::kTurning; }, 200));
    EXPECT_NEAR(game->E(1).angle, 0.0f, 1e-6f);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(GameRotateDiscTest, ADragAcrossTheSeamTurnsSmoothlyAndAFullTurnComesHome)
{
    auto game = Start({Disc(1, 1, 8, 0)});
    Grab();
    float last = game->E(1).angle;
    // Straight up is -pi/2; three quarters on crosses the +x axis (angle 0 of the pointer).
    for (int i = 1; i <= 40; ++i)
    {
        PointAt(-kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / 40.0f);
        EXPECT_NEAR(game->E(1).angle - last, 2.0f * kPi / 40.0f, 0.02f) << "step " << i;
        last = game->E(1).angle;
    }
    LetGo();
    Settle(*game);
    EXPECT_NEAR(game->E(1).angle, 0.0f, 0.011f) << "a whole turn is home";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(GameRotateDiscTest, NoGrabInTheFirst700MsNorOnceSolved)
{
    auto game = Start({Disc(1, 1, 8, 1)}, "", false);
    Grab();
    EXPECT_EQ(game->m_Phase, CGameRotateDisc::kIdle) << "within the first 700 ms";
    LetGo();
    driver().Frame(0.7f);
    DragBy(-kPi / 4.0f);
    Settle(*game);
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    EXPECT_EQ(game->m_Phase, CGameRotateDisc::kDone);
    Grab();
    EXPECT_EQ(game->m_Phase, CGameRotateDisc::kDone) << "no grab once solved";
    LetGo();
}

TEST_F(GameRotateDiscTest, TheSolvedTestIsHomeOrWithTypeNoDemoOneCommonAngle)
{
    struct Case
    {
        bool common;
        int second; // disc 2's position
        bool solved;
    };
    // Disc 1 is dragged from position 1 to 2; disc 2 stands still; the scenery is in neither test.
    const Case cases[] = {{false, 0, false}, {true, 2, true}, {true, 3, false}, {true, 0, false}};
    for (const Case& c : cases)
    {
        const std::string head = std::string("<coeff_swap>2</coeff_swap><type_no_demo>") + (c.common ? "1" : "0") + "</type_no_demo>\n";
        auto game = Start({Element(9, 0, "square", 600, 500, Tag("angles", 8) + Tag("first_angle", 3)), Disc(1, 1, 8, 1),
                           Disc(2, 2, 8, c.second, 400)},
                          head);
        DragBy(kPi / 4.0f);
        Settle(*game);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.solved) << "common " << c.common << ", disc 2 at " << c.second;
    }
}

TEST_F(GameRotateDiscTest, ASaveEndsTheSnapFirstAndADragIsSavedAsItStands)
{
    auto game = Start({Disc(1, 1, 8, 0, 200, Linked(2, true)), Disc(2, 2, 8, 0, 400)});
    DragBy(0.7f * kPi / 4.0f);
    ASSERT_EQ(game->m_Phase, CGameRotateDisc::kTurning);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_Phase, CGameRotateDisc::kIdle) << "the snap ended before the save";
    EXPECT_NEAR(game->E(1).angle, kPi / 4.0f, 0.011f);
    EXPECT_NEAR(game->E(2).angle, kPi / 4.0f, 0.011f);
    EXPECT_NE(text.find("float_array size=\"2\""), std::string::npos) << text;

    auto restored = Start({Disc(1, 1, 8, 0, 200, Linked(2, true)), Disc(2, 2, 8, 0, 400)});
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).angle, game->E(1).angle);
    EXPECT_EQ(Saved(*restored), text);

    // Mid-drag: saved unsnapped, the drag goes on after the save.
    Grab();
    TurnBy(0.3f);
    const std::string dragging = Saved(*restored);
    EXPECT_EQ(restored->m_Phase, CGameRotateDisc::kDragging);
    auto again = Start({Disc(1, 1, 8, 0, 200, Linked(2, true)), Disc(2, 2, 8, 0, 400)});
    ASSERT_TRUE(again->Deserialize(dragging.c_str()));
    EXPECT_NEAR(again->E(1).angle, kPi / 4.0f + 0.3f, 0.01f) << "unsnapped until the next snap";
    EXPECT_FALSE(again->IsWon());

    // Refused: a foreign root, text that does not parse; an angle that is no number is passed
    // over, one far off is brought into the turn.
    auto fresh = Start({Disc(1, 1, 8, 2), Disc(2, 2, 8, 0, 400)});
    EXPECT_FALSE(fresh->Deserialize("<serialize><float_array size=\"1\"><param>1</param></float_array></serialize>"));
    EXPECT_FALSE(fresh->Deserialize("<Serialize><float_array"));
    EXPECT_TRUE(fresh->Deserialize("<Serialize><float_array size=\"2\"><param>nan</param><param>1e30</param></float_array></Serialize>"));
    EXPECT_FLOAT_EQ(fresh->E(1).angle, kPi / 2.0f);
    EXPECT_GE(fresh->E(2).angle, 0.0f);
    EXPECT_LT(fresh->E(2).angle, 2.0f * kPi);
}

TEST_F(GameRotateDiscTest, ADiscWithoutPositionsIsLoggedAndStaysFixed)
{
    auto game = Start({Disc(1, 1, 0, 3, 200, "<rotate>0.5</rotate>"), Disc(2, 2, 8, 0, 400, Linked(1, true))},
                      "<coeff_swap>-2</coeff_swap>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CGameRotateDisc game_n=9: element 1: its \"angles\" 0 gives no positions"), std::string::npos) << log;
    EXPECT_NE(log.find("coeff_swap"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(game->m_SnapSpeed, 1.0f);
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.5f);
    DragBy(0.5f);
    EXPECT_EQ(game->m_Phase, CGameRotateDisc::kIdle) << "the fixed disc is not grabbed";
    DragBy(kPi / 4.0f, 500.0f);
    Settle(*game);
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.5f) << "nor turned along, nor snapped";
    EXPECT_NEAR(game->E(2).angle, kPi / 4.0f, 0.011f);
}

} // namespace game_rotate_disc_test
