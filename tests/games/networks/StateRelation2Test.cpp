// The variant switches on a field at (100, 100), looks painted squares of 64 x 64 centred on
// their places: three variants a switch, variant 1 all "look_a", 2 all "look_b", 3 "square".
// - stepping by clicks: on the release, the pressed look for one frame, wraps both ways;
// - the stage form: a short "vector_int" counts as right past its end, logged;
// - locking: a finished group takes no click;
// - the saved text: restored and tested again, a match wins.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CStateRelation2.h"

#include <memory>

namespace state_relation_2_test {

using namespace collect_fixture;

namespace
{
using Switches = Painted<CStateRelation2>;

const std::vector<std::string> kVariants = {"look_a", "look_a", "look_a", "look_b", "look_b",
                                            "look_b", "square", "square", "square"};

std::string Switch(int id, int mutex, float x, int first, int need, const std::string& more = "")
{
    return Element(id, mutex, "square", x, 0, Tag("first_state", first) + Tag("need_state", need) + more, kVariants);
}

std::string Link(int mutex, int y)
{
    return "<Points>" + Point("action", static_cast<float>(mutex), static_cast<float>(y)) + "</Points>";
}

std::string Targets(const std::vector<int>& values)
{
    std::string out = "<vector_int size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += "<param>" + std::to_string(v) + "</param>";
    return out + "</vector_int>";
}

// The saved text without its solved mark (the buffer freed).
std::string Unmarked(char* text)
{
    std::string out = text ? text : "";
    delete[] text;
    const std::string mark = " solved=\"1\"";
    if (const size_t at = out.find(mark); at != std::string::npos)
        out.erase(at, mark.size());
    return out;
}

class StateRelation2Test : public CollectTest
{
protected:
    std::unique_ptr<Switches> Start(const std::vector<std::string>& elements, const std::string& head = "")
    {
        auto game = Started<Switches>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickOn(float x) { ClickAndLeave(100.0f + x, 100.0f); }
};
} // namespace

TEST_F(StateRelation2Test, AClickStepsTheSwitchAndItsLinkWrappingBothWays)
{
    struct Case
    {
        const char* what;
        int first;
        int linkY;
        int linkedFirst;
        int clicked; // the clicked switch's variant after the click
        int linked;  // the linked one's
    };
    const Case cases[] = {
        {"forward, both", 1, 0, 2, 2, 3},
        {"the last wraps to the first", 3, 0, 3, 1, 1},
        {"back from the first to the last", 2, 1, 1, 3, 3},
        {"any y but 0 steps back", 2, 7, 3, 3, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Switch(1, 1, 0, c.first, 9, Link(2, c.linkY)), Switch(2, 2, 200, c.linkedFirst, 9)});
        TSpriteStates& a = game->E(1);
        driver().MoveMouse(100, 100);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        EXPECT_EQ(a.paint, c.first) << "a press is no click";
        driver().ButtonUp();
        driver().Frame();
        EXPECT_EQ(a.currentState, 3) << "the pressed look, for one frame";
        EXPECT_EQ(a.paint, c.first);
        driver().Frame();
        EXPECT_EQ(a.paint, c.clicked);
        EXPECT_EQ(game->E(2).paint, c.linked);
        CSprite* const looks[] = {game->lookA.sprite.get(), game->lookB.sprite.get(), game->square.sprite.get()};
        EXPECT_EQ(game->E(2).statesSprites.front(), looks[c.linked - 1]);
    }
}

TEST_F(StateRelation2Test, AShortTargetListCountsAsRightPastItsEnd)
{
    // Stage 0: A at 2, B at 1; stage 1: A has no entry, B at 3.
    auto game = Start({Switch(1, 1, 0, 1, 2, Targets({2})), Switch(2, 2, 200, 1, 3, Targets({1, 3}))},
                      Tag("gun_default_strings", 2));
    EXPECT_NE(Log().find("vector_int"), std::string::npos) << Log();
    ClickOn(0);
    EXPECT_EQ(game->m_Stage, 1);
    ClickOn(200);
    EXPECT_EQ(game->m_Stage, 1);
    ClickOn(200);
    EXPECT_EQ(game->m_Stage, 2);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(StateRelation2Test, ALockedGroupOnceFinishedTakesNoClick)
{
    auto game = Start({Switch(1, 1, 0, 1, 2), Switch(2, 2, 200, 1, 3)}, "<type_no_demo>1</type_no_demo>");
    ClickOn(0);
    EXPECT_EQ(game->E(1).paint, 2);
    ClickOn(0);
    EXPECT_EQ(game->E(1).paint, 2);
    ClickOn(200);
    ClickOn(200);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(StateRelation2Test, ARestoredMatchWins)
{
    struct Case
    {
        const char* what;
        int clicks;
        bool won;
    };
    const Case cases[] = {{"one short", 1, false}, {"matched", 2, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string xml = Description({Switch(1, 1, 0, 1, 3), Switch(2, 2, 200, 2, 2), Element(5, 3, "square", 400, 0, "")});
        auto game = Started<Switches>(xml);
        for (int k = 0; k < c.clicks; ++k)
            ClickOn(0);
        const std::string text = Unmarked(game->Serialize());
        game.reset();
        auto restored = Started<Switches>(xml);
        EXPECT_TRUE(restored->Deserialize(text.c_str()));
        EXPECT_EQ(restored->E(1).paint, 1 + c.clicks);
        EXPECT_EQ(restored->E(1).statesSprites.front(), c.won ? restored->square.sprite.get() : restored->lookB.sprite.get());
        driver().Frame();
        EXPECT_EQ(restored->IsWon(), c.won);
        EXPECT_EQ(Unmarked(restored->Serialize()), text);
    }
}

} // namespace state_relation_2_test
