/*
 * Drives the frame, render and focus callbacks against a Recorder that stands in for the shell's
 * services. The callbacks' calls arrive there as names in one list, and most tests compare that
 * list, or its tail, with an expected order. Input, screen numbers, dialogs and the profile are
 * plain fields of the Recorder, which a test sets before it calls OnFrame or OnRender. State that
 * outlives a call, such as the cheat flags and the thumbnail request, sits in globals that the
 * fixture resets around each test. A test that installs a services table of its own has to put the
 * fixture's back.
 */
#include "app/FrameCallbacks.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "app/ShellServices.h"
#include "shell/CRenderTargetList.h"
#include "shell/ScreenBlack.h"
#include "data/TGameParams.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "profiles/CProfile.h"
#include "engine/EngineKeys.h"
#include "engine/engSceneView.h"
#include "engine/FakeEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace frame_callbacks_test {

namespace
{
// A dialog that only remembers what was asked of it. OpenDialog does not make it visible, so a
// test that needs an open dialog calls SetVisible itself. A closedWith of -1 means it was not
// closed, as the results expected here are 0 and 1.
class TestDialog : public CXDialog
{
public:
    TestDialog(std::string dialogName, bool isVisible, bool isEnabled)
    {
        name = std::move(dialogName);
        visible = isVisible;
        enabled = isEnabled;
    }
    void OpenDialog() override { opened = true; }
    void CloseNow(int r) override { closedWith = r; }
    bool opened = false;
    int closedWith = -1;
};

// The services table of the tests. Services it does not override still reach `calls` through Note,
// so they show up in the expected lists. Overrides that do not call Note, such as the key queries
// and FindControl, answer from the fields and leave no trace there.
class Recorder : public IShellServices
{
public:
    void Note(const char* what) override { calls.emplace_back(what); }
    // The scene view's pan each pass draws with.
    void GuiRender() override { Pan("GuiRender"); }
    void SceneRenderFront() override { Pan("SceneRenderFront"); }
    void GuiRenderDialogs(bool overScene) override { Pan(overScene ? "GuiRenderDialogsOver" : "GuiRenderDialogsUnder"); }
    void PopupRender() override { Pan("PopupRender"); }
    // Reads the pan at the moment of the call, since the render pass changes the scene view
    // between its steps. A pass drawn twice keeps the later value.
    void Pan(const char* what)
    {
        Note(what);
        pans[what] = CurrentSceneView().offsetX;
    }
    std::map<std::string, float> pans;
    CProfile* CurrentProfile() override
    {
        Note("CurrentProfile");
        return profile;
    }
    bool KeyPressed(int key) override { return pressed.count(key) != 0; }
    bool KeyHeld(int key) override { return held.count(key) != 0; }
    bool TextFieldFocused() override { return typing; }
    int CurrentScreen() override { return screen; }
    int SceneType() override { return sceneType; }
    int ControlCenterState() override { return controlState; }
    bool SavingDisabled() override { return savingDisabled; }
    bool ControlCenterMoviePlaying() override { return moviePlaying; }
    CBaseGui* FindControl(int s, const char* name) override
    {
        // Misses are counted too, so a test can tell whether a control that does not exist is
        // searched for again and again.
        ++lookups[name];
        auto it = controls.find({s, name});
        return it == controls.end() ? nullptr : it->second;
    }
    // With a real GUI set, its own counter is used, so that releasing its controls is seen by the
    // frame code.
    uint64_t GuiControlsGeneration() override { return gui ? gui->ControlsGeneration() : generation; }
    bool GuiHitTest(float, float, CBaseGui** out) override
    {
        Note("GuiHitTest");
        *out = hit;
        return hit != nullptr;
    }
    TRenderTargetInfo* RenderTargetCreate(int, int) override
    {
        Note("RenderTargetCreate");
        // Null makes the thumbnail code take its way without a target. The target handed out is a
        // member of the recorder and is not allocated.
        return targetAvailable ? &target : nullptr;
    }
    void ExitProcessNow(int code) override
    {
        Note("ExitProcessNow");
        // The process goes on, so the test can look at the code; -99 stands for "not called".
        exitCode = code;
    }

    // A control added is a change of the GUI's controls, as a layout load is.
    void Add(int s, CBaseGui& d)
    {
        // The key is screen and name: a second control with both the same replaces the first. The
        // pointer is not owned, so the control must live as long as it can be looked up.
        controls[{s, d.name}] = &d;
        ++generation;
    }
    // The calls from the first `first` to the end, itself included. The result is empty when it
    // was never called, which tests use to show that something did not happen.
    std::vector<std::string> Since(const std::string& first) const
    {
        std::vector<std::string> out;
        bool on = false;
        for (const auto& c : calls)
            if (on || c == first) {
                on = true;
                out.push_back(c);
            }
        return out;
    }

    std::vector<std::string> calls;
    CProfile* profile = nullptr;
    std::set<int> pressed, held;
    bool typing = false;
    int screen = 1, sceneType = 1, controlState = 0, exitCode = -99;
    bool savingDisabled = false, moviePlaying = false, targetAvailable = true;
    std::map<std::pair<int, std::string>, CBaseGui*> controls;
    std::map<std::string, int> lookups;
    CBaseGui* hit = nullptr;
    CGuiManager* gui = nullptr; // when set, the generation of its controls
    // Each table starts from a generation of its own, as a fresh GUI would.
    uint64_t generation = ++tables << 32;
    TRenderTargetInfo target;
    // Counts the recorders made in the whole test run. The first starts at generation 1 << 32 and
    // the second at 2 << 32, so the increments of Add do not bring one recorder to a value that
    // another has used.
    static inline uint64_t tables = 0;
};

class FrameCallbacksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals are shared by the whole test program, so each test starts from reset ones
        // and then sets the 1024 x 768 design size.
        ResetShellGlobals();
        g_GameParams.DesignWidth = 1024.0f;
        g_GameParams.DesignHeight = 768.0f;
        previous = SetShellServices(&rec);
    }
    void TearDown() override
    {
        // `rec` dies with the fixture, so the table must not point at it any longer.
        SetShellServices(previous);
        ResetShellGlobals();
    }
    Recorder rec;
    IShellServices* previous = nullptr;
};

// What OnFrame calls whether or not a scene is loading. While one loads, only the loading update
// follows.
const std::vector<std::string> kFrameHead = {
    "CurrentProfile", "TimerStep", "MovieFlushReleaseQueue", "EventDispatcherUpdate",
    "ExtrasProcessPendingOpenings", "NotificationQueueUpdate", "GuiFocusTopModal", "SetCurrentCursor",
    "DebugInfoUpdate", "AchievementsUpdate", "CursorWidgetsUpdate"};

// The rest of the frame, which runs only once the scene is loaded. It starts with the hit test
// under the mouse.
const std::vector<std::string> kFrameTail = {
    "GuiHitTest", "CursorWakeUpdate", "ScenePanningUpdate", "SceneDrawQueueUpdate", "AnimationsUpdateAll",
    "SceneCameraUpdate", "SceneBackgroundUpdateTiling", "GuiClearClickedButtons", "GuiUpdate",
    "ParticlesUpdateAll", "TutorialUpdate", "SceneUpdate", "SoundUpdate", "SceneEffectsUpdate", "TimerStep"};

// `a` is taken by value, so the shared lists passed in stay as they are.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(FrameCallbacksTest, FrameRunsEverySubsystemInItsOrder)
{
    EXPECT_FALSE(OnFrame());
    EXPECT_EQ(rec.calls, Join(kFrameHead, kFrameTail));
}

TEST_F(FrameCallbacksTest, WhileASceneLoadsOnlyTheLoadingUpdateRuns)
{
    // Both flags down means that the loader is still at work. Later the test raises only
    // g_SceneLoadingDone, and OnFrame itself has to raise g_SceneLoaded.
    g_SceneLoadingDone = false;
    g_SceneLoaded = false;
    OnFrame();
    EXPECT_EQ(rec.calls, Join(kFrameHead, {"SceneUpdateLoading"}));

    // The loader has finished: the loading movie goes and the whole frame runs.
    rec.calls.clear();
    rec.sceneType = 3;
    g_SceneLoadingDone = true;
    OnFrame();
    EXPECT_TRUE(g_SceneLoaded);
    // The movie is released after the seventh call, GuiFocusTopModal, and before SetCurrentCursor,
    // so the head is split there.
    std::vector<std::string> head(kFrameHead.begin(), kFrameHead.begin() + 7);
    head.push_back("SceneReleaseLoadingMovie");
    head.insert(head.end(), kFrameHead.begin() + 7, kFrameHead.end());
    EXPECT_EQ(rec.calls, Join(head, kFrameTail));
}

// The scene and the GUI without popups or cursor. With a render target this part runs twice in one
// OnRender, first for the thumbnail and then for the screen.
const std::vector<std::string> kRenderBody = {
    "SceneRenderBase", "SceneRenderBack", "TimerStep", "SceneRenderAfterGui", "GuiRender", "SceneRenderFront",
    "GuiRenderDialogsUnder", "SceneRenderOverlay"};
// What is drawn over the body, for the screen only, up to the closing of the scene.
const std::vector<std::string> kRenderEnd = {
    "PopupRender", "SceneRenderLast", "CursorWakeRender", "GuiRenderDialogsOver",
    "TimerStep", // the screen black fades by the frame's time
    "CurrentProfile", "DebugInfoRender", "CloseScene"};

TEST_F(FrameCallbacksTest, RenderDrawsInItsOrder)
{
    EXPECT_FALSE(OnRender());
    EXPECT_EQ(rec.calls, Join(Join({"BeginScene", "Clear"}, kRenderBody), kRenderEnd));
}

TEST_F(FrameCallbacksTest, TheGuiDrawsUnpannedWhileTheSceneFollowsItsCamera)
{
    // The scene view is global and `camera` is a local, so the view is set back to null right
    // after the render.
    engSceneView camera;
    camera.viewWidth = 1024;
    camera.viewHeight = 768;
    camera.offsetX = 300.0f;
    SetSceneView(&camera);
    EXPECT_FALSE(OnRender());
    SetSceneView(nullptr);
    EXPECT_FLOAT_EQ(rec.pans["SceneRenderFront"], 300.0f);
    // These four passes must see a pan of 0 even though the camera stands at 300; otherwise the
    // GUI would slide along with the scene.
    for (const char* pass : {"GuiRender", "GuiRenderDialogsUnder", "PopupRender", "GuiRenderDialogsOver"})
        EXPECT_FLOAT_EQ(rec.pans[pass], 0.0f) << pass;
}

TEST_F(FrameCallbacksTest, RenderWhileLoadingDrawsTheLoadingScreenAndBars)
{
    g_SceneLoaded = false;
    OnRender();
    // Nothing of kRenderBody is drawn while loading, yet the scene that was begun is still closed.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"BeginScene", "Clear", "SceneRenderLoading", "DrawBlackRect",
                                                   "DrawBlackRect", "CloseScene"}));
}

TEST_F(FrameCallbacksTest, ThumbnailIsDrawnIntoItsTargetFlushedThenSaved)
{
    g_ThumbnailRequested = true;
    OnRender();
    std::vector<std::string> expected = {"RenderTargetCreate", "BeginScene"};
    expected = Join(expected, kRenderBody);
    // The flush comes before the save so that drawing still held in the batch gets into the
    // picture. The target is closed and removed before the screen's own pass begins.
    expected = Join(expected, {"FlushBatch", "SaveThumbnail", "CloseScene", "RenderTargetRemove", "BeginScene", "Clear"});
    expected = Join(Join(expected, kRenderBody), kRenderEnd);
    EXPECT_EQ(rec.calls, expected);
    // The request is used up, so the next render makes no second thumbnail, and no pointer to the
    // removed target is left.
    EXPECT_FALSE(g_ThumbnailRequested);
    EXPECT_EQ(g_ThumbnailTarget, nullptr);
}

TEST_F(FrameCallbacksTest, ThumbnailWaitsWhileSavingIsOffOrASceneLoads)
{
    // A thumbnail that cannot be made now is put off, not dropped: the request stays raised
    // through both renders.
    g_ThumbnailRequested = true;
    rec.savingDisabled = true;
    OnRender();
    EXPECT_TRUE(g_ThumbnailRequested);
    EXPECT_EQ(rec.calls, Join(Join({"BeginScene", "Clear"}, kRenderBody), kRenderEnd));

    rec.calls.clear();
    rec.savingDisabled = false;
    g_SceneLoaded = false;
    OnRender();
    EXPECT_TRUE(g_ThumbnailRequested);
    EXPECT_EQ(rec.Since("RenderTargetCreate").size(), 0u);
}

TEST_F(FrameCallbacksTest, WithoutATargetTheThumbnailComesFromTheScreenAndThePassEnds)
{
    g_ThumbnailRequested = true;
    rec.targetAvailable = false;
    OnRender();
    EXPECT_FALSE(g_ThumbnailRequested);
    // Only one body is drawn. The picture is taken from the screen right after it, so popups, the
    // cursor wake and the dialogs over the scene are not in it.
    std::vector<std::string> expected = Join({"RenderTargetCreate", "BeginScene", "Clear"}, kRenderBody);
    expected = Join(Join(expected, {"FlushBatch", "SaveThumbnail"}), kRenderEnd);
    EXPECT_EQ(rec.calls, expected);
}

TEST_F(FrameCallbacksTest, AltEnterFlipsTheProfilesFullScreenOptionOnly)
{
    // Enter counts as a fresh press and Alt as a held key.
    rec.pressed = {13};
    rec.held = {18};
    OnFrame(); // without a profile nothing to flip, and nothing breaks
    CProfile profile;
    rec.profile = &profile;
    OnFrame();
    EXPECT_TRUE(profile.m_Settings.full_screen);
    // Enter is still pressed but Alt is not. Were Enter enough, the option would flip back to
    // false here.
    rec.held.clear();
    OnFrame();
    EXPECT_TRUE(profile.m_Settings.full_screen);

    // The render pass applies it after the frame is closed.
    rec.calls.clear();
    OnRender();
    const auto tail = rec.Since("CloseScene");
    EXPECT_EQ(tail, (std::vector<std::string>{"CloseScene", "SwitchWindowMode"}));
}

TEST_F(FrameCallbacksTest, CheatKeysFireOncePerPressAndOnlyInCheatMode)
{
    // The key is down before cheat mode is on. It still acts in the first frame with cheats, so
    // frames without them do not latch it; after that it has to be released before it acts again.
    rec.held = {115};
    OnFrame();
    EXPECT_FALSE(g_CheatF4);
    g_CheatMode = true;
    OnFrame();
    EXPECT_TRUE(g_CheatF4);
    OnFrame(); // still held: latched
    EXPECT_FALSE(g_CheatF4);
    rec.held = {112};
    rec.pressed = {9};
    OnFrame();
    EXPECT_FALSE(g_CheatTab); // Tab with F1 held
}

// Every developer key of the frame: none acts while a text field is edited, each acts once the
// field lets the keys go (released first: a key held over the field's end stays latched).
TEST_F(FrameCallbacksTest, CheatKeysTypedIntoATextFieldDoNotAct)
{
    // One developer key with the input that triggers it and a reader for the global it sets.
    // `held` and `pressed` are separate because Tab is polled as a press while the others are
    // polled as held keys.
    struct TKeyCase
    {
        const char* what;
        std::set<int> held, pressed;
        std::function<bool()> acted;
    };
    const TKeyCase cases[] = {
        {"F4", {115}, {}, [] { return g_CheatF4; }},
        {"F5", {116}, {}, [] { return g_CheatF5; }},
        {"F2", {113}, {}, [] { return g_CheatF2; }},
        {"Tab", {}, {VK_TAB}, [] { return g_CheatTab; }},
        {"F7", {118}, {}, [] { return g_CheatF7; }},
        {"F8", {119}, {}, [] { return g_CheatF8; }},
        {"L", {'L'}, {}, [] { return g_CheatL; }},
        {"M", {'M'}, {}, [] { return g_CheatM; }},
        {"F", {'F'}, {}, [] { return g_CheatF; }},
        {"A", {'A'}, {}, [] { return g_CheatA; }},
        {"Ctrl+S", {'S', VK_CONTROL}, {}, [] { return g_ScreenshotRequested; }},
        {"Alt+F", {'F', VK_MENU}, {}, [] { return g_ShowFps; }},
    };
    g_CheatMode = true;
    for (const TKeyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Cleared first, so that a flag left over from an earlier poll cannot pass for the effect
        // of this key.
        g_CheatTab = g_CheatF7 = g_CheatF8 = g_CheatF = g_CheatA = g_ShowFps = g_ScreenshotRequested = false;
        rec.typing = true;
        rec.held = c.held;
        rec.pressed = c.pressed;
        PollCheatKeys();
        EXPECT_FALSE(c.acted()) << "typed into the field";
        rec.typing = false;
        rec.pressed.clear();
        PollCheatKeys(); // still held as the field ends: latched
        EXPECT_FALSE(c.acted()) << "held over the field's end";
        rec.held.clear();
        rec.pressed.clear();
        // A poll with nothing down ends the latch. Without it the next press would count as the
        // same one still held, and nothing would happen.
        PollCheatKeys();
        g_CheatTab = g_CheatF = g_CheatA = g_ShowFps = g_ScreenshotRequested = false;
        g_CheatF7 = g_CheatF8 = false;
        rec.held = c.held;
        rec.pressed = c.pressed;
        PollCheatKeys();
        EXPECT_TRUE(c.acted()) << "pressed anew without the field";
        rec.held.clear();
        rec.pressed.clear();
        // The key is released once more because cases share keys: a latched F would keep the later
        // Alt+F from acting.
        PollCheatKeys();
    }
    g_CheatTab = g_CheatF7 = g_CheatF8 = g_CheatF = g_CheatA = g_ShowFps = g_ScreenshotRequested = false;
}

// One Escape press: the dialogs present, and which one should open or close. With a null name no
// dialog is expected to do so, and closeResult is not looked at when expectClosed is null.
struct EscapeCase
{
    const char* what;
    int screen;
    std::vector<std::tuple<int, const char*, bool, bool>> dialogs; // screen, name, visible, enabled
    int controlState;
    const char* expectOpened;     // dialog name or null
    const char* expectClosed;     // dialog name or null
    int closeResult;
};

TEST_F(FrameCallbacksTest, EscapeClosesOpensOrLeavesAccordingToTheScreen)
{
    const std::vector<EscapeCase> cases = {
        {"main menu opens the exit dialog", 1, {{1, "exit_dialog", false, false}}, 0, "exit_dialog", nullptr, 0},
        {"a second Escape closes it", 1, {{1, "exit_dialog", true, true}}, 0, nullptr, "exit_dialog", 0},
        {"only the first closable dialog closes", 1,
         {{1, "records", true, true}, {1, "exit_dialog", true, true}}, 0, nullptr, "records", 0},
        {"offer dialog closes with 1", 1, {{1, "offer_dialog", true, true}}, 0, nullptr, "offer_dialog", 1},
        {"visible but disabled confirm dialog: nothing", 1,
         {{1, "play_game_confirm_dialog", true, false}, {1, "exit_dialog", false, false}}, 0, nullptr, nullptr, 0},
        {"play screen opens the menu", 2, {{2, "menu_dialog", false, false}}, 0, "menu_dialog", nullptr, 0},
        {"not over a conversation", 2,
         {{2, "menu_dialog", false, false}, {2, "dialog_dialogs", true, true}}, 0, nullptr, nullptr, 0},
        {"not in a transition", 2, {{2, "menu_dialog", false, false}}, 5, nullptr, nullptr, 0},
        // The menu's pages and the title card close one step back, and leave nothing asked.
        {"Extras close, no exit dialog", 1, {{1, "extra_dialog", true, true}, {1, "exit_dialog", false, false}}, 0, nullptr,
         "extra_dialog", 0},
        {"Help closes, no exit dialog", 1, {{1, "help_global", true, true}, {1, "exit_dialog", false, false}}, 0, nullptr,
         "help_global", 0},
        {"Achievements close, no exit dialog", 1,
         {{1, "achievements_dialog", true, true}, {1, "exit_dialog", false, false}}, 0, nullptr, "achievements_dialog", 0},
        {"the mini-games close, no exit dialog", 1,
         {{1, "mini_games_dialog", true, true}, {1, "exit_dialog", false, false}}, 0, nullptr, "mini_games_dialog", 0},
        {"Collections close, no exit dialog", 1,
         {{1, "CollectionDialog", true, true}, {1, "exit_dialog", false, false}}, 0, nullptr, "CollectionDialog", 0},
        {"the title card closes as its OK does, no game menu", 2,
         {{2, "title_game_dialog", true, true}, {2, "menu_dialog", false, false}}, 0, nullptr, "title_game_dialog", 1},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh recorder for each case has no controls and a generation of its own, so controls
        // remembered from the case before, whose dialogs are gone, are not used again.
        Recorder r;
        SetShellServices(&r);
        r.screen = c.screen;
        r.controlState = c.controlState;
        r.pressed = {27};
        // Held by pointer because the recorder keeps their addresses: growing the vector moves the
        // pointers, not the dialogs.
        std::vector<std::unique_ptr<TestDialog>> dialogs;
        for (const auto& [s, name, vis, en] : c.dialogs) {
            dialogs.push_back(std::make_unique<TestDialog>(name, vis, en));
            r.Add(s, *dialogs.back());
        }
        OnFrame();
        for (const auto& d : dialogs) {
            // The null check comes first, since a std::string must not be compared with a null
            // pointer.
            EXPECT_EQ(d->opened, c.expectOpened && d->name == c.expectOpened) << d->name;
            const bool shouldClose = c.expectClosed && d->name == c.expectClosed;
            // Every dialog is checked, not just the expected one. With "records" and "exit_dialog"
            // both open, the first must hold 0 and the second still -1.
            EXPECT_EQ(d->closedWith, shouldClose ? c.closeResult : -1) << d->name;
            if (d->opened) {
                EXPECT_EQ(d->GetRenderPriority(), 100);
            }
        }
    }
    // The last `r` is gone with its loop pass, so the table must point at a living recorder again.
    SetShellServices(&rec);
}

TEST_F(FrameCallbacksTest, EscapeOnTheSplashFadesToTheMenuAndOffTheScreensEnds)
{
    rec.pressed = {27};
    rec.screen = 3;
    OnFrame();
    auto tail = rec.Since("GuiCloseAllModals");
    // Stops the test before tail[1] is read when the modals were not closed.
    ASSERT_GE(tail.size(), 2u);
    EXPECT_EQ(tail[1], "SceneSet");

    rec.calls.clear();
    rec.screen = 0;
    OnFrame();
    // Escape on screen 0 asks for the end of the process with code 0; the field held -99 until
    // now.
    EXPECT_EQ(rec.exitCode, 0);
}

TEST_F(FrameCallbacksTest, FocusLostPausesAndOpensTheInGameMenu)
{
    rec.screen = 2;
    TestDialog menu("menu_dialog", false, false), settings("setting_dialog", false, false),
        exitDialog("exit_dialog", false, false);
    rec.Add(2, menu);
    rec.Add(2, settings);
    rec.Add(2, exitDialog);
    EXPECT_TRUE(OnFocusLost());
    EXPECT_FALSE(g_WindowActive);
    EXPECT_TRUE(menu.opened);
    // The list is exact: the sound is paused and updated before the timer stops, and the event
    // goes out last.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"SoundPauseAll", "SoundUpdate", "TimerPause", "SendGameEvent8"}));

    // The menu is open now: gaining the focus leaves the game paused.
    menu.SetVisible(true);
    rec.sceneType = 3;
    rec.calls.clear();
    EXPECT_TRUE(OnFocusGained());
    // Only the event is sent. Neither the sound nor the timer is called, so the game stays paused
    // under its menu.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"SendGameEvent9"}));
}
TEST_F(FrameCallbacksTest, TheDebugSelectionIsForgottenWhenTheScreenReleasesItsControls)
{
    CGuiManager gui;
    // From here on the generation comes from the real GUI, which is how the frame code can learn
    // that the controls were released.
    rec.gui = &gui;
    CBaseGui* control = new CBaseGui();
    control->name = "picked";
    gui.RegisterControl(control);
    // Put on screen 1, the one the recorder reports as current. The screen releases the control
    // later, so the test does not delete it.
    gui.screens[1]->controls.push_back(control);
    g_CheatMode = true;
    rec.hit = control;
    rec.held = {2}; // the right button selects what is under the mouse
    OnFrame();
    ASSERT_EQ(g_DebugSelectedControl, control);
    rec.hit = nullptr;
    rec.held = {37}; // the left arrow moves the selection
    OnFrame();
    EXPECT_FLOAT_EQ(control->basePos.x, -0.03f);

    // A scene change releases the screen's controls; the next frame must not touch them.
    gui.currentScreen = 1;
    // The left arrow is still held, so a selection that was kept would be moved through a dangling
    // pointer in the next frame. From here on `control` must not be read either.
    gui.ReleaseCurrentScreen();
    OnFrame();
    OnRender();
    EXPECT_EQ(g_DebugSelectedControl, nullptr);
}

TEST_F(FrameCallbacksTest, ControlsUsedEveryFrameAreLookedUpOnceUntilTheGuiChanges)
{
    g_CheatMode = true;
    const auto frames = [](int count) {
        for (int i = 0; i < count; ++i) {
            OnFrame();
            OnRender();
        }
    };
    frames(3);
    // None of these controls exists yet, so one lookup in three frames shows that a miss is
    // remembered as well. Comparing the whole map also shows that no other name was looked up.
    const std::map<std::string, int> once = {
        {"fps", 1}, {"text_debug_gui_int", 1}, {"hint_splash", 1}, {"hint_obj_dialog", 1}};
    EXPECT_EQ(rec.lookups, once);

    // A control that was missing is found once the GUI's controls have changed.
    TestDialog text("text_debug_gui_int", false, false), splash("hint_splash", true, true);
    rec.Add(1, text);
    rec.Add(2, splash);
    // Both controls were added before any frame ran, so the two changes of the generation cost one
    // new lookup each: 1 + 1 = 2.
    frames(3);
    EXPECT_EQ(rec.lookups["hint_splash"], 2);
    EXPECT_EQ(rec.lookups["text_debug_gui_int"], 2);
    EXPECT_TRUE(text.IsVisible()); // shown while the hint splash exists

    // Another current screen: its own controls are looked up.
    rec.screen = 2;
    frames(2);
    // The debug text is searched on the current screen, so the change costs a third lookup. The
    // hint splash was found on screen 2 while screen 1 was current, so its lookup does not depend
    // on the change and stays at 2.
    EXPECT_EQ(rec.lookups["text_debug_gui_int"], 3);
    EXPECT_EQ(rec.lookups["hint_splash"], 2);
}

// The cursor is drawn where the real table's mouse says: at a point the game set until the
// player moves the mouse.
TEST_F(FrameCallbacksTest, TheCursorIsDrawnAtTheSetPointUntilTheMouseMoves)
{
    // Records like its base, but passes the mouse query on to the table that was installed before
    // the fixture's, so that the real mapping is tested. The sprite's position is kept instead of
    // drawn.
    struct Cursor : Recorder
    {
        void DesignMouse(float* x, float* y) override { real->DesignMouse(x, y); }
        void DrawDragSprite(float x, float y) override { drawn = {x, y}; }
        IShellServices* real = nullptr;
        std::pair<float, float> drawn{-1.0f, -1.0f};
    } cursor;
    cursor.real = previous;
    SetShellServices(&cursor);
    FakeEngine engine;
    Engine* const before = g_Engine;
    g_Engine = &engine;
    const int savedWidth = g_GameParams.default_window_width;
    // A window as wide as the design makes the scale 1, so the engine's mouse pixels are design
    // points and the expected numbers need no conversion.
    g_GameParams.default_window_width = 1024;
    engine.mouseX = 10.0f;
    engine.mouseY = 20.0f;

    float x = 300.0f, y = 200.0f;
    SetDesignMousePos(&x, &y);
    OnRender();
    // The engine's mouse still says 10, 20, so these numbers can only come from the point that was
    // set.
    EXPECT_EQ(cursor.drawn, std::make_pair(300.0f, 200.0f));
    engine.mouseX = 11.0f;
    OnRender();
    // A move of one pixel in x alone ends the set point for both coordinates: y is the mouse's 20
    // again, not 200.
    EXPECT_EQ(cursor.drawn, std::make_pair(11.0f, 20.0f));

    g_GameParams.default_window_width = savedWidth;
    g_Engine = before;
    ResetScreenLayout();
    // `cursor` and `engine` are locals, so both globals are put back before the test returns.
    SetShellServices(&rec);
}
} // namespace

} // namespace frame_callbacks_test
