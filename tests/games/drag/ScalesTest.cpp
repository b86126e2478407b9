// The scales, a field at (100, 100): the left pan (mutex 100) at (0, 100), the right (mutex 200)
// at (200, 100), two places each 50 above them; weights (mutex 1000 on) at (0, 300), (60, 300),
// ...; every look a square of 40 drawn about its place, its shape for the drop's test.
// - a click picks a weight up, the next puts it on the pan it touches (its first free place) or
//   back at its start; the left pan's target is its start y plus its load less the right's;
//   with max_count 5, loads 5 and 5 win and 4 and 4 rest level without a win; a drop on a full
//   pan sends the weight back even with room on the other;
// - the pans move alike at 60 and 144 frames a second; max_count 0 wins at the load;
// - a save while carrying sends the weight back; its restore puts the weights on their places
//   and the pans where their loads send them, and saves the same bytes; a save naming too many
//   places, no weight or one weight twice is logged and mended.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/drag/CWeigher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scales_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Scales : public framework_fixture::SquareLooks<CWeigher>
{
public:
    Scales() : SquareLooks(40) {}
    TSpriteStates& M(int mutex) { return *FindElementByMutex(mutex); }
};

struct TLayout
{
    std::vector<int> weights = {1, 4, 2, 3, 5};
    int maxCount = 5;
    float step = 60.0f;
    float leftOwn = 0.0f;
    float rightOwn = 0.0f;
};

std::string Description(const TLayout& layout)
{
    const std::string looks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";
    const std::string places = "<Points size=\"2\">" + XmlPoint("point", 0, -50) + XmlPoint("point", 50, -50) + "</Points>";
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("step", std::to_string(layout.step)) + XmlTag("max_count", std::to_string(layout.maxCount)) +
                      "\n<Sprites_Desc_States>\n";
    xml += "<Sprite>" + looks + "<id>100</id><mutex>100</mutex>" + XmlPoint("position", 0, 100) + places +
           XmlTag("max_height", std::to_string(layout.leftOwn)) + "</Sprite>\n";
    xml += "<Sprite>" + looks + "<id>200</id><mutex>200</mutex>" + XmlPoint("position", 200, 100) + places +
           XmlTag("max_height", std::to_string(layout.rightOwn)) + "</Sprite>\n";
    for (size_t i = 0; i < layout.weights.size(); ++i)
        xml += "<Sprite>" + looks + XmlTag("id", std::to_string(1000 + i)) + XmlTag("mutex", std::to_string(1000 + i)) +
               XmlPoint("position", 60.0f * static_cast<float>(i), 300) +
               XmlTag("max_height", std::to_string(layout.weights[i])) + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class ScalesTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Scales> Start(const TLayout& layout)
    {
        auto game = Enter(std::make_unique<Scales>(), "scales.xml", Description(layout), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A click on the weight of that mutex, then one at a field point.
    void Move(Scales& game, int weight, float x, float y)
    {
        const TSpriteStates& w = game.M(weight);
        Click(w.position.x + 100.0f, w.position.y + 100.0f);
        ClickAndLeave(x + 100.0f, y + 100.0f);
    }
    void OnPan(Scales& game, int weight, int pan) { Move(game, weight, game.M(pan).position.x, game.M(pan).position.y); }
    bool Rest(Scales& game)
    {
        return RunWhile([&] { return game.BalancePending(); });
    }
};
} // namespace

TEST_F(ScalesTest, WeightsSinkTheirPanByTheDifferenceAndOnlyTheGoalOnEachPanWins)
{
    auto game = Start({});
    const int left = game->LeftPan();
    // A pick-up and a put-down are both releases: the weight follows the pointer between them.
    const TSpriteStates& w1 = game->M(1000);
    Click(w1.position.x + 100.0f, w1.position.y + 100.0f);
    EXPECT_EQ(game->Carried(), game->IndexOf(&game->M(1000)));
    driver().MoveMouse(160, 260);
    driver().Frame();
    EXPECT_FLOAT_EQ(game->M(1000).position.x, 60.0f);
    ClickAndLeave(100, 200);
    EXPECT_EQ(game->Carried(), -1);
    EXPECT_EQ(game->PlacesOf(left), (std::vector<int>{1000, 0}));
    EXPECT_EQ(game->M(1000).sequence, 100);
    EXPECT_EQ(game->PanTarget(left).y, 100.0f + 1.0f) << "start y + (1 - 0)";
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(game->M(100).position.y, 101.0f);
    EXPECT_EQ(game->M(200).position.y, 99.0f);
    EXPECT_EQ(game->M(1000).position.y, 51.0f) << "riding its pan";

    // 1 + 3 against 4: level, but not the goal of 5.
    OnPan(*game, 1003, 100);
    OnPan(*game, 1001, 200);
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(game->M(100).position.y, game->M(200).position.y);
    EXPECT_FALSE(game->IsWon());
    // A full pan sends the weight back to its start, though the right has room.
    OnPan(*game, 1004, 100);
    EXPECT_EQ(game->M(1004).position.x, 240.0f);
    EXPECT_EQ(game->M(1004).position.y, 300.0f);
    // 3 off the left (its place freed for the next), 2 and 3 on the right, 4 on the left: 5 and 5.
    Move(*game, 1003, 400, 300);
    EXPECT_EQ(game->PlacesOf(left), (std::vector<int>{1000, 0}));
    EXPECT_EQ(game->M(1003).position.x, 180.0f) << "dropped off the pans: back at its start";
    OnPan(*game, 1001, 100);
    EXPECT_EQ(game->PlacesOf(left), (std::vector<int>{1000, 1001}));
    OnPan(*game, 1002, 200);
    OnPan(*game, 1003, 200);
    ASSERT_TRUE(Rest(*game));
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ScalesTest, ThePansMoveAlikeAtEveryFrameRateAndAnyLevelRestWinsWithoutAGoal)
{
    float after[2] = {0.0f, 0.0f};
    for (const int hz : {60, 144})
    {
        auto game = Start({.weights = {50}, .step = 1.0f});
        OnPan(*game, 1000, 100);
        const float from = game->M(100).position.y;
        for (int frame = 0; frame < hz; ++frame)
            driver().Frame(1.0f / static_cast<float>(hz));
        after[hz == 60 ? 0 : 1] = game->M(100).position.y - from;
    }
    // 1 x 333 x (1/60)^2 a step, 60 steps a second.
    EXPECT_NEAR(after[0], 60.0f * 333.0f / 3600.0f, 0.2f);
    EXPECT_NEAR(after[1], after[0], 0.1f);

    auto level = Start({.maxCount = 0, .leftOwn = 3.0f, .rightOwn = 3.0f});
    EXPECT_TRUE(level->IsWon()) << "empty pans of equal weights rest level at the load";
    auto uneven = Start({.maxCount = 0, .leftOwn = 3.0f, .rightOwn = 1.0f});
    EXPECT_FALSE(uneven->IsWon());
    EXPECT_EQ(uneven->M(100).position.y, 102.0f) << "settled at the load";
    uneven->Reset();
    EXPECT_EQ(uneven->M(100).position.y, 102.0f) << "a Reset settles as the load did";
}

TEST_F(ScalesTest, ARestorePutsTheWeightsOnTheirPlacesAndThePansWhereTheirLoadsSendThem)
{
    auto game = Start({});
    OnPan(*game, 1004, 100);
    OnPan(*game, 1001, 200);
    const TSpriteStates& w = game->M(1002);
    Click(w.position.x + 100.0f, w.position.y + 100.0f);
    driver().MoveMouse(300, 200);
    driver().Frame();
    ASSERT_NE(game->Carried(), -1);
    const std::string saved = SavedText(*game);
    EXPECT_EQ(game->Carried(), -1) << "a save while carrying";
    EXPECT_EQ(game->M(1002).position.x, 120.0f) << "back at its start";
    EXPECT_NE(saved.find("int_array"), std::string::npos) << saved;

    auto restored = Start({});
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->PlacesOf(restored->LeftPan()), (std::vector<int>{1004, 0}));
    EXPECT_EQ(restored->PlacesOf(restored->RightPan()), (std::vector<int>{1001, 0}));
    EXPECT_EQ(restored->M(100).position.y, 101.0f) << "5 against 4";
    EXPECT_EQ(restored->M(1004).position.y, 51.0f);
    EXPECT_EQ(SavedText(*restored), saved);

    // Three places for two, a weight that is none, one weight twice: mended, each logged.
    NewLog();
    auto mended = Start({});
    std::string bad = "<?xml version=\"1.0\" ?>\n<Serialize>\n<int_array size=\"8\">";
    for (const int v : {3, 1004, 77, 1001, 2, 1004, 1002, 9})
        bad += "<param>" + std::to_string(v) + "</param>";
    bad += "</int_array>\n</Serialize>\n";
    ASSERT_TRUE(mended->Deserialize(bad.c_str()));
    EXPECT_EQ(mended->PlacesOf(mended->LeftPan()), (std::vector<int>{1004, 0}));
    EXPECT_EQ(mended->PlacesOf(mended->RightPan()), (std::vector<int>{0, 1002}));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CWeigher game_n=9: pan 100 is saved with 3 places"), std::string::npos) << log;
    EXPECT_NE(log.find("the saved weight 77 names no weight"), std::string::npos) << log;
    EXPECT_NE(log.find("the saved weight 1004 names no weight, or one placed already"), std::string::npos) << log;
    EXPECT_EQ(mended->M(1001).position.x, 60.0f) << "a weight on no place stands at its start";
}

} // namespace scales_test
