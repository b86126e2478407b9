// The relief's tiles on a field at (100, 100); tiles are painted squares of 64 x 64 (hot spot in
// the middle), 150 apart on a row at y 100 of the field (x 100, 250, 400 of the field).
// - the readings a group shows after 0 to 8 presses, either way round, and the win after them;
// - groups and links: a linked group, a link to the group itself, a group past the element
//   count, the scenery's group;
// - the solved flag set by the drawing only, kept by Reset until the next one; no press under a
//   dialog; nothing saved; a target no turn reaches logged, the game playing on.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CBasRelief.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

namespace bas_relief_test {

using namespace collect_fixture;

namespace
{
using Relief = Painted<CBasRelief>;

std::string Tile(int id, int mutex, float x, int first, int target, bool down = false, int link = 0)
{
    return Element(id, mutex, "square", x, 100,
                   Tag("first_angle", first) + Tag("angles", target) + Tag("need_state", link) +
                       std::string("<rotate>") + (down ? "1" : "0") + "</rotate>");
}

class BasReliefTest : public CollectTest
{
protected:
    std::unique_ptr<Relief> Start(const std::vector<std::string>& elements)
    {
        auto game = Enter(std::make_unique<Relief>(), "relief.xml", Description(elements), {.draws = draws});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The tile at field x (its middle on the design screen at x + 100, 200).
    void Press(float fieldX) { ClickAndLeave(fieldX + 100.0f, 200.0f); }
    bool draws = true;
};
} // namespace

TEST_F(BasReliefTest, AGroupReadsTheEighthsOfTheReliefMeasureAfterEachPressEitherWayRound)
{
    struct Case
    {
        bool down;
        std::vector<int> readings; // after 0 to 8 presses
    };
    const Case cases[] = {
        {false, {0, 44, 90, 134, 180, 224, 270, 314, 0}},
        {true, {0, 314, 270, 224, 180, 134, 90, 44, 0}},
    };
    for (const Case& c : cases)
    {
        // Two tiles of one group, turned together; the other group's tile stays.
        auto game = Start({Tile(1, 1, 100, 0, 44, c.down), Tile(2, 1, 250, 0, 44, c.down), Tile(3, 2, 400, 0, 0)});
        for (size_t presses = 0; presses < c.readings.size(); ++presses)
        {
            EXPECT_EQ(CBasRelief::Reading(game->E(1).angle), c.readings[presses]) << presses << " presses, down " << c.down;
            EXPECT_EQ(CBasRelief::Reading(game->E(2).angle), c.readings[presses]) << presses << " presses, down " << c.down;
            EXPECT_EQ(game->E(1).angle, game->E(2).angle);
            EXPECT_GE(game->E(1).angle, 0.0f);
            EXPECT_LT(game->E(1).angle, 6.2831855f);
            // Reading 44 is the target: won after one press up, or seven down.
            EXPECT_EQ(game->IsWon(), c.readings[presses] == 44) << presses << " presses, down " << c.down;
            Press(presses % 2 == 0 ? 100.0f : 250.0f);
        }
        EXPECT_EQ(CBasRelief::Reading(game->E(3).angle), 0);
    }
}

TEST_F(BasReliefTest, APressTurnsTheLinkedGroupTooButNoGroupPastTheElementCount)
{
    struct Case
    {
        const char* what;
        int link;
        std::vector<int> readings; // of tiles 1 to 3 after one press on tile 1
    };
    const Case cases[] = {
        {"no link", 0, {44, 44, 0}},
        {"linked group 2", 2, {44, 44, 44}},
        {"linked to its own group: turned twice", 1, {90, 90, 0}},
        {"a link past the element count turns nothing", 4, {44, 44, 0}},
        {"a negative link names no group", -1, {44, 44, 0}},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Tile(1, 1, 100, 0, 0, false, c.link), Tile(2, 1, 250, 0, 0), Tile(3, 2, 400, 0, 0)});
        Press(100);
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(CBasRelief::Reading(game->E(id).angle), c.readings[static_cast<size_t>(id - 1)]) << c.what << ", tile " << id;
    }
    // Groups linked both ways: a press on either turns both. Scenery (mutex 0) is a group too.
    auto both = Start({Tile(1, 1, 100, 0, 0, false, 2), Tile(2, 2, 250, 0, 0, false, 1), Tile(3, 0, 400, 0, 0)});
    Press(250);
    EXPECT_EQ(CBasRelief::Reading(both->E(1).angle), 44);
    EXPECT_EQ(CBasRelief::Reading(both->E(2).angle), 44);
    Press(400);
    EXPECT_EQ(CBasRelief::Reading(both->E(3).angle), 44);
    // A group number above the element count turns nothing, its own tiles neither.
    auto far = Start({Tile(1, 5, 100, 0, 0), Tile(2, 1, 250, 0, 0)});
    Press(100);
    EXPECT_EQ(CBasRelief::Reading(far->E(1).angle), 0);
    // A press beside every tile turns nothing.
    Press(175);
    EXPECT_EQ(CBasRelief::Reading(far->E(2).angle), 0);
}

TEST_F(BasReliefTest, TheSolvedFlagChangesOnlyWhenTheReliefIsDrawn)
{
    draws = false;
    auto game = Start({Tile(1, 1, 100, 90, 90), Tile(2, 2, 250, 0, 44)});
    EXPECT_FALSE(game->IsWon()) << "not drawn yet";
    Press(250);
    EXPECT_EQ(CBasRelief::Reading(game->E(2).angle), 44);
    EXPECT_FALSE(game->IsWon()) << "updates alone leave the flag";
    game->Render();
    EXPECT_TRUE(game->IsWon());
    // Reset puts the tiles back; the flag stays until the next drawing, which clears it.
    game->Reset();
    EXPECT_EQ(CBasRelief::Reading(game->E(2).angle), 0);
    EXPECT_EQ(CBasRelief::Reading(game->E(1).angle), 90);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    game->Render();
    EXPECT_FALSE(game->IsWon());
    // A press that breaks a won relief clears the flag at the next drawing.
    Press(250);
    game->Render();
    ASSERT_TRUE(game->IsWon());
    Press(100);
    EXPECT_TRUE(game->IsWon());
    game->Render();
    EXPECT_FALSE(game->IsWon());
}

TEST_F(BasReliefTest, NoPressIsTakenUnderADialogAndNothingIsSaved)
{
    auto game = Start({Tile(1, 1, 100, 0, 90), Tile(2, 2, 250, 0, 0)});
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Press(100);
    g_ModalDialogs.clear();
    driver().Frame();
    EXPECT_EQ(CBasRelief::Reading(game->E(1).angle), 0) << "under a dialog";
    Press(100);
    ASSERT_EQ(CBasRelief::Reading(game->E(1).angle), 44);

    // The turns are not kept: no text, and a text changes nothing.
    EXPECT_EQ(game->Serialize(), nullptr);
    EXPECT_FALSE(game->Deserialize("<?xml version=\"1.0\" ?><Serialize><float_array size=\"2\"><param>0</param>"
                                   "<param>0</param></float_array></Serialize>"));
    EXPECT_EQ(CBasRelief::Reading(game->E(1).angle), 44);
    // Loaded again, the tiles stand at their first angles.
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    EXPECT_EQ(CBasRelief::Reading(game->E(1).angle), 0);
}

TEST_F(BasReliefTest, ATargetNoTurnReachesIsLoggedAndTheReliefPlaysOnUnwon)
{
    // "angles" left out reads 1; from 45 degrees the turns read 44, 90, ... never 1.
    auto game = Start({Element(1, 1, "square", 100, 100, "<first_angle>45</first_angle>"), Tile(2, 2, 250, 0, 314, true)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CBasRelief game_n=9: element 1: its \"angles\" 1 is no reading"), std::string::npos) << log;
    EXPECT_EQ(log.find("element 2"), std::string::npos) << "314 is one press down from 0: " << log;
    for (int press = 0; press < 8; ++press)
    {
        EXPECT_FALSE(game->IsWon());
        Press(100);
    }
    EXPECT_EQ(CBasRelief::Reading(game->E(1).angle), 44) << "eight presses bring the tile round";
    EXPECT_EQ(CBasRelief::ReachedReadings(game->E(1).angle, false), (std::vector<int>{44, 90, 134, 180, 224, 270, 314, 0}));
}

} // namespace bas_relief_test
