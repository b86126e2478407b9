// The path swap round a turning hub, a field at (100, 100): stones (mutex 1) of 64 x 64 on the
// corners A (100, 100), B (300, 100), C (300, 300) and D (100, 300) of the field, a hub (mutex
// 1000, no picture) at (200, 200) whose one path runs from A over the top to B, and the button
// (mutex 100) at the hub's middle. Two turns of the hub, an eighth each, carry the path to run
// from B to C.
// - whichever stone stands on the path's start glides along it, the other backwards, whatever
//   the order of the two releases; two stones no path joins are both let go;
// - a turn carries the paths with the hub, a stone picked before it stays picked;
// - a save ends a glide or a turn first; the hub's turn is not kept; a restore is won when every
//   counted stone lies within 2 (not 2.0) of its goal; Reset is the load;
// - a negative "step" is logged and motions still end; releases in the first 300 ms count not.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/swap/CSwapObject_3.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace swap_object3_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapObject_3>;

std::string Stone(int id, float x, float y, float nx, float ny, int mutex = 1)
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) +
           XmlPoint("need_position", nx, ny) + "</Sprite>\n";
}

const std::string kHub = "<Sprite><id>1000</id><mutex>1000</mutex>" + XmlPoint("position", 200, 200) +
                         "<Points size=\"5\">" + XmlPoint("point", 100, 100) + XmlPoint("point", 150, 20) + XmlPoint("point", 250, 20) +
                         XmlPoint("point", 300, 100) + XmlPoint("point", 7, 7) + "</Points></Sprite>\n";
const std::string kButton =
    "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>"
    "<id>100</id><mutex>100</mutex>" + XmlPoint("position", 200, 200) + "</Sprite>\n";

std::string Description(const std::vector<std::string>& elements, const std::string& step = "2")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" + XmlTag("step", step) + "\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Stones 1 and 2 on A and B wanting each other's place, 3 and 4 on C and D at home.
const std::vector<std::string> kBoard = {kHub, Stone(1, 100, 100, 300, 100), Stone(2, 300, 100, 100, 100),
                                         Stone(3, 300, 300, 300, 300), Stone(4, 100, 300, 100, 300), kButton};

class SwapObject3Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::vector<std::string>& elements = kBoard, const std::string& step = "2",
                                   bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(), "hub.xml", Description(elements, step), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A release on the element at field (x, y).
    void Release(float x, float y) { ClickAndLeave(x + 100.0f, y + 100.0f); }
    bool Settle(Painted& game)
    {
        return RunWhile([&] { return game.Phase() == CSwapObject_3::kTurning || game.Phase() == CSwapObject_3::kSwapping; });
    }
    static void ExpectAt(const TSpriteStates& e, float x, float y)
    {
        EXPECT_NEAR(e.position.x, x, 0.01f);
        EXPECT_NEAR(e.position.y, y, 0.01f);
    }
};
} // namespace

TEST_F(SwapObject3Test, TheStoneOnThePathsStartGlidesAlongItWhateverTheOrderOfTheReleases)
{
    const std::array<engVector, 4> path = {engVector(100, 100), engVector(150, 20), engVector(250, 20), engVector(300, 100)};
    for (const bool startFirst : {true, false})
    {
        SCOPED_TRACE(startFirst ? "the start's stone first" : "the end's stone first");
        auto game = Start();
        Release(startFirst ? 100 : 300, 100);
        EXPECT_EQ(game->E(startFirst ? 1 : 2).currentState, CSwapObject_3::kPicked);
        Release(startFirst ? 300 : 100, 100);
        ASSERT_EQ(game->Phase(), CSwapObject_3::kSwapping);
        // Halfway: stone 1 (on the start) on the curve's middle, stone 2 on the same point.
        RunWhile([&] { return game->E(1).position.x < 199.0f; });
        const engVector mid = CSwapObject_3::BezierPoint(path, 0.5f);
        EXPECT_LT(game->E(1).position.y, 60.0f) << "over the top, not straight";
        EXPECT_NEAR(game->E(1).position.y, mid.y, 3.0f);
        EXPECT_NEAR(game->E(2).position.y, mid.y, 3.0f);
        ASSERT_TRUE(Settle(*game));
        ExpectAt(game->E(1), 300, 100);
        ExpectAt(game->E(2), 100, 100);
        EXPECT_EQ(game->E(1).currentState, CSwapObject_3::kIdle);
        driver().Frame();
        EXPECT_TRUE(game->IsWon());
    }
}

TEST_F(SwapObject3Test, TwoStonesNoPathJoinsAreLetGoAndAPickStaysThroughATurnThatJoinsThem)
{
    auto game = Start();
    Release(300, 100);
    Release(300, 300);
    EXPECT_EQ(game->Phase(), CSwapObject_3::kPicking);
    EXPECT_EQ(game->E(2).currentState, CSwapObject_3::kIdle);
    EXPECT_EQ(game->E(3).currentState, CSwapObject_3::kIdle);

    // B picked, then two turns: the path runs from B to C.
    Release(300, 100);
    for (int turn = 1; turn <= 2; ++turn)
    {
        Release(200, 200);
        ASSERT_EQ(game->Phase(), CSwapObject_3::kTurning);
        Release(100, 300); // taken by no one while the hub turns
        ASSERT_TRUE(Settle(*game));
        EXPECT_NEAR(game->HubAngle(), turn * CSwapObject_3::kTurnStep, 1e-5f);
    }
    EXPECT_EQ(game->E(2).currentState, CSwapObject_3::kPicked) << "the pick stays through the turns";
    EXPECT_EQ(game->E(100).currentState, CSwapObject_3::kIdle);
    EXPECT_EQ(game->E(4).currentState, CSwapObject_3::kIdle) << "the release during the turn picked nothing";
    Release(300, 300);
    ASSERT_EQ(game->Phase(), CSwapObject_3::kSwapping);
    ASSERT_TRUE(Settle(*game));
    ExpectAt(game->E(2), 300, 300);
    ExpectAt(game->E(3), 300, 100);
    // Six more turns bring the hub round to where it was, its angle brought into one turn.
    for (int turn = 0; turn < 6; ++turn)
    {
        Release(200, 200);
        ASSERT_TRUE(Settle(*game));
    }
    EXPECT_LT(GetAngularDistance(game->HubAngle(), 0.0f), 1e-4f);
    Release(100, 100);
    Release(300, 100);
    EXPECT_EQ(game->Phase(), CSwapObject_3::kSwapping) << "A and B joined again";
}

TEST_F(SwapObject3Test, ASaveEndsTheMoveTheHubsTurnIsNotKeptAndARestoreIsWonWithin2)
{
    // Mid-glide: the save ends it, the stones on each other's places.
    auto game = Start();
    Release(100, 100);
    Release(300, 100);
    driver().Frames(5);
    ASSERT_TRUE(game->IsMidMove());
    const std::string saved = SavedText(*game);
    EXPECT_FALSE(game->IsMidMove());
    ExpectAt(game->E(1), 300, 100);
    auto restored = std::make_unique<Painted>();
    restored->SetDescription(&desc);
    TSaveSubLocation record;
    record.m_TextA = saved;
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    ExpectAt(restored->E(1), 300, 100);
    ExpectAt(restored->E(2), 100, 100);
    EXPECT_TRUE(restored->IsWon());

    // Mid-turn: the turn ends and its paths with it; restored, the hub is as loaded.
    auto turned = Start();
    Release(200, 200);
    driver().Frames(3);
    ASSERT_TRUE(turned->IsMidMove());
    record.m_TextA = SavedText(*turned);
    EXPECT_NEAR(turned->HubAngle(), CSwapObject_3::kTurnStep, 1e-5f);
    EXPECT_NEAR(turned->E(1000).Points[0].y, 58.58f, 0.01f) << "the path's start turned once";
    auto again = std::make_unique<Painted>();
    again->SetDescription(&desc);
    ASSERT_TRUE(again->RestoreFromSave(record, false));
    EXPECT_EQ(again->HubAngle(), 0.0f);
    ExpectAt(again->E(1000), 200, 200);
    EXPECT_EQ(again->E(1000).Points[0].x, 100.0f);
    EXPECT_FALSE(again->IsWon());

    // Within 2 of the goal counts, 2 does not; a Reset gives back the load's text.
    struct Case
    {
        float off;
        bool won;
    };
    for (const Case c : {Case{1.9f, true}, Case{2.0f, false}})
    {
        SCOPED_TRACE(c.off);
        const std::string text = "<Serialize><eng_vec_array size=\"3\"><eng_vector x=\"0\" y=\"0\"/>"
                                 "<eng_vector x=\"" + std::to_string(300.0f + c.off) + "\" y=\"100\"/>"
                                 "<eng_vector x=\"100\" y=\"100\"/></eng_vec_array></Serialize>";
        record.m_TextA = text;
        auto near = std::make_unique<Painted>();
        near->SetDescription(&desc);
        ASSERT_TRUE(near->RestoreFromSave(record, false));
        EXPECT_EQ(near->IsWon(), c.won);
        ExpectAt(near->E(3), 300, 300); // a missing item leaves the load's place
    }
    auto fresh = Start();
    const std::string start = SavedText(*fresh);
    Release(200, 200);
    driver().Frames(3);
    fresh->Reset();
    EXPECT_EQ(SavedText(*fresh), start);
    EXPECT_EQ(fresh->HubAngle(), 0.0f);
}

TEST_F(SwapObject3Test, ANegativeStepIsLoggedAndEndsItsMovesAndEarlyReleasesCountNot)
{
    auto game = Start(kBoard, "-4");
    EXPECT_NE(Log().find("CSwapObject_3"), std::string::npos);
    EXPECT_NE(Log().find("step"), std::string::npos);
    Release(100, 100);
    Release(300, 100);
    ASSERT_TRUE(Settle(*game)) << "the glide ends";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    auto early = Start(kBoard, "2", false);
    Release(100, 100);
    EXPECT_NE(early->E(1).currentState, CSwapObject_3::kPicked) << "within 300 ms of the load";
}

} // namespace swap_object3_test
