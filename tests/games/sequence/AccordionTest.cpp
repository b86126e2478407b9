// The accordion on three keys (ids 1 to 3) with sequences 1-2-3, 3-1 and 2-2-1-3: a wrong key
// shown by its indicator for the pause and the row begun again, key series by a table (a key
// after a complete row, the accordion clicked too early), the three levels played to the win
// with the accordion's places and looks, the indicators hidden at load wherever they stand, a
// description without an accordion or with a level out of range, and the restore of a level.
#include "games/framework/StateGamesFixture.h"

#include "data/TCirclesDesc.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/sequence/CAccordion.h"

namespace accordion_test {

using namespace state_games_fixture;

namespace
{
std::string Key(int id)
{
    return Element(id, 40.0f + 60.0f * static_cast<float>(id - 1), 40.0f, Tag("mutex", 5));
}

std::string Strings(const std::vector<std::string>& texts)
{
    std::string out = "<strings>";
    for (const std::string& t : texts)
        out += Tag("action", t);
    return out + "</strings>";
}

std::string Accordion(const std::vector<std::string>& sequences = {"1|2|3", " 3 | 1 ", "2|2|1|3"}, int level = 1)
{
    return Element(401, 300.0f, 40.0f,
                   Tag("mutex", 400) + Tag("brush", level) + Tag("sequence", 4) + Strings(sequences) +
                       PointTag("need_position", 300.0f, 140.0f) + PointTag("need_position2", 300.0f, 240.0f),
                   13);
}

// Keys, the indicators of level 1 (before the accordion and after it), the accordion, the
// lamps of the three levels and the level display.
std::string Game(const std::string& accordion = Accordion())
{
    std::vector<std::string> elements = {Key(1), Key(2), Key(3), Element(1010, 40.0f, 400.0f, Tag("mutex", 1000)),
                                         Element(1020, 100.0f, 400.0f, Tag("mutex", 1000))};
    if (!accordion.empty())
        elements.push_back(accordion);
    elements.push_back(Element(1030, 160.0f, 400.0f, Tag("mutex", 1000)));
    const int lamps[3] = {3, 2, 4};
    for (int level = 1; level <= 3; ++level)
        for (int i = 0; i < lamps[level - 1]; ++i)
            elements.push_back(Element(level * 100 + 1 + i, 40.0f + 50.0f * static_cast<float>(i),
                                       440.0f + 50.0f * static_cast<float>(level), Tag("mutex", level * 100)));
    elements.push_back(Element(501, 600.0f, 40.0f, Tag("mutex", 500)));
    return Description(elements, "<pause_time>0.5</pause_time>\n");
}
} // namespace

class AccordionTest : public StateGamesTest
{
protected:
    void Press(CAccordion& game, int id) { ClickOn(ById(game, id)); }
    // Keys, then the accordion once the row-done pause is over.
    void PlayLevel(CAccordion& game, const std::vector<int>& keys)
    {
        for (int id : keys)
            Press(game, id);
        Frames(40);
        Press(game, 401);
        Frames(2);
    }
    static std::vector<int> States(CAccordion& game, const std::vector<int>& ids)
    {
        std::vector<int> states;
        for (int id : ids)
            states.push_back(ById(game, id).currentState);
        return states;
    }
};

TEST_F(AccordionTest, AWrongKeyShowsItsIndicatorForThePauseThenTheRowBeginsAgain)
{
    auto game = Started<CAccordion>(Game());
    game->Reset();
    Press(*game, 1);
    Press(*game, 2);
    Press(*game, 1); // the third place wants key 3
    TSpriteStates& indicator = ById(*game, 1030);
    EXPECT_TRUE(indicator.visible);
    EXPECT_EQ(indicator.currentState, 2); // key 1's id + 1
    EXPECT_EQ(States(*game, {101, 102, 103}), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(game->m_Phase, CAccordion::kError);
    Frames(20);
    EXPECT_TRUE(indicator.visible);
    Frames(20);
    EXPECT_FALSE(indicator.visible);
    EXPECT_EQ(States(*game, {101, 102, 103}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(game->m_Progress, 0);
    EXPECT_EQ(game->m_Phase, CAccordion::kPlay);
}

TEST_F(AccordionTest, KeySeriesOfTheFirstLevel)
{
    struct TCase
    {
        const char* what;
        std::vector<int> presses; // 401 for the accordion; each press after any pause
        int progress;
        bool complete;
        int level;
        std::vector<int> lamps;
    };
    const TCase cases[] = {
        {"the row in order", {1, 2, 3}, 3, true, 1, {3, 3, 3}},
        {"a key after a complete row begins the row again", {1, 2, 3, 1}, 1, false, 1, {3, 1, 1}},
        {"the accordion before the row is complete changes nothing", {1, 401}, 1, false, 1, {3, 1, 1}},
        {"the accordion after a complete row: level 2", {1, 2, 3, 401}, 0, false, 2, {3, 3, 3}},
        {"a wrong first key", {2}, 0, false, 1, {1, 1, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CAccordion>(Game());
        game->Reset();
        for (int id : c.presses) {
            Press(*game, id);
            Frames(40);
        }
        EXPECT_EQ(game->m_Progress, c.progress);
        EXPECT_EQ(game->m_RowComplete, c.complete);
        EXPECT_EQ(game->Level(), c.level);
        EXPECT_EQ(States(*game, {101, 102, 103}), c.lamps);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(AccordionTest, ThreeLevelsPlayedToTheWin)
{
    auto game = Started<CAccordion>(Game());
    game->Reset();
    TSpriteStates& accordion = ById(*game, 401);
    Press(*game, 1);
    Press(*game, 2);
    Press(*game, 3);
    // A complete row: the accordion shows state 3 of its level's block for half the pause.
    EXPECT_EQ(game->m_Phase, CAccordion::kRowDone);
    EXPECT_EQ(accordion.currentState, 3);
    Frames(40);
    EXPECT_EQ(accordion.currentState, 1);
    Press(*game, 401);
    Frames(2);
    EXPECT_EQ(game->Level(), 2);
    EXPECT_EQ(accordion.position, engVector(300.0f, 140.0f));
    EXPECT_EQ(ById(*game, 501).currentState, 2);
    EXPECT_FALSE(ById(*game, 101).visible);
    // Level 2's looks are the second block of four.
    EXPECT_EQ(accordion.statesSprites.size(), 13u);
    PlayLevel(*game, {3, 1});
    EXPECT_EQ(game->Level(), 3);
    EXPECT_EQ(accordion.position, engVector(300.0f, 240.0f));
    EXPECT_EQ(ById(*game, 501).currentState, 3);
    EXPECT_FALSE(game->IsWon());
    PlayLevel(*game, {2, 2, 1, 3});
    EXPECT_TRUE(game->IsWon());
    EXPECT_FALSE(ById(*game, 301).visible);
}

TEST_F(AccordionTest, IndicatorsAreHiddenAtLoadWhereverTheyStand)
{
    auto game = Started<CAccordion>(Game());
    for (int id : {1010, 1020, 1030})
        EXPECT_FALSE(ById(*game, id).visible) << id;
    EXPECT_EQ(game->m_Sequences[1], (std::vector<int>{3, 1}));
}

TEST_F(AccordionTest, DescriptionsThatCannotBePlayedAreLoggedAndKeysStillTakeClicks)
{
    struct TCase
    {
        const char* what;
        std::string accordion;
        const char* line;
    };
    const TCase cases[] = {
        {"no accordion", "", "has no accordion (id 401)"},
        {"a level out of range", Accordion({"1|2|3", "3|1", "2|1"}, 7), "level 7 lies outside 1 to 3"},
        {"one sequence for all", Accordion({"1|2"}), "level 2 has no key sequence"},
        {"a key that does not exist", Accordion({"1|9|3", "3|1", "2|1"}), "key 9 of level 1 is no key"},
        {"a place without a lamp", Accordion({"1|2|3|1", "3|1", "2|1"}), "level 1 has no lamp 104"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CAccordion>(Game(c.accordion));
        EXPECT_NE(NewLog().find(c.line), std::string::npos);
        game->Reset();
        for (int id : {1, 2, 3, 1})
            Press(*game, id);
        Frames(40);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(AccordionTest, ARestoreShowsTheSavedLevelWithItsRowUnlit)
{
    auto first = Started<CAccordion>(Game());
    first->Reset();
    PlayLevel(*first, {1, 2, 3});
    Press(*first, 3); // a lamp of level 2 lit: not kept
    const std::string saved = Saved(first->Serialize());

    bool read = false;
    auto game = Restored<CAccordion>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(game->Level(), 2);
    EXPECT_EQ(ById(*game, 401).position, engVector(300.0f, 140.0f));
    EXPECT_EQ(ById(*game, 501).currentState, 2);
    EXPECT_FALSE(ById(*game, 101).visible);
    EXPECT_TRUE(ById(*game, 201).visible);
    EXPECT_EQ(States(*game, {201, 202}), (std::vector<int>{1, 1}));
    EXPECT_EQ(game->m_Progress, 0);
    // The next save writes what was restored.
    EXPECT_EQ(Saved(game->Serialize()), saved);
    // The restored level plays on.
    PlayLevel(*game, {3, 1});
    EXPECT_EQ(game->Level(), 3);
}

TEST_F(AccordionTest, SavedTextsThatNameNoLevelOrTooFewElements)
{
    struct TCase
    {
        const char* what;
        float level;
        size_t entries;
        int levelAfter;
        const char* line;
    };
    const TCase cases[] = {
        {"level 0", 0.0f, 0, 1, "CAccordion game_n=9: the saved level 0 lies outside 1 to 3"},
        {"level 4", 4.0f, 0, 1, "CAccordion game_n=9: the saved level 4 lies outside 1 to 3"},
        {"three entries", 3.0f, 3, 1, "the save holds 3 elements"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Started<CAccordion>(Game())->Reset();
        NewLog();
        TCirclesDesc circles;
        circles.max_random_limit_play = c.level;
        circles.Circles1_pos.assign(c.entries, engVector(-1.0f, 1.0f));
        // The accordion is the sixth element: with three entries it keeps its level.
        auto game = Restored<CAccordion>(Saved(SerializeCircles(circles)));
        EXPECT_NE(NewLog().find(c.line), std::string::npos);
        EXPECT_EQ(game->Level(), c.levelAfter);
    }
}

} // namespace accordion_test
