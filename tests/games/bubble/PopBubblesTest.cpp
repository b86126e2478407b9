// The bubble popper on a field at (100, 100): level 1's shape the field square (0, 0) - (200,
// 200) unless a case moves it, the launcher (32 x 32, hot spot in its middle) at (100, 150) at
// 400 a second, bubbles of 32 x 32, the shots counter at 3 (two shots), one background layer:
// - bubbles fill the level's shape where it lies, the origin added;
// - the launcher flies to the release point in the field and stops at the shape's edge, by a
//   table; a bubble on its way pops, one a frame; a dialog holds the flight;
// - the last bubble scrolls the background and fills the next level, the last level wins; the
//   last shot starts the game over; a Reset of the won game puts the start layout back;
// - the saved level, restored and saved again; the refused levels; the missing roles logged.
#include "../collect/CollectFixture.h"

#include "games/mini/bubble/CPopBubbles.h"
#include "gui/CXDialog.h"
#include "support/SolvedMark.h"

#include <map>

namespace pop_bubbles_test {

using namespace collect_fixture;

namespace
{
// "field": a 256 square opaque from (0, 0) to (200, 200), "corner" opaque only in (0, 0) - (64,
// 64), both with the hot spot at the top left; the others 32 squares, hot spot in the middle;
// "none..." is no sprite.
class Pop : public CPopBubbles
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name.rfind("none", 0) == 0)
            return nullptr;
        std::unique_ptr<framework_fixture::PaintedSprite>& s = sprites[name];
        if (!s)
        {
            const bool shape = name == "field" || name == "corner";
            const int opaque = name == "corner" ? 64 : 200;
            s = shape ? std::make_unique<framework_fixture::PaintedSprite>(256, 0, 0, opaque, opaque)
                      : std::make_unique<framework_fixture::PaintedSprite>(32, 0, 0, 32, 32);
            if (!shape)
                s->sprite->SetAnchor(16.0f, 16.0f);
        }
        return s->sprite.get();
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }

    std::map<std::string, std::unique_ptr<framework_fixture::PaintedSprite>> sprites;
};

constexpr int kLayer = 50;

std::string Level(int id, int bubbles, float x = 0, float y = 0, const std::string& mask = "field")
{
    return "<Sprite>" + Tag("id", id) + Tag("mutex", 0) + Point("position", x, y) + "<mask_spt>" + mask + "</mask_spt>" +
           Tag("paint", bubbles) + "</Sprite>\n";
}

std::string Launcher()
{
    return Element(CPopBubbles::kLauncherId, 11, "launcher", 100, 150, "<speed>400</speed>");
}

std::string Kind(const std::string& look = "bubble")
{
    return Element(60, CPopBubbles::kKindMutex, look, 0, 0, "<visible>0</visible>");
}

std::string Counter(int paint = 3)
{
    return Element(CPopBubbles::kCounterId, 0, "", 0, 260, Tag("paint", paint), {"c0", "c1", "c2", "c3"});
}

std::string Layer()
{
    return Element(kLayer, CPopBubbles::kLayerMutex, "back", 0, 0, "");
}

std::string Aim()
{
    return Element(CPopBubbles::kAimLineId, 0, "aim", 0, 0, "");
}

std::string Popper(const std::vector<std::string>& levels, const std::string& more = "")
{
    std::vector<std::string> elements = {Layer()};
    elements.insert(elements.end(), levels.begin(), levels.end());
    for (const std::string& e : {Kind(), Aim(), Counter(), Launcher()})
        elements.push_back(e);
    return Description(elements, "<states_interpolation_speed>30</states_interpolation_speed>" + more);
}

class PopBubblesTest : public CollectTest
{
protected:
    // The game entered; with `filled`, played until its level is filled (random points that
    // miss the shape leave the rest to later frames).
    std::unique_ptr<Pop> Game(const std::string& xml, bool filled = true, bool draws = false)
    {
        auto game = Enter(std::make_unique<Pop>(), "pop.xml", xml, {.draws = draws});
        if (filled)
        {
            EXPECT_TRUE(RunWhile([&] { return game->m_State == CPopBubbles::kFilling; }));
        }
        return game;
    }
    // Only this bubble is left, away from every way the cases fly.
    void OneBubbleAside(Pop& game)
    {
        game.m_Bubbles = {{game.IndexOf(&game.E(60)), engVector(20, 190)}};
    }
    // The press on the launcher, the pointer to the design point, the release; frames until the
    // flight ends.
    void Shoot(Pop& game, float x, float y)
    {
        const TSpriteStates& launcher = game.E(CPopBubbles::kLauncherId);
        driver().MoveMouse(static_cast<int>(100 + launcher.position.x), static_cast<int>(100 + launcher.position.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        EXPECT_EQ(game.m_State, CPopBubbles::kCharging);
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
        EXPECT_TRUE(RunWhile([&] { return game.m_State == CPopBubbles::kFlying; }));
    }
};

TEST_F(PopBubblesTest, BubblesFillTheLevelsShapeWhereItLies)
{
    auto game = Game(Popper({Level(1, 6, 200, 0, "corner")}), false);
    ASSERT_TRUE(RunWhile([&] { return game->m_State == CPopBubbles::kFilling; }));
    EXPECT_EQ(game->m_State, CPopBubbles::kReady);
    ASSERT_EQ(game->m_Bubbles.size(), 6u);
    for (const CPopBubbles::TBubble& b : game->m_Bubbles)
    {
        EXPECT_GE(b.at.x, 200.0f);
        EXPECT_LT(b.at.x, 264.0f);
        EXPECT_GE(b.at.y, 0.0f);
        EXPECT_LT(b.at.y, 64.0f);
    }
}

TEST_F(PopBubblesTest, TheLauncherFliesToTheReleasePointInTheFieldAndStopsAtTheShapesEdge)
{
    struct Case
    {
        const char* what;
        float x; // the release, on the design screen
        float y;
        float endX; // where the launcher stands, in the field, within 10
        float endY;
    };
    const Case cases[] = {
        {"inside the shape", 200, 150, 100, 50},
        {"beside it on the right", 400, 250, 195, 150},
        {"above it", 200, 40, 100, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Game(Popper({Level(1, 1)}));
        ASSERT_EQ(game->m_State, CPopBubbles::kReady);
        OneBubbleAside(*game);
        Shoot(*game, c.x, c.y);
        EXPECT_EQ(game->m_State, CPopBubbles::kReady);
        const engVector at = game->E(CPopBubbles::kLauncherId).position;
        EXPECT_NEAR(at.x, c.endX, 10.0f);
        EXPECT_NEAR(at.y, c.endY, 10.0f);
        EXPECT_EQ(game->E(CPopBubbles::kCounterId).currentState, 2) << "one shot gone";
        driver().afterGuiUpdate = nullptr;
    }
    // The next shot starts where the last one stopped.
    auto game = Game(Popper({Level(1, 1)}));
    OneBubbleAside(*game);
    Shoot(*game, 400, 250);
    Shoot(*game, 200, 250);
    EXPECT_NEAR(game->E(CPopBubbles::kLauncherId).position.x, 100.0f, 10.0f);
    EXPECT_EQ(game->m_State, CPopBubbles::kFilling) << "the second of two shots starts the game over";
    EXPECT_EQ(game->E(CPopBubbles::kLauncherId).position.x, 100.0f);
    EXPECT_EQ(game->E(CPopBubbles::kLauncherId).position.y, 150.0f);
    EXPECT_EQ(game->E(CPopBubbles::kCounterId).currentState, 3);
}

TEST_F(PopBubblesTest, ADialogHoldsTheFlight)
{
    auto game = Game(Popper({Level(1, 1)}));
    OneBubbleAside(*game);
    driver().MoveMouse(200, 250);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().MoveMouse(200, 150);
    driver().Frame();
    driver().ButtonUp();
    driver().Frames(2);
    ASSERT_EQ(game->m_State, CPopBubbles::kFlying);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    const engVector before = game->E(CPopBubbles::kLauncherId).position;
    driver().Frames(5);
    EXPECT_EQ(game->E(CPopBubbles::kLauncherId).position.y, before.y);
    g_ModalDialogs.clear();
    EXPECT_TRUE(RunWhile([&] { return game->m_State == CPopBubbles::kFlying; }));
    EXPECT_NEAR(game->E(CPopBubbles::kLauncherId).position.y, 50.0f, 10.0f);
}

TEST_F(PopBubblesTest, BubblesOnTheWayPopOneAFrameAndTheLastScrollsToTheNextLevel)
{
    auto game = Game(Popper({Level(1, 3), Level(2, 2)}));
    const int kind = game->IndexOf(&game->E(60));
    // Two on one spot of the way up, one beside.
    game->m_Bubbles = {{kind, engVector(100, 100)}, {kind, engVector(100, 100)}, {kind, engVector(20, 190)}};
    driver().MoveMouse(200, 250);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().MoveMouse(200, 150);
    driver().Frame();
    driver().ButtonUp();
    std::vector<size_t> counts;
    for (int frame = 0; frame < 40 && (game->m_State == CPopBubbles::kCharging || game->m_State == CPopBubbles::kFlying); ++frame)
    {
        driver().Frame();
        if (counts.empty() || counts.back() != game->m_Bubbles.size())
            counts.push_back(game->m_Bubbles.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{3, 2, 1})) << "the two on one spot in two frames";
    ASSERT_EQ(game->m_Bubbles.size(), 1u);
    EXPECT_EQ(game->E(60).position.x, 0.0f) << "the kind back at its start";

    // The last one: the background scrolls up a level, then level 2 fills.
    game->m_Bubbles = {{kind, engVector(100, 100)}};
    Shoot(*game, 200, 250);
    EXPECT_EQ(game->m_State, CPopBubbles::kScrolling);
    EXPECT_TRUE(RunWhile([&] { return game->m_State == CPopBubbles::kScrolling; }));
    EXPECT_EQ(game->m_Level, 2);
    EXPECT_EQ(game->E(kLayer).position.y, -800.0f);
    EXPECT_TRUE(RunWhile([&] { return game->m_State == CPopBubbles::kFilling; }));
    EXPECT_EQ(game->m_Bubbles.size(), 2u);

    // Level 2 cleared: no level 3, won.
    game->m_Bubbles = {{kind, game->E(CPopBubbles::kLauncherId).position + engVector(0, -40)}};
    Shoot(*game, 100 + game->E(CPopBubbles::kLauncherId).position.x, 100 + game->E(CPopBubbles::kLauncherId).position.y - 80);
    EXPECT_TRUE(RunWhile([&] { return game->m_State == CPopBubbles::kScrolling; }));
    EXPECT_EQ(game->m_State, CPopBubbles::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->E(kLayer).position.y, -1600.0f);
}

TEST_F(PopBubblesTest, AResetOfTheWonGamePutsItsStartLayoutBackUnsolved)
{
    auto game = Game(Popper({Level(1, 1), Level(2, 1)}));
    const auto saved = [&game] {
        char* text = game->Serialize();
        const std::string out = text ? text : "";
        delete[] text;
        return out;
    };
    const std::string fresh = saved();
    const int loadedLook = game->E(CPopBubbles::kLauncherId).currentState;
    // The launcher lit under the pointer; the game won at level 2, scrolled and a shot gone.
    driver().MoveMouse(200, 250);
    driver().Frame();
    ASSERT_EQ(game->E(CPopBubbles::kLauncherId).currentState, 2);
    game->m_Level = 2;
    game->StartAtLevel();
    game->SetElementState(&game->E(CPopBubbles::kCounterId), 2);
    game->m_State = CPopBubbles::kWon;
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->m_State, CPopBubbles::kFilling);
    EXPECT_EQ(game->m_Level, 1);
    EXPECT_EQ(game->E(kLayer).position.y, 0.0f);
    EXPECT_EQ(game->E(CPopBubbles::kCounterId).currentState, 3);
    EXPECT_EQ(game->E(CPopBubbles::kLauncherId).currentState, loadedLook) << "no longer lit";
    EXPECT_EQ(saved(), fresh);
}

TEST_F(PopBubblesTest, TheSavedLevelRestoresTheBackgroundAndSavesTheSameText)
{
    struct Case
    {
        const char* what;
        int saved;
        int level;
        float layerY;
        bool won;
        const char* logged;
    };
    const Case cases[] = {
        {"level 2", 2, 2, -800, false, nullptr},
        {"past the last level", 3, 3, -1600, true, nullptr},
        {"no such level", 7, 1, 0, false, "CPopBubbles game_n=9: the saved level 7 is no level of the description"},
        {"level 0", 0, 1, 0, false, "CPopBubbles game_n=9: the saved level 0 does not exist"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Game(Popper({Level(1, 3), Level(2, 2)}), false);
        const std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"1\">\n        <param>" +
                                 std::to_string(c.saved) + "</param>\n    </int_array>\n</Serialize>\n";
        game->Deserialize(text.c_str());
        EXPECT_EQ(game->m_Level, c.level);
        EXPECT_EQ(game->E(kLayer).position.y, c.layerY);
        driver().Frames(2);
        EXPECT_EQ(game->IsWon(), c.won);
        if (c.logged)
            EXPECT_NE(NewLog().find(c.logged), std::string::npos) << Log();
        else
        {
            char* again = game->Serialize();
            // A won level is written solved.
            EXPECT_EQ(WithoutSolvedMark(text), WithoutSolvedMark(again));
            delete[] again;
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(PopBubblesTest, AMissingRoleIsLoggedAndItsStepsSkipped)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        const char* logged;
    };
    const Case cases[] = {
        {"no launcher", {Level(1, 2), Kind(), Counter()}, "the description has no launcher (id 11)"},
        {"no mask", {Level(1, 2, 0, 0, "none"), Kind(), Counter(), Launcher()}, "level 1 has no mask_spt; it holds no bubble"},
        {"no kind", {Level(1, 2), Counter(), Launcher()}, "the description has no bubble kind (mutex 20)"},
        {"a kind of one look", {Level(1, 2), Element(60, 20, "", 0, 0, "", {"bubble"}), Counter(), Launcher()},
         "bubble kind 60 has no look 1; it is left out"},
        {"no counter", {Level(1, 2), Kind(), Launcher()}, "the description has no shots counter (id 41)"},
        {"no level", {Kind(), Counter(), Launcher()}, "the description has no level 1 (id 1)"},
        {"a launcher that does not move",
         {Level(1, 2), Kind(), Counter(), Element(CPopBubbles::kLauncherId, 11, "launcher", 100, 150, "<speed>0</speed>")},
         "launcher speed is 0, not above 0; 400 is used"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const bool fills = c.elements.front().find("<mask_spt>field") != std::string::npos;
        auto game = Game(Description(c.elements), fills, true);
        driver().Frames(2);
        EXPECT_NE(NewLog().find(std::string("CPopBubbles game_n=9: ") + c.logged), std::string::npos) << Log();
        if (game->GetElementById(1) && game->Launcher())
        {
            // Ready without bubbles where it cannot place them; a shot lands either way.
            EXPECT_EQ(game->m_State, CPopBubbles::kReady);
            Shoot(*game, 200, 200);
            driver().Frames(3);
            EXPECT_NE(game->m_State, CPopBubbles::kFlying) << "the shot has landed";
        }
        driver().afterGuiUpdate = nullptr;
    }
}

} // namespace

} // namespace pop_bubbles_test
