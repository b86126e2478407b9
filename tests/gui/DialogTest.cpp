// The dialog base driven by whole frames: opening and closing with each effect and the
// events they send (7 on opening; 8 or 9, then 10, on closing), the OK and Cancel children,
// the pause before closing, and the clean-up of sounds and music on every close.
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"
#include "engine/Engine_Impl.h"
#include "media/CParticleManager.h"
#include "platform/AudioDevice.h"
#include "data/TGameParams.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialog_test {

namespace
{
// The four Record functions append here, so one vector shows both which events came and in what
// order. Its address doubles as the listener key: Load subscribes with it and TearDown removes
// every subscription by it.
std::vector<int> g_Events;

// The engine's sound start-up, reached on the shared engine of the frame driver.
struct SoundAccess : Engine_Impl
{
    // Naming the member through SoundAccess passes the access check for protected members, while
    // the resulting pointer still belongs to Engine_Impl. It can therefore be called on the
    // driver's engine, which is not a SoundAccess, without a cast.
    static bool Start(Engine_Impl& e) { return (e.*(&SoundAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&SoundAccess::StopSound))(); }
};

void Record7(uintptr_t, void*) { g_Events.push_back(7); }
void Record8(uintptr_t, void*) { g_Events.push_back(8); }
void Record9(uintptr_t, void*) { g_Events.push_back(9); }
void Record10(uintptr_t, void*) { g_Events.push_back(10); }

class DialogTest : public ::testing::Test
{
protected:
    // Tests that go through several cases call TearDown and SetUp themselves to get a fresh event
    // list and screen within one test body, so both must stay repeatable.
    void SetUp() override
    {
        g_Events.clear();
        resources = folder.Write("screen.res", "; nothing\n");
        // Effect speed comes from the shared game parameters, so it is set here to keep the frame
        // counts independent of what another test left there.
        g_GameParams.coeff_speed_dialog_open = 250.0f;
    }

    void TearDown() override
    {
        // Load is what subscribes, so before it has found a dialog there is nothing to remove. The
        // listener goes before the screen does, which keeps anything sent during the release out
        // of the record.
        if (dialog)
            g_EventDispatcher.RemoveListener(&g_Events);
        manager.ReleaseCurrentScreen();
        // A test may end with its dialog still closing, as the zoom test does. Emptying the global
        // list lets the next one start without that entry.
        g_ModalDialogs.clear();
    }

    // A screen holding one dialog "dlg" at (100, 100) with a 200 x 100 background (id 1),
    // an OK (id 2) and a Cancel (id 3) child; `keys` are more elements of the dialog.
    void Load(const std::string& keys)
    {
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        // The child file is written first because the layout has to name its path. Positions in it
        // are relative to the dialog: OK at (10, 60) in a dialog at (100, 100) covers x 110 to 190
        // and y 160 to 190 on the screen, so the tests click its middle at (150, 175).
        const std::string child = folder.Write(
            "child.xml", head +
                             "<ctrls>\n"
                             "<ctrl><type>BackGround</type><name>back</name><id>1</id><size x=\"200\" y=\"100\"/></ctrl>\n"
                             "<ctrl><type>Button</type><name>ok</name><id>2</id><pos x=\"10\" y=\"60\"/><size x=\"80\" y=\"30\"/></ctrl>\n"
                             "<ctrl><type>Button</type><name>cancel</name><id>3</id><pos x=\"110\" y=\"60\"/><size x=\"80\" y=\"30\"/></ctrl>\n"
                             "</ctrls></gui>\n");
        // The dialog starts hidden and disabled, so only OpenDialog brings it up. The ok_id and
        // cancel_id values must match the ids in the child file, and `keys` goes inside the
        // dialog's own element.
        const std::string layout = folder.Write(
            "layout.xml", head +
                              "<ctrls><ctrl><class_name>CXDialog</class_name><type>Dialog</type><name>dlg</name>"
                              "<pos x=\"100\" y=\"100\"/><size x=\"200\" y=\"100\"/><visible>0</visible><enable>0</enable>"
                              "<ext_path>" + child + "</ext_path><ok_id>2</ok_id><cancel_id>3</cancel_id>" + keys +
                              "</ctrl></ctrls></gui>\n");
        ASSERT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
        manager.currentScreen = 1;
        dialog = dynamic_cast<CXDialog*>(manager.FindControl(1, "dlg"));
        ASSERT_NE(dialog, nullptr);
        // The source is compared as a plain number, so it has to be the address of the CBaseGui
        // part. The cast keeps that true even if the derived pointer holds a different address.
        const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(dialog));
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 7, source, &g_Events, Record7, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 8, source, &g_Events, Record8, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 9, source, &g_Events, Record9, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 10, source, &g_Events, Record10, false);
        driver.Frame(0.0f);
    }

    // Frames of 0.05 s until the state leaves `state`; the count, or -1 after 100 frames.
    int FramesWhile(int state)
    {
        // The state is tested before each frame, so a dialog that has already left it gives 0, and
        // one that leaves it during the third frame gives 3. The limit of 100 frames is 5 s of
        // dialog time; the -1 then fails the callers' "at least" checks instead of hanging the
        // test.
        for (int i = 0; i < 100; ++i)
        {
            if (dialog->state != state)
                return i;
            driver.Frame(0.05f);
        }
        return -1;
    }

    bool OnModalList() const
    {
        for (CXDialog* d : g_ModalDialogs)
            if (d == dialog)
                return true;
        return false;
    }

    ScratchFolder folder;
    std::string resources;
    CGuiManager manager;
    // Declared after the manager because it is built from a reference to it; members are destroyed
    // in reverse order, so the driver also goes first.
    GuiFrameDriver driver{manager};
    CXDialog* dialog = nullptr;
};

struct EffectCase
{
    const char* name;
    const char* keys;
    // Passed to CloseNow: a nonzero result is reported as event 8, zero as event 9.
    int result;
    bool instantClose; // the close events come within the CloseNow call
};

TEST_F(DialogTest, OpenAndCloseEffectsSendTheirEventsOnce)
{
    // Opening and closing effects are set separately. The oversize case names only an opening
    // effect, so its close is as immediate as with no effect at all, and the unknown code 7 closes
    // at once too. Results alternate between 0 and 1 so that both closing events are met with and
    // without an effect.
    const EffectCase cases[] = {
        {"no effect", "", 1, true},
        {"scale", "<effect_active>1</effect_active><effect_deactive>1</effect_deactive>", 0, false},
        {"zoom", "<effect_active>2</effect_active><effect_deactive>2</effect_deactive>", 1, false},
        {"alpha only",
         "<effect_active_only_alpha>1</effect_active_only_alpha><effect_deactive_only_alpha>1</effect_deactive_only_alpha>",
         0, false},
        {"oversize", "<effect_active>1</effect_active><effect_active_oversize_scale>1</effect_active_oversize_scale>", 1,
         true},
        {"unknown codes", "<effect_active>7</effect_active><effect_deactive>7</effect_deactive>", 0, true},
    };
    for (const EffectCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Load(c.keys);
        ASSERT_EQ(dialog->state, CXDialog::kClosed);

        driver.MoveMouse(150, 120);
        driver.Frame(0.0f);
        dialog->OpenDialog();
        EXPECT_EQ(g_Events, std::vector<int>{7});
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_TRUE(OnModalList());
        // With unknown codes the length of the opening is left unchecked; the scale and alpha
        // checks after the settling frames still apply.
        if (std::string(c.name) != "unknown codes")
        {
            dialog->OpenDialog(); // while opening: nothing
            EXPECT_EQ(g_Events, std::vector<int>{7});
            EXPECT_GE(FramesWhile(CXDialog::kOpening), 1);
            EXPECT_EQ(dialog->state, CXDialog::kOpen);
        }
        driver.Frames(20, 0.05f); // settles (the oversize back to 100)
        EXPECT_EQ(dialog->scalePercent, 100.0f);
        EXPECT_EQ(dialog->effectAlpha, 255.0f);

        dialog->CloseNow(c.result);
        // For result 1 this is {7, 8, 10}, for result 0 {7, 9, 10}. Since the whole list is
        // compared, a repeated event fails as surely as a missing one.
        const std::vector<int> closed = {7, c.result ? 8 : 9, 10};
        if (c.instantClose)
        {
            EXPECT_EQ(g_Events, closed);
        }
        else
        {
            EXPECT_EQ(g_Events, std::vector<int>{7});
            EXPECT_EQ(dialog->state, CXDialog::kClosing);
            dialog->CloseNow(c.result); // while closing: the effect goes on
            // At least two frames shows that the close really runs over time; a second CloseNow
            // that finished it on the spot would give 0 here.
            EXPECT_GE(FramesWhile(CXDialog::kClosing), 2);
            EXPECT_EQ(g_Events, closed);
        }
        EXPECT_EQ(dialog->state, CXDialog::kClosed);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_FALSE(OnModalList());
        dialog->CloseNow(c.result); // hidden and disabled: nothing
        driver.Frames(3, 0.05f);
        EXPECT_EQ(g_Events, closed);
    }
}

TEST_F(DialogTest, ZoomGrowsFromTheMouseOfTheOpeningAndShrinksToIt)
{
    Load("<effect_active>2</effect_active><effect_deactive>2</effect_deactive>");
    driver.MoveMouse(40, 30);
    driver.Frame(0.0f);
    dialog->OpenDialog();
    EXPECT_EQ(dialog->zoomOrigin.x, 40.0f);
    EXPECT_EQ(dialog->zoomOrigin.y, 30.0f);
    driver.Frame(0.05f);
    // At a small scale the dialog is drawn near the point it grows from.
    EXPECT_LT(dialog->drawnPos.x, 100.0f);
    EXPECT_LT(dialog->drawnPos.y, 100.0f);
    FramesWhile(CXDialog::kOpening);
    // The mouse is moved far away before closing, so an origin still at 40 shows that the point of
    // the opening was kept and not read again.
    driver.MoveMouse(500, 500);
    driver.Frame(0.05f);
    dialog->CloseNow(1);
    EXPECT_EQ(dialog->zoomOrigin.x, 40.0f);
    FramesWhile(CXDialog::kClosing);
    EXPECT_EQ(g_Events, (std::vector<int>{7, 8, 10}));

    // Opened without the zoom, it shrinks toward the mouse of the closing.
    TearDown();
    SetUp();
    // The scale effect opens and the zoom closes, so no zoom point is carried over from the
    // opening, and the mouse at (600, 20) becomes the origin when CloseNow is called.
    Load("<effect_active>1</effect_active><effect_deactive>2</effect_deactive>");
    dialog->OpenDialog();
    FramesWhile(CXDialog::kOpening);
    driver.MoveMouse(600, 20);
    driver.Frame(0.05f);
    dialog->CloseNow(0);
    EXPECT_EQ(dialog->zoomOrigin.x, 600.0f);
    EXPECT_EQ(dialog->zoomOrigin.y, 20.0f);
}

TEST_F(DialogTest, OkAndCancelChildrenCloseWithTheirResults)
{
    Load("");
    dialog->OpenDialog();
    // Even without an effect OpenDialog leaves the dialog in its opening state, so a frame has to
    // pass before the click.
    driver.Frame(0.05f);
    driver.Click(100 + 10 + 40, 100 + 60 + 15); // OK
    EXPECT_EQ(g_Events, (std::vector<int>{7, 8, 10}));

    g_Events.clear();
    dialog->OpenDialog();
    driver.Frame(0.05f);
    driver.Click(100 + 110 + 40, 100 + 60 + 15); // Cancel
    EXPECT_EQ(g_Events, (std::vector<int>{7, 9, 10}));
}

TEST_F(DialogTest, PauseBeforeClosingKeepsTheResultThatStartedIt)
{
    Load("<pause_before_closing>0.5</pause_before_closing>");
    dialog->OpenDialog();
    driver.Frame(0.05f);
    driver.Click(100 + 10 + 40, 100 + 60 + 15); // OK waits 0.5 s
    EXPECT_EQ(dialog->state, CXDialog::kPauseBeforeClose);
    // Had this call been accepted, the list below would hold a 9 in place of the 8 that the OK
    // click asked for.
    dialog->CloseNow(0); // ignored during the pause
    // Five frames of 0.05 s make 0.25 s, inside the 0.5 s pause; the six further frames bring the
    // total to 0.55 s, past its end.
    driver.Frames(5, 0.05f);
    EXPECT_EQ(g_Events, std::vector<int>{7});
    EXPECT_TRUE(dialog->IsVisible());
    driver.Frames(6, 0.05f);
    EXPECT_EQ(g_Events, (std::vector<int>{7, 8, 10}));

    // A cancel through the pause reports a cancel.
    g_Events.clear();
    dialog->OpenDialog();
    driver.Frame(0.05f);
    // The second argument sends the close through the pause, which CloseNow does not start. Twelve
    // frames, 0.6 s, outlast it.
    dialog->CloseDialog(0, true);
    EXPECT_EQ(dialog->state, CXDialog::kPauseBeforeClose);
    driver.Frames(12, 0.05f);
    EXPECT_EQ(g_Events, (std::vector<int>{7, 9, 10}));
}

TEST_F(DialogTest, EveryCloseUndoesTheSoundsAndMusicOfTheOpening)
{
    // The null devices are chosen before the sound starts so that the test needs no audio
    // hardware. The end of the test takes everything down in the reverse order.
    UseNullAudioDevices(true);
    ASSERT_TRUE(SoundAccess::Start(driver.Engine()));
    g_Vfs = CreateVfs();
    g_SoundManager.Init();
    for (const char* closeKeys : {"", "<effect_deactive>1</effect_deactive>",
                                  "<effect_deactive_only_alpha>1</effect_deactive_only_alpha>"})
    {
        SCOPED_TRACE(closeKeys);
        TearDown();
        SetUp();
        // This music plays before the dialog opens, because the close can only be seen to restore
        // something if the opening replaced it: menu_ambient_env, then DefaultBackMusic, then
        // menu_ambient_env again.
        ASSERT_TRUE(g_SoundManager.PlayMusic("menu_ambient_env", 0.0f, true, true));
        Load(std::string("<back_music>DefaultBackMusic</back_music><play_sounds>hover</play_sounds>") + closeKeys);
        dialog->OpenDialog();
        driver.Frames(3, 0.05f);
        EXPECT_EQ(g_SoundManager.GetChannelSoundName(g_SoundManager.GetMusicChannel()), "DefaultBackMusic");
        EXPECT_TRUE(g_SoundManager.IsPlaying("hover"));
        ASSERT_EQ(dialog->playedChannels.size(), 1u);

        dialog->CloseNow(1);
        // With the empty keys the dialog is already closed by CloseNow, and this returns 0 without
        // driving a frame.
        FramesWhile(CXDialog::kClosing);
        EXPECT_EQ(dialog->state, CXDialog::kClosed);
        EXPECT_EQ(g_SoundManager.GetChannelSoundName(g_SoundManager.GetMusicChannel()), "menu_ambient_env");
        EXPECT_FALSE(g_SoundManager.IsPlaying("hover"));
        EXPECT_TRUE(dialog->playedChannels.empty());
    }
    g_SoundManager.Release();
    delete g_Vfs;
    g_Vfs = nullptr;
    SoundAccess::Stop(driver.Engine());
    UseNullAudioDevices(false);
}

TEST_F(DialogTest, KeepsEveryEmitterOfItsDensityAndStartsThemWhenOpen)
{
    g_Vfs = CreateVfs();
    // Starts from no emitters, so the three handles checked below are those made for this dialog
    // by its density of 3.
    g_ParticleManager.DestroyAll();
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile("Data/Scripts/Particles/magic.xml"));
    Load("<particle>dialog_sparkle</particle><density_particle>3</density_particle>");
    EXPECT_EQ(dialog->emitters.size(), 3u);
    for (int handle : dialog->emitters)
        EXPECT_FALSE(g_ParticleManager.IsEmitterActive(handle));
    dialog->OpenDialog();
    driver.Frames(3, 0.05f);
    for (int handle : dialog->emitters)
        EXPECT_TRUE(g_ParticleManager.IsEmitterActive(handle));
    // The screen goes first, so that the dialog is finished with its emitters before DestroyAll
    // clears them.
    manager.ReleaseCurrentScreen();
    dialog = nullptr;
    g_ParticleManager.DestroyAll();
    delete g_Vfs;
    g_Vfs = nullptr;
}

TEST_F(DialogTest, FadeToBlackscreenDefaultsOnAndTheLayoutTurnsItOff)
{
    Load("");
    EXPECT_TRUE(dialog->IsFadeToBlackscreen());
    TearDown();
    SetUp();
    Load("<fade_to_blackscreen>0</fade_to_blackscreen>");
    EXPECT_FALSE(dialog->IsFadeToBlackscreen());
}

TEST_F(DialogTest, CloseOnClickClosesOnlyAFullyShownDialog)
{
    Load("<close_on_click>1</close_on_click><effect_active>1</effect_active>");
    dialog->OpenDialog();
    driver.Frame(0.05f);
    ASSERT_EQ(dialog->state, CXDialog::kOpening);
    // The point lies outside the dialog's area of 100 to 300 by 100 to 200. The same click is
    // repeated once the growing is over, so only the state differs between the two outcomes.
    driver.Click(700, 700); // outside while still growing
    EXPECT_TRUE(dialog->IsVisible());
    FramesWhile(CXDialog::kOpening);
    driver.Click(700, 700);
    EXPECT_EQ(g_Events, (std::vector<int>{7, 8, 10}));
}
} // namespace

} // namespace dialog_test
