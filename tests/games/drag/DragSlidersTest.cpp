// The sliders, a field at (100, 100): knobs (mutex 100) of 40 x 40 drawn about their place, each
// from its position (the start of its track) to its need_position (the end).
// - the clip window on the window as a pure function, and on the engine's window while a mini
//   window shows;
// - a drag step by a table: toward the end when the pointer goes right (down, for a track
//   straight down), toward the start otherwise, by the pointer's move, never to either end;
// - a drag pauses off the knob and goes on from the last point over it;
// - the panel judged at the release, a difference of exactly divide_min_lim passing; the solved
//   flag on the next frame;
// - the grab by the held button, the 700 ms wait, bad tracks logged and never moved;
// - nothing saved: a save mid-drag leaves the drag as it is, a restore and Reset start over.
#include "../framework/MiniGameFixture.h"

#include "data/TGameParams.h"
#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "games/mini/drag/CShield_2.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace drag_sliders_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Knobs : public framework_fixture::SquareLooks<CShield_2>
{
public:
    Knobs() : SquareLooks(40) {}
};

struct TSliderRow
{
    int id;
    float sx, sy, ex, ey;
    int first, need;
};

std::string Description(const std::vector<TSliderRow>& sliders, const std::string& head = "<divide_min_lim>5</divide_min_lim>")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (const TSliderRow& s : sliders)
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States>" +
               XmlTag("id", std::to_string(s.id)) + "<mutex>100</mutex>" + XmlPoint("position", s.sx, s.sy) +
               XmlPoint("need_position", s.ex, s.ey) + XmlTag("first_state", std::to_string(s.first)) +
               XmlTag("need_state", std::to_string(s.need)) + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class DragSlidersTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Knobs> Start(const std::vector<TSliderRow>& sliders, bool pastDelay = true,
                                 const std::string& head = "<divide_min_lim>5</divide_min_lim>")
    {
        auto game = Enter(std::make_unique<Knobs>(), "sliders.xml", Description(sliders, head), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pointer onto the knob's middle, pressed; then moved by each step, a frame each.
    void Grab(Knobs& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        at = {static_cast<int>(e.position.x) + 100, static_cast<int>(e.position.y) + 100};
        driver().MoveMouse(at.first, at.second);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    // One frame a move: the pointer must still lie over the knob where it stood before it.
    void MoveBy(int dx, int dy)
    {
        at.first += dx;
        at.second += dy;
        driver().MoveMouse(at.first, at.second);
        driver().Frame();
    }
    // The move in steps of at most 5 pixels, a frame each.
    void MoveInSteps(int dx, int dy)
    {
        const int steps = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + 4) / 5);
        int doneX = 0, doneY = 0;
        for (int k = 1; k <= steps; ++k)
        {
            const int x = dx * k / steps, y = dy * k / steps;
            MoveBy(x - doneX, y - doneY);
            doneX = x;
            doneY = y;
        }
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    std::pair<int, int> at;
};
} // namespace

TEST_F(DragSlidersTest, TheClipWindowMapsOntoTheWindowByItsLetterbox)
{
    // The window (298, 202) by 428 x 300 of the design screen, in window pixels.
    const struct
    {
        float w, h;
        bool wide;
        TWindowClip clip;
    } cases[] = {
        {1024, 768, false, {298, 202, 428, 300}},  // the design screen itself
        {1280, 800, false, {416, 210, 445, 312}},  // wider: centred, the height fits
        {1280, 800, true, {372, 210, 535, 312}},   // the full width stretched
        {1000, 768, false, {291, 202, 417, 300}},  // narrower than the height's width: the width fits
        {600, 800, false, {174, 293, 250, 175}},   // taller than wide: centred up and down
        {1920, 1080, true, {558, 284, 802, 421}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.wide ? " wide" : ""));
        const TWindowClip clip = CShield_2::SliderClip(298.0f, 202.0f, 428.0f, 300.0f, c.w, c.h, c.wide);
        EXPECT_EQ(clip.x, c.clip.x);
        EXPECT_EQ(clip.y, c.clip.y);
        EXPECT_EQ(clip.width, c.clip.width);
        EXPECT_EQ(clip.height, c.clip.height);
    }

    // Inside a mini window the game is drawn on the engine's window as it is, not on the game
    // parameters' window size of the start.
    auto game = Start({{1, 0, 0, 200, 0, 50, 50}}, true,
                      "<border_local_position x=\"298\" y=\"202\"/><dynamic_border_local_position x=\"428\" y=\"300\"/>");
    Engine_Impl& engine = driver().Engine();
    const int keptW = engine.m_screenWidth, keptH = engine.m_screenHeight;
    const int paramsW = g_GameParams.default_window_width, paramsH = g_GameParams.default_window_height;
    CBaseGame* const keptWindowGame = g_AddlyGame;
    const bool keptOpen = g_MiniWindowOpen;
    engine.m_screenWidth = 1280;
    engine.m_screenHeight = 800;
    g_GameParams.default_window_width = 800;
    g_GameParams.default_window_height = 600;
    g_MiniWindowOpen = true;
    g_AddlyGame = game.get();
    const TWindowClip clip = game->ClipOnWindow();
    EXPECT_EQ(clip.x, 416);
    EXPECT_EQ(clip.y, 210);
    EXPECT_EQ(clip.width, 445);
    EXPECT_EQ(clip.height, 312);
    game->Render();
    engine.m_screenWidth = keptW;
    engine.m_screenHeight = keptH;
    g_GameParams.default_window_width = paramsW;
    g_GameParams.default_window_height = paramsH;
    g_AddlyGame = keptWindowGame;
    g_MiniWindowOpen = keptOpen;
}

TEST_F(DragSlidersTest, EachDragStepFollowsItsTrackByThePointersMove)
{
    const struct
    {
        const char* what;
        TSliderRow slider;
        std::vector<std::pair<int, int>> moves;
        float x, y;
    } cases[] = {
        {"across, right then back", {1, 0, 0, 200, 0, 50, 0}, {{30, 0}, {-10, 0}}, 120.0f, 0.0f},
        {"never onto the end", {1, 0, 0, 200, 0, 90, 0}, {{30, 0}}, 195.0f, 0.0f},
        {"never onto the start", {1, 0, 0, 200, 0, 5, 0}, {{-15, 0}}, 5.0f, 0.0f},
        {"down a track straight down, then up", {1, 0, 0, 0, 200, 50, 0}, {{0, 20}, {0, -5}}, 0.0f, 115.0f},
        {"a slanted track: a move up or down goes toward the start", {1, 0, 0, 160, 120, 50, 0}, {{0, 10}}, 72.0f, 54.0f},
        {"a slanted track: the pointer going right goes toward the end", {1, 0, 0, 160, 120, 50, 0}, {{10, 0}}, 88.0f, 66.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({c.slider});
        Grab(*game, 1);
        ASSERT_EQ(game->Latch(), CShield_2::kHeld);
        for (const auto& [dx, dy] : c.moves)
            MoveInSteps(dx, dy);
        EXPECT_NEAR(game->E(1).position.x, c.x, 1e-3f);
        EXPECT_NEAR(game->E(1).position.y, c.y, 1e-3f);
        Release();
    }
}

TEST_F(DragSlidersTest, ADragPausesOffTheKnobAndGoesOnFromTheLastPointOverIt)
{
    auto game = Start({{1, 0, 0, 200, 0, 50, 0}});
    Grab(*game, 1);
    MoveBy(0, 60);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f) << "off the knob nothing moves";
    EXPECT_EQ(game->Latch(), CShield_2::kHeld);
    // Back over it 15 across and 10 down from the grab: the step is that whole way, 18.03.
    MoveBy(15, -50);
    EXPECT_NEAR(game->E(1).position.x, 100.0f + 18.0278f, 1e-3f);
}

TEST_F(DragSlidersTest, ThePanelIsJudgedAtTheReleaseAndWonOnTheNextFrame)
{
    // 200 long: 10 pixels are 5 %, the tolerance.
    auto game = Start({{1, 0, 0, 200, 0, 50, 60}, {2, 0, 100, 200, 100, 30, 30}});
    Grab(*game, 1);
    Release();
    EXPECT_EQ(game->Latch(), CShield_2::kIdle) << "a release after no move judges too: 10 % off";
    Grab(*game, 1);
    MoveBy(10, 0);
    EXPECT_FLOAT_EQ(CShield_2::SettingOf(game->E(1)), 55.0f);
    EXPECT_FALSE(game->IsWon());
    Release();
    EXPECT_EQ(game->Latch(), CShield_2::kWon) << "exactly the tolerance away passes";
    EXPECT_FALSE(game->IsWon());
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    // Won, nothing more is taken.
    Grab(*game, 2);
    MoveInSteps(20, 0);
    EXPECT_FLOAT_EQ(game->E(2).position.x, 60.0f);
}

TEST_F(DragSlidersTest, TheHeldButtonGrabsAfterTheWaitWhereverThePressBegan)
{
    auto early = Start({{1, 0, 0, 200, 0, 50, 0}}, false);
    Grab(*early, 1);
    EXPECT_EQ(early->Latch(), CShield_2::kIdle) << "the first 700 ms take nothing";
    Release();

    auto game = Start({{1, 0, 0, 200, 0, 50, 0}});
    driver().MoveMouse(150, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->Latch(), CShield_2::kIdle);
    driver().MoveMouse(200, 100);
    driver().Frame();
    EXPECT_EQ(game->Latch(), CShield_2::kHeld) << "held over the knob";
    EXPECT_EQ(game->E(1).currentState, 2) << "lit under the pointer";
    driver().MoveMouse(210, 100);
    driver().Frame();
    EXPECT_FLOAT_EQ(game->E(1).position.x, 110.0f);
}

TEST_F(DragSlidersTest, BadTracksAreLoggedAndNeverMoved)
{
    NewLog();
    auto game = Start({{1, 50, 0, 50, 0, 50, 0}, {2, 200, 100, 0, 100, 20, 20}, {3, 0, 200, 100, 200, 150, 0}}, true,
                      "<divide_min_lim>5</divide_min_lim><dynamic_border_local_position x=\"0\" y=\"300\"/>");
    const std::string log = NewLog();
    EXPECT_NE(log.find("CShield_2 game_n=9: the track of slider id 1 has no length (need_position of slider id 1)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("the track of slider id 2 runs right to left"), std::string::npos) << log;
    EXPECT_NE(log.find("first_state 150 of slider id 3 is outside 0..100"), std::string::npos) << log;
    EXPECT_NE(log.find("the clip window (dynamic_border_local_position) has no area"), std::string::npos) << log;
    // A track of no length counts as 1 long: its slider at its start is set to 0 %.
    EXPECT_FLOAT_EQ(CShield_2::SettingOf(game->E(1)), 0.0f);
    for (const int id : {1, 2})
    {
        const engVector before = game->E(id).position;
        Grab(*game, id);
        MoveBy(8, 0);
        MoveBy(-16, 0);
        EXPECT_EQ(game->E(id).position, before) << id;
        Release();
    }
    game->Render();
}

TEST_F(DragSlidersTest, NothingIsSavedAndEveryRestoreOrResetStartsOver)
{
    auto game = Start({{1, 0, 0, 200, 0, 50, 80}});
    Grab(*game, 1);
    MoveInSteps(30, 0);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_EQ(game->Latch(), CShield_2::kHeld) << "a save mid-drag leaves the drag";
    EXPECT_FLOAT_EQ(game->E(1).position.x, 130.0f);
    MoveInSteps(10, 0);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 140.0f);
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    EXPECT_FLOAT_EQ(game->E(1).position.x, 140.0f);

    TSaveSubLocation record;
    record.m_TextA = saved;
    auto restored = std::make_unique<Knobs>();
    restored->SetDescription(&desc);
    EXPECT_FALSE(restored->RestoreFromSave(record, false)) << "nothing read back";
    EXPECT_FLOAT_EQ(restored->E(1).position.x, 100.0f);
    EXPECT_EQ(restored->Latch(), CShield_2::kIdle);
    EXPECT_FALSE(restored->IsWon());

    game->Reset();
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_EQ(game->Latch(), CShield_2::kIdle);
    EXPECT_EQ(game->Dragged(), -1);
    EXPECT_EQ(SavedText(*game), saved);
}

} // namespace drag_sliders_test
