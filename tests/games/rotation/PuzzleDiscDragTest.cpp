// The linked discs dragged round their middles, on a field at (100, 100): discs are squares of
// 64 x 64 (hot spot in the middle), disc 1 at field (200, 200), its middle at design (300, 300),
// disc 2 at field (400, 200).
// - the settling by the first decimal, whole turns wrapped home, the solved flag at each settling;
// - links by "Points": the same way and the other way, during the drag and while settling; a
//   link naming nothing logged and passed over;
// - no grab within 700 ms of a load; "angles" 0 logged and the disc fixed;
// - the saved points (position, angle): a settling ended first, a drag saved as it stands,
//   refusals.
#include "DiscDragFixture.h"

#include "games/mini/rotation/CPuzzleDisc.h"

namespace puzzle_disc_drag_test {

using namespace collect_fixture;
using namespace disc_drag_fixture;

namespace
{
using Discs = Painted<CPuzzleDisc>;

std::string Disc(int id, int mutex, int angles, int first, float x = 200, const std::string& more = "")
{
    return Element(id, mutex, "square", x, 200, Tag("angles", angles) + Tag("first_angle", first) + more);
}

// Links to the discs of the "mutex" given, y 1 the other way.
std::string Links(const std::vector<std::pair<int, int>>& links)
{
    std::string points = "<Points>";
    for (const auto& [mutex, opposite] : links)
        points += Point("point", static_cast<float>(mutex), static_cast<float>(opposite));
    return points + "</Points>";
}

class PuzzleDiscDragTest : public DiscDragTest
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
    void Settle(Discs& game) { RunWhile([&] { return game.m_Phase == CPuzzleDisc::kSettling; }, 200); }
};
} // namespace

TEST_F(PuzzleDiscDragTest, ADiscSettlesIntoTheNotchItsFirstDecimalRoundsTo)
{
    struct Case
    {
        float released; // radians from home
        float settled;
    };
    // 8 notches of 0.785: 0.45 is 0.57 of a notch (on), 0.35 is 0.45 (back); a whole turn less a
    // little wraps home.
    const Case cases[] = {{0.45f, 0.785398f}, {0.35f, 0.0f}, {-0.35f, 0.0f}, {-0.45f, 2.0f * kPi - 0.785398f},
                          {2.0f * kPi - 0.1f, 0.0f}};
    for (const Case& c : cases)
    {
        auto game = Start({Disc(1, 1, 8, 0)});
        DragBy(c.released);
        ASSERT_EQ(game->m_Phase, CPuzzleDisc::kSettling) << c.released;
        Settle(*game);
        EXPECT_NEAR(game->E(1).angle, c.settled, 0.011f) << "released at " << c.released;
        EXPECT_GE(game->E(1).angle, 0.0f);
        EXPECT_LT(game->E(1).angle, 2.0f * kPi);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.settled == 0.0f) << "released at " << c.released;
    }
    // Turned away again, the flag clears at the next settling.
    auto game = Start({Disc(1, 1, 8, 1)});
    DragBy(-kPi / 4.0f);
    Settle(*game);
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    DragBy(kPi / 4.0f);
    Settle(*game);
    driver().Frame();
    EXPECT_FALSE(game->IsWon());
}

TEST_F(PuzzleDiscDragTest, ALinkedDiscTurnsAlongInTheDragAndWhileTheDiscSettles)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> links;
        float during; // disc 2 after disc 1 was turned by 0.3
        float after;  // disc 2 settled, disc 1 settled at 0 (back from 0.3)
    };
    const Case cases[] = {
        {"the same way", {{2, 0}}, 0.3f, 0.0f},
        {"the other way", {{2, 1}}, -0.3f, 0.0f},
        {"a link naming no disc", {{7, 0}}, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Disc(1, 1, 8, 0, 200, Links(c.links)), Disc(2, 2, 8, 0, 400)});
        Grab();
        TurnBy(0.3f);
        EXPECT_NEAR(game->E(2).angle, c.during, 0.01f) << c.what;
        LetGo();
        // Half way back: the linked disc has followed the settling disc's steps.
        RunWhile([&] { return game->E(1).angle > 0.15f; }, 200);
        EXPECT_NEAR(game->E(2).angle, c.during == 0.0f ? 0.0f : (c.during > 0 ? 1.0f : -1.0f) * game->E(1).angle, 0.02f)
            << c.what;
        Settle(*game);
        EXPECT_NEAR(game->E(2).angle, c.after, 0.011f) << c.what;
    }
    // The link on to the next notch: 0.6 of a notch the other way turns disc 2 back a notch.
    auto game = Start({Disc(1, 1, 8, 0, 200, Links({{2, 1}})), Disc(2, 2, 8, 0, 400)});
    DragBy(0.6f * kPi / 4.0f);
    Settle(*game);
    EXPECT_NEAR(game->E(1).angle, kPi / 4.0f, 0.011f);
    EXPECT_NEAR(game->E(2).angle, 2.0f * kPi - kPi / 4.0f, 0.011f);
    EXPECT_NE(Log().find("CPuzzleDisc game_n=9"), std::string::npos) << "the earlier link naming no disc";
}

TEST_F(PuzzleDiscDragTest, ADiscLinkedToItselfTheOtherWayStillSettles)
{
    // Restored unsettled, then pressed and let go: the settling must end.
    auto game = Start({Disc(1, 1, 8, 0, 200, Links({{1, 1}}))});
    ASSERT_TRUE(game->Deserialize("<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"200\" y=\"200\"/>"
                                  "<eng_vector x=\"0.3\" y=\"0\"/></eng_vec_array></Serialize>"));
    Click(kMiddleX, kMiddleY - 20.0f);
    EXPECT_TRUE(RunWhile([&] { return game->m_Phase == CPuzzleDisc::kSettling; }, 200));
    EXPECT_NEAR(game->E(1).angle, 0.0f, 1e-6f);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PuzzleDiscDragTest, NoGrabWithin700MsOfALoadAndADiscWithoutNotchesStaysFixed)
{
    auto game = Start({Disc(1, 1, 8, 1)}, "", false);
    Grab();
    EXPECT_EQ(game->m_Phase, CPuzzleDisc::kWaiting) << "within 700 ms";
    LetGo();
    driver().Frame(0.7f);
    Grab();
    EXPECT_EQ(game->m_Phase, CPuzzleDisc::kDragging);
    LetGo();

    auto fixed = Start({Disc(1, 1, 0, 3, 200, "<rotate>0.5</rotate>"), Disc(2, 2, 8, 0, 400, Links({{1, 0}}))});
    const std::string log = Log();
    EXPECT_NE(log.find("CPuzzleDisc game_n=9: disc 1: its \"angles\" 0 gives no notches; it stays fixed"), std::string::npos)
        << log;
    DragBy(0.5f);
    EXPECT_EQ(fixed->m_Phase, CPuzzleDisc::kWaiting) << "the fixed disc is not grabbed";
    DragBy(kPi / 4.0f, 500.0f);
    Settle(*fixed);
    EXPECT_FLOAT_EQ(fixed->E(1).angle, 0.5f) << "nor turned along, nor settled (no NaN)";
    EXPECT_NEAR(fixed->E(2).angle, kPi / 4.0f, 0.011f);
    driver().Frame();
    EXPECT_FALSE(fixed->IsWon());
}

TEST_F(PuzzleDiscDragTest, ASaveEndsTheSettlingFirstAndADragIsSavedAsItStands)
{
    const std::vector<std::string> board = {Disc(1, 1, 8, 2, 200, Links({{2, 1}})), Disc(2, 2, 8, 0, 400)};
    auto game = Start(board);
    DragBy(0.8f * kPi / 4.0f);
    ASSERT_EQ(game->m_Phase, CPuzzleDisc::kSettling);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_Phase, CPuzzleDisc::kWaiting) << "the settling ended before the save";
    EXPECT_NEAR(game->E(1).angle, 3.0f * kPi / 4.0f, 0.011f);
    EXPECT_NEAR(game->E(2).angle, 2.0f * kPi - kPi / 4.0f, 0.011f);
    EXPECT_NE(text.find("eng_vec_array size=\"4\""), std::string::npos) << text;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).angle, game->E(1).angle);
    EXPECT_EQ(restored->E(2).angle, game->E(2).angle);
    EXPECT_EQ(Saved(*restored), text);

    Grab();
    TurnBy(0.2f);
    const std::string dragging = Saved(*restored);
    EXPECT_EQ(restored->m_Phase, CPuzzleDisc::kDragging) << "the drag goes on";
    auto again = Start(board);
    ASSERT_TRUE(again->Deserialize(dragging.c_str()));
    EXPECT_NEAR(again->E(1).angle, 3.0f * kPi / 4.0f + 0.2f, 0.01f) << "unsettled until the next settling";

    // A place that is no number keeps the element where it stands; an element without both its
    // points keeps its own; a foreign root is refused.
    auto fresh = Start(board);
    EXPECT_TRUE(fresh->Deserialize("<Serialize><eng_vec_array size=\"3\"><eng_vector x=\"nan\" y=\"1\"/>"
                                   "<eng_vector x=\"1\" y=\"0\"/><eng_vector x=\"5\" y=\"5\"/></eng_vec_array></Serialize>"));
    EXPECT_FLOAT_EQ(fresh->E(1).position.x, 200.0f);
    EXPECT_FLOAT_EQ(fresh->E(2).angle, 0.0f);
    EXPECT_FALSE(fresh->Deserialize("<Other><eng_vec_array size=\"0\"/></Other>"));
}

TEST_F(PuzzleDiscDragTest, ResetPutsTheDiscsBackAndKeepsTheSolvedFlag)
{
    auto game = Start({Disc(1, 1, 8, 1), Disc(2, 2, 8, 0, 400)});
    DragBy(-kPi / 4.0f);
    Settle(*game);
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    Grab();
    TurnBy(0.5f);
    game->Reset();
    EXPECT_EQ(game->m_Phase, CPuzzleDisc::kWaiting);
    EXPECT_EQ(game->m_Dragged, -1);
    EXPECT_NEAR(game->E(1).angle, kPi / 4.0f, 1e-6f);
    EXPECT_TRUE(game->IsWon());
    LetGo();
}

} // namespace puzzle_disc_drag_test
