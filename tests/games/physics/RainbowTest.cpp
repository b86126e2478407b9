// The rainbow ball run, a field at (100, 100): its lattice from the top point (300, 50), 200 wide
// and high, four points in the middle column; the seven colours, the bar (10), the ball (11) and
// the start button (20) at (800, 600), every look the 64 x 64 square. Frames are 1/60 s.
// - the lattice: sixteen points in rows of 1, 2, 3, 4, 3, 2, 1; the settings lines by a table;
// - a run along seven colours in order wins (IsWon sets the flag); a wrong first colour loses:
//   a new random board, the dialog, the fixed layout no longer applied;
// - a click turns a bar, not the one the ball travels on; a fixed layout cell sets a row's bars;
// - without "ball_max_speed" the ball still rolls; no points or no ball: logged, no run;
// - the saved point tells whether the fixed layout applies.
#include "../framework/MiniGameFixture.h"
#include "../framework/PlayScreenDialog.h"

#include "data/TSaveSubLocation.h"
#include "games/mini/physics/CRainbow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace rainbow_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlTag;

// The field's place on screen in both x and y, matching the position in field_data. Board
// coordinates need it added before a click: the start button at (800, 600) is clicked at (900,
// 700).
constexpr float kOrigin = 100.0f;
// Written into the description as steam_def_anim and also given to the dialog that WithDialog
// makes. The two must be the same name for a lost run to open that dialog.
const char* const kLose = "RainbowTestLose";

class Board : public framework_fixture::SquareLooks<CRainbow>
{
public:
    Board() : SquareLooks(64) {}
};

// A complete set of settings with no line_N layout, so the board is dealt at random. Tests append
// lines to override one value, which works because a later line for the same key wins: "max_count
// | 0" added at the end beats the 4 here.
std::vector<std::string> BaseSettings()
{
    return {"start_point | 300 | 50", "width | 200",          "height | 200",        "max_count | 4",
            "ball_start_speed | 100", "ball_max_speed | 1000", "ball_acceleration | 500"};
}

// Builds the description as text, with the settings as action lines in the order given, since that
// order decides which duplicate wins. Passing false for `ball` leaves out the sprite with mutex
// 11, which is how the missing ball case is made.
std::string Description(const std::vector<std::string>& settings, bool ball = true)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("steam_def_anim", kLose) + "<random_objects size=\"" + std::to_string(settings.size()) + "\">";
    for (const std::string& line : settings)
        xml += "<action>" + line + "</action>";
    xml += "</random_objects>\n<Sprites_Desc_States>\n";
    // The id is the same number as the mutex, and the one square look fills four states.
    auto sprite = [](int mutex, float x, float y) {
        return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
               XmlTag("id", std::to_string(mutex)) + XmlTag("mutex", std::to_string(mutex)) + "<position x=\"" +
               std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/></Sprite>\n";
    };
    // The colours, the bar and the ball are put at (-900, -900), far from any spot these tests
    // click. The start button alone gets a real place on the field.
    for (int c = 1; c <= 7; ++c)
        xml += sprite(c, -900, -900);
    xml += sprite(10, -900, -900);
    if (ball)
        xml += sprite(11, -900, -900);
    xml += sprite(20, 800, 600);
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class RainbowTest : public mini_game_fixture::MiniGameTest
{
protected:
    void TearDown() override
    {
        // The dialog goes before the base fixture is torn down, so it does not outlive anything
        // that the base removes.
        m_Dialog.reset();
        MiniGameTest::TearDown();
    }
    // Needed only by a test that checks the lost run's dialog, and called there before the board
    // is loaded. It returns void because the fatal ASSERT macros require that.
    void WithDialog()
    {
        m_Dialog = std::make_unique<PlayScreenDialog>(kLose);
        ASSERT_NE(m_Dialog->dialog, nullptr);
    }
    // Enters a new game built from the given settings and hands its ownership to the caller.
    // Several boards can be loaded in one test, one after another.
    std::unique_ptr<Board> Load(const std::vector<std::string>& settings = BaseSettings(), bool ball = true)
    {
        return Enter(std::make_unique<Board>(), "rainbow.xml", Description(settings, ball));
    }
    // The way from the top: left, left, left, right, right, right (the bottom point), colours 1
    // to 7 along it; its bars open toward it and blocked beside it.
    void LayTheWay(Board& game)
    {
        // With the base settings the rows are 100 apart and a step down moves 100 sideways, so the
        // way goes through x = 300, 200, 100, 0, 100, 200, 300 while y goes from 50 to 650. Nodes
        // off this way keep the colours and bars they were dealt.
        std::vector<CRainbow::TNode>& nodes = game.Nodes();
        int n = game.TopNode();
        for (int colour = 1; colour <= 7; ++colour)
        {
            CRainbow::TNode& node = nodes[static_cast<size_t>(n)];
            node.colour = colour;
            const bool left = colour <= 3;
            // State and turn are set together because a bar at rest has a turn of 0 when open and
            // kQuarterTurn when blocked. Setting the state alone would leave the two in
            // disagreement.
            auto set = [](CRainbow::TSegment& s, bool open) {
                s.state = open ? CRainbow::kOpen : CRainbow::kBlocked;
                s.turn = open ? 0.0f : CRainbow::kQuarterTurn;
            };
            set(node.leftSegment, left);
            set(node.rightSegment, !left);
            n = left ? node.left : node.right;
            // The seventh point is the bottom of the lattice, so the index taken after it is not
            // used and need not be valid. Before that, a negative index must stop the walk, as the
            // next pass indexes the nodes with it.
            if (colour < 7)
                ASSERT_GE(n, 0);
        }
    }
    void PressStart()
    {
        Click(kOrigin + 800.0f, kOrigin + 600.0f);
    }
    // A segment's centre is in field coordinates, so the field's origin is added to get the point
    // to click.
    engVector BarOnScreen(Board& game, int node, bool left)
    {
        const CRainbow::TNode& p = game.Nodes()[static_cast<size_t>(node)];
        const CRainbow::TSegment& s = left ? p.leftSegment : p.rightSegment;
        return s.centre + engVector(kOrigin, kOrigin);
    }

    // Null unless the test called WithDialog.
    std::unique_ptr<PlayScreenDialog> m_Dialog;
};
} // namespace

TEST_F(RainbowTest, FourPointsAColumnMakeSixteenInRowsOfOneToFourAndBack)
{
    // Rows lie half of `height` apart and points in a row a full `width` apart. The widest row is
    // three rows down, at y = 50 + 3 * 30 = 140, and starts at x = 300 - 3 * 50 = 150.
    auto game = Load({"start_point | 300 | 50", "width | 100", "height | 60", "max_count | 4"});
    ASSERT_EQ(game->Nodes().size(), 16u);
    const std::vector<std::vector<int>> rows = game->CollectRows();
    std::vector<size_t> sizes;
    for (const auto& row : rows)
        sizes.push_back(row.size());
    // The sizes add up to 16, the square of max_count.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 3, 4, 3, 2, 1}));
    ASSERT_GE(game->TopNode(), 0);
    EXPECT_EQ(game->Nodes()[static_cast<size_t>(game->TopNode())].position, engVector(300, 50));
    const std::vector<int>& widest = rows[3];
    for (size_t i = 0; i < widest.size(); ++i)
    {
        const engVector& p = game->Nodes()[static_cast<size_t>(widest[i])].position;
        EXPECT_FLOAT_EQ(p.y, 140.0f) << "90 below the top";
        EXPECT_FLOAT_EQ(p.x, 150.0f + 100.0f * static_cast<float>(i)) << "left to right, 100 apart";
    }
    // The colour path runs 1 to 7 down from the top, one point a row.
    int n = game->TopNode();
    for (int colour = 1; colour <= 7; ++colour)
    {
        const CRainbow::TNode& node = game->Nodes()[static_cast<size_t>(n)];
        if (colour > 1)
            EXPECT_EQ(node.colour, colour);
        // Reset before the search so that a point with no lower neighbour of the next colour
        // leaves -1. The assertion below then ends the test before -1 is used as an index. After
        // colour 7 there is nothing more to find, so -1 is expected there.
        n = -1;
        for (int next : {node.left, node.right})
            if (next >= 0 && game->Nodes()[static_cast<size_t>(next)].colour == colour + 1)
                n = next;
        if (colour < 7)
            ASSERT_GE(n, 0) << "a point of colour " << colour + 1 << " below";
    }
}

TEST_F(RainbowTest, TheSettingsLinesAreSplitStrippedAndReadAsLeadingIntegers)
{
    // The line under test is loaded after "width | 10" and "max_count | 2", so a width of 10 means
    // that the line left the width alone.
    struct TCase
    {
        const char* line;
        float width;
        engVector start;
        std::vector<std::vector<int>> row2; // left, colour, right per cell; empty for no row
    };
    // Spaces are dropped even inside words and numbers, so "w idth | 3 0" sets 30, while keys are
    // case-sensitive and "Width" is ignored. Numbers stop at the first character that is not a
    // digit: 12.5 gives 12 and "wide" gives 0. A start point with one coordinate is not taken. In
    // the last line, "1,3" gets 0 for its missing third number, the 9 in "7,2,1,9" is dropped, and
    // the closing bar adds a cell of zeros.
    const TCase cases[] = {
        {"start_point | 512 | 40", 10.0f, {512, 40}, {}},
        {"start_point|7", 10.0f, {0, 0}, {}},
        {"width | 12.5", 12.0f, {0, 0}, {}},
        {"width | wide", 0.0f, {0, 0}, {}},
        {"width|", 0.0f, {0, 0}, {}},
        {"Width | 30", 10.0f, {0, 0}, {}},
        {"w idth | 3 0", 30.0f, {0, 0}, {}},
        {"line_2|1,3,0|0,2,1", 10.0f, {0, 0}, {{1, 3, 0}, {0, 2, 1}}},
        {"line_2 | 1,3 | 7,2,1,9 |", 10.0f, {0, 0}, {{1, 3, 0}, {7, 2, 1}, {0, 0, 0}}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        auto game = Load({"width | 10", "max_count | 2", c.line});
        EXPECT_FLOAT_EQ(game->Width(), c.width);
        EXPECT_EQ(game->StartPoint(), c.start);
        const auto row = game->RowLayouts().find(2);
        // A row must be present exactly when the case expects cells. This also guards the use of
        // `row` below, which would otherwise dereference the end iterator.
        ASSERT_EQ(row != game->RowLayouts().end(), !c.row2.empty());
        if (c.row2.empty())
            continue;
        ASSERT_EQ(row->second.size(), c.row2.size());
        for (size_t i = 0; i < c.row2.size(); ++i)
        {
            EXPECT_EQ(row->second[i].leftOpen, c.row2[i][0]);
            EXPECT_EQ(row->second[i].colour, c.row2[i][1]);
            EXPECT_EQ(row->second[i].rightOpen, c.row2[i][2]);
        }
    }
    // Later lines win; every number read.
    auto game = Load({"max_count | 3", "ball_start_speed | 5", "ball_max_speed|9", "ball_acceleration | 2.9",
                      "ball_reset_speed_on_point | 1", "sound_win | win", "sound_lose | lose", "max_count | 2"});
    // max_count was given as 3 and then as 2, and the acceleration of 2.9 below is cut to 2.
    EXPECT_EQ(game->MaxCount(), 2);
    EXPECT_FLOAT_EQ(game->BallStartSpeed(), 5.0f);
    EXPECT_FLOAT_EQ(game->BallMaxSpeed(), 9.0f);
    EXPECT_FLOAT_EQ(game->BallAcceleration(), 2.0f);
    EXPECT_EQ(game->BallResetSpeedOnPoint(), 1);
    EXPECT_EQ(game->SoundWin(), "win");
    EXPECT_EQ(game->SoundLose(), "lose");
}

TEST_F(RainbowTest, ARunThroughTheSevenColoursWinsAndAWrongFirstColourLosesWithANewBoard)
{
    WithDialog();
    auto game = Load();
    // The first aiming frame is run before the way is laid by hand, since that frame still changes
    // the board's layout state.
    driver().Frame();
    LayTheWay(*game);
    PressStart();
    ASSERT_TRUE(RunWhile([&] { return game->Phase() != CRainbow::kRolling; }, 5)) << "no start movie: the ball at once";
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CRainbow::kRolling; }, 600));
    EXPECT_EQ(game->Phase(), CRainbow::kWon);
    // The count starts at 1 and goes up with each right colour, so 8 means that all seven were
    // met.
    EXPECT_EQ(game->Ball().nextColour, 8);
    EXPECT_TRUE(game->IsWon());
    // A win opens no dialog, so the one found after the second run can only come from the loss.
    EXPECT_TRUE(g_ModalDialogs.empty());

    auto lost = Load();
    driver().Frame();
    LayTheWay(*lost);
    // The bars still lead down the same way; just the top point's colour differs from the 1 that
    // the ball needs first.
    lost->Nodes()[static_cast<size_t>(lost->TopNode())].colour = 2;
    PressStart();
    // A lost run ends back in kAiming, ready for another try, so the wait is for that phase.
    ASSERT_TRUE(RunWhile([&] { return lost->Phase() != CRainbow::kAiming; }, 600));
    EXPECT_FALSE(lost->IsWon());
    EXPECT_FALSE(g_ModalDialogs.empty()) << "the lost run's dialog";
    EXPECT_FALSE(lost->UsesFixedLayout());
    // The top was set to 2 by hand above, so finding 1 shows that the board was dealt again.
    EXPECT_EQ(lost->Nodes()[static_cast<size_t>(lost->TopNode())].colour, 1) << "a new board";
    EXPECT_EQ(lost->Ball().nextColour, 1);
}

TEST_F(RainbowTest, AClickTurnsABarButNotTheOneTheBallIsOnAndALayoutCellSetsTheTopBars)
{
    auto game = Load();
    driver().Frame();
    // A reference into the game's own nodes, so the checks below see the bar change as frames run.
    CRainbow::TSegment& bar = game->Nodes()[static_cast<size_t>(game->TopNode())].leftSegment;
    // The deal is random, so the bar may start open or blocked and the test accepts a turn either
    // way.
    const int before = bar.state;
    Click(BarOnScreen(*game, game->TopNode(), true).x, BarOnScreen(*game, game->TopNode(), true).y);
    EXPECT_TRUE(bar.state == CRainbow::kTurningToBlocked || bar.state == CRainbow::kTurningToOpen);
    // Twenty frames, a third of a second, are enough for the bar to finish its turn and come to
    // rest.
    driver().Frames(20);
    EXPECT_EQ(bar.state, before == CRainbow::kOpen ? CRainbow::kBlocked : CRainbow::kOpen);
    EXPECT_FLOAT_EQ(bar.turn, bar.state == CRainbow::kOpen ? 0.0f : CRainbow::kQuarterTurn);
    // Marks the bar as the one under the ball without starting a run. A click that got through
    // would leave it in one of the two turning states.
    bar.occupied = true;
    Click(BarOnScreen(*game, game->TopNode(), true).x, BarOnScreen(*game, game->TopNode(), true).y);
    EXPECT_TRUE(bar.state == CRainbow::kOpen || bar.state == CRainbow::kBlocked) << "the ball's bar stays";

    // Row 1's cell 0,1,1: the left bar blocked, the right open, colour 1, whatever was dealt.
    for (int deal = 0; deal < 6; ++deal)
    {
        // The board is dealt anew on each pass, so one lucky deal that matches the cell cannot
        // pass for the layout being applied.
        SCOPED_TRACE(deal);
        std::vector<std::string> settings = BaseSettings();
        settings.push_back("line_1 | 0,1,1");
        auto laid = Load(settings);
        const CRainbow::TNode& top = laid->Nodes()[static_cast<size_t>(laid->TopNode())];
        EXPECT_EQ(top.leftSegment.state, CRainbow::kBlocked);
        EXPECT_EQ(top.rightSegment.state, CRainbow::kOpen);
        EXPECT_EQ(top.colour, 1);
        EXPECT_TRUE(laid->UsesFixedLayout());
        EXPECT_NE(SavedText(*laid).find("x=\"1\""), std::string::npos) << "the fixed layout kept";
        driver().Frame();
        EXPECT_FALSE(laid->UsesFixedLayout()) << "the first aiming frame lets it go";
        EXPECT_NE(SavedText(*laid).find("x=\"0\""), std::string::npos);
        // Moves the left bar away from its laid state, so that finding it blocked after the
        // restore shows the layout being laid again.
        laid->Nodes()[static_cast<size_t>(laid->TopNode())].leftSegment.Toggle(true, "");
        // The saved form is a list of one point whose x is the flag: 1 for a fixed layout still in
        // use, 0 once it has been let go.
        const std::string fixedAgain = "<?xml version=\"1.0\" ?>\n<Serialize><eng_vec_array size=\"1\"><eng_vector x=\"1\" "
                                       "y=\"0\"><x>1</x><y>0</y></eng_vector></eng_vec_array></Serialize>";
        EXPECT_TRUE(laid->Deserialize(fixedAgain.c_str()));
        EXPECT_EQ(laid->Nodes()[static_cast<size_t>(laid->TopNode())].leftSegment.state, CRainbow::kBlocked)
            << "a restored fixed layout is laid again";
        // A list without that point is refused, and so is a different root element.
        EXPECT_FALSE(laid->Deserialize("<?xml version=\"1.0\" ?>\n<Serialize><eng_vec_array size=\"0\"/></Serialize>"));
        EXPECT_FALSE(laid->Deserialize("<Other/>"));
    }
}

TEST_F(RainbowTest, WithoutAMaxSpeedTheBallStillRollsAndWithoutPointsOrABallNoRunStarts)
{
    std::vector<std::string> settings = {"start_point | 300 | 50", "width | 200", "height | 200", "max_count | 4",
                                         "ball_start_speed | 100", "ball_acceleration | 500"};
    auto game = Load(settings);
    driver().Frame();
    LayTheWay(*game);
    PressStart();
    // A sixth of a second: the ball is still on its way, yet its speed must already be above the
    // 100 it started with.
    driver().Frames(10);
    ASSERT_EQ(game->Phase(), CRainbow::kRolling);
    EXPECT_GT(game->Ball().speed, 100.0f) << "no limit: it speeds up";
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CRainbow::kRolling; }, 600));
    EXPECT_TRUE(game->IsWon());

    struct TCase
    {
        const char* label;
        const char* count;
        bool ball;
        const char* logged;
    };
    // The count is appended to the base settings and overrides the 4 there. In the "no ball" case
    // it repeats the 4, so that the missing sprite is the one difference.
    for (const TCase& c : {TCase{"no points", "max_count | 0", true, "max_count is 0"},
                           TCase{"no ball", "max_count | 4", false, "ball (mutex 11)"},
                           TCase{"too many points", "max_count | 100000", true, "more than 32"}})
    {
        SCOPED_TRACE(c.label);
        std::vector<std::string> lines = BaseSettings();
        lines.push_back(c.count);
        // Called for its effect, with the result dropped: the next call then returns what was
        // logged while this board loaded.
        NewLog();
        auto bad = Load(lines, c.ball);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CRainbow game_n=9: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // A count over the limit still has to leave the lattice within kMostCount squared points.
        EXPECT_LE(bad->Nodes().size(), static_cast<size_t>(CRainbow::kMostCount * CRainbow::kMostCount));
        // Even a bad board must take a click on start, run frames and draw.
        PressStart();
        driver().Frames(30);
        bad->Render();
        // The oversized count is left out here because that board has a ball, and the test makes
        // no claim about whether a run starts on it.
        if (std::string(c.label) != "too many points")
            EXPECT_EQ(bad->Phase(), CRainbow::kAiming) << "no run starts";
        EXPECT_FALSE(bad->IsWon());
    }
}

} // namespace rainbow_test
