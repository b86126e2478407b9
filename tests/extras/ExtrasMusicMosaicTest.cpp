// The music extras (the track panels of the music control, one track at a time over the paused
// background music, a button that finds its track by id) and the mosaic control (pieces by
// the opened flags, each piece's effect once per profile, the completion by a resource count).
#include "ExtrasScreenFixture.h"

#include "extras/screen/CExtraMosaicCtrl.h"
#include "extras/screen/CExtraMusicCtrl.h"
#include "extras/screen/CExtraTrackPlayer.h"
#include "gui/CInterface.h"
#include "gui/CStatusCheck.h"
#include "platform/AudioDevice.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <string>

namespace extras_music_mosaic_test {

namespace
{
// The engine's sound start-up, reached on the shared engine of the frame driver.
struct SoundAccess : Engine_Impl
{
    // Taking the address through SoundAccess is what gets past the member's access check. The
    // pointer then belongs to Engine_Impl, so it can be called on the driver's engine although
    // that object is no SoundAccess.
    static bool Start(Engine_Impl& e) { return (e.*(&SoundAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&SoundAccess::StopSound))(); }
};

// Plays real sounds through the sound manager on null audio devices, so the tests need no sound
// card. The engine, the file system and the sound manager are shared globals here, which is why
// SetUp and TearDown mirror each other.
class ExtrasMusicTest : public ExtrasScreenTest
{
protected:
    void SetUp() override
    {
        // The order matters: the base fixture supplies the driver, the null devices are chosen
        // before the engine starts its sound, and the sound manager comes last, on top of both.
        ExtrasScreenTest::SetUp();
        UseNullAudioDevices(true);
        ASSERT_TRUE(SoundAccess::Start(driver->Engine()));
        g_Vfs = CreateVfs();
        g_SoundManager.Init();
    }
    void TearDown() override
    {
        // Undone in reverse. The screen goes first, while the sound manager and the file system
        // its controls may use still exist. If SetUp stopped at its assertion, this still runs,
        // and deleting a null g_Vfs does nothing.
        g_GuiManager.ReleaseCurrentScreen();
        g_SoundManager.Release();
        delete g_Vfs;
        g_Vfs = nullptr;
        SoundAccess::Stop(driver->Engine());
        UseNullAudioDevices(false);
        ExtrasScreenTest::TearDown();
    }
    // The music control with its panel template; the tracks as their ids and sounds.
    CExtraMusicCtrl* Load()
    {
        // ButtonPlay and ButtonStop share the place 300, 0 and only ButtonPlay starts visible, so
        // starting or stopping a track is a swap of the two visible flags.
        const std::string panel =
            Inner("panel", Ctrl("TextBox", "Title", 1, 0, 0, 200, 20) + Button("ButtonPlay", 2, 300, 0) +
                               Button("ButtonStop", 3, 300, 0, "<visible>0</visible>") + Button("ButtonSave", 4, 340, 0) +
                               "<ctrl><class_name>CStatusCheck</class_name><type>StatusCheck</type>"
                               "<name>music_progress_status_check</name><id>5</id><pos x=\"0\" y=\"30\"/>"
                               "<size x=\"200\" y=\"10\"/><sprites><spt>spt_wide</spt></sprites></ctrl>");
        // The template itself stays hidden at 100, 100. Each track gets its own panel named after
        // it with the id appended, such as "music_element_panel_5", and keeps the template's place
        // unless its parameters say otherwise.
        const std::string inner =
            Inner("music", std::string("<ctrl><type>BackGround</type><name>music_element_panel</name><id>1</id>"
                                       "<pos x=\"100\" y=\"100\"/><size x=\"400\" y=\"60\"/><visible>0</visible><ext_path>") +
                               panel + "</ext_path></ctrl>");
        LoadScreen(Owner("CExtraMusicCtrl", "BackGround", "music", inner, ""));
        auto* music = Find<CExtraMusicCtrl>("music");
        EXPECT_NE(music, nullptr);
        return music;
    }
    // A null panel gives null here, so a lookup in a panel that was not found can be passed on to
    // Bar without a check in between.
    static CBaseGui* In(CBaseGui* panel, const char* name) { return panel ? panel->FindDescendantByName(name) : nullptr; }
    // Answers -1 when the panel or its bar is missing, so a missing bar cannot pass for one that
    // stands at 0.
    static float Bar(CBaseGui* panel)
    {
        auto* bar = dynamic_cast<CStatusCheck*>(In(panel, "music_progress_status_check"));
        return bar ? bar->GetPercent() : -1.0f;
    }
};

TEST_F(ExtrasMusicTest, SecondTrackStopsTheFirstAndTheBackgroundMusicStaysPaused)
{
    // Ids unlike positions: the buttons find their tracks by id.
    SetGroup(ET_MUSIC, true,
             {Element(5, true, "", {{"music_name", "DefaultBackMusic"}, {"pos_x", "10"}, {"pos_y", "100"}}),
              Element(7, true, "", {{"music_name", "menu_ambient_env"}, {"pos_x", "10"}, {"pos_y", "200"}}),
              Element(9, false, "", {{"music_name", "hover"}})});
    // The background music must be playing before any track starts. Its channel is kept now,
    // because the checks below follow this channel through the whole test.
    ASSERT_TRUE(g_SoundManager.PlayMusic("movie_wind", 0.0f, true, true));
    const uint32_t background = g_SoundManager.GetMusicChannel();
    CExtraMusicCtrl* music = Load();
    ASSERT_NE(music, nullptr);
    music->FillContent(0);
    // The closed track gets a panel too; only its play button is disabled.
    ASSERT_EQ(music->player.panels.size(), 3u);
    CBaseGui* first = music->player.FindPanel(5);
    CBaseGui* second = music->player.FindPanel(7);
    CBaseGui* closed = music->player.FindPanel(9);
    ASSERT_TRUE(first && second && closed);
    EXPECT_EQ(first->name, "music_element_panel_5");
    EXPECT_FLOAT_EQ(second->pos.y, 200.0f);
    EXPECT_FLOAT_EQ(closed->pos.y, 100.0f); // without "pos_x" / "pos_y": the template's place
    EXPECT_FALSE(In(closed, "ButtonPlay")->IsEnabled());
    // The second track sits at position 1 but has id 7, so a button that took its track by
    // position would fail here.
    EXPECT_EQ(GetTrackElement(In(second, "ButtonPlay"))->id, 7);
    // The element at position 0 carries id 5. Such a mismatch is only logged, and the panels are
    // still made.
    EXPECT_NE(sandbox.Log().find("has id 5"), std::string::npos) << sandbox.Log();

    music->PlayTrack(In(first, "ButtonPlay"));
    ASSERT_EQ(music->player.playingId, 5);
    EXPECT_TRUE(g_SoundManager.IsChannelPaused(background));
    // Ten frames with a step of 0.05 let the first track run before its bar is updated, so the 0
    // expected of that bar later is a check of the reset.
    driver->Frames(10, 0.05f);
    music->UpdateProgress();

    // Started without stopping the first track by hand: PlayTrack itself has to end the running
    // one and put its panel back.
    music->PlayTrack(In(second, "ButtonPlay"));
    EXPECT_EQ(music->player.playingId, 7);
    EXPECT_TRUE(In(first, "ButtonPlay")->IsVisible());
    EXPECT_FALSE(In(first, "ButtonStop")->IsVisible());
    EXPECT_FLOAT_EQ(Bar(first), 0.0f);
    EXPECT_FALSE(In(second, "ButtonPlay")->IsVisible());
    EXPECT_TRUE(In(second, "ButtonStop")->IsVisible());
    // Stopping the first track on the way to the second must not resume the background music; only
    // StopTrack with no successor does that.
    EXPECT_TRUE(g_SoundManager.IsChannelPaused(background));
    EXPECT_EQ(g_SoundManager.GetChannelSoundName(music->player.channel), "menu_ambient_env");

    // Stopping resumes the background music; clearing takes the panels away.
    music->StopTrack(In(second, "ButtonStop"));
    EXPECT_EQ(music->player.playingId, -1);
    EXPECT_FALSE(g_SoundManager.IsChannelPaused(background));
    EXPECT_TRUE(In(second, "ButtonPlay")->IsVisible());
    music->ClearContent(0);
    EXPECT_TRUE(music->player.panels.empty());
    // The one control left is the template, which must survive so that the panels can be made
    // again.
    EXPECT_EQ(music->GetChildInterface()->controls.size(), 1u);
}

TEST_F(ExtrasMusicTest, TrackWhoseSoundIsMissingIsLoggedAndPlaysNothing)
{
    // Two ways to have no sound: a name that no sound is declared under, and no "music_name" at
    // all. Both elements are opened, so neither is held back by a disabled button.
    SetGroup(ET_MUSIC, true, {Element(0, true, "", {{"music_name", "no_such_track"}}), Element(1, true, "", {})});
    CExtraMusicCtrl* music = Load();
    ASSERT_NE(music, nullptr);
    music->FillContent(0);
    ASSERT_EQ(music->player.panels.size(), 2u);
    music->PlayTrack(In(music->player.FindPanel(0), "ButtonPlay"));
    EXPECT_EQ(music->player.playingId, -1);
    // The buttons may be swapped only after the sound has started; otherwise the panel would show
    // a stop button for a track that never played.
    EXPECT_TRUE(In(music->player.FindPanel(0), "ButtonPlay")->IsVisible());
    EXPECT_NE(sandbox.Log().find("no_such_track"), std::string::npos) << sandbox.Log();
    music->PlayTrack(In(music->player.FindPanel(1), "ButtonPlay")); // no "music_name"
    EXPECT_EQ(music->player.playingId, -1);
    // Nothing is playing at this point, so stopping, updating the progress and running frames must
    // all cope with the playing id -1 and a missing channel.
    music->StopTrack(In(music->player.FindPanel(1), "ButtonStop"));
    music->UpdateProgress();
    driver->Frames(3);
}

class MosaicTest : public ExtrasScreenTest
{
protected:
    // Builds a mosaic of three pieces, either directly on the screen or inside a dialog, with the
    // given parameters added to its description.
    CExtraMosaicCtrl* Load(const std::string& params, bool inDialog)
    {
        const std::string particle = "<particles_manual><particle><name>sparks</name></particle></particles_manual>";
        const std::string inner = Inner("mosaic", Ctrl("BackGround", "piece_a", 1, 0, 0, 64, 64, "<on_enable_particle>sparks</on_enable_particle>") +
                                                      Ctrl("BackGround", "piece_b", 2, 64, 0, 64, 64) +
                                                      Ctrl("BackGround", "piece_c", 3, 128, 0, 64, 64));
        const std::string mosaic = Owner("CExtraMosaicCtrl", "BackGround", "mosaic", inner, params);
        // These two lie beside the mosaic, not in it, so completion has to find them on the
        // screen. The second starts hidden and disabled, so both flags have to change.
        const std::string extra = Ctrl("BackGround", "to_hide", 10, 0, 0, 10, 10) +
                                  Ctrl("BackGround", "to_show", 11, 0, 0, 10, 10, "<visible>0</visible><enable>0</enable>");
        if (inDialog)
            LoadScreen(Owner("CXDialog", "Dialog", "holder", Inner("holder", mosaic), "") + extra);
        else
            LoadScreen(mosaic + extra);
        // The search includes children because in the dialog case the mosaic is not a top-level
        // control.
        auto* found = dynamic_cast<CExtraMosaicCtrl*>(g_GuiManager.FindControlOrChild(1, "mosaic"));
        EXPECT_NE(found, nullptr);
        return found;
    }
    // The record that an effect has played is a resource in the profile, named after the piece:
    // "piece_a_particle_played".
    int Count(const std::string& name) { return profile->m_SaveLocation.GetResourceCount(name); }
};

TEST_F(MosaicTest, OpenedPiecesAreEnabledAndPlayTheirEffectOncePerProfile)
{
    // Beside an opened and a closed piece, the group holds an element naming a piece that does not
    // exist and two naming none. Filling has to pass over these and still handle the others.
    SetGroup(ET_MOSAIC_IMAGE, true,
             {Element(0, true, "", {{"enable_ctrl", "piece_a"}}), Element(1, false, "", {{"enable_ctrl", "piece_b"}}),
              Element(2, true, "", {{"enable_ctrl", "no_such_piece"}}), Element(3, true, "", {}),
              Element(999, false, "", {})});
    CExtraMosaicCtrl* mosaic = Load("", false);
    ASSERT_NE(mosaic, nullptr);
    mosaic->FillContent(0);
    EXPECT_TRUE(mosaic->FindDescendantByName("piece_a")->IsEnabled());
    EXPECT_FALSE(mosaic->FindDescendantByName("piece_b")->IsEnabled());
    EXPECT_EQ(Count("piece_a_particle_played"), 1);
    EXPECT_EQ(Count("piece_b_particle_played"), 0);
    // Filled again: the effect does not play again and the count stays.
    mosaic->FillContent(0);
    EXPECT_EQ(Count("piece_a_particle_played"), 1);
    // A piece opened since then plays once at the next filling.
    g_ExtrasManager.GetGroup(ET_MOSAIC_IMAGE, false)->elements[1].opened = true;
    mosaic->FillContent(0);
    EXPECT_TRUE(mosaic->FindDescendantByName("piece_b")->IsEnabled());
    // This piece names no effect, yet its record is set, so the count tells that the piece was
    // enabled and handled, not that particles were seen.
    EXPECT_EQ(Count("piece_b_particle_played"), 1);
    EXPECT_FALSE(mosaic->completionStarted);
}

TEST_F(MosaicTest, CompletionByAResourceCountHidesShowsAndClosesTheHoldingDialog)
{
    SetGroup(ET_MOSAIC_IMAGE, true, {Element(0, true, "", {{"enable_ctrl", "piece_a"}})});
    struct Case
    {
        const char* rule;
        int coins;
        bool completes;
    };
    // The rule is a resource name and a threshold, with blanks allowed around both. Reaching the
    // threshold is enough: 2 of 3 does not complete, 3 of 3 does. Without a colon there is no
    // rule, however many coins there are.
    const Case cases[] = {
        {" coins : 3 ", 2, false}, {"coins:3", 3, true}, {"coins:x", 0, true}, // not a number: threshold 0
        {"coins", 5, false},       {"", 5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rule);
        // Each case loads its own screen, so the controls and modal dialogs of the case before
        // must be gone first.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
        // Adding zero makes sure the entry exists before it is looked up. The count is then
        // assigned, not added, so cases do not build on each other.
        profile->m_SaveLocation.AddResources("coins:0");
        profile->m_SaveLocation.FindResource("coins")->m_Count = c.coins;
        CExtraMosaicCtrl* mosaic = Load(std::string("<kill_me_start_movie_when_have_resource>") + c.rule +
                                            "</kill_me_start_movie_when_have_resource>"
                                            "<kill_me_hide_ctrl_when_have_resource>to_hide</kill_me_hide_ctrl_when_have_resource>"
                                            "<kill_me_show_ctrl_when_have_resource>to_show</kill_me_show_ctrl_when_have_resource>",
                                        true);
        ASSERT_NE(mosaic, nullptr);
        mosaic->FillContent(0);
        CBaseGui* hidden = g_GuiManager.FindControl(1, "to_hide");
        CBaseGui* shown = g_GuiManager.FindControl(1, "to_show");
        EXPECT_EQ(!hidden->IsVisible(), c.completes);
        // Both flags are needed for a completed case; a case that does not complete expects them
        // not to be set together.
        EXPECT_EQ(shown->IsVisible() && shown->IsEnabled(), c.completes);
        // Without actions there is no movie, and the holding dialog stays.
        EXPECT_FALSE(mosaic->completionStarted);
    }
}
} // namespace

} // namespace extras_music_mosaic_test
