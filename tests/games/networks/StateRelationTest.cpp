// The linked states counter on a field at (100, 100), looks painted squares of 64 x 64 centred
// on their places: clickable dials (id 0) and a gauge (id 9) that only links reach.
// - links: clamped steps in both modes, a missing target skipped, the gauge never clicked;
// - the total and the win: 0 until the first click, won only by a click;
// - the saved text: looks kept, levels kept in level mode, a restore at the target wins.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CStateRelation.h"

#include <memory>

namespace state_relation_test {

using namespace collect_fixture;

namespace
{
using Counter = Painted<CStateRelation>;

std::string Links(const std::vector<std::pair<float, float>>& links)
{
    std::string out = "<Points>";
    for (const auto& [x, y] : links)
        out += Point("action", x, y);
    return out + "</Points>";
}

// A counted element at (x, 0) with `looks` looks after the chosen one.
std::string Dial(int id, int mutex, float x, int weight, const std::vector<std::pair<float, float>>& links, int looks = 4,
                 const std::string& more = "")
{
    return Element(id, mutex, "square", x, 0, Tag("sequence", weight) + Links(links) + more,
                   std::vector<std::string>(static_cast<size_t>(looks + 1), "square"));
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

class StateRelationTest : public CollectTest
{
protected:
    std::unique_ptr<Counter> Start(const std::vector<std::string>& elements, const std::string& head = "")
    {
        auto game = Started<Counter>(Description(elements, Tag("max_count", 5) + head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickOn(float x) { ClickAndLeave(100.0f + x, 100.0f); }
};
} // namespace

TEST_F(StateRelationTest, LinksStepTheirTargetsWithinTheirLooksOrLevels)
{
    struct Case
    {
        const char* what;
        bool levels;
        float step;
        int start;  // the target's look, or its level
        int result; // after one click
    };
    // The target has 4 looks after the chosen one: looks 1 to 4; in level mode blocks of 2
    // looks: levels 1 and 2.
    const Case cases[] = {
        {"a look up", false, 2, 1, 3},
        {"past the last look", false, 9, 1, 4},
        {"below look 1", false, -9, 3, 1},
        {"a step toward zero truncated", false, -1.9f, 3, 2},
        {"a level up to the top", true, 1, 1, 2},
        {"past the top lands below it", true, 5, 1, 1},
        {"below level 1", true, -3, 2, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Dial(0, 1, 0, 1, {{2.0f, c.step}, {77.0f, 1.0f}}), Dial(9, 2, 200, 1, {}, 4, Tag("paint", 2))},
                          c.levels ? "<type_no_demo>1</type_no_demo>" : "");
        TSpriteStates& target = game->E(9);
        if (c.levels)
            target.brush = c.start;
        else
            game->SetElementState(&target, static_cast<unsigned>(c.start));
        ClickOn(0);
        EXPECT_EQ(c.levels ? target.brush : target.currentState, c.result);
        // The gauge (id 9) takes no click, whatever its links.
        const int before = c.levels ? target.brush : target.currentState;
        ClickOn(200);
        EXPECT_EQ(c.levels ? target.brush : target.currentState, before);
    }
}

TEST_F(StateRelationTest, TheTotalStartsAtZeroAndOnlyAClickWins)
{
    // Dial 1 (weight 2) starts at look 3, gauge (weight 1) at look 2: already 2 x 2 + 1 = 5,
    // the target, but neither shown nor won until a click keeps it there.
    auto game = Start({Dial(0, 1, 0, 2, {{3.0f, 1.0f}, {3.0f, -1.0f}}, 4, Tag("first_state", 3)),
                       Dial(9, 3, 200, 1, {}, 4, Tag("first_state", 2))});
    driver().Frames(3);
    EXPECT_EQ(game->m_Total, 0);
    EXPECT_FALSE(game->IsWon());
    game->Reset();
    EXPECT_EQ(game->m_Total, 0);
    ClickOn(0);
    EXPECT_EQ(game->m_Total, 5);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(StateRelationTest, LevelModeHoverShowsTheLevelsBlock)
{
    // Blocks of 2 looks: look_a and look_b for level 1, square twice for level 2.
    const std::vector<std::string> looks = {"square", "look_a", "look_b", "square", "square"};
    auto game = Start({Element(0, 1, "square", 0, 0, Tag("paint", 2) + Tag("sequence", 1), looks)},
                      "<type_no_demo>1</type_no_demo>");
    TSpriteStates& dial = game->E(0);
    driver().MoveMouse(100, 100);
    driver().Frame();
    EXPECT_EQ(dial.statesSprites.front(), game->lookB.sprite.get());
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(dial.statesSprites.front(), game->lookA.sprite.get());
}

TEST_F(StateRelationTest, SavedTextsRestoreTheCountAndAtTheTargetWin)
{
    struct Case
    {
        const char* what;
        bool levels;
        int clicks;
        bool won;
    };
    // Each click raises dial 1 (weight 1) by one; the target is 5 in level mode (levels of one
    // look) and 2 in state mode.
    const Case cases[] = {
        {"looks, short of the target", false, 1, false},
        {"looks, at the target", false, 2, true},
        {"levels, short of the target", true, 3, false},
        {"levels, at the target", true, 5, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string head = c.levels ? "<type_no_demo>1</type_no_demo>" : "";
        const std::vector<std::string> elements = {Dial(0, 1, 0, 1, {{1.0f, 1.0f}}, 8, Tag("paint", 1) + Tag("first_state", 1))};
        const std::string xml = Description(elements, Tag("max_count", c.levels ? 5 : 2) + head);
        auto game = Started<Counter>(xml);
        for (int k = 0; k < c.clicks; ++k)
            ClickOn(0);
        EXPECT_EQ(game->m_Total, c.levels ? c.clicks : std::min(c.clicks, 2));
        const int total = game->m_Total;
        // The layout alone: a text written on the frame of the winning click has no mark yet.
        const std::string text = Unmarked(game->Serialize());
        game.reset();
        auto restored = Started<Counter>(xml);
        EXPECT_TRUE(restored->Deserialize(text.c_str())) << text;
        EXPECT_EQ(restored->m_Phase, c.won ? CStateRelation::kWon : CStateRelation::kPlaying) << text;
        EXPECT_EQ(restored->m_Total, total);
        driver().Frame();
        EXPECT_EQ(restored->IsWon(), c.won);
        EXPECT_EQ(Unmarked(restored->Serialize()), text);
    }
}

} // namespace state_relation_test
