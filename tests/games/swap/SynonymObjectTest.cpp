// The matching pairs dragged group by group, a field at (100, 100), looks of 40 x 40: the
// background, then group 1 (target 10 of sequence 1 at (300, 100); movable 11 of sequence 2 at
// (100, 300) and 12 of sequence 1 at (200, 300)), then group 2 (target 20 and movable 21 of
// sequence 5) unless the fixture says otherwise.
// - a release picks up, the next puts down: on the target and of its sequence it snaps there and
//   the next group follows the pause; a wrong card or another place glides back; the last group
//   done is the win, also with a gap in the numbers;
// - the glide back covers the same ground in a second at 60 and at 144 frames a second;
// - the group number is kept; a restore restarts that group; one no group carries is refused;
//   Reset goes back to the first group.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSynonymObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace synonym_object_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSynonymObject>;

std::string Card(int id, int group, int sequence, bool movable, float x, float y)
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(group)) +
           XmlTag("sequence", std::to_string(sequence)) + XmlTag("accept_good_state", movable ? "1" : "0") +
           XmlPoint("position", x, y) + "</Sprite>\n";
}

std::string Group(int group)
{
    const int id = group * 10;
    return Card(id, group, group == 1 ? 1 : 5, false, 300, 100) + Card(id + 1, group, group == 1 ? 2 : 5, true, 100, 300) +
           (group == 1 ? Card(id + 2, group, 1, true, 200, 300) : "");
}

std::string Description(const std::string& groups, const char* step = "1")
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n" +
           XmlTag("step", step) + XmlTag("pause_time", "0.1") + "\n<Sprites_Desc_States>\n" +
           "<Sprite><id>90</id><mutex>0</mutex></Sprite>\n" + groups + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SynonymObjectTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::string& xml)
    {
        auto game = Enter(std::make_unique<Painted>(40), "synonyms.xml", xml, {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frames(2);
        return game;
    }
    // Picks the card up with a click on it and puts it down with a click at the field point.
    void Carry(Painted& game, int id, float x, float y)
    {
        const engVector at = game.E(id).position;
        Click(at.x + 100.0f, at.y + 100.0f);
        ASSERT_EQ(game.Phase(), CSynonymObject::kCarrying);
        Click(x + 100.0f, y + 100.0f);
    }
    void Settle(Painted& game)
    {
        ASSERT_TRUE(RunWhile([&] { return game.Phase() != CSynonymObject::kIdle; }));
    }
};
} // namespace

TEST_F(SynonymObjectTest, TheMatchingCardPutOnTheTargetSnapsAndTheNextGroupFollowsOthersGlideBack)
{
    auto game = Start(Description(Group(1) + Group(2)));
    ASSERT_EQ(game->Group(), 1);
    // One release picks up; only the next puts down.
    const engVector start = game->E(12).position;
    Click(start.x + 100.0f, start.y + 100.0f);
    EXPECT_EQ(game->Phase(), CSynonymObject::kCarrying);
    EXPECT_EQ(game->E(12).currentState, CSynonymObject::kLookCarried);
    driver().MoveMouse(350, 250);
    driver().Frame();
    EXPECT_EQ(game->E(12).position, engVector(250, 150)) << "the card follows the pointer";
    EXPECT_EQ(game->Phase(), CSynonymObject::kCarrying);

    // Put down away from the target: back to its start.
    Click(150.0f + 100.0f, 150.0f + 100.0f);
    EXPECT_EQ(game->Phase(), CSynonymObject::kReturning);
    Settle(*game);
    EXPECT_EQ(game->E(12).position, start);
    // The card of another sequence on the target: back too.
    Carry(*game, 11, 300, 100);
    EXPECT_EQ(game->Phase(), CSynonymObject::kReturning);
    Settle(*game);
    EXPECT_EQ(game->E(11).position, engVector(100, 300));
    EXPECT_EQ(game->Group(), 1);

    // The matching card, put down overlapping the target, snaps onto it; after the pause the
    // next group shows; its card done, the game is won.
    Carry(*game, 12, 310, 95);
    EXPECT_EQ(game->Phase(), CSynonymObject::kPausing);
    EXPECT_EQ(game->E(12).position, engVector(300, 100));
    Settle(*game);
    EXPECT_EQ(game->Group(), 2);
    EXPECT_FALSE(game->IsWon());
    Carry(*game, 21, 300, 100);
    Settle(*game);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SynonymObjectTest, TheGroupsEndAtTheFirstNumberNoElementCarries)
{
    // Groups 1 and 3: group 3 is never shown, the game ends after group 1.
    auto game = Start(Description(Group(1) + Card(30, 3, 7, false, 300, 100) + Card(31, 3, 7, true, 100, 300)));
    Carry(*game, 12, 300, 100);
    Settle(*game);
    EXPECT_EQ(game->Group(), 2);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SynonymObjectTest, TheGlideBackCoversTheSameGroundInASecondAt60And144Hz)
{
    std::vector<float> covered;
    for (const float hz : {60.0f, 144.0f})
    {
        SCOPED_TRACE(hz);
        auto game = Start(Description(Group(1) + Group(2)));
        // Put down far off: 800 pixels from its start, more than a second's glide.
        Carry(*game, 11, 900, 300);
        ASSERT_EQ(game->Phase(), CSynonymObject::kReturning);
        const engVector dropped = game->E(11).position;
        driver().Frames(static_cast<int>(hz), 1.0f / hz);
        ASSERT_EQ(game->Phase(), CSynonymObject::kReturning);
        covered.push_back((game->E(11).position - dropped).Length());
    }
    // "step" 1 is 333 pixels a second, at either rate, to within a fixed step.
    EXPECT_NEAR(covered[0], 333.0f, 12.0f);
    EXPECT_NEAR(covered[1], covered[0], 6.0f);
}

TEST_F(SynonymObjectTest, TheGroupIsKeptARestoreRestartsItAndResetGoesBackToTheFirst)
{
    const std::string xml = Description(Group(1) + Group(2));
    auto game = Start(xml);
    Carry(*game, 12, 300, 100);
    Settle(*game);
    ASSERT_EQ(game->Group(), 2);
    // Carrying in group 2 when saved.
    Click(200.0f, 400.0f);
    ASSERT_EQ(game->Phase(), CSynonymObject::kCarrying);
    const std::string saved = SavedText(*game);

    auto restored = Start(xml);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->Group(), 2);
    EXPECT_EQ(restored->Phase(), CSynonymObject::kIdle);
    EXPECT_EQ(restored->E(21).position, engVector(100, 300)) << "the group starts from its described places";
    EXPECT_EQ(SavedText(*restored), saved);
    Carry(*restored, 21, 300, 100);
    Settle(*restored);
    EXPECT_TRUE(restored->IsWon());

    // A group no element carries: refused and logged, the game as loaded.
    std::string bogus = saved;
    const size_t at = bogus.find('2', bogus.find("<int_array"));
    ASSERT_NE(at, std::string::npos) << saved;
    bogus.replace(at, 1, "7");
    auto refused = Start(xml);
    NewLog();
    refused->Deserialize(bogus.c_str());
    EXPECT_EQ(refused->Group(), 1);
    EXPECT_NE(NewLog().find("group"), std::string::npos);

    game->Reset();
    EXPECT_EQ(game->Group(), 1);
    EXPECT_EQ(game->Carried(), -1);
    EXPECT_EQ(game->E(12).position, engVector(200, 300));
    EXPECT_EQ(game->E(21).position, engVector(100, 300));
}

} // namespace synonym_object_test
