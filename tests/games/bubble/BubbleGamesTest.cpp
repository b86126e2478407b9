// The bubble shooters on a small field: the rules of pop, drop and descent by tables of boards,
// the colours seeded by the game clock's seconds, shots that fly and settle through the drawing's
// touch test in a window that moves the field, and the charged shot's levels by hold time.
#include "games/framework/FrameworkFixture.h"
#include "games/framework/MaskedSprite.h"

#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/bubble/CBubble.h"
#include "games/mini/bubble/CBubbleGravitation.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bubble_games_test {

using framework_fixture::DrivenEngine;
using framework_fixture::MaskedSprite;
using framework_fixture::StageFlowLink;

namespace
{
// Three rows of three slots, 20 pixels apart (ids 1000.., 1100.., 1200..), "step" 21 so that
// the eight around a slot touch it; walls, the stopper above, the shot and launcher at (60, 200).
std::string FieldXml(float originX, float originY, const std::string& extra = std::string(),
                     const std::string& moreElements = std::string())
{
    const auto element = [](int id, int mutex, const char* look, float x, float y, const std::string& more = std::string()) {
        std::string states = "<States>";
        for (int k = 0; k < 4; ++k)
            states += std::string("<action>") + look + "</action>";
        return "<Sprite>" + states + "</States><id>" + std::to_string(id) + "</id><mutex>" + std::to_string(mutex) +
               "</mutex><position x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/><need_position x=\"" +
               std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>" + more + "</Sprite>\n";
    };
    std::string slots;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            slots += element(1000 + 100 * row + column, 1000, "ball", 40.0f + 20.0f * column, 40.0f + 20.0f * row);
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"" + std::to_string(originX) +
           "\" y=\"" + std::to_string(originY) +
           "\"/></field_data></Puzzle>\n<max_count>3</max_count><height_segment>1299</height_segment>"
           "<width_segment>1199</width_segment><step>21</step><divide_min_lim>20</divide_min_lim>"
           "<gun_default_strings>5</gun_default_strings>\n" +
           extra + "<Sprites_Desc_States>\n" + element(0, 20, "wall", 10.0f, 100.0f) + element(1, 20, "wall", 110.0f, 100.0f) +
           element(900, 30, "bar", 60.0f, 20.0f) + slots + moreElements +
           element(31, 0, "ball", 60.0f, 200.0f) + element(11, 0, "ball", 60.0f, 200.0f, "<speed>300</speed>") +
           "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

template <class Game>
class TestGame : public Game
{
public:
    explicit TestGame(ScratchFolder& folder)
        : ball(folder, "ball", 20, 0, 0, 20, 20), wall(folder, "wall", 20, 6, 0, 14, 20), bar(folder, "bar", 20, 0, 6, 20, 14)
    {
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "ball")
            return ball.get();
        if (name == "wall")
            return wall.get();
        if (name == "bar")
            return bar.get();
        return nullptr;
    }
    TSpriteStates& E(int id) { return *this->GetElementById(id); }
    // The board from rows of letters, top row first: '.' empty, 'a'..'c' the colours 1..3.
    void Board(const std::vector<std::string>& rows)
    {
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column)
            {
                TSpriteStates& slot = E(1000 + 100 * static_cast<int>(row) + static_cast<int>(column));
                const char c = rows[row][column];
                slot.visible = c != '.';
                if (c != '.')
                    this->SetElementState(&slot, static_cast<unsigned>(c - 'a' + 1));
            }
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < 3; ++row)
        {
            std::string line;
            for (int column = 0; column < 3; ++column)
            {
                const TSpriteStates& slot = E(1000 + 100 * row + column);
                line += slot.visible ? static_cast<char>('a' + slot.currentState - 1) : '.';
            }
            rows.push_back(line);
        }
        return rows;
    }
    void Load(int colour)
    {
        this->SetElementState(&E(11), static_cast<unsigned>(colour));
    }

    MaskedSprite ball;
    MaskedSprite wall;
    MaskedSprite bar;
};

class BubbleGamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 12;
        desc.game_type = 197;
        link.stages[desc.n] = 1;
    }

    template <class Game>
    std::unique_ptr<TestGame<Game>> Started(const std::string& xml)
    {
        desc.path = folder.Write("bubble.xml", xml);
        auto game = std::make_unique<TestGame<Game>>(folder);
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        // The touch test runs in the drawing: every frame draws.
        driver().afterGuiUpdate = [g = game.get()](float dt) {
            g->Update(dt);
            g->Render();
        };
        return game;
    }
    GuiFrameDriver& driver() { return engine.driver; }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};

TEST_F(BubbleGamesTest, APopNeedsThreeOfAColourAndTakesThemAll)
{
    auto game = Started<CBubble>(FieldXml(0.0f, 0.0f));
    struct Case
    {
        const char* label;
        std::vector<std::string> board;
        int at; // the slot the group is taken from
        bool pops;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"two alone stay", {"aa.", "...", "..."}, 1000, false, {"aa.", "...", "..."}},
        {"three in a row go", {"aaa", "b..", "..."}, 1001, true, {"...", "b..", "..."}},
        {"three round a corner go", {"ab.", "aa.", "..."}, 1100, true, {".b.", "...", "..."}},
        {"another colour breaks the chain", {"aba", "...", "..."}, 1000, false, {"aba", "...", "..."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        game->Board(c.board);
        game->m_Field.m_Pops.clear();
        EXPECT_EQ(game->PopCluster(game->E(c.at)), c.pops);
        EXPECT_EQ(game->Rows(), c.after);
        EXPECT_EQ(game->m_Field.m_Pops.size(), c.pops ? 3u : 0u);
        for (const CBubbleField::TPop& pop : game->m_Field.m_Pops)
            EXPECT_EQ(pop.colour, 1);
    }
}

TEST_F(BubbleGamesTest, OnlyGroupsHungFromTheTopRowStay)
{
    auto game = Started<CBubble>(FieldXml(0.0f, 0.0f));
    struct Case
    {
        const char* label;
        std::vector<std::string> board;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a chain from the top stays", {".a.", ".b.", ".c."}, {".a.", ".b.", ".c."}},
        {"a diagonal touch holds", {"a..", ".b.", "..c"}, {"a..", ".b.", "..c"}},
        {"an island below goes", {"a..", "...", ".bc"}, {"a..", "...", "..."}},
        {"nothing on top: all go", {"...", "ab.", "c.."}, {"...", "...", "..."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        game->Board(c.board);
        game->DropFloating();
        EXPECT_EQ(game->Rows(), c.after);
    }
}

TEST_F(BubbleGamesTest, ADescentMovesEveryRowDownAndRecoloursOnlyTheTopRow)
{
    auto game = Started<CBubble>(FieldXml(0.0f, 0.0f));
    game->Board({"abc", "c.a", "..."});
    game->Descend();
    const std::vector<std::string> rows = game->Rows();
    EXPECT_EQ(rows[1], "abc") << "the second row takes the first as it was";
    EXPECT_EQ(rows[2], "c.a") << "the third takes the second, its last bubble too";
    ASSERT_EQ(rows[0].size(), 3u);
    for (const char c : rows[0])
        EXPECT_TRUE(c >= 'a' && c <= 'c') << "the top row keeps its bubbles, in new colours: " << rows[0];

    // A descent that would push bubbles off the last row does nothing.
    game->Board({"ab.", "c..", "b.a"});
    game->Descend();
    EXPECT_EQ(game->Rows(), (std::vector<std::string>{"ab.", "c..", "b.a"}));
}

TEST_F(BubbleGamesTest, EachShuffleSeedsTheColoursFromTheGameClocksSeconds)
{
    auto game = Started<CBubble>(FieldXml(0.0f, 0.0f));
    // To a tenth past a whole second of the game clock.
    const float elapsed = engine.driver.Engine().Timer_GetElapsed(0);
    driver().Frame(std::floor(elapsed) + 1.1f - elapsed);
    game->Reset();
    const std::vector<std::string> first = game->Rows();
    driver().Frame(0.8f);
    game->Reset();
    EXPECT_EQ(game->Rows(), first) << "the same second, the same colours";
    driver().Frame(0.2f);
    game->Reset();
    EXPECT_NE(game->Rows(), first) << "the next second, other colours";
    game->m_Words.height_segment = 1199;
    game->Reset();
    EXPECT_FALSE(game->E(1200).visible) << "slots above \"height_segment\" start empty";
    EXPECT_TRUE(game->E(1102).visible);
}

TEST_F(BubbleGamesTest, AShotInAMovedWindowFliesWhereThePointerIsAndSettlesUnderTheBubble)
{
    // The field drawn 300 pixels right and 100 down: aim and flight are on the design screen.
    auto game = Started<CBubble>(FieldXml(300.0f, 100.0f));
    game->Board({".a.", "...", "..."});
    game->Load(2);

    // Below the firing line (the shot's place less 20): the launcher turns, nothing flies.
    driver().MoveMouse(300 + 60, 100 + 190);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_Field.Phase(), CBubbleField::kAim);
    EXPECT_FLOAT_EQ(game->E(11).position.y, 200.0f);

    // Straight above the shot on the design screen.
    driver().MoveMouse(300 + 60, 100 + 120);
    driver().Frame();
    EXPECT_NEAR(std::remainder(game->E(31).angle, kTwoPi), 0.0f, 1e-4f) << "the launcher points straight up";
    driver().ButtonDown();
    driver().Frame();
    EXPECT_NE(game->m_Field.Phase(), CBubbleField::kAim);
    for (int i = 0; i < 120 && game->m_Field.Phase() != CBubbleField::kAim; ++i)
        driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Rows(), (std::vector<std::string>{".a.", ".b.", "..."})) << "it settled under the bubble it flew at";
    EXPECT_FLOAT_EQ(game->E(11).position.y, 200.0f) << "the next shot waits on the launcher";
    EXPECT_TRUE(game->E(11).currentState == 1 || game->E(11).currentState == 2)
        << "loaded with a colour still on the field";
}

TEST_F(BubbleGamesTest, AtALowFrameRateTheShotSlowsDownRatherThanPassThroughABubble)
{
    auto game = Started<CBubble>(FieldXml(0.0f, 0.0f));
    game->Board({".a.", "...", "..."});
    game->Load(2);
    // Frames of 0.2 s: at 300 px/s a shot would jump 60 pixels, past a bubble of 20.
    driver().MoveMouse(60, 100);
    driver().Frame(0.2f);
    driver().ButtonDown();
    driver().Frame(0.2f);
    driver().ButtonUp();
    for (int i = 0; i < 60 && game->m_Field.Phase() != CBubbleField::kAim; ++i)
        driver().Frame(0.2f);
    EXPECT_EQ(game->Rows(), (std::vector<std::string>{".a.", ".b.", "..."}));
}

TEST_F(BubbleGamesTest, TheThirdOfAColourPopsTheGroupAndTheClearedFieldIsWonASecondLater)
{
    auto game = Started<CBubble>(FieldXml(0.0f, 0.0f));
    game->Board({"aa.", "...", "..."});
    game->Load(1);
    // Up the left of the field: it touches the bubble at 1000 and lands under it, by two reds.
    driver().MoveMouse(40, 120);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    for (int i = 0; i < 120 && game->m_Field.Phase() != CBubbleField::kWon; ++i)
        driver().Frame();
    EXPECT_EQ(game->m_Field.Phase(), CBubbleField::kWon);
    EXPECT_TRUE(game->NoBubbleLeft());
    EXPECT_FALSE(game->IsWon());
    driver().Frames(70);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(BubbleGamesTest, AFieldWithoutShotLauncherOrColoursStillRunsAndDraws)
{
    // No elements 11, 31 or 101, no colours, no step: nothing to fire, nothing divides by zero.
    const std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc><Sprites_Desc_States>"
                            "<Sprite><States><action>ball</action><action>ball</action></States><id>1000</id>"
                            "<mutex>1000</mutex></Sprite>"
                            "<Sprite><States><action>ball</action></States><id>2147483647</id><mutex>1000</mutex></Sprite>"
                            "</Sprites_Desc_States></TWordsDesc>\n";
    for (const bool charged : {false, true})
    {
        SCOPED_TRACE(charged ? "charged" : "plain");
        std::unique_ptr<CTemplateMiniGame> game;
        if (charged)
            game = Started<CBubbleGravitation>(xml);
        else
            game = Started<CBubble>(xml);
        driver().Frame(0.4f); // past the start delay of game time
        for (int i = 0; i < 3; ++i)
        {
            driver().MoveMouse(100 + i, 10);
            driver().Frame();
            driver().ButtonDown();
            driver().Frame();
            driver().ButtonUp();
            driver().Frame();
        }
        EXPECT_FALSE(game->IsWon());
        auto* field = charged ? &static_cast<CBubbleGravitation*>(game.get())->m_Field : &static_cast<CBubble*>(game.get())->m_Field;
        EXPECT_EQ(field->Phase(), CBubbleField::kAim);
        EXPECT_EQ(field->FindLandingSlot(), nullptr);
        field->Descend();
        field->DropFloating();
        driver().afterGuiUpdate = nullptr;
    }
}

// The meter with `looks` blank "States": level k shows look k, up to look `looks` - 1.
std::string MeterElement(int looks = 10)
{
    std::string states = "<States>";
    for (int k = 0; k < looks; ++k)
        states += "<action>ball</action>";
    return "<Sprite>" + states + "</States><id>51</id><position x=\"200\" y=\"200\"/><need_position x=\"200\" y=\"200\"/></Sprite>\n";
}

TEST_F(BubbleGamesTest, TheChargedShotRisesALevelPerSpawnTimeHeldAndStartsAtLevelOne)
{
    auto game = Started<CBubbleGravitation>(
        FieldXml(0.0f, 0.0f, "<type_no_demo>1</type_no_demo><time_gun_spawn>0.1</time_gun_spawn>", MeterElement()));
    EXPECT_EQ(game->m_PowerLevel, 1) << "a first shot flies, it does not only fall";
    driver().Frame(0.4f); // past the start delay of game time
    struct Case
    {
        int frames; // held, 1/60 s each
        int level;
    };
    // Level n + 1 once more than n spawn times are held.
    const Case cases[] = {{3, 1}, {8, 2}, {14, 3}, {20, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frames);
        game->ResetPowerMeter();
        driver().MoveMouse(60, 190); // below the firing line: a release only resets the meter
        driver().Frame(1.0f / 60.0f);
        driver().ButtonDown();
        for (int i = 0; i < c.frames; ++i)
            driver().Frame(1.0f / 60.0f);
        EXPECT_EQ(game->m_PowerLevel, c.level);
        driver().ButtonUp();
        driver().Frame(1.0f / 60.0f);
        EXPECT_EQ(game->m_Field.Phase(), CBubbleField::kAim);
        EXPECT_EQ(game->m_PowerLevel, 1) << "released below the line: the meter starts again";
    }
}

TEST_F(BubbleGamesTest, TheChargeStopsAtTheMetersLastLook)
{
    // Four looks, as the gallery's meter: levels 1 to 3, the meter at its last look from 3 on.
    auto game = Started<CBubbleGravitation>(
        FieldXml(0.0f, 0.0f, "<type_no_demo>1</type_no_demo><time_gun_spawn>0.1</time_gun_spawn>", MeterElement(4)));
    driver().Frame(0.4f); // past the start delay of game time
    EXPECT_EQ(game->HighestLevel(), 3);
    driver().MoveMouse(60, 190);
    driver().Frame(1.0f / 60.0f);
    driver().ButtonDown();
    for (int i = 0; i < 60; ++i)
        driver().Frame(1.0f / 60.0f);
    EXPECT_EQ(game->m_PowerLevel, 3) << "no level beyond what the meter shows";
    EXPECT_EQ(game->E(CBubbleGravitation::kMeterId).currentState, 3);
    driver().ButtonUp();
    driver().Frame(1.0f / 60.0f);
}

TEST_F(BubbleGamesTest, TheChargedShotFallsOnItsWayAndIsFiredOnRelease)
{
    auto game = Started<CBubbleGravitation>(FieldXml(
        0.0f, 0.0f, "<type_no_demo>1</type_no_demo><time_gun_spawn>1</time_gun_spawn>", MeterElement()));
    game->E(11).min_height = 60.0f;
    game->Board({"...", "...", "..."});
    driver().Frame(0.4f); // past the start delay of game time
    driver().MoveMouse(60, 100);
    driver().Frame(1.0f / 60.0f);
    driver().ButtonDown();
    driver().Frame(1.0f / 60.0f);
    EXPECT_EQ(game->m_Field.Phase(), CBubbleField::kAim) << "the press alone does not fire";
    driver().ButtonUp();
    driver().Frames(3, 1.0f / 60.0f);
    ASSERT_EQ(game->m_Field.Phase(), CBubbleField::kFlight);
    // One step of the flight: up 5 pixels at 300 px/s, level 1, and down by its fall speed,
    // 1 pixel a step after the first.
    EXPECT_NEAR(game->E(11).position.y, 196.0f, 1e-3f);
    driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR(game->E(11).position.y, 193.0f, 1e-3f) << "the fall grows step by step";
}

} // namespace
} // namespace bubble_games_test
