// The stones on lines, a field at (10, 20). The figure: P13 (200, 200) joins P6 (100, 200),
// P0 (200, 100) and P2 (300, 300) (lines 1, 2, 7); P10 (600, 200) joins P7 (500, 200), P5
// (600, 100) and P3 (700, 300) (lines 4, 5, 8); lines 0, 3 and 6 lie apart along y = 400 from
// (100, 400) to (300, 400), (400, 400) to (500, 400) and (600, 400) to (700, 400). Stones are
// 20 x 20 and opaque, drawn about their place; stone 0's mask is 40 high.
// - the lines a stone lights, by table; the win at the release only;
// - a drag follows the line nearest the mouse step, the cursor put back on the stone; jumps of
//   30 pixels or more are ignored; stones 1 and 2 keep stone 0's mask height off (not without a
//   mask), stone 0 goes where it likes;
// - stones, points and highlights past three, fourteen and nine are left out; short points and
//   missing stones are logged; the saved places round trip, a hostile text changes nothing.
#include "../framework/MiniGameFixture.h"

#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "games/mini/drag/CStoneLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace stone_lines_test {

namespace
{
using framework_fixture::PaintedSprite;
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

const engVector kOrigin(10.0f, 20.0f);

const std::vector<engVector> kFigure = {
    {200, 100}, {400, 400}, {300, 300}, {700, 300}, {600, 400}, {600, 100}, {100, 200},
    {500, 200}, {100, 400}, {300, 400}, {600, 200}, {700, 400}, {500, 400}, {200, 200}};

class Stones : public CStoneLines
{
public:
    Stones()
    {
        stone.sprite->SetAnchor(10.0f, 10.0f);
        mask.sprite->SetAnchor(20.0f, 20.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "stone")
            return stone.sprite.get();
        if (name == "mask")
            return mask.sprite.get();
        return name == "glow" ? glow.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    PaintedSprite stone{20, 0, 0, 20, 20};
    PaintedSprite mask{40, 0, 0, 40, 40};
    PaintedSprite glow{4, 0, 0, 4, 4};
};

std::string StoneAt(int id, const engVector& at, bool masked = false)
{
    return "<Sprite><States><action>stone</action></States>" + XmlTag("id", std::to_string(id)) + "<mutex>1</mutex>" +
           XmlPoint("position", at.x, at.y) + (masked ? "<mask_spt>mask</mask_spt>" : "") + "</Sprite>\n";
}

std::string Highlights(int count)
{
    std::string out;
    for (int k = 0; k < count; ++k)
        out += "<Sprite><States><action>glow</action></States>" + XmlTag("id", std::to_string(100 + k)) +
               "<mutex>0</mutex><visible>0</visible></Sprite>\n";
    return out;
}

std::string Description(const std::string& elements, const std::vector<engVector>& points = kFigure)
{
    std::string list = "<points>";
    for (const engVector& p : points)
        list += XmlPoint("point", p.x, p.y);
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data>" + XmlPoint("position", kOrigin.x, kOrigin.y) +
           "</field_data></Puzzle>\n" + list + "</points>\n<Sprites_Desc_States>\n" + elements +
           "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Three stones: stone 0 masked at (150, 200) on line 1, stone 1 at (200, 150) on line 2,
// stone 2 at (650, 400) on line 6; the nine highlights first.
std::string ThreeStones(bool masked = true)
{
    return Highlights(9) + StoneAt(1, {150, 200}, masked) + StoneAt(2, {200, 150}) + StoneAt(3, {650, 400});
}

class StoneLinesTest : public mini_game_fixture::MiniGameTest
{
protected:
    // The program's mouse: a point the game sets is read back at once.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        m_EngineBefore = g_Engine;
        g_Engine = &driver().Engine();
        SetDesignMouseSource(&::GetDesignMousePos, &::SetDesignMousePos);
    }
    void TearDown() override
    {
        SetDesignMouseSource(nullptr);
        g_Engine = m_EngineBefore;
        ResetScreenLayout();
        MiniGameTest::TearDown();
    }
    Engine* m_EngineBefore = nullptr;
    // The driver's pointer, kept to tell a move from none.
    void Move(int x, int y)
    {
        m_MouseX = x;
        m_MouseY = y;
        driver().MoveMouse(x, y);
    }
    int m_MouseX = 0;
    int m_MouseY = 0;

    std::unique_ptr<Stones> Start(const std::string& elements, const std::vector<engVector>& points = kFigure)
    {
        auto game = Enter(std::make_unique<Stones>(), "stones.xml", Description(elements, points));
        Move(1000, 700);
        driver().Frame();
        return game;
    }
    // The press on the stone's place.
    void Press(Stones& game, int id)
    {
        const engVector at = kOrigin + game.E(id).position;
        Move(static_cast<int>(std::ceil(at.x)), static_cast<int>(std::ceil(at.y)));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    // The mouse moved by (dx, dy) from where the game put it, `times` frames running. A move
    // onto the point the engine's mouse already has is no move: the pointer first jumps away
    // (a jump the game ignores, putting the cursor back).
    void Nudge(int dx, int dy, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            const engVector m = GetDesignMousePos();
            const int x = static_cast<int>(m.x) + dx;
            const int y = static_cast<int>(m.y) + dy;
            if (x == m_MouseX && y == m_MouseY)
            {
                Move(x + 100, y);
                driver().Frame();
            }
            Move(x, y);
            driver().Frame();
        }
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    static std::vector<int> LitLines(const Stones& game)
    {
        std::vector<int> lit;
        for (int k = 0; k < CStoneLines::kLineCount; ++k)
            if (game.Line(k).lit)
                lit.push_back(k);
        return lit;
    }
};
} // namespace

TEST_F(StoneLinesTest, AStoneLightsTheLinesItLiesOn)
{
    struct TCase
    {
        engVector at;
        std::vector<int> lit;
    };
    const TCase cases[] = {
        {{200, 200}, {1, 2, 7}}, // P13, shared by three lines
        {{600, 200}, {4, 5, 8}}, // P10
        {{150, 200}, {1}},
        {{250, 250}, {7}},
        {{450, 400}, {3}},
        {{350, 400}, {}}, // between lines 0 and 3
        {{250, 250.5f}, {7}}, // a little off the middle still counts
        {{150, 210}, {}},
    };
    for (const TCase& c : cases)
    {
        auto game = Start(Highlights(9) + StoneAt(1, c.at));
        EXPECT_EQ(LitLines(*game), c.lit) << c.at.x << "," << c.at.y;
        for (int k = 0; k < CStoneLines::kLineCount; ++k)
            EXPECT_EQ(game->E(100 + k).visible, game->Line(k).lit) << "highlight " << k;
    }
}

TEST_F(StoneLinesTest, TheDragTakesTheLineOfTheSmallerAngleAndPutsTheCursorBack)
{
    // From P13 line 1 leads left, line 2 up and line 7 down to the right.
    struct TCase
    {
        int dx, dy;
        engVector way; // the unit direction the stone goes
    };
    const float half = std::sqrt(0.5f);
    const TCase cases[] = {
        {-6, -4, {-1, 0}},     // 34 degrees off line 1, 56 off line 2
        {-4, -6, {0, -1}},     // the other way round
        {6, 4, {half, half}},  // only line 7 leans this way
        {0, 5, {half, half}},  // 45 degrees off line 7, the only line that way
    };
    for (const TCase& c : cases)
    {
        auto game = Start(Highlights(9) + StoneAt(1, {200, 200}) + StoneAt(2, {450, 400}) + StoneAt(3, {650, 400}));
        Press(*game, 1);
        ASSERT_EQ(game->HeldStone(), 0);
        Nudge(c.dx, c.dy);
        const float step = std::hypot(static_cast<float>(c.dx), static_cast<float>(c.dy));
        const engVector at = game->E(1).position;
        EXPECT_NEAR(at.x, 200.0f + c.way.x * step, 0.05f) << c.dx << "," << c.dy;
        EXPECT_NEAR(at.y, 200.0f + c.way.y * step, 0.05f) << c.dx << "," << c.dy;
        EXPECT_EQ(GetDesignMousePos(), engVector(std::ceil(kOrigin.x + at.x), std::ceil(kOrigin.y + at.y)))
            << "the cursor glued to the stone";
    }
    // Straight along a line the cosine can round past 1 (here, line 7 reaching to (350, 350)):
    // the step is still taken.
    std::vector<engVector> longer = kFigure;
    longer[2] = {350, 350};
    auto game = Start(Highlights(9) + StoneAt(1, {200, 200}) + StoneAt(2, {450, 400}) + StoneAt(3, {650, 400}), longer);
    Press(*game, 1);
    Nudge(3, 3);
    EXPECT_NEAR(game->E(1).position.x, 203.0f, 0.05f);
    EXPECT_NEAR(game->E(1).position.y, 203.0f, 0.05f);
}

TEST_F(StoneLinesTest, JumpsAndStepsOffTheFigureLeaveTheStone)
{
    auto game = Start(Highlights(9) + StoneAt(1, {150, 200}) + StoneAt(2, {450, 400}) + StoneAt(3, {650, 400}));
    Press(*game, 1);
    // A jump of 30 is ignored, the cursor put back all the same.
    Nudge(30, 0);
    EXPECT_EQ(game->E(1).position, engVector(150.0f, 200.0f));
    EXPECT_EQ(GetDesignMousePos(), engVector(kOrigin.x + 150.0f, kOrigin.y + 200.0f));
    Nudge(29, 0);
    EXPECT_NEAR(game->E(1).position.x, 179.0f, 0.1f);
    Release();
    EXPECT_EQ(game->HeldStone(), -1);
    // Straight off line 3 goes along it (the step leans neither way: toward its first end).
    Press(*game, 2);
    Nudge(0, -5);
    EXPECT_FLOAT_EQ(game->E(2).position.y, 400.0f);
    // Past the end of a line the stone stops short.
    Nudge(-20, 0, 4);
    EXPECT_GE(game->E(2).position.x, 399.95f);
    EXPECT_LT(game->E(2).position.x, 420.0f);
    const float x = game->E(2).position.x;
    Nudge(-20, 0);
    EXPECT_FLOAT_EQ(game->E(2).position.x, x) << "no step past the end";
}

TEST_F(StoneLinesTest, StonesOneAndTwoKeepStoneZerosMaskHeightOff)
{
    struct TCase
    {
        bool masked;
        float closest; // how near stone 1 comes to stone 0, at least
    };
    for (const TCase c : {TCase{true, 40.0f}, TCase{false, 0.0f}})
    {
        // Stone 0 at (150, 200) on line 1, stone 1 at (100, 200) at its far end.
        auto game = Start(Highlights(9) + StoneAt(1, {150, 200}, c.masked) + StoneAt(2, {100, 200}) + StoneAt(3, {650, 400}));
        Press(*game, 2);
        ASSERT_EQ(game->HeldStone(), 1);
        float nearest = 1000.0f;
        for (int i = 0; i < 40; ++i)
        {
            Nudge(3, 0);
            nearest = std::min(nearest, (game->E(2).position - game->E(1).position).Length());
        }
        if (c.masked)
            EXPECT_GT(nearest, c.closest) << "stone 1 never within the mask height";
        else
            EXPECT_GT(game->E(2).position.x, 150.0f) << "without a mask stone 1 passes stone 0";
        Release();
        // Stone 0 may go onto stone 1.
        Press(*game, 1);
        ASSERT_EQ(game->HeldStone(), 0);
        const float target = game->E(2).position.x;
        // Steps of two: a pixel off the put-back pointer is taken for the pointer landing there.
        const int way = target < game->E(1).position.x ? -2 : 2;
        for (int i = 0; i < 80 && std::fabs(game->E(1).position.x - target) > 1.0f; ++i)
            Nudge(way, 0);
        EXPECT_NEAR(game->E(1).position.x, target, 1.0f);
        Release();
    }
}

TEST_F(StoneLinesTest, AllLinesLitSolveOnlyAtTheRelease)
{
    // Stones at P13 and P10 light six lines. Lines 0, 3 and 6 lie apart in the figure, so here
    // lines 3 and 6 start where line 0 ends, at (300, 400): the third stone slides there.
    std::vector<engVector> joined = kFigure;
    joined[1] = {300, 400};  // line 3 from P1 = (300, 400)
    joined[12] = {300, 500}; // to P12 = (300, 500)
    joined[4] = {300, 400};  // line 6 from P4 = (300, 400)
    joined[11] = {400, 400}; // to P11 = (400, 400)
    auto game = Start(Highlights(9) + StoneAt(1, {200, 200}) + StoneAt(2, {600, 200}) + StoneAt(3, {280, 400}), joined);
    EXPECT_EQ(LitLines(*game).size(), 7u);
    Press(*game, 3);
    Nudge(5, 0, 4);
    EXPECT_NEAR(game->E(3).position.x, 300.0f, 0.05f) << "the fast unit vector is a little short";
    EXPECT_EQ(LitLines(*game).size(), 9u);
    EXPECT_FALSE(game->IsSolved()) << "all lit while held";
    Release();
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(StoneLinesTest, CountsPastTheFigureAreLeftOutAndShortOnesLogged)
{
    // Four stones, sixteen points, eleven highlights: the fourth stone lights nothing and is
    // not moved, the last two highlights are left as they are.
    std::vector<engVector> points = kFigure;
    points.push_back({450, 400});
    points.push_back({1, 1});
    NewLog();
    auto game = Start(Highlights(11) + StoneAt(1, {150, 200}, true) + StoneAt(2, {200, 150}) + StoneAt(3, {650, 400}) +
                          StoneAt(4, {450, 400}),
                      points);
    const std::string log = NewLog();
    EXPECT_NE(log.find("CStoneLines game_n=9: points: 16 given"), std::string::npos) << log;
    EXPECT_NE(log.find("CStoneLines game_n=9: stones (mutex 1): 4 given"), std::string::npos) << log;
    EXPECT_NE(log.find("CStoneLines game_n=9: line highlights (mutex 0): 11 given"), std::string::npos) << log;
    EXPECT_EQ(game->StoneCount(), 3);
    EXPECT_FALSE(game->Line(3).lit) << "the fourth stone on line 3 lights nothing";
    game->E(109).visible = true;
    driver().Frame();
    EXPECT_TRUE(game->E(109).visible);
    Press(*game, 4);
    EXPECT_EQ(game->HeldStone(), -1);

    // Six points and one stone: logged, played as far as it goes.
    auto few = Start(Highlights(9) + StoneAt(1, {0, 0}), std::vector<engVector>(kFigure.begin(), kFigure.begin() + 6));
    const std::string shortLog = NewLog();
    EXPECT_NE(shortLog.find("CStoneLines game_n=9: points (P0 to P13 of the figure) has 6 entries, fewer than 14"),
              std::string::npos)
        << shortLog;
    EXPECT_NE(shortLog.find("stones (mutex 1)"), std::string::npos) << shortLog;
    EXPECT_EQ(few->StoneCount(), 1);
    Press(*few, 1);
    Nudge(3, 3, 3);
    Release();
    EXPECT_FALSE(few->IsSolved());
}

TEST_F(StoneLinesTest, TheSavedPlacesRoundTripAndAHostileTextChangesNothing)
{
    auto game = Start(ThreeStones());
    Press(*game, 2);
    Nudge(0, 7, 3);
    Release();
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos) << saved;
    auto again = Start(ThreeStones());
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    driver().Frame();
    EXPECT_EQ(again->E(2).position, game->E(2).position);
    EXPECT_EQ(SavedText(*again), saved);
    for (const char* hostile : {"", "<Serialize>", "<Other/>", "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"1\">"
                                                             "<eng_vector x=\"nan\" y=\"1e40\"/></eng_vec_array></Serialize>"})
    {
        auto fresh = Start(ThreeStones());
        fresh->Deserialize(hostile);
        driver().Frame();
        EXPECT_EQ(fresh->E(1).position, engVector(150.0f, 200.0f)) << hostile;
    }
    game->Reset();
    EXPECT_EQ(game->E(2).position, engVector(200.0f, 150.0f));
    EXPECT_EQ(game->HeldStone(), -1);
}

} // namespace stone_lines_test
