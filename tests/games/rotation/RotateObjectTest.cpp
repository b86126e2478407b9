// The step-turned pieces on a field at (100, 100); pieces are painted squares of 64 x 64 (hot
// spot in the middle), five looks each. Piece 1 (mutex 1) at (100, 100) links piece 2 (mutex 2)
// by +90 degrees, the scenery (mutex 0) by -45 and mutex 7, which nothing carries; "step" 90.
// - the good-angle test across the wrap: 0 against 5, 357, 352 and 348 degrees;
// - a click turns the piece and its links, none while a turn runs, the win after the last turn;
// - the save during a turn under a dialog, the re-check of a restore (a text refused too), Reset.
#include "../collect/CollectFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/rotation/CRotateObject.h"
#include "gui/CXDialog.h"
#include "support/SolvedMark.h"

#include <cmath>

namespace rotate_object_test {

using namespace collect_fixture;

namespace
{
using Rotate = Painted<CRotateObject>;

constexpr float kDegree = 3.1415927f / 180.0f;

std::string Good(const std::vector<int>& degrees)
{
    std::string out = "<vector_int>";
    for (int d : degrees)
        out += Tag("param", d);
    return out + "</vector_int>";
}

std::string Links(const std::vector<std::pair<int, int>>& links)
{
    std::string out = "<Points>";
    for (const auto& [mutex, degrees] : links)
        out += Point("point", static_cast<float>(mutex), static_cast<float>(degrees));
    return out + "</Points>";
}

std::string Piece(int id, int mutex, float x, int first, const std::vector<int>& good,
                  const std::vector<std::pair<int, int>>& links = {})
{
    return Element(id, mutex, "square", x, 100, Tag("first_angle", first) + Good(good) + Links(links) + "<speed>8</speed>",
                   std::vector<std::string>(5, "square"));
}

// Piece 1 at 270 degrees, piece 2 at 180 (both home at 0), the scenery at 0.
std::vector<std::string> Board(const std::vector<int>& secondGood = {0})
{
    return {Piece(1, 1, 100, 270, {0}, {{2, 90}, {0, -45}, {7, 30}}), Piece(2, 2, 250, 180, secondGood),
            Piece(3, 0, 400, 0, {})};
}

class RotateObjectTest : public CollectTest
{
protected:
    std::unique_ptr<Rotate> Start(const std::vector<std::string>& elements = Board(), bool ready = true)
    {
        auto game = Started<Rotate>(Description(elements, "<step>90</step>\n"), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickFirst() { ClickAndLeave(200, 200); }
    bool TurnEnds(Rotate& game)
    {
        return RunWhile([&] { return game.m_State == CRotateObject::kTurning; });
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
};
} // namespace

TEST_F(RotateObjectTest, AGoodAngleMatchesWithinATenthOfAQuarterEitherWayRoundTheWrap)
{
    struct Case
    {
        float degrees;
        bool home;
    };
    // 352 degrees lies 0.14 radians short of a full turn: as near to 0 as 8 degrees past it.
    const Case cases[] = {{5.0f, true}, {357.0f, true}, {352.0f, true}, {8.0f, true},
                          {348.0f, false}, {12.0f, false}, {-3.0f, true}, {363.0f, true}};
    auto game = Start({Piece(1, 1, 100, 0, {0})});
    for (const Case& c : cases)
    {
        game->E(1).angle = c.degrees * kDegree;
        EXPECT_EQ(CRotateObject::IsAtGoodAngle(game->E(1)), c.home) << c.degrees << " degrees";
        EXPECT_EQ(game->CheckAngles(), c.home) << c.degrees << " degrees";
        EXPECT_EQ(game->E(1).currentState, c.home ? 4 : 1);
    }
    // Any of the listed angles.
    auto two = Start({Piece(1, 1, 100, 0, {90, 180})});
    two->E(1).angle = 182.0f * kDegree;
    EXPECT_TRUE(two->CheckAngles());
    two->E(1).angle = 0.0f;
    EXPECT_FALSE(two->CheckAngles());
}

TEST_F(RotateObjectTest, AClickTurnsThePieceAndItsLinksAndNoOtherClickIsTakenUntilTheTurnEnds)
{
    auto game = Start();
    ClickFirst();
    ASSERT_EQ(game->m_State, CRotateObject::kTurning);
    EXPECT_EQ(game->E(1).currentState, 3);
    EXPECT_EQ(game->E(2).currentState, 3);
    EXPECT_EQ(game->E(3).currentState, 3) << "linked scenery turns too";
    // A click on the linked piece while the turn runs does nothing.
    const float secondTarget = game->E(2).spareAngle;
    ClickAndLeave(350, 200);
    EXPECT_EQ(game->m_Turning, game->IndexOf(&game->E(1)));
    EXPECT_FLOAT_EQ(game->E(2).spareAngle, secondTarget);
    ASSERT_TRUE(TurnEnds(*game));
    EXPECT_NEAR(Degrees(game->E(1)), 0.0f, 0.01f) << "270 + 90, wrapped";
    EXPECT_NEAR(Degrees(game->E(2)), 270.0f, 0.01f);
    EXPECT_NEAR(Degrees(game->E(3)), 315.0f, 0.01f) << "the scenery by -45, wrapped";
    EXPECT_EQ(game->E(1).currentState, 4);
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_EQ(game->E(3).currentState, 3) << "scenery is never tested: it keeps the turning look";
    EXPECT_EQ(game->m_State, CRotateObject::kIdle);
    // The scenery takes no click; the second piece, clicked once, comes home and wins.
    ClickAndLeave(500, 200);
    EXPECT_EQ(game->m_State, CRotateObject::kIdle);
    ClickAndLeave(350, 200);
    ASSERT_TRUE(TurnEnds(*game));
    EXPECT_NEAR(Degrees(game->E(2)), 0.0f, 0.01f);
    EXPECT_NEAR(Degrees(game->E(1)), 0.0f, 0.01f) << "piece 2 links nothing";
    EXPECT_EQ(game->m_State, CRotateObject::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    ClickAndLeave(200, 200);
    EXPECT_NEAR(Degrees(game->E(1)), 0.0f, 0.01f) << "a won board takes no click";
}

TEST_F(RotateObjectTest, NoClickIsTakenInTheFirstHalfSecondOrUnderADialog)
{
    auto early = Start(Board(), false);
    ClickFirst();
    EXPECT_EQ(early->m_State, CRotateObject::kIdle) << "within the start delay";

    auto game = Start();
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    ClickFirst();
    g_ModalDialogs.clear();
    driver().Frame();
    EXPECT_EQ(game->m_State, CRotateObject::kIdle) << "under a dialog";
    EXPECT_NEAR(Degrees(game->E(1)), 270.0f, 0.01f);
}

TEST_F(RotateObjectTest, ASaveDuringATurnUnderADialogWritesTheTurnEndedAndARestoreChecksTheAnglesAgain)
{
    auto game = Start(Board({0, 270}));
    ClickFirst();
    ASSERT_EQ(game->m_State, CRotateObject::kTurning);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    char* saved = game->Serialize();
    g_ModalDialogs.clear();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->m_State, CRotateObject::kWon) << "the turn ended before the save, a dialog open or not";
    EXPECT_NE(text.find("<float_array size=\"3\">"), std::string::npos) << text;

    // Restored into a fresh board: the pieces show home and the board is won.
    auto restored = Start(Board({0, 270}));
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_NEAR(Degrees(restored->E(2)), 270.0f, 0.01f);
    EXPECT_EQ(restored->E(1).currentState, 4);
    EXPECT_EQ(restored->E(2).currentState, 4);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());
    char* again = restored->Serialize();
    EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text)) << "the same angles, written again";
    delete[] again;

    // A text the game refuses leaves the angles, and the looks are checked all the same.
    auto refused = Start();
    refused->E(1).angle = 0.0f;
    EXPECT_FALSE(refused->Deserialize("<Other/>"));
    EXPECT_EQ(refused->E(1).currentState, 4);
    EXPECT_EQ(refused->E(2).currentState, 1);
    EXPECT_EQ(refused->m_State, CRotateObject::kIdle);
    // Fewer saved angles than elements: the later ones keep theirs.
    auto shorter = Start();
    EXPECT_TRUE(shorter->Deserialize("<?xml version=\"1.0\" ?><Serialize><float_array size=\"1\"><param>0</param>"
                                     "</float_array></Serialize>"));
    EXPECT_NEAR(Degrees(shorter->E(1)), 0.0f, 0.01f);
    EXPECT_NEAR(Degrees(shorter->E(2)), 180.0f, 0.01f);
}

TEST_F(RotateObjectTest, ResetBringsBackTheStartAnglesAndAWonBoardStaysWon)
{
    auto game = Start(Board({270}));
    ClickFirst();
    ASSERT_TRUE(TurnEnds(*game));
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_NEAR(Degrees(game->E(1)), 270.0f, 0.01f);
    EXPECT_NEAR(Degrees(game->E(2)), 180.0f, 0.01f);
    EXPECT_NEAR(Degrees(game->E(3)), 0.0f, 0.01f);
    for (int id : {1, 2, 3})
        EXPECT_EQ(game->E(id).currentState, 1) << id;
    EXPECT_EQ(game->m_State, CRotateObject::kIdle);
    EXPECT_TRUE(game->IsWon());
}

} // namespace rotate_object_test
