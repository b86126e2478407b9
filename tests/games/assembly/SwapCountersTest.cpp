// The swapped counters, a field at (100, 100), looks of 64 x 64: counters on y 100 at field x 100,
// 200 and 300, each with a goal and a tolerance of 4.
// - a press that ends selects a counter, the next one swaps it with the selected one, both
//   gliding; the selected one pressed again is dropped and not selected anew; a press during a
//   swap is not taken; a counter pressed in place is finished and can still be selected;
// - the win is the jigsaw's (every counter within its tolerance), not while a pair glides, and
//   then every counter shows its finished look;
// - the places are kept, a swap under way ended first; Reset gives the load back.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/assembly/CSwapCounters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swap_counters_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Counters = framework_fixture::SquareLooks<CSwapCounters>;

std::string Counter(int id, float x, float goal)
{
    const std::string looks = "<States><action>sq</action></States><States_Over><action>sq</action></States_Over>"
                              "<States_Press><action>sq</action></States_Press>"
                              "<States_Finished><action>sq</action></States_Finished>";
    return "<Sprite>" + looks + XmlTag("id", std::to_string(id)) + XmlPoint("position", x, 100) +
           XmlPoint("need_position", goal, 100) + "<min_length>4</min_length></Sprite>\n";
}

std::string Description(const std::vector<std::string>& counters, const std::string& speed)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("coeff_swap", speed) + "\n<Sprites_Desc_States>\n";
    for (const std::string& c : counters)
        xml += c;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapCountersTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Counters> Start(const std::vector<std::string>& counters, const std::string& speed = "1")
    {
        auto game = Enter(std::make_unique<Counters>(), "counters.xml", Description(counters, speed), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frames(2);
        return game;
    }
    // A press on the counter at field x, then frames until every press has ended and nothing glides.
    void Press(Counters& game, float x)
    {
        ClickAndLeave(x + 100.0f, 200.0f);
        ASSERT_TRUE(RunWhile([&] {
            for (const TSpriteStates& e : game.Elements())
                if (e.mode == kElementPressed)
                    return true;
            return game.IsSwapping();
        }));
    }
};
} // namespace

TEST_F(SwapCountersTest, TheSecondEndedPressSwapsAndTheSelectedOnePressedAgainIsDropped)
{
    struct Case
    {
        const char* what;
        std::vector<float> presses;
        float x1, x2;  // counters 1 and 2 afterwards
        int selected;  // the selected counter's id, 0 for none
    };
    const Case cases[] = {
        {"two counters", {100, 200}, 200, 100, 0},
        {"one counter", {100}, 100, 200, 1},
        {"the selected one again", {100, 100}, 100, 200, 0},
        {"again, then another", {100, 100, 200}, 100, 200, 2},
        {"in place, then another", {300, 100}, 300, 200, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Counter(1, 100, 300), Counter(2, 200, 300), Counter(3, 300, 300)});
        for (const float x : c.presses)
            Press(*game, x);
        EXPECT_FLOAT_EQ(game->E(1).position.x, c.x1);
        EXPECT_FLOAT_EQ(game->E(2).position.x, c.x2);
        EXPECT_EQ(game->Selected(), c.selected == 0 ? -1 : game->IndexOf(&game->E(c.selected)));
        if (c.selected != 0)
        {
            EXPECT_EQ(game->E(c.selected).mode, kElementFinished);
        }
        if (c.presses.front() == 300.0f)
        {
            EXPECT_FLOAT_EQ(game->E(3).position.x, 100.0f) << "the counter in place was selected";
        }
    }
    // A press that ends while a pair glides is not taken.
    auto game = Start({Counter(1, 100, 300), Counter(2, 200, 300), Counter(3, 300, 300)}, "0.05");
    Press(*game, 100);
    ClickAndLeave(300.0f, 200.0f);
    ASSERT_TRUE(RunWhile([&] { return !game->IsSwapping(); }));
    ClickAndLeave(400.0f, 200.0f);
    driver().Frames(20);
    ASSERT_TRUE(game->IsSwapping());
    ASSERT_TRUE(RunWhile([&] { return game->IsSwapping(); }));
    driver().Frames(20);
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_FLOAT_EQ(game->E(3).position.x, 300.0f);
}

TEST_F(SwapCountersTest, WonWhenEveryCounterIsWithinItsToleranceOnceTheGlideEnds)
{
    auto game = Start({Counter(1, 100, 202), Counter(2, 200, 104), Counter(3, 300, 300)}, "0.2");
    EXPECT_FALSE(game->IsWon());
    ClickAndLeave(200.0f, 200.0f);
    driver().Frames(30);
    ClickAndLeave(300.0f, 200.0f);
    ASSERT_TRUE(RunWhile([&] { return !game->IsSwapping(); }));
    bool wonWhileGliding = false;
    ASSERT_TRUE(RunWhile([&] {
        wonWhileGliding = wonWhileGliding || (game->IsSwapping() && game->IsWon());
        return game->IsSwapping();
    }));
    EXPECT_FALSE(wonWhileGliding);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    for (const TSpriteStates& e : game->Elements())
        EXPECT_EQ(e.mode, kElementFinished);
    // Five away is out of a tolerance of 4.
    auto off = Start({Counter(1, 100, 205), Counter(2, 200, 100)});
    Press(*off, 100);
    Press(*off, 200);
    EXPECT_FALSE(off->IsWon());
}

TEST_F(SwapCountersTest, ThePlacesAreKeptASwapUnderWayEndsFirstAndResetGivesTheLoadBack)
{
    const std::vector<std::string> board = {Counter(1, 100, 200), Counter(2, 200, 100), Counter(3, 300, 300)};
    auto game = Start(board, "0.05");
    Press(*game, 100);
    ClickAndLeave(300.0f, 200.0f);
    ASSERT_TRUE(RunWhile([&] { return !game->IsSwapping(); }));
    const std::string saved = SavedText(*game);
    EXPECT_FALSE(game->IsSwapping()) << "the save ended the swap";
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos);

    game->Reset();
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_FLOAT_EQ(game->E(2).position.x, 200.0f);
    EXPECT_EQ(game->Selected(), -1);

    auto restored = Start(board);
    TSaveSubLocation record;
    record.m_TextA = saved;
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_FLOAT_EQ(restored->E(1).position.x, 200.0f);
    EXPECT_FLOAT_EQ(restored->E(2).position.x, 100.0f);
    EXPECT_FLOAT_EQ(restored->E(2).drawPosition.x, 100.0f);
    EXPECT_TRUE(restored->IsWon()) << "every counter on its goal";
    EXPECT_EQ(SavedText(*restored), saved);
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
    EXPECT_FLOAT_EQ(restored->E(1).position.x, 200.0f);
}

} // namespace swap_counters_test
