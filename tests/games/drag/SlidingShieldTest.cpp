// The pieces sliding behind a clipped window, a field at (100, 100): strips 400 wide and 40 high
// from their place, buttons 64 x 64 about theirs; the limits and the active area from "points"
// (100 and 300 across by default: a strip's left end at most 100, its right end at least 300, the
// active area from 200 to 400 on the screen, 100 to 400 down).
// - a slide lands exactly on its right limit, by a held button or by a drag, and a piece whose
//   place is that limit is won there; the left limit holds the piece's right end;
// - the release snaps pieces closer than their "min_length" (3 pixels with 4 snaps, 4 does not);
// - linked pieces slide with their piece, each once a step: two pieces naming each other, held
//   under a still pointer, end their slide;
// - what a press takes: pieces inside the active area only, lamps that only light;
// - only the window's inside is drawn, by the profile's wide-screen setting;
// - links, buttons, "points" and windows naming nothing logged; saves kept and refused.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/Engine_Impl.h"
#include "engine/engDesignToWindow.h"
#include "games/mini/drag/CShield.h"
#include "profiles/CProfileManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sliding_shield_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Pieces : public framework_fixture::SquareLooks<CShield>
{
public:
    Pieces() : SquareLooks(64) {}
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "strip" ? strip.sprite.get() : SquareLooks::GetSprite(name);
    }
    framework_fixture::PaintedSprite strip{400, 0, 0, 400, 40};
};

struct TRow
{
    int id;
    int mutex;
    float x, y;
    float needX, needY;
    float snap = 0.0f;
    std::string extra = "";
};

std::string Looks(const char* look)
{
    std::string xml = "<States>";
    for (int i = 0; i < 4; ++i)
        xml += std::string("<action>") + look + "</action>";
    return xml + "</States>";
}

std::string Points(float right, float left, float top = 0.0f, float bottom = 300.0f)
{
    return "<points size=\"2\">" + XmlPoint("point", right, left) + XmlPoint("point", top, bottom) + "</points>";
}

std::string Description(const std::vector<TRow>& rows, const std::string& head = Points(100.0f, 300.0f))
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (const TRow& r : rows)
        xml += "<Sprite>" +
               (r.mutex == CShield::kOpensWindow || r.mutex == CShield::kClosesWindow ? std::string()
                : r.mutex >= CShield::kLeftButton                                    ? Looks("sq")
                                                                                     : Looks("strip")) +
               XmlTag("id", std::to_string(r.id)) + XmlTag("mutex", std::to_string(r.mutex)) +
               XmlPoint("position", r.x, r.y) + XmlPoint("need_position", r.needX, r.needY) +
               XmlTag("min_length", std::to_string(r.snap)) + r.extra + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SlidingShieldTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Pieces> Start(const std::vector<TRow>& rows, const std::string& head = Points(100.0f, 300.0f))
    {
        auto game = Enter(std::make_unique<Pieces>(), "shield.xml", Description(rows, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The pointer onto a button's middle, or a strip's at 300 across, a frame, then pressed, a
    // frame.
    void Press(Pieces& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        if (e.mutex >= CShield::kLeftButton)
            PressAt(static_cast<int>(e.position.x) + 100, static_cast<int>(e.position.y) + 100);
        else
            PressAt(300, static_cast<int>(e.position.y) + 120);
    }
    void PressAt(int x, int y)
    {
        at = {x, y};
        driver().MoveMouse(at.first, at.second);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
    }
    void MoveBy(int dx)
    {
        at.first += dx;
        driver().MoveMouse(at.first, at.second);
        driver().Frame();
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    std::pair<int, int> at;
};

std::string Sequence(int piece)
{
    return XmlTag("sequence", std::to_string(piece));
}
} // namespace

TEST_F(SlidingShieldTest, ASlideLandsExactlyOnItsRightLimitAndIsWonThere)
{
    // A limit no sum of the steps reaches: the slide stops on it, not short of it or past it.
    const float limit = 96.3f;
    const struct
    {
        const char* what;
        bool byButton;
        float startX;
    } cases[] = {
        {"held right button, 2 a frame", true, 90.1f},
        {"dragged right, 7 a frame", false, 70.1f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // No snap: the strip stands on its place by the limit alone.
        auto game = Start({{1, 1, c.startX, 50, limit, 50}, {2, CShield::kRightButton, 600, 300, 0, 0, 0, Sequence(1)}},
                          Points(limit, 300.0f));
        if (c.byButton)
        {
            Press(*game, 2);
            driver().Frames(5);
        }
        else
        {
            Press(*game, 1);
            for (int k = 0; k < 6; ++k)
                MoveBy(7);
        }
        EXPECT_EQ(game->E(1).position.x, limit);
        EXPECT_FALSE(game->IsWon());
        Release();
        EXPECT_EQ(game->Phase(), CShield::kSolvedPhase);
        driver().Frame();
        EXPECT_TRUE(game->IsWon()) << "exactly on its place";
    }

    // Left, the strip's right end stops on the left limit.
    auto game = Start({{1, 1, -140, 50, 0, 50}, {2, CShield::kLeftButton, 600, 300, 0, 0, 0, Sequence(1)}},
                      Points(100.0f, 250.7f));
    Press(*game, 2);
    driver().Frames(20);
    EXPECT_EQ(game->E(1).position.x, 250.7f - 400.0f);
    Release();
    EXPECT_EQ(game->Phase(), CShield::kIdle);
}

TEST_F(SlidingShieldTest, TheReleaseSnapsPiecesCloserThanTheirMinLength)
{
    const struct
    {
        const char* what;
        int mutex;
        float off;
        float snap;
        bool snaps;
        int look;
    } cases[] = {
        {"3 pixels off, min_length 4", 1, 3.0f, 4.0f, true, 3},
        {"4 pixels off, min_length 4", 1, 4.0f, 4.0f, false, 1},
        {"a negative piece snaps too", -3, 3.0f, 4.0f, true, 3},
        {"a piece of mutex 20 never snaps, and keeps its held look", 20, 3.0f, 4.0f, false, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The strip pressed and let go without a move; the second strip is pressed when the first
        // cannot be (a negative one is never grabbed).
        auto game = Start({{1, c.mutex, c.off, 50, 0, 50, c.snap}, {2, 5, 0, 150, 50, 50}});
        Press(*game, c.mutex > 0 ? 1 : 2);
        Release();
        EXPECT_EQ(game->E(1).position.x, c.snaps ? 0.0f : c.off);
        EXPECT_EQ(game->E(1).currentState, c.look);
    }

    // Snapped strips that are all in place win; one of mutex 20 to 99 on its place does not.
    for (const int spoiler : {9, 20})
    {
        SCOPED_TRACE(spoiler);
        auto game = Start({{1, 1, 3, 50, 0, 50, 4}, {2, spoiler, 0, 150, 0, 150, 4}});
        Press(*game, 1);
        Release();
        driver().Frame();
        EXPECT_EQ(game->IsWon(), spoiler < 20);
    }
}

TEST_F(SlidingShieldTest, LinkedPiecesSlideOnceAStepAndAStillPointerEndsTheSlide)
{
    const struct
    {
        const char* what;
        std::string links1, links2, links3;
        float x2, x3;
    } cases[] = {
        {"two pieces naming each other", XmlTag("neighbors", "2"), XmlTag("neighbors", "1"), "", 5.0f, 0.0f},
        {"the other way round, naming each other",
         XmlTag("neighbors", "2") + XmlTag("accept_good_state", "1"), XmlTag("neighbors", "1"), "", -5.0f, 0.0f},
        {"a ring of three, each once", XmlTag("neighbors", "2|3"), XmlTag("neighbors", "3 | 1"),
         XmlTag("neighbors", "1||2"), 5.0f, 5.0f},
        {"a link through a piece that pulls back", XmlTag("neighbors", "2"),
         XmlTag("neighbors", "3|1") + XmlTag("accept_good_state", "1"), "", 5.0f, -5.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({{1, 1, 0, 10, 50, 0, 0, c.links1},
                           {2, 2, 0, 110, 50, 0, 0, c.links2},
                           {3, 3, 0, 210, 50, 0, 0, c.links3}});
        Press(*game, 1);
        ASSERT_EQ(game->Dragged(), 0);
        // Held still: every slide is of 0 pixels and ends.
        driver().Frames(3);
        EXPECT_EQ(game->E(1).position.x, 0.0f);
        EXPECT_EQ(game->E(2).position.x, 0.0f);
        MoveBy(5);
        EXPECT_EQ(game->E(1).position.x, 5.0f);
        EXPECT_EQ(game->E(2).position.x, c.x2);
        EXPECT_EQ(game->E(3).position.x, c.x3);
        Release();
    }

    // A piece stopped on its limit pulls nothing that step.
    auto game = Start({{1, 1, 96, 10, 0, 0, 0, XmlTag("neighbors", "2")}, {2, 2, 0, 110, 0, 0}});
    Press(*game, 1);
    MoveBy(3);
    EXPECT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_EQ(game->E(2).position.x, 0.0f);
}

TEST_F(SlidingShieldTest, APressTakesPiecesInsideTheActiveAreaAndLampsOnlyLight)
{
    // The active area ends 400 down on the screen: strip 2 reaches below it.
    auto game = Start({{1, 1, 0, 50, 50, 0}, {2, 2, 0, 290, 50, 0}, {3, 101, 600, 200, 0, 0, 0, Sequence(1)}});
    PressAt(300, 420);
    EXPECT_EQ(game->Phase(), CShield::kHeld) << "a press anywhere on a piece holds";
    EXPECT_EQ(game->Dragged(), -1) << "but grabs none outside the area";
    MoveBy(-20);
    EXPECT_EQ(game->E(2).position.x, 0.0f);
    Release();

    Press(*game, 3);
    EXPECT_EQ(game->E(3).currentState, 2) << "the lamp lights";
    driver().Frames(5);
    EXPECT_EQ(game->E(3).currentState, 3) << "pressed while held";
    EXPECT_EQ(game->E(1).position.x, 0.0f) << "and slides nothing";
    Release();

    Press(*game, 1);
    EXPECT_EQ(game->Dragged(), 0);
    EXPECT_EQ(game->E(1).currentState, 2);
    MoveBy(-20);
    EXPECT_EQ(game->E(1).position.x, -20.0f);
    Release();
    EXPECT_EQ(game->Dragged(), -1);

    // Pressed and let go within one frame: nothing stays grabbed, and a later drag that begins
    // off every piece moves none.
    driver().MoveMouse(300, 170);
    driver().Frame();
    driver().ButtonDown();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Phase(), CShield::kIdle);
    EXPECT_EQ(game->Dragged(), -1);
    PressAt(700, 600);
    MoveBy(30);
    EXPECT_EQ(game->E(1).position.x, -20.0f);
    Release();
}

TEST_F(SlidingShieldTest, OnlyTheWindowsInsideIsDrawnByTheProfilesWideScreenSetting)
{
    // The window (298, 202) by 428 x 300 on the design screen, shown on a 1280 x 800 screen;
    // only full screen stretches the design screen over it.
    Engine_Impl& e = driver().Engine();
    const int keptW = e.m_screenWidth, keptH = e.m_screenHeight;
    const bool keptWindowed = e.m_windowed;
    e.m_screenWidth = 1280;
    e.m_screenHeight = 800;
    const GfxRect whole{0, 0, 1280, 800};
    const struct
    {
        const char* what;
        bool profile;
        bool wide;
        bool fullScreen;
        GfxRect inside;
    } cases[] = {
        {"wide-screen off", true, false, true, {416, 210, 445, 312}},
        {"wide-screen on, full screen", true, true, true, {372, 210, 535, 312}},
        {"wide-screen on in a window: bars", true, true, false, {416, 210, 445, 312}},
        {"no profile: nothing clipped", false, false, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        e.m_windowed = !c.fullScreen;
        g_ProfileManager.m_Profiles.clear();
        if (c.profile)
            g_ProfileManager.m_Profiles[L"tester"].m_Settings.wide_screen = c.wide;
        auto game = Start({{1, 0, 10, 10, 0, 0},
                           {2, CShield::kOpensWindow, 198, 102, 428, 300},
                           {3, 1, 0, 150, 0, 0},
                           {4, CShield::kClosesWindow, 0, 0, 0, 0},
                           {5, 0, 0, 400, 0, 0}});
        ASSERT_TRUE(e.Gfx_BeginScene(nullptr));
        ResetClipToWindow();
        engine.device.ClearDraws();
        game->Render();
        EXPECT_FALSE(game->IsClipped());
        e.Gfx_CloseScene();
        std::vector<GfxRect> viewports;
        for (const GfxDrawRecord& draw : engine.device.Draws())
            if (!draw.vertices.empty())
                viewports.push_back(draw.viewport);
        ASSERT_EQ(viewports.size(), c.profile ? 3u : 1u) << "a draw for each clip";
        EXPECT_EQ(viewports.front(), whole) << "the scenery before the window";
        if (c.profile)
        {
            EXPECT_EQ(viewports[1], c.inside) << "the strip inside it";
            EXPECT_EQ(viewports[2], whole) << "the scenery after it";
        }
    }
    g_ProfileManager.m_Profiles.clear();
    e.m_screenWidth = keptW;
    e.m_screenHeight = keptH;
    e.m_windowed = keptWindowed;
}

TEST_F(SlidingShieldTest, WhatNamesNothingIsLoggedAndTheGamePlaysOn)
{
    NewLog();
    auto game = Start({{1, 1, 0, 50, 0, 0, 0, XmlTag("neighbors", "x| 7 |100|1")},
                       {2, CShield::kRightButton, 600, 200, 0, 0, 0, Sequence(7)},
                       {3, CShield::kOpensWindow, 0, 0, 0, 0}},
                      "<points size=\"1\">" + XmlPoint("point", 100.0f, 300.0f) + "</points>");
    const std::string log = NewLog();
    for (const char* line : {"CShield game_n=9: the neighbors \"x| 7 |100|1\" of id 1: \"x\" names no piece",
                             "\"7\" names no piece", "\"100\" names no piece",
                             "the sequence 7 of button id 2 names no piece", "the clip window of id 3 (need_position) has no area",
                             "points (the limits and the active area)"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("\"1\" names no piece"), std::string::npos) << "a piece may name itself";
    EXPECT_EQ(game->LinksOf(0), std::vector<int>{0});
    // No area: nothing is grabbed; the button holds, slides nothing, and nothing hangs.
    Press(*game, 1);
    MoveBy(10);
    EXPECT_EQ(game->E(1).position.x, 0.0f);
    Release();
    Press(*game, 2);
    driver().Frames(3);
    Release();
    game->Render();
    EXPECT_FALSE(game->IsWon());
}

TEST_F(SlidingShieldTest, PositionsAreKeptAndHostileSavesRefused)
{
    const std::vector<TRow> rows = {{1, 1, 0, 50, 30, 50, 4}, {2, 2, 0, 150, 0, 150, 4}};
    auto game = Start(rows);
    const std::string fresh = SavedText(*game);
    Press(*game, 1);
    MoveBy(30);
    const std::string midDrag = SavedText(*game);
    Release();
    EXPECT_NE(midDrag.find("eng_vec_array"), std::string::npos) << midDrag;

    // Restored mid-drag: the strips where they were, those on their places lit as placed, not won.
    TSaveSubLocation record;
    record.m_TextA = midDrag;
    auto restored = std::make_unique<Pieces>();
    restored->SetDescription(&desc);
    EXPECT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_EQ(restored->E(1).position.x, 30.0f);
    EXPECT_EQ(restored->E(1).currentState, 3);
    EXPECT_EQ(restored->E(2).currentState, 3);
    EXPECT_EQ(restored->Phase(), CShield::kIdle);
    EXPECT_FALSE(restored->IsWon());
    EXPECT_EQ(SavedText(*restored), midDrag);

    // A number that is none: that value stays as it is.
    std::string hostile = midDrag;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"x=\"30\"", "x=\"nan\""}, {"<x>30</x>", "<x>nan</x>"}})
    {
        const size_t at = hostile.find(from);
        ASSERT_NE(at, std::string::npos) << hostile;
        hostile.replace(at, from.size(), to);
    }
    game->Reset();
    NewLog();
    EXPECT_TRUE(game->Deserialize(hostile.c_str()));
    EXPECT_EQ(game->E(1).position.x, 0.0f) << "the game keeps its own";
    EXPECT_NE(NewLog().find("CShield game_n=9"), std::string::npos);
    EXPECT_FALSE(game->Deserialize("<Saved><eng_vec_array size=\"0\"/></Saved>")) << "not the container";

    game->Reset();
    EXPECT_EQ(game->E(1).position.x, 0.0f);
    EXPECT_EQ(game->Phase(), CShield::kIdle);
    EXPECT_EQ(SavedText(*game), fresh);
}

} // namespace sliding_shield_test
