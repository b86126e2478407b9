// The connected points on two figures: a square of four (elements 0 to 3, each naming the one
// before, element 3 the last) and a pair (elements 4 and 5), with the cross (mutex 100): presses
// by a table (right points link, wrong unlit ones cross, lit ones do nothing), the win on the
// frame after the last link, the cross's life in whole seconds, no crosses without a cross, the
// start delay, and the saved lines restored, refused and read back complete.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/MiniGameSavedState.h"
#include "games/mini/sequence/CLinkPointGame.h"

namespace link_point_test {

using namespace state_games_fixture;

namespace
{
// The links name elements by index, not by id: "1" on element 2 (id 12) means element 1 (id 11).
// The first point of a figure has no neighbors tag.
std::string Point(int id, int figure, float x, float y, const std::string& links)
{
    return Element(id, x, y, Tag("mutex", figure) + (links.empty() ? "" : Tag("neighbors", links)), 4);
}

// secondLink replaces the link of element 1, the first step of the square. The cross comes last,
// as element 6, so the points are elements 0 to 5 with or without it.
std::string Figures(bool cross = true, const std::string& crossLife = "2.9", const std::string& secondLink = "0")
{
    std::vector<std::string> elements = {
        Point(10, 1, 0, 0, ""),          Point(11, 1, 100, 0, secondLink), Point(12, 1, 100, 100, "1"),
        Point(13, 1, 0, 100, "2|-1"),    Point(14, 2, 300, 0, ""),         Point(15, 2, 300, 100, "4|-1"),
    };
    if (cross)
        elements.push_back(Element(99, 500, 300, Tag("mutex", 100) + Tag("max_height", crossLife), 1));
    return Description(elements);
}

// Here a pair is a field position, or the mark (-100, -100) that begins each saved line.
std::vector<engVector> Places(const std::vector<std::pair<float, float>>& places)
{
    std::vector<engVector> out;
    for (const auto& [x, y] : places)
        out.emplace_back(x, y);
    return out;
}
} // namespace

class LinkPointTest : public StateGamesTest
{
protected:
    // Past its start delay.
    std::unique_ptr<Tiles<CLinkPointGame>> Linked(const std::string& xml)
    {
        // The game gets a plain pointer to the fixture's tile, so it must not outlive the fixture.
        auto game = std::make_unique<Tiles<CLinkPointGame>>();
        game->tile = tile.get();
        return Enter(std::move(game), "game.xml", xml, {.frames = 2, .pastDelay = true});
    }
    void Press(CLinkPointGame& game, const std::vector<int>& elements)
    {
        for (int index : elements)
            ClickOn(*game.ElementAt(index));
    }
    static std::vector<int> Looks(CLinkPointGame& game)
    {
        std::vector<int> looks;
        for (int i = 0; i < 6; ++i)
            looks.push_back(game.ElementAt(i)->currentState);
        return looks;
    }
};

TEST_F(LinkPointTest, PressesLinkTheNextPointAndCrossTheWrongOnes)
{
    struct TCase
    {
        const char* what;
        std::vector<int> presses;
        int last;
        std::vector<size_t> lineLengths;
        size_t crosses;
        std::vector<int> lit; // look 3, by element
    };
    // The load lights element 0, so the first line starts with length 1. In the first row 1, 2 and
    // 3 each name the point lit before them; element 3 ends the square and element 4 is lit at
    // once in a new line, hence last 4 and lengths 4 and 1. In the second row element 2 names 1
    // while the last point is 0, so it crosses.
    const TCase cases[] = {
        {"the square in order, the pair begun", {1, 2, 3}, 4, {4, 1}, 0, {3, 3, 3, 3, 3, 1}},
        {"a point out of order crosses", {2}, 0, {1}, 1, {3, 1, 0, 1, 1, 1}},
        {"a point of the pair before the square is done crosses", {1, 5}, 1, {2}, 1, {3, 3, 1, 1, 1, 0}},
        {"a lit point again crosses nothing", {1, 0, 1}, 1, {2}, 0, {3, 3, 1, 1, 1, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Linked(Figures());
        Press(*game, c.presses);
        EXPECT_EQ(game->m_LastPoint, c.last);
        std::vector<size_t> lengths;
        for (const auto& line : game->m_Lines)
            lengths.push_back(line.size());
        EXPECT_EQ(lengths, c.lineLengths);
        EXPECT_EQ(game->m_Crosses.size(), c.crosses);
        // Only look 3 is compared, so 0 and 1 in a row both just mean not lit.
        for (size_t i = 0; i < 6 && i < c.lit.size(); ++i)
            EXPECT_EQ(game->ElementAt(static_cast<int>(i))->currentState == 3, c.lit[i] == 3) << "element " << i;
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(LinkPointTest, TheLastLinkWinsOnTheFollowingFrame)
{
    auto game = Linked(Figures());
    Press(*game, {1, 2, 3});
    // The click is played frame by frame because the phase between the last link and the win lasts
    // a single frame. (300, 100) is element 5, the end of the pair.
    driver().MoveMouse(static_cast<int>(kField.x + 300), static_cast<int>(kField.y + 100));
    Frames(1);
    driver().ButtonDown();
    Frames(1);
    EXPECT_EQ(game->m_Phase, CLinkPointGame::kAllLinked);
    EXPECT_FALSE(game->IsWon()) << "won at the press itself";
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    driver().ButtonUp();
    Frames(1);
}

TEST_F(LinkPointTest, ACrossLastsItsWholeSecondsAndNoneIsKeptWithoutTheCross)
{
    auto game = Linked(Figures(true, "2.9"));
    Press(*game, {3});
    ASSERT_EQ(game->m_Crosses.size(), 1u);
    // 60 frames of 0.03 s are 1.8 s, and the click adds about 0.1 s. The next ten reach about 2.2
    // s, past 2 but short of 2.9, so a life that kept its fraction would fail the last check.
    Frames(60, 0.03f); // about 1.9 s since the press
    EXPECT_EQ(game->m_Crosses.size(), 1u) << "gone before its two seconds";
    Frames(10, 0.03f);
    EXPECT_TRUE(game->m_Crosses.empty()) << "kept past two seconds: 2.9 counts as 2";

    auto bare = Linked(Figures(false));
    for (int i = 0; i < 5; ++i)
        Press(*bare, {3});
    EXPECT_TRUE(bare->m_Crosses.empty()) << "crosses kept that nothing draws or removes";
}

TEST_F(LinkPointTest, NothingReactsWithinThreeHundredMillisecondsOfTheLoad)
{
    // Started, unlike Linked, leaves the game inside its start delay. The 20 frames of 16 ms
    // further down add 0.32 s, enough on their own to pass it.
    auto game = Started<CLinkPointGame>(Figures());
    ClickOn(*game->ElementAt(1)); // about 100 ms after the load
    EXPECT_EQ(game->m_LastPoint, 0);
    Frames(20);
    ClickOn(*game->ElementAt(1));
    EXPECT_EQ(game->m_LastPoint, 1);
}

TEST_F(LinkPointTest, ALinkBelowZeroNeverLinksAndIsLogged)
{
    NewLog();
    // Here -1 is the whole link, in place of 0. No point has that index, so element 1 can never
    // follow the last point and its press crosses. In "2|-1" the -1 comes after a link and marks
    // the last point of a figure.
    auto game = Linked(Figures(true, "2", "-1"));
    EXPECT_NE(NewLog().find("CLinkPointGame game_n=9: the neighbors \"-1\" of element 1 name element -1"), std::string::npos);
    Press(*game, {1});
    EXPECT_EQ(game->m_LastPoint, 0);
    EXPECT_EQ(game->m_Crosses.size(), 1u);
}

TEST_F(LinkPointTest, TheSavedLinesRestoreAndPlayOn)
{
    auto game = Linked(Figures());
    Press(*game, {1, 2, 3});
    const std::string saved = Saved(game->Serialize());
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(saved.c_str(), &points));
    // The second line already holds (300, 0), since the pair's first point is lit when the square
    // closes.
    EXPECT_EQ(points, Places({{-100, -100}, {0, 0}, {100, 0}, {100, 100}, {0, 100}, {-100, -100}, {300, 0}}));
    game.reset();

    bool read = false;
    auto restored = Restored<CLinkPointGame>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(Looks(*restored), (std::vector<int>{3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(restored->m_FigureStart, 4);
    EXPECT_EQ(restored->m_LastPoint, 4);
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    // The restored game is a new load with its own start delay, which has to pass before the
    // press.
    Frames(20);
    ClickOn(*restored->ElementAt(5));
    Frames(1);
    EXPECT_TRUE(restored->IsWon());
}

TEST_F(LinkPointTest, SavedPointsBeforeTheFirstMarkOrBeginningNoLineAreRefused)
{
    struct TCase
    {
        const char* what;
        std::vector<std::pair<float, float>> points;
        const char* line;
    };
    const TCase cases[] = {
        {"a point before the first mark", {{100, 0}, {-100, -100}, {0, 0}}, "stands before the first line's mark"},
        {"no point", {}, "the saved point list is empty"},
        {"a mark and no point of the figures", {{-100, -100}, {7, 7}}, "begin no line at a point"},
    };
    // The returned game is destroyed at the end of this statement; only the description it leaves
    // behind is needed.
    Linked(Figures()); // the description written
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewLog();
        // Starts as true, so the false checked below must come from the restore.
        bool read = true;
        auto game = Restored<CLinkPointGame>(Saved(SerializePoints(Places(c.points))), &read);
        EXPECT_FALSE(read);
        EXPECT_NE(NewLog().find(c.line), std::string::npos);
        EXPECT_EQ(Looks(*game), (std::vector<int>{3, 0, 0, 0, 0, 0})) << "not as loaded";
        ASSERT_EQ(game->m_Lines.size(), 1u);
        EXPECT_EQ(game->m_Lines.front().size(), 1u);
    }
}

TEST_F(LinkPointTest, EveryFigureRestoredCompleteIsWonAfterAFrame)
{
    const std::vector<engVector> all =
        Places({{-100, -100}, {0, 0}, {100, 0}, {100, 100}, {0, 100}, {-100, -100}, {300, 0}, {300, 100}});
    Linked(Figures()); // the description written
    // All six points are lit, so no press is left to start the win: the restore itself has to set
    // the phase.
    auto game = Restored<CLinkPointGame>(Saved(SerializePoints(all)));
    EXPECT_EQ(game->m_Phase, CLinkPointGame::kAllLinked);
    Frames(20); // past the start delay
    EXPECT_TRUE(game->IsWon()) << "restored complete, and no press could win it";
}

TEST_F(LinkPointTest, ResetStartsTheFiguresAgainAndKeepsAWin)
{
    auto game = Linked(Figures());
    const std::string fresh = Saved(game->Serialize());
    // The first press crosses, as element 2 names 1 while 0 is last; 1, 2 and 3 then link and
    // close the square. The presses must take less than the cross's 2 seconds, or the check below
    // finds it gone.
    Press(*game, {2, 1, 2, 3});
    ASSERT_EQ(game->m_Crosses.size(), 1u);
    game->Reset();
    EXPECT_EQ(Saved(game->Serialize()), fresh);
    EXPECT_EQ(Looks(*game), (std::vector<int>{3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(game->m_Crosses.empty());
    EXPECT_EQ(game->m_LastPoint, 0);
}

} // namespace link_point_test
