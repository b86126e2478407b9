// The colour gun, a field at (100, 100): the gun (1) at (300, 500) of the field, its muzzle 40
// up; ball colours 10 and 11 off the field; target 50 takes colour 10 at (150, 100), target 51
// colour 11 at (450, 100); the start button (3) at (60, 500); the bar (2) at (600, 100). Every
// look is the 64 x 64 square. An attempt lasts 20 s, a hit adds 3 s, the gun fires every 0.5 s,
// five hits win. Frames are 1/60 s.
// - the start button lights and starts the attempt; the time shows two digits, "00" before;
// - a ball on its own colour's target adds time, a hit and a blink; on another target the
//   attempt is lost: the dialog opens after 0.7 s, a new attempt starts once it has closed;
//   with the time run out the dialog opens on the next update;
// - a ball that leaves the screen costs nothing; a muzzle on the pivot still fires along the
//   barrel; a press on the exit mask fires nothing;
// - the bar shows its share of the hits, filled from the bottom;
// - the time and the hits are saved; a restore waits for the start; hostile saves are refused;
//   descriptions lacking their roles are logged and never crash.
#include "../framework/MiniGameFixture.h"
#include "../framework/PlayScreenDialog.h"

#include "data/TSaveSubLocation.h"
#include "engine/CSprite.h"
#include "games/mini/shooter/CColorGun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace color_gun_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

// Offset of the field on the screen, the same for x and y. Description positions are relative to
// the field while the pointer takes screen pixels, so the start button at (60, 500) is pressed at
// (160, 600).
constexpr float kOrigin = 100.0f;
// Goes both into the description and into the PlayScreenDialog, and the two must agree for the
// lost attempt to find its dialog.
const char* const kLose = "ColorGunTestLose";

class Gun : public framework_fixture::SquareLooks<CColorGun>
{
public:
    Gun() : SquareLooks(64) {}
};

// The defaults describe a complete game; a test switches off or replaces one part to see how the
// game copes without it.
struct TSetup
{
    bool gun = true;
    bool balls = true;
    bool targets = true;
    // The first point is the muzzle relative to the gun's position. As y grows downwards, -40 lies
    // above it.
    std::string points = "<Points size=\"2\"><point x=\"0\" y=\"-40\"/><point x=\"-50\" y=\"0\"/></Points>";
    std::string maxCount = "5";
};

std::string Sprite(int id, int mutex, float x, float y, const std::string& extra)
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action>"
           "<action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) + extra +
           "</Sprite>\n";
}

// Builds the description from the setup. time_spawn_period is the length of an attempt,
// prompt_life_time the seconds a hit adds, time_gun_spawn the wait between shots and max_count the
// hits that win. The blanks around the dialog's key and name are deliberate, as a test expects
// them trimmed, and the entry before it has another key that must be passed over.
std::string Description(const TSetup& s)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<time_spawn_period>20</time_spawn_period><prompt_life_time>3"
                      "</prompt_life_time><time_gun_spawn>0.5</time_gun_spawn>" +
                      XmlTag("max_count", s.maxCount) + "<random_objects size=\"2\"><action>other | x</action>" +
                      "<action> wrong_shot_dialog_name | " + kLose + " </action></random_objects>\n<Sprites_Desc_States>\n";
    xml += Sprite(90, 0, 500, 300, "");
    xml += Sprite(2, 2, 600, 100, "");
    if (s.balls)
    {
        // The ball colours sit at negative places, so with the field's offset they are still
        // outside the screen, at (-800, -800) and (-800, -700).
        xml += Sprite(10, 10, -900, -900, "");
        xml += Sprite(11, 11, -900, -800, "");
    }
    if (s.targets)
    {
        // need_state holds the mutex of the ball colour this target accepts, which is what
        // TargetFor relies on.
        xml += Sprite(50, 50, 150, 100, "<need_state>10</need_state>");
        xml += Sprite(51, 51, 450, 100, "<need_state>11</need_state>");
    }
    xml += Sprite(3, 3, 60, 500, "");
    if (s.gun)
        xml += Sprite(1, 1, 300, 500, s.points + "<min_length>600</min_length>");
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// A saved text holding one point, as the game writes it.
std::string SavedPoint(const std::string& x, const std::string& y)
{
    // x carries the time left and y the hits, both as strings so that a test can also write
    // fractions, huge values or text that is no number.
    return "<?xml version=\"1.0\" ?>\n<Serialize>\n<eng_vec_array size=\"1\"><eng_vector x=\"" + x + "\" y=\"" + y +
           "\"><x>" + x + "</x><y>" + y + "</y></eng_vector></eng_vec_array>\n</Serialize>\n";
}

// Gives the same answer wherever the pointer is, so with onExit set every press counts as one on
// the exit.
class ExitMaskLink : public framework_fixture::StageFlowLink
{
public:
    bool TestExitMask(CBaseGame*, bool) override { return onExit; }
    bool onExit = false;
};

class ColorGunTest : public mini_game_fixture::MiniGameTest
{
protected:
    void TearDown() override
    {
        // The dialog is released before the base fixture is taken down, while what that set up
        // still stands.
        m_Dialog.reset();
        MiniGameTest::TearDown();
    }
    // Tests that need the lost dialog call this themselves. A failed ASSERT here leaves this
    // helper, not the calling test.
    void WithDialog()
    {
        m_Dialog = std::make_unique<PlayScreenDialog>(kLose);
        ASSERT_NE(m_Dialog->dialog, nullptr);
    }
    std::unique_ptr<Gun> Load(const TSetup& setup = TSetup())
    {
        auto game = Enter(std::make_unique<Gun>(), "color_gun.xml", Description(setup));
        driver().Frame();
        return game;
    }
    // Loaded and the start button pressed.
    std::unique_ptr<Gun> Started(const TSetup& setup = TSetup())
    {
        auto game = Load(setup);
        Click(kOrigin + 60.0f, kOrigin + 500.0f);
        // An EXPECT because ASSERT macros need a function returning void, and this one returns the
        // game.
        EXPECT_EQ(game->Phase(), CColorGun::kPlaying);
        return game;
    }
    // The pointer on a target's middle and a press there.
    void FireAt(const TSpriteStates& target)
    {
        // The move gets a frame of its own so that the game has seen the new pointer place before
        // the press. Press and release are in separate frames too, so neither is lost. Target 50
        // at (150, 100) is aimed at on screen (250, 200).
        driver().MoveMouse(static_cast<int>(kOrigin + target.position.x), static_cast<int>(kOrigin + target.position.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
    // The target that takes the loaded ball, or the other one.
    TSpriteStates& TargetFor(Gun& game, bool own)
    {
        // CurrentBall is an index among the elements, hence the comparison with IndexOf. With ball
        // 11 loaded and own false, (mutex == 10) is false and equals own, so target 50 is
        // returned, the one that takes colour 10. Both ball colours and both targets must be in
        // the description.
        const int mutex = game.E(game.CurrentBall() == game.IndexOf(&game.E(10)) ? 10 : 11).mutex;
        const bool first = (mutex == 10) == own;
        return game.E(first ? 50 : 51);
    }
    void WaitForTheGun(Gun& game)
    {
        // Waits for both: a ball in the air has not been settled yet, and a press during the
        // cooldown would not fire. The 120 frames are 2 s, well above the 0.5 s between shots.
        ASSERT_TRUE(RunWhile([&] { return !game.Flying().empty() || game.Cooldown() > 0.0f; }, 120));
    }

    std::unique_ptr<PlayScreenDialog> m_Dialog;
};
} // namespace

TEST_F(ColorGunTest, TheStartButtonLightsAndStartsTheAttemptAndTheTimeShowsTwoDigits)
{
    auto game = Load();
    EXPECT_EQ(game->Phase(), CColorGun::kWaiting);
    EXPECT_EQ(game->TimeText(), "00") << "before the start";
    EXPECT_EQ(game->WrongShotDialog(), kLose) << "blanks around the setting's pieces removed";
    driver().MoveMouse(static_cast<int>(kOrigin + 60.0f), static_cast<int>(kOrigin + 500.0f));
    driver().Frame();
    // The button's looks as read here: 2 under the pointer, 1 when it has left, 4 once pressed.
    EXPECT_EQ(game->E(3).currentState, 2);
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(game->E(3).currentState, 1);
    Click(kOrigin + 60.0f, kOrigin + 500.0f);
    EXPECT_EQ(game->Phase(), CColorGun::kPlaying);
    EXPECT_EQ(game->E(3).currentState, 4);

    struct TCase
    {
        const char* time;
        const char* shown;
    };
    // The fraction is cut, not rounded, and one digit gets a leading zero: 7.9 shows "07" and 0.4
    // shows "00". The cases come after the start, since before it the text is "00" whatever time
    // is left.
    for (const TCase& c : {TCase{"7.9", "07"}, TCase{"12.5", "12"}, TCase{"10", "10"}, TCase{"0.4", "00"}})
    {
        SCOPED_TRACE(c.time);
        ASSERT_TRUE(game->Deserialize(SavedPoint(c.time, "0").c_str()));
        EXPECT_EQ(game->TimeText(), c.shown);
    }
}

TEST_F(ColorGunTest, ARightHitAddsTimeAndAHitAndAWrongOneLosesTheAttemptUntilItsDialogCloses)
{
    WithDialog();
    auto game = Started();
    const float before = game->TimeLeft();
    TSpriteStates& own = TargetFor(*game, true);
    FireAt(own);
    ASSERT_EQ(game->Flying().size(), 1u);
    ASSERT_TRUE(RunWhile([&] { return game->Hits() == 0; }, 60));
    EXPECT_EQ(game->Phase(), CColorGun::kPlaying);
    // The margin of 2 leaves one second of the added three for the frames of the shot and its
    // flight.
    EXPECT_GT(game->TimeLeft(), before + 2.0f) << "3 s added, less the flight";
    WaitForTheGun(*game);
    EXPECT_TRUE(game->Flying().empty()) << "the hit ball faded out";

    // The target is chosen anew for this shot, because it depends on the ball loaded now.
    FireAt(TargetFor(*game, false));
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CColorGun::kPlaying; }, 60));
    EXPECT_EQ(game->Phase(), CColorGun::kLost);
    // 30 frames are 0.5 s, short of the 0.7 s wait; the 15 after the next checks bring it to 0.75
    // s, past it.
    driver().Frames(30);
    EXPECT_EQ(game->Phase(), CColorGun::kLost) << "the dialog waits 0.7 s";
    EXPECT_TRUE(g_ModalDialogs.empty());
    driver().Frames(15);
    EXPECT_EQ(game->Phase(), CColorGun::kRestarting);
    ASSERT_FALSE(g_ModalDialogs.empty());
    driver().Frames(10);
    EXPECT_EQ(game->Phase(), CColorGun::kRestarting) << "nothing runs under the dialog";
    m_Dialog->Close(true);
    // Closing the dialog does not start play again by itself: the new attempt stands at the start
    // button with no hits and the full 20 s.
    driver().Frames(3);
    EXPECT_EQ(game->Phase(), CColorGun::kWaiting);
    EXPECT_EQ(game->Hits(), 0);
    EXPECT_FLOAT_EQ(game->TimeLeft(), 20.0f);
}

TEST_F(ColorGunTest, FiveRightHitsWinAndTheTimeRunOutOpensTheDialogOnTheNextUpdate)
{
    auto game = Started();
    for (int hit = 0; hit < 5; ++hit)
    {
        FireAt(TargetFor(*game, true));
        WaitForTheGun(*game);
    }
    EXPECT_EQ(game->Hits(), 5);
    EXPECT_TRUE(game->IsWon());

    WithDialog();
    auto late = Load();
    // 0.05 s is three frames. It is loaded before the start button is pressed, so this also shows
    // that the press keeps a loaded time instead of filling it up to 20 s.
    ASSERT_TRUE(late->Deserialize(SavedPoint("0.05", "0").c_str()));
    Click(kOrigin + 60.0f, kOrigin + 500.0f);
    ASSERT_TRUE(RunWhile([&] { return late->Phase() == CColorGun::kPlaying; }, 10));
    EXPECT_EQ(late->Phase(), CColorGun::kLost);
    // One frame is enough here, unlike after a wrong hit, where the 0.7 s wait comes first.
    driver().Frame();
    EXPECT_EQ(late->Phase(), CColorGun::kRestarting);
    EXPECT_FALSE(g_ModalDialogs.empty());
}

TEST_F(ColorGunTest, MissesCostNothingAPivotMuzzleStillFiresAndTheExitMaskFiresNothing)
{
    struct TCase
    {
        const char* label;
        std::string points;
    };
    // A muzzle at (0, 0) has no length from the pivot and so gives no direction of its own; the
    // shot must still get one, or the ball would never leave.
    for (const TCase& c : {TCase{"muzzle 40 up", TSetup().points},
                           TCase{"muzzle on the pivot", "<Points size=\"1\"><point x=\"0\" y=\"0\"/></Points>"}})
    {
        SCOPED_TRACE(c.label);
        TSetup s;
        s.points = c.points;
        auto game = Started(s);
        // Straight down from the gun, off the screen.
        driver().MoveMouse(static_cast<int>(kOrigin + 300.0f), 760);
        // The pointer is at (400, 760) and the gun at (400, 600) on screen, so the shot goes
        // straight down, away from both targets.
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
        // Needed before the wait below, which would pass at once if nothing had been fired.
        ASSERT_EQ(game->Flying().size(), 1u);
        EXPECT_TRUE(RunWhile([&] { return !game->Flying().empty(); }, 120)) << "the ball leaves the screen";
        EXPECT_EQ(game->Phase(), CColorGun::kPlaying);
        EXPECT_EQ(game->Hits(), 0);
    }

    ExitMaskLink exit;
    // Takes over the fixture's stages, so that the exit answer is the one thing that differs from
    // the usual link.
    exit.stages = link.stages;
    exit.onExit = true;
    // onExit is already set here, so Started also checks that the start button works while the
    // exit mask answers yes.
    auto game = Started();
    FireAt(TargetFor(*game, true));
    EXPECT_TRUE(game->Flying().empty());
    // Puts the fixture's link back, as exit is a local that ends with this test.
    SetGameFlowLink(&link);
}

TEST_F(ColorGunTest, TheBarShowsItsShareOfTheHitsFromTheBottom)
{
    auto game = Load();
    CSprite* bar = game->FirstLook(game->IndexOf(&game->E(2)));
    ASSERT_NE(bar, nullptr);
    // Runs from empty to full, both ends included. Two hits of five show 64 x 2 / 5 = 25.6 of the
    // height and cut 38.4 from the top.
    for (int hits = 0; hits <= 5; ++hits)
    {
        SCOPED_TRACE(hits);
        ASSERT_TRUE(game->Deserialize(SavedPoint("10", std::to_string(hits)).c_str()));
        float cut = 0.0f, shown = 0.0f;
        game->BarCut(64.0f, cut, shown);
        EXPECT_FLOAT_EQ(shown, 64.0f * static_cast<float>(hits) / 5.0f);
        EXPECT_FLOAT_EQ(cut, 64.0f - shown);
        // Drawing the share narrows the sprite's region for a moment; left narrowed, it would stay
        // so for whatever draws that sprite next.
        game->Render();
        EXPECT_FLOAT_EQ(bar->regionY, 0.0f) << "the region is put back";
        EXPECT_FLOAT_EQ(bar->regionH, 64.0f);
    }
}

TEST_F(ColorGunTest, TheTimeAndHitsAreSavedARestoreWaitsForTheStartAndHostileSavesAreRefused)
{
    auto game = Started();
    FireAt(TargetFor(*game, true));
    WaitForTheGun(*game);
    ASSERT_EQ(game->Hits(), 1);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<eng_vec_array size=\"1\""), std::string::npos) << saved;

    TSaveSubLocation record;
    game->SaveState(record);
    auto restored = std::make_unique<Gun>();
    restored->SetDescription(&desc);
    ASSERT_TRUE(restored->RestoreFromSave(record, true));
    // The phase is not part of the save: the first game was playing, yet the restored one waits
    // with the time and hits kept.
    EXPECT_EQ(restored->Phase(), CColorGun::kWaiting);
    EXPECT_EQ(restored->Hits(), 1);
    EXPECT_FLOAT_EQ(restored->TimeLeft(), game->TimeLeft());
    EXPECT_EQ(SavedText(*restored), saved);

    struct TCase
    {
        const char* label;
        std::string text;
        bool taken;
        int hits;
    };
    // The limit of hits is max_count itself: the bar's test loads 5, while 6 is refused here. 2.7
    // is cut to 2, and the bad time beside valid hits checks that a refused save is not taken in
    // part.
    const TCase cases[] = {
        {"hits cut to an integer", SavedPoint("9", "2.7"), true, 2},
        {"negative hits", SavedPoint("9", "-1"), false, 1},
        {"more hits than max_count", SavedPoint("9", "6"), false, 1},
        {"huge hits", SavedPoint("9", "1e30"), false, 1},
        {"no number for the time", SavedPoint("x", "2"), false, 1},
        {"no point", "<?xml version=\"1.0\" ?>\n<Serialize><eng_vec_array size=\"0\"/></Serialize>", false, 1},
        {"another root", "<Other/>", false, 1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto again = std::make_unique<Gun>();
        again->SetDescription(&desc);
        again->LoadDescription(desc.path.c_str());
        // Starts from 5 s and one hit, values no accepted case gives, so a refused save must leave
        // exactly these behind.
        ASSERT_TRUE(again->Deserialize(SavedPoint("5", "1").c_str()));
        EXPECT_EQ(again->Deserialize(c.text.c_str()), c.taken);
        EXPECT_EQ(again->Hits(), c.hits);
        EXPECT_FLOAT_EQ(again->TimeLeft(), c.taken ? 9.0f : 5.0f);
    }
}

TEST_F(ColorGunTest, DescriptionsLackingTheirRolesAreLoggedAndPlayOnWithoutACrash)
{
    struct TCase
    {
        const char* label;
        TSetup setup;
        const char* logged;
    };
    TSetup noGun;
    noGun.gun = false;
    TSetup noBalls;
    noBalls.balls = false;
    TSetup noTargets;
    noTargets.targets = false;
    TSetup noPoints;
    noPoints.points = "";
    TSetup noCount;
    noCount.maxCount = "0";
    for (const TCase& c : {TCase{"no gun", noGun, "gun (mutex 1)"}, TCase{"no balls", noBalls, "ball colours"},
                           TCase{"no targets", noTargets, "targets (mutex 50 to 54)"},
                           TCase{"no points", noPoints, "Points of the gun"},
                           TCase{"max_count 0", noCount, "max_count is 0"}})
    {
        SCOPED_TRACE(c.label);
        // Drops what was logged so far, so that the text read after the load belongs to this case
        // alone.
        NewLog();
        auto game = Started(c.setup);
        const std::string log = NewLog();
        EXPECT_NE(log.find(std::string("CColorGun game_n=9: ")), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // Holds for the max_count 0 case, where every role is there: it is playable, and one right
        // hit is enough to win. The others skip this, as TargetFor needs the balls and targets.
        if (c.setup.gun && c.setup.balls && c.setup.targets && !c.setup.points.empty())
        {
            FireAt(TargetFor(*game, true));
            WaitForTheGun(*game);
            EXPECT_TRUE(game->IsWon()) << "the first right hit wins";
            continue;
        }
        driver().MoveMouse(static_cast<int>(kOrigin + 150.0f), static_cast<int>(kOrigin + 100.0f));
        // Each round runs 41 frames, about 0.68 s, so each press comes after the 0.5 s between
        // shots and really tries to fire with the role lacking.
        for (int i = 0; i < 4; ++i)
        {
            driver().ButtonDown();
            driver().Frame();
            driver().ButtonUp();
            driver().Frames(40);
        }
        // Drawing must cope with the lacking role as well, not just the update.
        game->Render();
        EXPECT_EQ(game->Hits(), 0);
        EXPECT_FALSE(game->IsWon());
    }
}

} // namespace color_gun_test
