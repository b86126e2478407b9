// The vacuum gun, a field at (100, 100): the gun (300) at (200, 300) of the field, its muzzle 110
// along its angle; ring 101 lies 150 straight up from the gun (first_angle 270), four balls 40
// from its centre, wanting kind 1 and needing two; ball kinds 1 and 2 (3 where a case says) off
// the field; the bar (400) of the 64 x 64 square filling from the bottom. Frames are 1/60 s.
// - the gun locks onto the ring within 0.2 rad only; a press while it points elsewhere only
//   re-deals, every ball to another kind;
// - a right ball flies into the gun and the bar grows once it arrives, a ring counts up to its
//   "sequence" only; a wrong ball starts the board over and opens the losing dialog;
// - the full bar opens the winning dialog, whose every close wins (one without a result too);
//   without that dialog the game is won at once; a close after the game is gone calls nothing;
// - fewer than two different ball kinds are refused at once (no hang), no rings shows the bar
//   full, "step" 0 reads 1, rings without their kind are re-dealt every "min_time_limit";
// - nothing is read back: a save mid-flight restores afresh; Reset after a win empties the bar
//   and keeps the win.
#include "../framework/MiniGameFixture.h"

#include "engine/Engine.h"
#include "engine/EngineRef.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/shooter/CVacuumGun.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vacuum_gun_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kOrigin = 100.0f;
constexpr float kGunX = 200.0f;
constexpr float kGunY = 300.0f;
const char* const kWin = "VacuumTestWin";
const char* const kLose = "VacuumTestLose";

class Gun : public framework_fixture::SquareLooks<CVacuumGun>
{
public:
    Gun() : SquareLooks(64) {}
};

struct TSetup
{
    std::vector<int> kinds = {1, 2};
    bool ring = true;
    int balls = 4;
    int sequence = 2;
    std::string step = "1";
    std::string head;
};

std::string Sprite(int id, int mutex, float x, float y, const std::string& extra)
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) + extra +
           "</Sprite>\n";
}

std::string Description(const TSetup& s)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("step", s.step) + "<min_time_limit>2</min_time_limit>" + s.head + "<Sprites_Desc_States>\n";
    xml += Sprite(90, 0, 400, 40, "");
    xml += Sprite(92, 400, 460, 40, "<brush>1</brush>");
    for (size_t k = 0; k < s.kinds.size(); ++k)
        xml += Sprite(static_cast<int>(k) + 1, s.kinds[k], -900, -900, "<min_length>40</min_length>");
    if (s.ring)
        xml += Sprite(101, 101, kGunX, kGunY,
                      "<first_angle>270</first_angle><min_length>150</min_length>" +
                          XmlTag("first_state", std::to_string(s.balls)) + "<paint>1</paint>" +
                          XmlTag("sequence", std::to_string(s.sequence)));
    xml += Sprite(300, 300, kGunX, kGunY, "<max_height>110</max_height><min_height>40</min_height>");
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

TVacuumRing& RingOf(Gun& game) { return game.Rings().begin()->second; }

void SetKinds(Gun& game, int kind)
{
    for (TVacuumBall& b : RingOf(game).balls)
        b.kind = kind;
}

std::vector<int> KindsOf(Gun& game)
{
    std::vector<int> kinds;
    for (const TVacuumBall& b : RingOf(game).balls)
        kinds.push_back(b.kind);
    return kinds;
}

class VacuumGunTest : public mini_game_fixture::MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        EngineRef engine;
        engine->Random_SetSeed(97);
    }
    void TearDown() override
    {
        if (m_Screen)
        {
            CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
            screen->Release(true);
        }
        MiniGameTest::TearDown();
    }
    // The play screen with the game's two dialogs.
    void WithDialogs()
    {
        CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
        ASSERT_NE(screen, nullptr);
        for (const char* name : {kWin, kLose})
        {
            auto* dialog = new CXDialog();
            dialog->name = name;
            g_GuiManager.RegisterControl(dialog);
            screen->controls.push_back(dialog);
            (name == kWin ? m_WinDialog : m_LoseDialog) = dialog;
        }
        m_Screen = true;
    }
    std::unique_ptr<Gun> Start(const TSetup& setup = TSetup())
    {
        TSetup s = setup;
        s.head += std::string("<steam_def_anim>") + kWin + "</steam_def_anim><fire_anim>" + kLose + "</fire_anim>";
        auto game = Enter(std::make_unique<Gun>(), "vacuum.xml", Description(s), {.pastDelay = true});
        driver().Frame();
        return game;
    }
    // The pointer on the ring's centre (the gun locks on), a press and its release.
    void AimAtRing() { driver().MoveMouse(static_cast<int>(kOrigin + kGunX), static_cast<int>(kOrigin + kGunY - 150.0f)); }
    void Press()
    {
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
    void Close(CXDialog* dialog, bool withResult)
    {
        const uintptr_t source = reinterpret_cast<uintptr_t>(dialog);
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, withResult ? GUI_EVENT_CLOSED_WITH_RESULT : GUI_EVENT_CLOSED_WITHOUT_RESULT,
                               source);
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED, source);
        g_ModalDialogs.clear();
    }
    // The ring's two needed balls sucked in, until the first arrives with the bar full (the
    // second stays in flight under a winning dialog).
    void CollectAll(Gun& game)
    {
        AimAtRing();
        driver().Frame();
        for (int i = 0; i < 2; ++i)
        {
            SetKinds(game, 1);
            Press();
        }
        ASSERT_TRUE(RunWhile([&] { return game.BarHeight() < game.BarFullHeight(); }, 120));
    }

    CXDialog* m_WinDialog = nullptr;
    CXDialog* m_LoseDialog = nullptr;
    bool m_Screen = false;
};
} // namespace

TEST_F(VacuumGunTest, TheRingIsPlacedAndDealtAndTurnsAtTheGameSpeed)
{
    for (const char* step : {"1", "0", "-2"})
    {
        SCOPED_TRACE(step);
        TSetup s;
        s.step = step;
        NewLog();
        auto game = Start(s);
        EXPECT_FLOAT_EQ(game->Speed(), 1.0f) << "0 and below read as 1";
        if (std::string(step) != "1")
        {
            EXPECT_NE(NewLog().find("CVacuumGun game_n=9: "), std::string::npos);
        }
        const TSpriteStates& ring = game->E(101);
        EXPECT_NEAR(ring.position.x, kGunX, 0.001f);
        EXPECT_NEAR(ring.position.y, kGunY - 150.0f, 0.001f);
        const TVacuumRing& r = RingOf(*game);
        ASSERT_EQ(r.balls.size(), 4u);
        // Two kinds: never the kind drawn for the ball before, the first never the first kind.
        EXPECT_EQ(KindsOf(*game), (std::vector<int>{2, 1, 2, 1}));
        const float before = r.balls[1].angle;
        driver().Frames(30);
        EXPECT_NEAR(r.balls[1].angle - before, 0.48f, 0.001f) << "a radian a second";
        EXPECT_NEAR(r.balls[2].angle - r.balls[1].angle, kPi / 2.0f, 0.001f);
        // Placed about the ring's centre as drawn.
        const engVector centre = game->RingCentre(r);
        EXPECT_NEAR((r.balls[0].position - centre).Length(), 40.0f, 0.01f);
    }
}

TEST_F(VacuumGunTest, TheGunLocksWithinAFifthOfARadianAndAPressElsewhereOnlyReDeals)
{
    auto game = Start();
    const float ringAngle = game->E(101).angle;
    struct TAim
    {
        float offset; // radians off the ring's direction
        bool locks;
    };
    for (const TAim& aim : {TAim{0.0f, true}, TAim{0.15f, true}, TAim{-0.19f, true}, TAim{0.25f, false}, TAim{1.0f, false}})
    {
        SCOPED_TRACE(aim.offset);
        const float a = ringAngle + aim.offset;
        driver().MoveMouse(static_cast<int>(std::lround(kOrigin + kGunX + std::cos(a) * 200.0f)),
                           static_cast<int>(std::lround(kOrigin + kGunY + std::sin(a) * 200.0f)));
        driver().Frame();
        EXPECT_EQ(game->E(300).angle == ringAngle, aim.locks) << game->E(300).angle;
    }
    // Pointing away: every ball takes another kind, nothing is sucked.
    const std::vector<int> before = KindsOf(*game);
    Press();
    const std::vector<int> after = KindsOf(*game);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE(before[i], after[i]) << "ball " << i;
    EXPECT_TRUE(game->Flying().empty());
    EXPECT_EQ(RingOf(*game).collected, 0);
}

TEST_F(VacuumGunTest, RightBallsFlyInAndFillTheBarUpToTheSequenceAndAWrongOneStartsOver)
{
    WithDialogs();
    TSetup s;
    s.sequence = 1;
    s.kinds = {1, 2, 3};
    auto game = Start(s);
    AimAtRing();
    driver().Frame();
    SetKinds(*game, 1);
    Press();
    ASSERT_EQ(game->Flying().size(), 1u);
    EXPECT_EQ(RingOf(*game).collected, 1);
    EXPECT_FLOAT_EQ(game->BarHeight(), 0.0f) << "the bar grows once the ball is in the gun";
    const engVector muzzle = game->MuzzleAt(game->E(101).angle);
    EXPECT_NEAR(game->Flying()[0].target.y, muzzle.y + 40.0f, 0.01f) << "min_height back along the barrel";
    // The dialog opens on arrival; the full bar is held open while it shows.
    ASSERT_TRUE(RunWhile([&] { return !game->Flying().empty(); }, 60));
    EXPECT_FLOAT_EQ(game->BarHeight(), game->BarFullHeight());
    EXPECT_EQ(game->Phase(), CVacuumGun::kWinDialog);
    EXPECT_FALSE(g_ModalDialogs.empty());
    Close(m_WinDialog, true);
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon());

    // A ring that has its count takes more right balls but counts no more.
    TSetup twice;
    twice.sequence = 2;
    auto more = Start(twice);
    AimAtRing();
    driver().Frame();
    for (int i = 0; i < 3; ++i)
    {
        SetKinds(*more, 1);
        Press();
    }
    EXPECT_EQ(RingOf(*more).collected, 2);
    EXPECT_EQ(more->Flying().size(), 3u);
    g_ModalDialogs.clear();

    // A wrong ball: every count back to 0, the flying balls gone, the losing dialog open.
    auto wrong = Start();
    AimAtRing();
    driver().Frame();
    SetKinds(*wrong, 1);
    Press();
    ASSERT_EQ(RingOf(*wrong).collected, 1);
    SetKinds(*wrong, 2);
    Press();
    EXPECT_EQ(RingOf(*wrong).collected, 0);
    EXPECT_TRUE(wrong->Flying().empty());
    ASSERT_FALSE(g_ModalDialogs.empty());
    EXPECT_EQ(g_ModalDialogs.back(), m_LoseDialog);
    EXPECT_EQ(wrong->Phase(), CVacuumGun::kPlaying);
}

TEST_F(VacuumGunTest, AnyCloseOfTheWinDialogWinsAndOneAfterTheGameIsGoneCallsNothing)
{
    WithDialogs();
    for (bool withResult : {true, false})
    {
        SCOPED_TRACE(withResult);
        auto game = Start();
        CollectAll(*game);
        ASSERT_EQ(game->Phase(), CVacuumGun::kWinDialog);
        driver().Frames(5);
        EXPECT_FALSE(game->IsWon()) << "held while the dialog shows";
        Close(m_WinDialog, withResult);
        driver().Frame();
        EXPECT_TRUE(game->IsWon());
        // Won, a ball arriving after (the full bar shown again): no dialog opens again.
        game->UpdateProgress();
        driver().Frames(30);
        EXPECT_TRUE(g_ModalDialogs.empty());
        EXPECT_EQ(game->Phase(), CVacuumGun::kWon);
    }
    {
        auto game = Start();
        CollectAll(*game);
        ASSERT_EQ(game->Phase(), CVacuumGun::kWinDialog);
    }
    Close(m_WinDialog, true);
}

TEST_F(VacuumGunTest, AResetUnderTheOpenWinDialogClosesItWithoutTheWinAndPlaysAgain)
{
    WithDialogs();
    auto game = Start();
    CollectAll(*game);
    ASSERT_EQ(game->Phase(), CVacuumGun::kWinDialog);
    game->Reset();
    EXPECT_EQ(game->Phase(), CVacuumGun::kPlaying);
    EXPECT_NE(m_WinDialog->state, CXDialog::kOpen) << "the dialog closes with the board taken back";
    // Its close, however it comes, wins nothing now.
    Close(m_WinDialog, false);
    driver().Frames(5);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->Phase(), CVacuumGun::kPlaying);
    EXPECT_FLOAT_EQ(game->BarHeight(), 0.0f);
}

TEST_F(VacuumGunTest, WithoutAWinDialogTheFullBarWinsAtOnceAndResetEmptiesItKeepingTheWin)
{
    auto game = Start();
    CollectAll(*game);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FLOAT_EQ(game->BarHeight(), game->BarFullHeight());
    game->Reset();
    EXPECT_FLOAT_EQ(game->BarHeight(), 0.0f);
    EXPECT_EQ(RingOf(*game).collected, 0);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(VacuumGunTest, FewerThanTwoKindsAreRefusedAtOnceAndNoRingsShowTheBarFull)
{
    struct TCase
    {
        const char* label;
        std::vector<int> kinds;
    };
    for (const TCase& c : {TCase{"no kind", {}}, TCase{"one kind", {1}}, TCase{"two kinds sharing a mutex", {2, 2}}})
    {
        SCOPED_TRACE(c.label);
        TSetup s;
        s.kinds = c.kinds;
        NewLog();
        auto game = Start(s);
        EXPECT_NE(NewLog().find("CVacuumGun game_n=9: the ball kinds"), std::string::npos);
        EXPECT_FALSE(game->IsPlayable());
        EXPECT_TRUE(RingOf(*game).balls.empty());
        AimAtRing();
        Press();
        driver().Frames(200);
        EXPECT_FALSE(game->IsWon());
        EXPECT_EQ(RingOf(*game).collected, 0);
    }
    TSetup none;
    none.ring = false;
    NewLog();
    auto game = Start(none);
    EXPECT_NE(NewLog().find("rings (mutex 100 to 199)"), std::string::npos);
    EXPECT_FLOAT_EQ(game->BarHeight(), game->BarFullHeight()) << "nothing needed: full";
    EXPECT_TRUE(game->IsWon()) << "no winning dialog: won at once";

    // A ring asking for more balls than it can hold is dealt its most.
    TSetup many;
    many.balls = 1000000;
    NewLog();
    auto crowded = Start(many);
    EXPECT_EQ(RingOf(*crowded).balls.size(), static_cast<size_t>(TVacuumRing::kMostBalls));
    EXPECT_NE(NewLog().find("first_state"), std::string::npos);
}

TEST_F(VacuumGunTest, RingsWithoutTheirKindAreReDealtEveryCheckPeriod)
{
    TSetup s;
    s.kinds = {1, 2, 3};
    auto game = Start(s);
    // Shortly after the load the timer still runs; with no ring showing kind 1 it re-deals.
    SetKinds(*game, 3);
    driver().Frames(60);
    EXPECT_EQ(KindsOf(*game), (std::vector<int>(4, 3))) << "not before the period";
    driver().Frames(70);
    for (int kind : KindsOf(*game))
        EXPECT_NE(kind, 3);
    // A ring showing its kind is left alone.
    SetKinds(*game, 1);
    driver().Frames(150);
    EXPECT_EQ(KindsOf(*game), (std::vector<int>(4, 1)));
}

TEST_F(VacuumGunTest, ASaveMidFlightRestoresAfreshAndNothingIsReadBack)
{
    auto game = Start();
    AimAtRing();
    driver().Frame();
    SetKinds(*game, 1);
    Press();
    ASSERT_FALSE(game->Flying().empty());
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<eng_vec_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Flying().empty()) << "a save leaves the flight as it was";
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    EXPECT_EQ(RingOf(*game).collected, 1) << "nothing read back";

    TSaveSubLocation record;
    game->SaveState(record);
    auto restored = std::make_unique<Gun>();
    restored->SetDescription(&desc);
    restored->RestoreFromSave(record, true);
    EXPECT_EQ(RingOf(*restored).collected, 0);
    EXPECT_TRUE(restored->Flying().empty());
    EXPECT_EQ(RingOf(*restored).balls.size(), 4u);
    EXPECT_FALSE(restored->IsWon());
}

} // namespace vacuum_gun_test
