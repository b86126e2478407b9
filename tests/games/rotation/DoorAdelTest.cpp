// The door lock of discs on a field at (100, 100): discs ("mutex" 100) are squares of 64 x 64
// (hot spot in the middle), disc A at field (200, 200), its middle at design (300, 300), disc B
// at field (400, 200), design (500, 300); the tolerance is the description's first point.
// - the range in truncated degrees, also about 0 (a table);
// - a drag turns the disc with the pointer, a whole turn without a jump, rounded at the let-go;
// - two clicks exchange two discs' angles over several updates, both ending together; the same
//   disc twice, or a turn between, starts none;
// - Reset turns every element to its "first_angle"; a save ends an exchange first; the load's
//   lacks are logged.
#include "DiscDragFixture.h"

#include "games/mini/rotation/CDoorAdel.h"

namespace door_adel_test {

using namespace collect_fixture;
using namespace disc_drag_fixture;

namespace
{
using Door = Painted<CDoorAdel>;
constexpr float kDegree = 3.1415927f / 180.0f;

std::string Wheel(int id, int first, int target, float x = 200)
{
    return Element(id, CDoorAdel::kDiscMutex, "square", x, 200, Tag("first_angle", first) + Tag("angles", target));
}

std::string Head(float low = -5, float high = 5, float speed = 1)
{
    return "<coeff_swap>" + Num(speed) + "</coeff_swap><points>" + Point("point", low, high) + "</points>\n";
}

class DoorAdelTest : public DiscDragTest
{
protected:
    std::unique_ptr<Door> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Door>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press and release on a disc without moving (above its middle).
    void ClickDisc(float cx) { Click(cx, kMiddleY - 20.0f); }
};
} // namespace

TEST_F(DoorAdelTest, ADiscIsRightWithinItsRangeInWholeDegreesAlsoAboutZero)
{
    struct Case
    {
        int degrees;
        int target;
        float low, high;
        bool right;
    };
    const Case cases[] = {
        {357, 0, -5, 5, true},   {3, 0, -5, 5, true},      {10, 0, -5, 5, false},  {354, 0, -5, 5, false},
        {0, 0, -5, 5, true},     {95, 90, -5, 5, true},    {96, 90, -5, 5, false}, {84, 90, -5.5f, 5, true},
        {359, 355, 0, 10, true}, {4, 355, 0, 10, false},   {271, 0, -90, 0, true}, {270, 0, -90, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDoorAdel::WithinRange(c.degrees, c.target, c.low, c.high), c.right)
            << c.degrees << " for " << c.target << " (" << c.low << ", " << c.high << ")";
    // The range's ends are cut toward zero too (90 - 5.5 takes 84); the degrees are cut toward zero: 2.99 degrees reads 2, 359.9 reads 359.
    EXPECT_EQ(CDoorAdel::Degrees(2.99f * kDegree), 2);
    EXPECT_EQ(CDoorAdel::Degrees(359.9f * kDegree), 359);

    // Played: disc A with "angles" 0 let go at 357 and 3 degrees is right, at 10 not.
    for (const auto& [turn, right] : {std::pair{-3.0f, true}, std::pair{3.0f, true}, std::pair{10.0f, false}})
    {
        auto game = Start({Wheel(1, 0, 0)});
        DragBy(turn * kDegree);
        EXPECT_EQ(game->IsWon(), right) << turn << " degrees";
        EXPECT_EQ(game->m_Phase, CDoorAdel::kIdle);
    }
}

TEST_F(DoorAdelTest, ADragTurnsTheDiscWithThePointerAndAWholeTurnComesBackWithoutAJump)
{
    auto game = Start({Wheel(1, 90, 90), Wheel(2, 0, 0, 400)});
    Grab();
    ASSERT_EQ(game->m_Phase, CDoorAdel::kHolding);
    float last = game->E(1).angle;
    for (int i = 1; i <= 48; ++i)
    {
        PointAt(-kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / 48.0f);
        float moved = game->E(1).angle - last;
        if (moved < -kPi)
            moved += 2.0f * kPi;
        EXPECT_NEAR(moved, 2.0f * kPi / 48.0f, 0.02f) << "step " << i;
        EXPECT_GE(game->E(1).angle, 0.0f);
        EXPECT_LT(game->E(1).angle, 2.0f * kPi);
        last = game->E(1).angle;
    }
    LetGo();
    EXPECT_NEAR(game->E(1).angle, 90.0f * kDegree, 0.02f);
    EXPECT_EQ(game->E(1).angle, std::trunc(game->E(1).angle * 100.0f) / 100.0f) << "cut to hundredths";
    EXPECT_TRUE(game->IsWon());
}

TEST_F(DoorAdelTest, TwoClicksExchangeTheAnglesAndBothDiscsArriveTogether)
{
    // A at 90 wants 0, B at 0 wants 90: the exchange turns each along the plain difference.
    auto game = Start({Wheel(1, 90, 0), Wheel(2, 0, 90, 400)});
    ClickDisc(kMiddleX);
    EXPECT_EQ(game->m_FirstPick, 0);
    // The click's let-go cut A's angle to hundredths.
    const float a = game->E(1).angle;
    const float b = game->E(2).angle;
    EXPECT_FLOAT_EQ(a, 1.57f);
    ClickDisc(500.0f);
    ASSERT_EQ(game->m_Phase, CDoorAdel::kExchanging);
    int updates = 0;
    while (game->m_Phase == CDoorAdel::kExchanging && updates < 400)
    {
        EXPECT_NEAR(game->E(1).angle + game->E(2).angle, a + b, 0.001f) << "they turn by the same step";
        driver().Frame();
        ++updates;
    }
    EXPECT_GT(updates, 20) << "an exchange of a quarter turn at 1 radian a second";
    EXPECT_EQ(game->E(1).angle, b);
    EXPECT_EQ(game->E(2).angle, a);
    EXPECT_EQ(game->m_FirstPick, -1);
    EXPECT_EQ(game->m_SecondPick, -1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(DoorAdelTest, TheSameDiscTwiceOrATurnBetweenStartsNoExchange)
{
    auto same = Start({Wheel(1, 90, 0), Wheel(2, 0, 90, 400)});
    ClickDisc(kMiddleX);
    ClickDisc(kMiddleX);
    driver().Frame();
    EXPECT_EQ(same->m_Phase, CDoorAdel::kIdle);
    EXPECT_EQ(same->m_FirstPick, -1);
    EXPECT_NEAR(same->E(1).angle, 90.0f * kDegree, 0.01f);

    auto turned = Start({Wheel(1, 90, 0), Wheel(2, 0, 90, 400)});
    ClickDisc(kMiddleX);
    ASSERT_EQ(turned->m_FirstPick, 0);
    DragBy(0.2f, 500.0f);
    EXPECT_EQ(turned->m_FirstPick, -1) << "a real turn clears the choice";
    ClickDisc(kMiddleX);
    EXPECT_EQ(turned->m_Phase, CDoorAdel::kIdle) << "a new first choice";
    EXPECT_EQ(turned->m_FirstPick, 0);
}

TEST_F(DoorAdelTest, ASaveEndsTheExchangeFirstAndResetTurnsEveryElementToItsFirstAngle)
{
    const std::vector<std::string> board = {Element(9, 0, "square", 600, 500, Tag("first_angle", 45) + "<rotate>1</rotate>"),
                                            Wheel(1, 90, 0), Wheel(2, 0, 90, 400)};
    auto game = Start(board);
    EXPECT_FLOAT_EQ(game->E(9).angle, 1.0f) << "a non-disc stands at its rotate after the load";
    ClickDisc(kMiddleX);
    ClickDisc(500.0f);
    driver().Frames(5);
    ASSERT_EQ(game->m_Phase, CDoorAdel::kExchanging);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_Phase, CDoorAdel::kIdle) << "the exchange ended before the save";
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);
    EXPECT_TRUE(game->IsWon());
    EXPECT_NE(text.find("solved=\"1\""), std::string::npos) << text;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(restored->E(2).angle, game->E(2).angle);
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(Saved(*restored), text);

    restored->Reset();
    EXPECT_FLOAT_EQ(restored->E(1).angle, static_cast<float>(90.0 * 3.1415927 / 180.0));
    EXPECT_FLOAT_EQ(restored->E(9).angle, static_cast<float>(45.0 * 3.1415927 / 180.0)) << "a non-disc too";
    EXPECT_TRUE(restored->IsWon()) << "Reset keeps the solved flag";

    // Missing and far saved values, and a foreign root.
    auto fresh = Start(board);
    EXPECT_TRUE(fresh->Deserialize("<Serialize><float_array size=\"2\"><param>7</param><param>inf</param></float_array></Serialize>"));
    EXPECT_NEAR(fresh->E(9).angle, 7.0f - 2.0f * kPi, 1e-5f);
    EXPECT_NEAR(fresh->E(1).angle, 90.0f * kDegree, 1e-6f);
    EXPECT_FALSE(fresh->Deserialize("<Door><float_array size=\"0\"/></Door>"));
}

TEST_F(DoorAdelTest, WhatTheLoadLacksIsLoggedAndTheLockPlaysOn)
{
    auto game = Start({Wheel(1, 0, 0), Wheel(2, 30, 0, 400)}, "<coeff_swap>-4</coeff_swap>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CDoorAdel game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("points"), std::string::npos) << log;
    EXPECT_NE(log.find("coeff_swap"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(game->m_SwapSpeed, 3.0f);
    DragBy(0.0f);
    EXPECT_FALSE(game->IsWon()) << "no points: never solved";
    // The exchange at the fallback speed ends.
    ClickDisc(500.0f);
    ClickDisc(kMiddleX);
    EXPECT_TRUE(RunWhile([&] { return game->m_Phase == CDoorAdel::kExchanging; }));
    EXPECT_NEAR(game->E(1).angle, 30.0f * kDegree, 1e-5f);

    auto none = Start({Element(9, 0, "square", 600, 500, "")});
    EXPECT_NE(NewLog().find("disc (mutex 100)"), std::string::npos) << Log();
    EXPECT_FALSE(none->IsWon());
}

} // namespace door_adel_test
