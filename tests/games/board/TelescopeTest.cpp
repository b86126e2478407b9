// The telescope, a field at (100, 100): the view (mutex 1000) at (0, 0) panned within x -200 to
// 0; stars of 40 x 40 (mutex 100) on it, by their "parent"; the task list (mutex 2000) asking
// constellations 1 then 2; a pan button (mutex 3000) at (400, 300) moving the view by -100 px/s.
// - the asked stars pressed in any order (again: kept), lines only between selected joined
//   stars, the list on, the selection cleared the frame after; a wrong star clears it; the win;
// - a held button pans until let go, stopping at the rect, the stars with it;
// - the saved step, restored and saved again the same (saved mid-pan too: the view as loaded);
//   a step past the list refused; Reset;
// - the delay; lacks logged (no task list: every star wrong).
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/board/CGameTelescope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace telescope_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

using Sky = framework_fixture::SquareLooks<CGameTelescope>;

// Four looks for each element, so that states 0 to 3 exist: the tests read 1 on a star or button
// at rest and 3 on a selected star or a held button.
const char* kLooks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";

struct TStar
{
    // Written as both the id and the "paint" of the star, so a number in neighbors reads the same
    // against either.
    int id;
    int constellation;
    float x;
    // Keys split by "|", with or without spaces around it; null leaves the tag out. A join is
    // given on one of its two stars only.
    const char* neighbors;
};

// Without taskList the element 91 is left out and nothing else changes, which gives the case where
// no constellation is asked.
std::string Description(const std::vector<TStar>& stars, bool taskList = true)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    // The view starts at the right end of its range, so it can only go left; y1 and y2 are both 0,
    // which leaves no room up or down.
    xml += std::string("<Sprite>") + kLooks + "<id>90</id><mutex>1000</mutex>" + XmlPoint("position", 0, 0) +
           "<rect><x1>-200</x1><y1>0</y1><x2>0</x2><y2>0</y2></rect></Sprite>\n";
    // The parent is the view's mutex, 1000, not its id, 90. Each star's position is therefore
    // relative to the view.
    for (const TStar& s : stars)
        xml += std::string("<Sprite>") + kLooks + XmlTag("id", std::to_string(s.id)) + "<mutex>100</mutex><parent>1000</parent>" +
               XmlTag("sequence", std::to_string(s.constellation)) + XmlTag("paint", std::to_string(s.id)) +
               (s.neighbors ? XmlTag("neighbors", s.neighbors) : std::string()) + XmlPoint("position", s.x, 100) +
               "</Sprite>\n";
    if (taskList)
        xml += std::string("<Sprite>") + kLooks + "<id>91</id><mutex>2000</mutex>" + XmlPoint("position", 0, 400) +
               "<vector_int><param>1</param><param>2</param></vector_int></Sprite>\n";
    // The button has no parent, so it stays at (500, 400) on the screen while the view moves; its
    // icon_position is the speed of the pan.
    xml += std::string("<Sprite>") + kLooks + "<id>92</id><mutex>3000</mutex>" + XmlPoint("position", 400, 300) +
           XmlPoint("icon_position", -100, 0) + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Constellation 1: stars 1 (joined to 2 and 3) and 2; constellation 2: stars 3 (joined to 4),
// 4; star 5 of none asked; at x 200, 260, ... of the view.
const std::vector<TStar> kStars = {
    {1, 1, 200, "2 | 3"}, {2, 1, 260, nullptr}, {3, 2, 320, "4"}, {4, 2, 380, nullptr}, {5, 9, 440, nullptr}};

class TelescopeTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Sky> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Sky>(), "sky.xml", xml, {.pastDelay = pastDelay});
        // The pointer is parked away from every element and a frame is run, so a test starts with
        // nothing under it.
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Sky& game, int id)
    {
        TSpriteStates& e = game.E(id);
        engVector at;
        // The absolute position takes in the view's offset, so a star is hit after a pan too; the
        // 100 added on each axis is the field's corner.
        e.GetAbsolutePosition(at);
        ClickAndLeave(100.0f + at.x, 100.0f + at.y);
    }
    static int Look(Sky& game, int id) { return game.E(id).currentState; }
};
} // namespace

TEST_F(TelescopeTest, TheAskedStarsFoundMoveTheListOnWrongStarsClearAndTheLastWins)
{
    auto game = Start(Description(kStars));
    Press(*game, 1);
    EXPECT_EQ(Look(*game, 1), 3);
    Press(*game, 1);
    EXPECT_EQ(Look(*game, 1), 3) << "pressed again: kept";
    EXPECT_TRUE(game->Lines().empty()) << "a line needs both ends selected";
    // Star 3 is joined to star 1 but belongs to constellation 2, while the list asks for 1: the
    // constellation decides, not the join.
    Press(*game, 3);
    EXPECT_EQ(game->Phase(), CGameTelescope::kIdle) << "cleared the frame after the wrong star";
    EXPECT_EQ(Look(*game, 1), 1);
    EXPECT_EQ(Look(*game, 3), 1);

    // Star 2 completes constellation 1: the list moves on as the line is drawn, and the next
    // frame clears the selection.
    Press(*game, 1);
    // Pressed by hand and not with Press, to look at the game on the very frame of the press,
    // before the selection is cleared. Star 2 is at 100 + 260, 100 + 100.
    driver().MoveMouse(360, 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->StepIndex(), 1);
    // The list's look runs one ahead of the step: 1 at step 0, 2 at step 1.
    EXPECT_EQ(Look(*game, 91), 2);
    const auto lines = game->Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The ends are element indices, not ids. Star 1 names star 2 and star 2 names nobody, so the
    // pair comes once, star 1 first.
    EXPECT_EQ(lines[0], std::make_pair(game->IndexOf(&game->E(1)), game->IndexOf(&game->E(2))));
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(Look(*game, 1), 1);
    EXPECT_TRUE(game->Lines().empty());

    Press(*game, 5);
    EXPECT_EQ(Look(*game, 5), 1) << "a star of no constellation asked is wrong";
    Press(*game, 4);
    EXPECT_FALSE(game->IsWon());
    Press(*game, 3);
    EXPECT_TRUE(game->IsWon());
    // Once won, the step equals the length of the list.
    EXPECT_EQ(game->StepIndex(), 2);
}

TEST_F(TelescopeTest, AHeldButtonPansTheViewAndItsStarsUntilLetGoStoppingAtTheRect)
{
    auto game = Start(Description(kStars));
    driver().MoveMouse(500, 400);
    driver().Frame();
    driver().ButtonDown();
    // This frame only starts the pan. The next one, 0.5 s at -100 px/s, gives exactly -50; had
    // these 0.1 s counted, it would be -60.
    driver().Frame(0.1f);
    EXPECT_EQ(game->Phase(), CGameTelescope::kPanning);
    EXPECT_EQ(Look(*game, 92), 3);
    driver().Frame(0.5f);
    EXPECT_FLOAT_EQ(game->E(90).position.x, -50.0f);
    // Five more seconds would carry the view to -550 without the limit.
    driver().Frames(10, 0.5f);
    EXPECT_FLOAT_EQ(game->E(90).position.x, -200.0f) << "stopped at the rect";
    driver().ButtonUp();
    driver().Frame(0.5f);
    driver().MoveMouse(5, 5);
    driver().Frame(0.5f);
    EXPECT_EQ(game->Phase(), CGameTelescope::kIdle);
    EXPECT_EQ(Look(*game, 92), 1);
    EXPECT_FLOAT_EQ(game->E(90).position.x, -200.0f);
    // With the view at -200, star 1 is now at 100 on the screen instead of 300, and star 2 at 160.
    Press(*game, 1);
    Press(*game, 2);
    EXPECT_EQ(game->StepIndex(), 1) << "the stars pressed where the pan left them";
}

TEST_F(TelescopeTest, TheStepIsSavedRestoredAndSavedAgainAndResetStartsOver)
{
    auto game = Start(Description(kStars));
    Press(*game, 1);
    Press(*game, 2);
    ASSERT_EQ(game->StepIndex(), 1);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"8\""), std::string::npos) << saved;

    // The view is moved and a star selected after the save, so that Reset has more than the step
    // to put back.
    game->E(90).position.x = -100.0f;
    Press(*game, 3);
    ASSERT_EQ(Look(*game, 3), 3);
    game->Reset();
    EXPECT_EQ(game->StepIndex(), 0);
    EXPECT_EQ(Look(*game, 91), 1);
    EXPECT_EQ(Look(*game, 3), 1);
    EXPECT_FLOAT_EQ(game->E(90).position.x, 0.0f) << "the view back at its start";

    auto restored = Start(Description(kStars));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->StepIndex(), 1);
    EXPECT_EQ(Look(*restored, 91), 2);
    EXPECT_EQ(SavedText(*restored), saved);
    Press(*restored, 3);
    Press(*restored, 4);
    EXPECT_TRUE(restored->IsWon());

    NewLog();
    std::string past = saved;
    // Replaced wherever it occurs, so the test need not know which item holds the step. The 16 is
    // the length of the searched text, and the loop ends because the new text no longer matches
    // it.
    for (size_t at = past.find("<param>1</param>"); at != std::string::npos; at = past.find("<param>1</param>"))
        past.replace(at, 16, "<param>7</param>");
    auto refused = Start(Description(kStars));
    // The load as a whole still succeeds; only the step is dropped, with a log line.
    EXPECT_TRUE(refused->Deserialize(past.c_str()));
    EXPECT_EQ(refused->StepIndex(), 0) << "a step past the list is not taken";
    EXPECT_NE(NewLog().find("CGameTelescope game_n=9: the saved step"), std::string::npos);
}

TEST_F(TelescopeTest, InputWaitsPastTheDelayAndLacksAreLogged)
{
    auto early = Start(Description(kStars), false);
    // These frames alone make 38 x 16.5 = 627 ms.
    driver().Frames(38, 0.0165f);
    Press(*early, 1);
    EXPECT_NE(Look(*early, 1), 3) << "not at 700 ms";
    driver().Frames(10);
    Press(*early, 1);
    EXPECT_EQ(Look(*early, 1), 3);

    // Empties the log first, so that the text read below comes from this load alone.
    NewLog();
    // Key 2 names the other star, key 8 names none, so just one of the two is reported.
    const std::vector<TStar> lone = {{1, 1, 0, "2|8"}, {2, 1, 60, nullptr}};
    auto game = Start(Description(lone, false));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CGameTelescope game_n=9: element 1: neighbors names key 8"), std::string::npos) << log;
    EXPECT_NE(log.find("mutex 2000 (the task list)"), std::string::npos) << log;
    Press(*game, 1);
    EXPECT_EQ(Look(*game, 1), 1) << "without a task list every star is wrong";
    driver().Frames(5);
    EXPECT_EQ(NewLog().find("neighbors"), std::string::npos) << "logged once a load";
}

} // namespace telescope_test

namespace telescope_test {

// The pan itself is not part of the save: the view is at -50 when the text is taken and at 0 in
// the restored game, while the step comes back as 1.
TEST_F(TelescopeTest, ASaveWhileAButtonPansKeepsTheStepAndTheRestoredViewStandsAsLoaded)
{
    auto game = Start(Description(kStars));
    Press(*game, 1);
    Press(*game, 2);
    driver().MoveMouse(500, 400);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame(0.1f);
    driver().Frame(0.5f);
    ASSERT_EQ(game->Phase(), CGameTelescope::kPanning);
    const std::string saved = SavedText(*game);
    EXPECT_EQ(game->Phase(), CGameTelescope::kPanning) << "the save leaves the pan running";
    // Let go before the next game starts, since both are driven by the same pointer.
    driver().ButtonUp();
    driver().Frame();

    auto restored = Start(Description(kStars));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->StepIndex(), 1);
    EXPECT_FLOAT_EQ(restored->E(90).position.x, 0.0f);
    EXPECT_EQ(restored->Phase(), CGameTelescope::kIdle);
    // Constellation 2 is asked at step 1, so its two stars, pressed at their unshifted places,
    // finish the list.
    Press(*restored, 4);
    Press(*restored, 3);
    EXPECT_TRUE(restored->IsWon());
}

} // namespace telescope_test
