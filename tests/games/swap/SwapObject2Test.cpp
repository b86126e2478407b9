// The paired-sum swap, a field at (100, 100): stones (mutex 100) of 64 x 64 whose "sequence" is
// their number, on spots at field x 100, 200, 300 on y 100 and y 300.
// - the pairs of spots: 2k with 2k + 1, then from the end m with m - 1 (five points give
//   (0, 1), (2, 3), (4, 3), (2, 1));
// - the sum test: each pair holding two stones on its spots exactly sums to "max_count"; a pair
//   with one stone never fails;
// - stones with waypoints glide in two legs, others straight; a save ends the glide on the spots
//   (the board saved mid-glide could not be won otherwise), that glide's sums told by the save;
// - releases within 100 ms count not; a negative "step" is logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapObject_2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swap_object2_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapObject_2>;

std::string Stone(int id, float x, float y, int number, const std::string& more = "")
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + "<mutex>100</mutex>" + XmlPoint("position", x, y) +
           XmlTag("sequence", std::to_string(number)) + more + "</Sprite>\n";
}

std::string Description(const std::vector<std::pair<float, float>>& spots, const std::vector<std::string>& elements,
                        const std::string& step = "2")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<max_count>9</max_count>" + XmlTag("step", step) + "<points size=\"" +
                      std::to_string(spots.size()) + "\">";
    for (const auto& [x, y] : spots)
        xml += XmlPoint("point", x, y);
    xml += "</points>\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Two upright pairs: (100, 100)-(100, 300) and (200, 100)-(200, 300).
const std::vector<std::pair<float, float>> kSpots = {{100, 100}, {100, 300}, {200, 100}, {200, 300}};

class SwapObject2Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::vector<std::pair<float, float>>& spots, const std::vector<std::string>& stones,
                                   const std::string& step = "2", bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(), "sums.xml", Description(spots, stones, step), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Release(float x, float y) { ClickAndLeave(x + 100.0f, y + 100.0f); }
    bool Settle(Painted& game)
    {
        return RunWhile([&] { return game.Phase() == CSwapObject_2::kGliding; });
    }
};
} // namespace

TEST_F(SwapObject2Test, ThePairsAreReadFromTheFrontAndFromTheEnd)
{
    auto game = Start({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {Stone(1, 100, 100, 1)});
    const std::vector<std::pair<int, int>> want = {{0, 1}, {2, 3}, {4, 3}, {2, 1}};
    ASSERT_EQ(game->Pairs().size(), want.size());
    for (size_t k = 0; k < want.size(); ++k)
    {
        EXPECT_EQ(game->Pairs()[k].first.x, static_cast<float>(want[k].first)) << k;
        EXPECT_EQ(game->Pairs()[k].second.x, static_cast<float>(want[k].second)) << k;
    }
}

TEST_F(SwapObject2Test, ATradeMakesUpTheSumsAPairWithOneStoneNeverFailsAndWaypointsMakeTwoLegs)
{
    // 1 and 8 on the left pair, 7 alone on the right: a trade of 8 and 7 leaves the left pair
    // missing its sum.
    auto game = Start(kSpots, {Stone(1, 100, 100, 1), Stone(2, 100, 300, 7), Stone(3, 200, 100, 8)});
    Release(100, 300);
    Release(200, 100);
    ASSERT_TRUE(Settle(*game));
    EXPECT_TRUE(game->IsWon()) << "1 + 8 on the left, 7 alone on the right";
    EXPECT_EQ(game->E(2).currentState, CSwapObject_2::kIdle);

    // Waypoints at (150, 200) and (160, 200): each stone passes its own before the other's spot.
    const std::string way1 = XmlPoint("need_position", 150, 200);
    const std::string way2 = XmlPoint("need_position", 160, 200);
    auto legs = Start(kSpots, {Stone(1, 100, 100, 1, way1), Stone(2, 200, 300, 2, way2)});
    Release(100, 100);
    Release(200, 300);
    ASSERT_TRUE(RunWhile([&] { return !(legs->E(1).position == engVector(150, 200)); }));
    EXPECT_EQ(legs->Phase(), CSwapObject_2::kGliding) << "on to the second leg";
    ASSERT_TRUE(Settle(*legs));
    EXPECT_EQ(legs->E(1).position, engVector(200, 300));
    EXPECT_EQ(legs->E(2).position, engVector(100, 100));
    EXPECT_TRUE(legs->IsWon()) << "each pair holds one stone";
}

TEST_F(SwapObject2Test, ASaveEndsTheGlideOnTheSpotsWithItsSums)
{
    const std::vector<std::string> stones = {Stone(1, 100, 100, 1), Stone(2, 100, 300, 7), Stone(3, 200, 100, 8),
                                             Stone(4, 200, 300, 2)};
    for (const bool waypoints : {false, true})
    {
        SCOPED_TRACE(waypoints ? "by waypoints" : "straight");
        std::vector<std::string> board = stones;
        if (waypoints)
        {
            board[1] = Stone(2, 100, 300, 7, XmlPoint("need_position", 150, 250));
            board[2] = Stone(3, 200, 100, 8, XmlPoint("need_position", 150, 150));
        }
        auto game = Start(kSpots, board);
        const std::string start = SavedText(*game);
        Release(100, 300);
        Release(200, 100);
        driver().Frames(3);
        ASSERT_TRUE(game->IsMidMove());
        TSaveSubLocation record;
        record.m_TextA = SavedText(*game);
        EXPECT_EQ(game->E(2).position, engVector(200, 100)) << "on the other's spot, past its waypoint";
        EXPECT_EQ(game->E(3).position, engVector(100, 300));
        auto restored = std::make_unique<Painted>();
        restored->SetDescription(&desc);
        ASSERT_TRUE(restored->RestoreFromSave(record, false));
        EXPECT_TRUE(restored->IsWon()) << "1 + 8 and 7 + 2";
        game->Reset();
        EXPECT_EQ(SavedText(*game), start);
    }
}

TEST_F(SwapObject2Test, EarlyReleasesCountNotAndANegativeStepIsLogged)
{
    auto early = Start(kSpots, {Stone(1, 100, 100, 1), Stone(2, 100, 300, 8)}, "2", false);
    Release(100, 100);
    EXPECT_NE(early->E(1).currentState, CSwapObject_2::kPicked);
    auto back = Start(kSpots, {Stone(1, 100, 100, 1), Stone(2, 100, 300, 8)}, "-3");
    EXPECT_NE(NewLog().find("step"), std::string::npos);
    Release(100, 100);
    Release(100, 300);
    ASSERT_TRUE(Settle(*back));
    EXPECT_EQ(back->E(1).position, engVector(100, 300));
}

} // namespace swap_object2_test
