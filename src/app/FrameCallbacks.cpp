/*
 * Runs the steps of the main loop: OnFrame advances the program, OnRender draws it, and the other
 * callbacks react to lost or regained focus and to a lost or restored graphics device. They reach
 * the engine through ShellServices() and share globals: OnFrame resets the pending cursor and
 * finds the debug control, which OnRender then applies and draws. While g_SceneLoaded is false,
 * both stop early and serve only the loading scene. Timer 0 is paused when the focus goes; timer 1
 * drives the cursors and fades.
 */
#include "app/FrameCallbacks.h"

#include "shell/CRenderTargetList.h"
#include "shell/ScreenBlack.h"
#include "app/GlobalObjects.h"
#include "app/HintReport.h"
#include "app/InputTargetsReport.h"
#include "app/TestHook.h"
#include "app/LevelModeReport.h"
#include "app/ScreenLayout.h"
#include "app/ShellServices.h"
#include "data/TGameParams.h"
#include "platform/CodecLibrary.h"
#include "platform/ProcessMemory.h"
#include "platform/SaturateCast.h"
#include "engine/EngineKeys.h"
#include "engine/engMotion.h"
#include "engine/engSceneView.h"
#include "gui/CXDialog.h"
#include "journal/dialogs/CShowAllGameDialog.h"
#include "profiles/CProfile.h"
#include "scenes/CSceneManager.h"
#include "scenes/LoadingProgress.h"
#include "shell/GameEvents.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{
// The GUI draws in screen space: while it draws, the scene view has the camera's screen size but
// no pan or zoom, so the HUD's texts stay put when the scene scrolls.
class TScreenSpacePass
{
public:
    // Construction swaps the view and destruction puts the old one back, so the pass lasts exactly
    // as long as its block. Only a pointer to the old view is kept, so that view must outlive the
    // pass. Copying is forbidden because a copy would restore the view a second time.
    TScreenSpacePass() : m_Saved(&CurrentSceneView())
    {
        m_Neutral.viewWidth = m_Saved->viewWidth;
        m_Neutral.viewHeight = m_Saved->viewHeight;
        SetSceneView(&m_Neutral);
    }
    ~TScreenSpacePass() { SetSceneView(m_Saved); }
    TScreenSpacePass(const TScreenSpacePass&) = delete;
    TScreenSpacePass& operator=(const TScreenSpacePass&) = delete;

private:
    engSceneView* m_Saved;
    engSceneView m_Neutral;
};
constexpr int CURRENT = -1;
// A full black of 255 is gone after 255 / 500 = 0.51 seconds.
constexpr float kScreenBlackFadeSpeed = 500.0f; // alpha per second
constexpr DialogFlag V = DialogFlag::Visible;
constexpr DialogFlag E = DialogFlag::Enabled;

// CURRENT is resolved at the time of the call, so one table entry or lookup follows the player
// from screen to screen.
int Screen(int screen, IShellServices& s) { return screen == CURRENT ? s.CurrentScreen() : screen; }

bool FlagOf(const CBaseGui* c, DialogFlag f) { return f == DialogFlag::Visible ? c->IsVisible() : c->IsEnabled(); }

CXDialog* AsDialog(CBaseGui* c) { return dynamic_cast<CXDialog*>(c); }

// Null counts as not visible, and below as not enabled, so a FindControl result can be passed in
// unchecked.
bool Visible(CBaseGui* c) { return c && c->IsVisible(); }
bool Enabled(CBaseGui* c) { return c && c->IsEnabled(); }

// A control the callbacks use every frame: looked up by name once, and again only when
// another screen is asked for or the GUI has registered or released a control since (a
// name not found is remembered the same way). `shown*` remember what was last written
// into the control, and are forgotten with it.
struct TControlLookup
{
    const char* name;
    int screen;
    const IShellServices* services = nullptr;
    int foundScreen = 0;
    uint64_t generation = 0;
    CBaseGui* control = nullptr;
    const CBaseGui* shownFor = nullptr;
    // INT_MIN stands for nothing written yet, so the first real value differs from it and gets
    // written.
    int shownA = INT_MIN;
    int shownB = INT_MIN;
};

// Returns the remembered control, or null for a name that was not found. The services object is
// part of the key, so replacing it also forces a new search. The returned pointer should not be
// kept past this frame: a change of generation may mean the control is gone.
CBaseGui* Lookup(TControlLookup& l, IShellServices& s)
{
    const int screen = Screen(l.screen, s);
    const uint64_t generation = s.GuiControlsGeneration();
    if (l.services != &s || l.foundScreen != screen || l.generation != generation) {
        l.services = &s;
        l.foundScreen = screen;
        l.generation = generation;
        l.control = s.FindControl(screen, l.name);
        l.shownFor = nullptr;
        l.shownA = l.shownB = INT_MIN;
    }
    return l.control;
}

TControlLookup s_DebugText{"text_debug_gui_int", CURRENT};
// The FPS text is written to the current screen's control, while the extra draw uses the one on
// screen 2, so each has its own lookup.
TControlLookup s_FpsText{"fps", CURRENT};
TControlLookup s_FpsDrawn{"fps", 2};
TControlLookup s_SubLocationDialog{"subsublocation_dlg", 2};
TControlLookup s_HintSplash{"hint_splash", 2};
TControlLookup s_HintObjectDialog{"hint_obj_dialog", 2};
TControlLookup s_ObjectStates{"game_obj_state", 2};

// The control the debug pass found this frame, for the render pass's second draw.
CBaseGui* s_DebugFound = nullptr;
// Where the debug selection was made: once the GUI has released (or registered) a
// control since, the selected one may be freed and is forgotten.
const IShellServices* s_DebugSelectionServices = nullptr;
uint64_t s_DebugSelectionGeneration = 0;

// Picks the control under the mouse, lets the arrow keys nudge a selected one and shows its name
// and place. A selection made with the right button in cheat mode stays until another control is
// picked or the GUI's generation changes, and it takes precedence over the control under the
// mouse.
void UpdateDebugControl(IShellServices& s)
{
    // This check must come before the selection is used below, because the pointer may refer to a
    // control that has been freed.
    if (g_DebugSelectedControl &&
        (s_DebugSelectionServices != &s || s_DebugSelectionGeneration != s.GuiControlsGeneration()))
        g_DebugSelectedControl = nullptr;
    float mx = 0.0f, my = 0.0f;
    s.DesignMouse(&mx, &my);
    CBaseGui* found = nullptr;
    s.GuiHitTest(mx, my, &found);
    const bool typing = s.TextFieldFocused();
    if (found && s.KeyHeld(VK_RBUTTON) && g_CheatMode && !typing) {
        g_DebugSelectedControl = found;
        s_DebugSelectionServices = &s;
        s_DebugSelectionGeneration = s.GuiControlsGeneration();
    }
    if (g_DebugSelectedControl) {
        CBaseGui* c = g_DebugSelectedControl;
        // The step is per frame, not per second: 100 frames with an arrow held move the control by
        // 3 units, or by 100 with Shift.
        const float step = s.KeyHeld(VK_SHIFT) ? 1.0f : 0.03f;
        float dx = 0.0f, dy = 0.0f;
        if (s.KeyHeld(VK_LEFT))
            dx -= step;
        if (s.KeyHeld(VK_RIGHT))
            dx += step;
        if (s.KeyHeld(VK_UP))
            dy -= step;
        if (s.KeyHeld(VK_DOWN))
            dy += step;
        if (!typing && (dx != 0.0f || dy != 0.0f)) {
            // Both the base and the current position move by the same amount, which keeps the
            // distance between them.
            c->basePos.x += dx;
            c->basePos.y += dy;
            c->MoveTo(c->pos.x + dx, c->pos.y + dy);
        }
        found = c;
    }
    s_DebugFound = found;
    CBaseGui* text = Lookup(s_DebugText, s);
    if (!text)
        return;
    text->SetVisible(found != nullptr);
    text->SetEnabled(found != nullptr);
    if (!found)
        return;
    const int x = SaturateCast<int>(found->pos.x), y = SaturateCast<int>(found->pos.y);
    // The text is formatted again only when the control or its whole-number position changes. A
    // nudge of 0.03 from 10.00 to 10.03 still shows 10 and writes nothing.
    if (s_DebugText.shownFor == found && s_DebugText.shownA == x && s_DebugText.shownB == y)
        return;
    char line[256];
    std::snprintf(line, sizeof line, "Debug Gui: %s, coord X: %d, Y: %d", found->name.c_str(), x, y);
    text->SetText(std::string(line));
    s_DebugText.shownFor = found;
    s_DebugText.shownA = x;
    s_DebugText.shownB = y;
}

void OpenOnTop(CXDialog* dialog, int priority)
{
    dialog->SetRenderPriority(priority);
    dialog->OpenDialog();
}

// One press does one thing, tried in a fixed order: the list of all games, then the first closable
// dialog of the table, then the current screen's own action. Each of the first two steps returns,
// so the press never also reaches the screen.
void HandleEscape(IShellServices& s)
{
    const bool wasEnabled = s.InputEnabled();
    // Input is switched on just for this query, so Escape is noticed even while the game has input
    // disabled; the earlier setting is put back at once.
    s.SetInputEnabled(true);
    const bool pressed = s.KeyPressed(VK_ESCAPE);
    s.SetInputEnabled(wasEnabled);
    if (!pressed)
        return;
    // The developer's list of games closes as its OK button does.
    if (auto* allGames = dynamic_cast<CShowAllGameDialog*>(s.FindControl(2, "show_all_game_dialog"));
        allGames && allGames->IsVisible()) {
        allGames->CloseFromList();
        return;
    }
    if (HasClosableDialog()) {
        CloseClosableDialog();
        return;
    }
    const int screen = s.CurrentScreen();
    // Outside screens 1 to 5 there is nothing to go back to, so the process ends. Screen 4 is
    // within the range but has no branch below, so Escape does nothing there.
    if (screen < 1 || screen > 5) {
        s.ExitProcessNow(0);
        return;
    }
    if (screen == 1) {
        if (s.MenuMovieSkip())
            return;
        CXDialog* exitDialog = AsDialog(s.FindControl(screen, "exit_dialog"));
        if (exitDialog && !exitDialog->IsEnabled())
            OpenOnTop(exitDialog, 100);
    } else if (screen == 2) {
        if (Enabled(s.FindControl(screen, "exit_dialog")))
            return;
        CXDialog* settings = AsDialog(s.FindControl(screen, "setting_dialog"));
        if (settings && settings->IsEnabled())
            settings->CloseNow(0);
        CXDialog* menu = AsDialog(s.FindControl(screen, "menu_dialog"));
        const int state = s.ControlCenterState();
        // The menu stays shut while a conversation dialog is visible, while the controller plays a
        // movie and in its states 1, 5 and 6.
        if (menu && !menu->IsEnabled() && !Visible(s.FindControl(screen, "dialog_dialogs")) && state != 1 &&
            state != 5 && state != 6 && !s.ControlCenterMoviePlaying())
            OpenOnTop(menu, 100);
    } else if (screen == 3) {
        s.GuiCloseAllModals();
        s.SceneSet(1, false);
    } else if (screen == 5) {
        s.MenuMovieBack();
    }
}

// A request made during loading, or while saving is disabled, is not dropped; it stays pending
// until all three conditions hold.
bool ThumbnailWanted(IShellServices& s) { return g_ThumbnailRequested && !s.SavingDisabled() && g_SceneLoaded; }

// Draws either the game's own cursor or sets up the system's, as the profile chooses; without a
// profile the default setting decides. The dragged sprite is drawn in both cases, and before the
// cursor, so it lies beneath.
void RenderCursor(IShellServices& s, CProfile* profile)
{
    float mx = 0.0f, my = 0.0f;
    s.DesignMouse(&mx, &my);
    const bool custom = profile ? profile->m_Settings.custom_cursor : s.DefaultCustomCursor();
    s.DrawDragSprite(mx, my);
    if (s.ControlCenterState() == 1)
        s.SetCurrentCursor(0);
    if (custom) {
        if (!s.CursorWidgetsExist() || !g_CursorVisible)
            return;
        // Recording the system cursor as hidden makes the comparison further down call
        // ShowSystemCursor again if the player later turns the custom cursor off.
        g_SystemCursorShown = 0;
        s.CursorWidgetsDrawAt(mx, my);
        const int i = s.CurrentCursorIndex();
        if (!s.MouseInWindow() || i == -1)
            return;
        const auto& anims = g_GameParams.CursorAnimationIds;
        const auto& emitters = g_GameParams.CursorEmitterIds;
        const size_t index = static_cast<size_t>(i);
        // Rewinding and swapping emitters happen only when the animation changes; done every
        // frame, they would hold the animation at its start. Indexes beyond either list are
        // skipped.
        if (index < anims.size() && anims[index] != g_CurrentCursorAnim) {
            g_CurrentCursorAnim = anims[index];
            s.AnimationRewind(g_CurrentCursorAnim);
            if (index < emitters.size()) {
                s.ParticleStopEmitter(g_CurrentCursorEmitter);
                s.ParticleStartEmitter(emitters[index]);
                g_CurrentCursorEmitter = emitters[index];
            }
        }
        s.AnimationRender(g_CurrentCursorAnim, mx, my);
        if (index < anims.size())
            g_CurrentCursorAnim = anims[index];
        const auto& deltas = g_GameParams.Cursors_Particles_delta;
        // Every cursor emitter is drawn, not just the current one, each with its own offset from
        // the mouse.
        for (size_t k = 0; k < emitters.size(); ++k) {
            // A delta list shorter than the emitters gives the rest no offset.
            const float ox = k < deltas.size() ? deltas[k].x : 0.0f;
            const float oy = k < deltas.size() ? deltas[k].y : 0.0f;
            s.ParticleDrawEmitterAt(emitters[k], mx + ox, my + oy);
        }
        return;
    }
    // Outside the window the system cursor is shown even if the game hides its own. The call is
    // made only when the wanted state differs from the recorded one.
    const bool show = g_CursorVisible || !s.MouseInWindow();
    if ((show ? 1 : 0) != g_SystemCursorShown) {
        s.ShowSystemCursor(show);
        g_SystemCursorShown = show ? 1 : 0;
    }
    const int i = s.CurrentCursorIndex();
    if (i == -1)
        return;
    // Index 8, for example, gets 32649, index 16 gets 32646 and index 3 keeps 32512.
    int shape = 32512;
    if ((i >= 6 && i <= 10) || i == 12)
        shape = 32649;
    else if (i == 16 || i == 20)
        shape = 32646;
    s.SetSystemCursorShape(shape);
}

// Set once the first frame is presented: what it does not need loads after it.
bool s_FirstFrameShown = false;

// For the start-up benchmark: the memory held and the processor time used (all threads) at
// the first full frame, then the wall-clock moment of it. On a shared machine the processor
// time is the steadier.
void ReportFirstFrame()
{
    // The environment is read once, not each frame.
    static bool pending = std::getenv("GAME_REPORT_FIRST_FRAME") != nullptr;
    if (!pending)
        return;
    pending = false;
    // The clocks first: the kernel's walk of the memory map for the proportional size costs
    // several milliseconds, which are the report's and not the start's.
    const std::clock_t cpu = std::clock();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    TProcessMemory memory;
    if (ReadProcessMemory(&memory))
        std::fprintf(stderr, "first_frame_memory_kib rss=%llu anon=%llu pss=%llu\n",
                     static_cast<unsigned long long>(memory.residentKib),
                     static_cast<unsigned long long>(memory.anonymousKib),
                     static_cast<unsigned long long>(memory.proportionalKib));
    // The division gives whole milliseconds: with 1000000 clock ticks per second the divisor is
    // 1000, so 250000 ticks print as 250.
    std::fprintf(stderr, "first_frame_cpu_ms=%lld\n", static_cast<long long>(cpu / (CLOCKS_PER_SEC / 1000)));
    std::fprintf(stderr, "first_frame_epoch_ms=%lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

// For the menu benchmark: the work of each frame, from the frame callback's start to the
// call that presents it (what the present and any pacing wait after it cost is not counted).
bool FrameTimesWanted()
{
    // The static makes this a single environment lookup, as it is asked twice in each full frame.
    static const bool wanted = std::getenv("GAME_REPORT_FRAME_TIMES") != nullptr;
    return wanted;
}

std::chrono::steady_clock::time_point s_FrameStart;

void ReportFrameWork(int screen)
{
    if (!FrameTimesWanted())
        return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - s_FrameStart);
    std::fprintf(stderr, "frame_work_us=%lld screen=%d\n", static_cast<long long>(us.count()), screen);
}

bool AnyBar()
{
    return g_LetterboxBar1[2] != 0.0f || g_LetterboxBar1[3] != 0.0f || g_LetterboxBar2[2] != 0.0f ||
           g_LetterboxBar2[3] != 0.0f;
}
} // namespace

// Order within each column follows the table's "Order" numbers.
const TClosableDialog ClosableDialogs[CLOSABLE_DIALOG_COUNT] = {
    {"screen_resolution", CURRENT, E, 1, CURRENT, V, 1, 0},
    {"resolution_windowed_mode", CURRENT, E, 2, CURRENT, V, 2, 0},
    {"new_profile_dialog", 1, V, 3, 1, V, 3, 0},
    {"edit_profile_dialog", 1, V, 4, 1, V, 4, 0},
    {"delete_profile_confirm_dialog", 1, V, 5, 1, V, 5, 0},
    {"records", 1, V, 6, 1, V, 6, 0},
    {"help_global", 2, V, 7, 2, V, 7, 0},
    {"exit_dialog", CURRENT, E, 8, CURRENT, E, 8, 0},
    {"profile_dialog", CURRENT, E, 9, 1, E, 9, 0},
    {"setting_dialog", CURRENT, E, 10, CURRENT, E, 14, 0},
    {"menu_dialog", 2, E, 11, 2, E, 15, 0},
    {"CustomDifficlutyDialog", 2, E, 12, 2, E, 10, 0},
    {"offer_dialog", 2, E, 13, 2, E, 11, 0},
    {"CustomDifficlutyDialog", 1, V, 14, 1, V, 12, 0},
    {"offer_dialog", 1, E, 15, 1, E, 13, 1},
    {"play_game_confirm_dialog", 1, V, 16, 1, E, 16, 1},
    {"play_game_confirm_dialog_extra", 1, V, 17, 1, E, 17, 1},
    {"ExtraContentOpenedDialog", 1, V, 18, 1, E, 18, 1},
    // The menu's own pages and the title card go as their Close or OK does: one step back.
    {"extra_dialog", 1, V, 19, 1, V, 19, 0},
    {"help_global", 1, V, 20, 1, V, 20, 0},
    {"achievements_dialog", 1, V, 21, 1, V, 21, 0},
    {"mini_games_dialog", 1, V, 22, 1, V, 22, 0},
    {"CollectionDialog", 1, V, 23, 1, V, 23, 0},
    {"title_game_dialog", 2, V, 24, 2, V, 24, 1},
};

// Tells whether Escape has a dialog to close. It uses the table's has columns, which may differ
// from the close columns in flag and screen: play_game_confirm_dialog counts here once visible but
// is closed only when enabled. HandleEscape stops after a true answer even if nothing was then
// closed.
bool HasClosableDialog()
{
    IShellServices& s = ShellServices();
    for (int order = 1; order <= CLOSABLE_DIALOG_COUNT; ++order)
        for (const TClosableDialog& d : ClosableDialogs)
            if (d.hasOrder == order) {
                CBaseGui* c = s.FindControl(Screen(d.hasScreen, s), d.name);
                if (c && FlagOf(c, d.hasFlag))
                    return true;
            }
    return false;
}

// Closes at most one dialog, the lowest closeOrder that is open. That order is not the table's
// order: on screen 2, CustomDifficlutyDialog (10) goes before setting_dialog (14), although its
// hasOrder of 12 comes after 10.
void CloseClosableDialog()
{
    IShellServices& s = ShellServices();
    for (int order = 1; order <= CLOSABLE_DIALOG_COUNT; ++order)
        for (const TClosableDialog& d : ClosableDialogs)
            if (d.closeOrder == order) {
                CXDialog* dialog = AsDialog(s.FindControl(Screen(d.closeScreen, s), d.name));
                if (dialog && FlagOf(dialog, d.closeFlag)) {
                    dialog->CloseNow(d.closeResult);
                    return;
                }
            }
}

bool PollGuiKeyboard()
{
    IShellServices& s = ShellServices();
    const int c = s.LastChar();
    const int k = s.LastKey();
    if (g_SceneLoaded) {
        // Zero means that no character or key came in, so nothing is passed to the GUI.
        if (c)
            s.GuiPassChar(c);
        if (k)
            s.GuiPassKey(k);
    }
    return false;
}

void PollCheatKeys()
{
    if (!g_CheatMode)
        return;
    IShellServices& s = ShellServices();
    // These four last for one frame only, since they are cleared here and the latch keeps a held
    // key from setting them again.
    g_CheatF4 = g_CheatF5 = g_CheatF2 = g_CheatL = false;
    if (CBaseGui* fps = Lookup(s_FpsText, s)) {
        const int rate = s.FrameRate();
        // The text is rewritten only when the rate changes; a new control resets shownA through
        // Lookup and gets its text at once.
        if (s_FpsText.shownA != rate) {
            char text[32];
            std::snprintf(text, sizeof text, "FPS: %d", rate);
            fps->SetText(std::string(text));
            s_FpsText.shownA = rate;
        }
        fps->SetVisible(g_ShowFps);
    }
    const bool alt = s.KeyHeld(VK_MENU);
    // Keys typed into a text field are its text; held over the field's end they stay latched.
    const bool typing = s.TextFieldFocused();
    // This pair has its own latch, so holding Alt and F flips the display once instead of every
    // frame.
    if (alt && s.KeyHeld('F')) {
        if (!g_FpsKeyLatch && !typing)
            g_ShowFps = !g_ShowFps;
        g_FpsKeyLatch = true;
    } else {
        g_FpsKeyLatch = false;
    }
    // The shared latch turns held keys into single actions: holding 118 for 30 frames flips
    // g_CheatF7 once. While any latched key stays down, no other cheat starts.
    if (!g_CheatKeyLatch && !typing) {
        if (s.KeyHeld(115) && !alt)
            g_CheatF4 = true;
        if (s.KeyHeld(116))
            g_CheatF5 = true;
        if (s.KeyPressed(VK_TAB) && !s.KeyHeld(VK_F1))
            g_CheatTab = !g_CheatTab;
        if (s.KeyHeld(113))
            g_CheatF2 = true;
        if (s.KeyHeld(118))
            g_CheatF7 = !g_CheatF7;
        if (s.KeyHeld(119))
            g_CheatF8 = !g_CheatF8;
        if (s.KeyHeld('L'))
            g_CheatL = true;
        if (s.KeyHeld('M'))
            g_CheatM = true;
        if (s.KeyHeld('S') && s.KeyHeld(VK_CONTROL))
            g_ScreenshotRequested = true;
        if (s.KeyHeld('F'))
            g_CheatF = !g_CheatF;
        if (s.KeyHeld('A'))
            g_CheatA = !g_CheatA;
        if (s.KeyHeld('V'))
            s.GrantAllAchievements();
    }
    static const int latchKeys[] = {112, 113, 114, 'V', 116, 117, 118, 119, 120, 121, 122, 'H', 'J', 'L', 'M', 'S', 'F', 'A'};
    // With Alt held, 115 neither sets its flag nor latches the others.
    bool held = s.KeyHeld(115) && !alt;
    for (int key : latchKeys)
        held = held || s.KeyHeld(key);
    g_CheatKeyLatch = held;
}

// Used while the scene loads, when the GUI is not drawn: the bars go over the loading picture, and
// the cursor widgets over the bars.
void RenderLoadingFrameOverlay()
{
    IShellServices& s = ShellServices();
    s.DrawBlackRect(g_LetterboxBar1);
    s.DrawBlackRect(g_LetterboxBar2);
    if (s.CursorWidgetsExist() && g_CursorVisible) {
        float mx = 0.0f, my = 0.0f;
        s.DesignMouse(&mx, &my);
        s.CursorWidgetsDrawAt(mx, my);
    }
}

// Advances one frame. The order matters: cheat flags are read first, the cursor and hover state
// are reset before the GUI and scene can set them, and Escape is handled last among the inputs,
// after the updates have settled which dialogs are open.
bool OnFrame()
{
    if (FrameTimesWanted())
        s_FrameStart = std::chrono::steady_clock::now();
    IShellServices& s = ShellServices();
    CProfile* profile = s.CurrentProfile();
    g_CursorVisible = true;
    PollCheatKeys();
    const float dt = s.TimerStep(0);
    s.MovieFlushReleaseQueue(dt);
    s.EventDispatcherUpdate(dt);
    s.ExtrasProcessPendingOpenings(dt);
    s.NotificationQueueUpdate(dt);
    const bool enter = s.KeyPressed(VK_RETURN);
    // Alt+Enter changes only the profile's setting; OnRender compares it with the engine's mode
    // and makes the switch once the frame is closed.
    if (profile && s.KeyHeld(VK_MENU) && enter)
        profile->m_Settings.full_screen = !profile->m_Settings.full_screen;
    s.GuiFocusTopModalIfNone();
    // The first frame after a load: the loading movie goes and the scene runs from now on.
    if (g_SceneLoadingDone) {
        if (!g_SceneLoaded && s.SceneType() == 3)
            s.SceneReleaseLoadingMovie();
        g_SceneLoaded = true;
    }
    g_ButtonHovered = false;
    // Zero means that nothing has asked for a cursor. A request made during the updates is taken
    // up by OnRender just before it draws the cursor.
    g_PendingCursor = 0;
    s.SetCurrentCursor(0);
    s.DebugInfoUpdate(dt);
    s.AchievementsUpdate(dt);
    s.CursorWidgetsUpdate(dt);
    // During loading nothing below runs: no GUI, scene, sound or Escape handling.
    if (!g_SceneLoaded) {
        s.SceneUpdateLoading(dt);
        return false;
    }
    if (PollGuiKeyboard())
        return true;
    UpdateDebugControl(s);
    s.CursorWakeUpdate(dt);
    s.ScenePanningUpdate();
    s.SceneDrawQueueUpdate(dt);
    s.AnimationsUpdateAll(dt);
    s.SceneCameraUpdate();
    s.SceneBackgroundUpdateTiling();
    s.GuiClearClickedButtons();
    const bool inputWas = s.InputEnabled();
    // The GUI gets input even when the game has it disabled, except in controller state 1. The old
    // setting is back before the tutorial and scene update, so they still see input as disabled.
    if (s.ControlCenterState() != 1)
        s.SetInputEnabled(true);
    s.GuiUpdate(dt);
    s.SetInputEnabled(inputWas);
    s.ParticlesUpdateAll(dt);
    s.TutorialUpdate(dt);
    s.SceneUpdate(dt);
    s.SoundUpdate(dt);
    s.SceneEffectsUpdate(dt);
    ReportHints(dt);
    ReportInputTargets(s.CurrentScreen(), dt);
    ReportLevelMode(dt);
    AnswerTestHook();
    HandleEscape(s);
    // OnFocusLost pauses timer 0 but not timer 1, so the cursor's animation and particles do not
    // stop with the game.
    const float dt1 = s.TimerStep(1);
    for (int id : g_GameParams.CursorAnimationIds)
        s.AnimationUpdate(id, dt1);
    for (int handle : g_GameParams.CursorEmitterIds)
        s.ParticleUpdateEmitter(handle, dt1);
    // The flag is cleared here rather than in PollCheatKeys, so it lasts through the updates of
    // the frame in which it was set.
    g_CheatM = false;
    return false;
}

// Draws one frame from back to front: scene layers, GUI, dialogs, popups, black, bars and cursor.
// When a thumbnail is wanted it first calls itself once to draw into a separate target, and
// g_ThumbnailTarget being set marks that inner pass.
bool OnRender()
{
    IShellServices& s = ShellServices();
    if (!g_ThumbnailTarget)
        BlackAlphaDrawnThisFrame = 0;
    if (g_ScreenshotRequested) {
        s.SaveScreenshot();
        g_ScreenshotRequested = false;
    }
    const int modals = s.ModalCount();
    const bool sceneDims = s.SceneDimsForSubGame();
    // Later rules override earlier ones: an open modal dims the scene, subsublocation_dlg lifts
    // that, and a visible top dialog decides for itself. A single modal that is closing never
    // dims, so the scene brightens while the dialog goes.
    bool dim = sceneDims;
    if (modals != 0) {
        dim = true;
        if (Visible(Lookup(s_SubLocationDialog, s)))
            dim = false;
        CXDialog* top = s.TopModalDialog();
        if (top && top->IsVisible())
            dim = top->IsFadeToBlackscreen();
        if (modals == 1 && top && top->state == CXDialog::kClosing)
            dim = false;
    }
    CBaseGui* hintSplash = Lookup(s_HintSplash, s);

    bool skipBegin = g_ThumbnailTarget != nullptr;
    bool targetFailed = false;
    // The target must be set before the inner call, as that is what stops further recursion and a
    // second BeginScene. If BeginScene fails for it, the request stays pending and the next frame
    // tries again.
    if (ThumbnailWanted(s) && !g_ThumbnailTarget) {
        g_ThumbnailTarget = s.RenderTargetCreate(SaturateCast<int>(g_GameParams.DesignWidth),
                                                 SaturateCast<int>(g_GameParams.DesignHeight));
        if (g_ThumbnailTarget) {
            if (s.BeginScene(g_ThumbnailTarget->target)) {
                OnRender();
                s.CloseScene();
            }
            s.RenderTargetRemove(g_ThumbnailTarget);
            g_ThumbnailTarget = nullptr;
        } else {
            targetFailed = true;
        }
        skipBegin = false;
    }
    if (!skipBegin) {
        // If the scene cannot be opened, the whole frame is skipped and nothing needs closing.
        if (!s.BeginScene(nullptr))
            return false;
        s.ClearScreen();
    }

    if (!g_SceneLoaded) {
        s.SceneRenderLoading();
        RenderLoadingFrameOverlay();
        s.CloseScene();
        return false;
    }
    s.SceneRenderBase();
    s.SceneRenderBack();
    CBaseGui* hintObj = Lookup(s_HintObjectDialog, s);
    if (hintObj && hintObj->IsVisible() && !hintObj->manualRender)
        hintObj->Render();

    const int state = s.ControlCenterState();
    // In these states the dimming is left frozen at its present value. Otherwise it moves toward
    // its target, ten times slower (50 against 500) when the scene itself asks for dimming, and to
    // full black instead of black_alpha.
    if (!(state == 3 || (state == 1 && s.SceneType() == 3))) {
        float target = 0.0f, speed = 500.0f;
        if (dim) {
            target = sceneDims ? 255.0f : g_GameParams.black_alpha;
            speed = sceneDims ? 50.0f : 500.0f;
        }
        MoveValueTowardWithStep(g_DimAlpha, target, speed, s.TimerStep(1));
        if (g_DimAlpha == 0.0f)
            s.ClearDimRequests();
    }

    s.SceneRenderAfterGui();
    {
        // The block ends the pass before SceneRenderFront, which must draw with the camera's pan
        // and zoom again.
        TScreenSpacePass screen;
        s.GuiRender();
    }
    s.SceneRenderFront();
    {
        TScreenSpacePass screen;
        // Dialogs are drawn in two rounds: this one lies under the overlay and popups, the one
        // with true above them.
        s.GuiRenderDialogs(false);
    }
    s.SceneRenderOverlay();
    // True in the inner pass, or in the normal pass when no target could be made. Saving at this
    // point keeps popups, the second round of dialogs, the bars and the cursor out of the picture.
    if ((g_ThumbnailTarget || targetFailed) && ThumbnailWanted(s)) {
        g_ThumbnailRequested = false;
        // What is still queued must reach the target before it is copied.
        s.FlushBatch();
        s.SaveThumbnail(s.ProfileFolder() + L"screen");
        // Without a target the picture came from the back buffer; the pass goes on
        // so that its scene is closed.
        if (!targetFailed)
            return false;
    }
    {
        TScreenSpacePass screen;
        s.PopupRender();
    }
    s.SceneRenderLast();
    s.CursorWakeRender();
    {
        TScreenSpacePass screen;
        s.GuiRenderDialogs(true);
    }
    // The black handed over between the steps of the game flow, over the whole frame.
    if (!g_ThumbnailTarget) {
        // Drawn before it fades, so the alpha handed over is seen in full for one frame.
        DrawScreenBlack(ScreenBlackAlpha);
        FadeScreenBlack(s.TimerStep(1), kScreenBlackFadeSpeed);
    }

    if (g_PendingCursor != 0)
        s.SetCurrentCursor(g_PendingCursor);
    g_PendingCursor = 0;
    // The state set by UpdateDebugControl is replaced here: the text shows only if the hint_splash
    // control exists. It is drawn again so that it lies above the dialogs.
    if (CBaseGui* text = Lookup(s_DebugText, s)) {
        text->SetVisible(hintSplash != nullptr);
        text->SetEnabled(hintSplash != nullptr);
        if (hintSplash && s_DebugFound)
            text->Render();
    }
    if (g_ShowObjectStates) {
        CBaseGui* states = Lookup(s_ObjectStates, s);
        if (states && states->IsVisible())
            states->Render();
    }
    CProfile* profile = s.CurrentProfile();
    // The bars cover everything drawn so far but not the cursor. Without a profile they are drawn
    // as if wide_screen were off.
    if (!(profile && profile->m_Settings.wide_screen) && AnyBar()) {
        s.DrawBlackRect(g_LetterboxBar1);
        s.DrawBlackRect(g_LetterboxBar2);
    }
    RenderCursor(s, profile);
    if (g_ShowFps)
        if (CBaseGui* fps = Lookup(s_FpsDrawn, s))
            fps->Render();
    s.DebugInfoRender();
    ReportFrameWork(s.CurrentScreen());
    s.CloseScene();
    ReportFirstFrame();
    if (!s_FirstFrameShown) {
        s_FirstFrameShown = true;
        CodecLibrary::PreloadModules();
    }

    // Runs after CloseScene, so no scene is open during the switch. Example: windowed is true and
    // full_screen was just set, so true differs from false and the engine goes to full screen.
    if (profile && s.EngineWindowed() != !profile->m_Settings.full_screen)
        s.SwitchWindowMode(profile->m_Settings.full_screen);
    // Slows the loop down while the window is in the background.
    if (!g_WindowActive)
        s.Sleep(5);
    return false;
}

// Silences the game and stops timer 0, then opens the menu if a loaded game is in play, so the
// player comes back to a paused game.
bool OnFocusLost()
{
    IShellServices& s = ShellServices();
    g_WindowActive = false;
    s.SoundPauseAll();
    s.SoundUpdate(0.0f);
    s.TimerPause(0);
    const int screen = s.CurrentScreen();
    if (screen == 2 && g_SceneLoaded && !s.EditorGameRunning() && s.ControlCenterState() != 1) {
        CXDialog* menu = AsDialog(s.FindControl(screen, "menu_dialog"));
        CBaseGui* settings = s.FindControl(screen, "setting_dialog");
        CBaseGui* exitDialog = s.FindControl(screen, "exit_dialog");
        // All three dialogs must exist and none may be enabled, so a menu, settings or exit dialog
        // already open is not covered by a second one.
        if (menu && settings && exitDialog && !menu->IsEnabled() && !settings->IsEnabled() &&
            !exitDialog->IsEnabled()) {
            CXDialog* top = s.TopModalDialog();
            // Ten above the top modal puts the menu over it: a top priority of 100 gives 110.
            OpenOnTop(menu, top ? top->GetRenderPriority() + 10 : 100);
        }
    }
    s.SendGameEvent(GAME_EVENT_FOCUS_LOST);
    return true;
}

bool OnFocusGained()
{
    IShellServices& s = ShellServices();
    g_WindowActive = true;
    const int screen = s.CurrentScreen();
    // A menu opened by OnFocusLost is still visible here, so time and sound stay stopped behind
    // it. Scene type 1 resumes whatever is open.
    const bool resume = !Visible(s.FindControl(2, "menu_dialog")) && !Visible(s.FindControl(screen, "setting_dialog")) &&
                        !Visible(s.FindControl(screen, "exit_dialog"));
    if (s.SceneType() == 1 || resume) {
        s.TimerUnpause(0);
        s.SoundResumeAll();
    }
    s.SendGameEvent(GAME_EVENT_FOCUS_GAINED);
    return true;
}

bool OnDeviceLost()
{
    IShellServices& s = ShellServices();
    s.ReleaseDeviceResources();
    s.SceneDeviceLost();
    return true;
}

bool OnGraphicsRestored()
{
    IShellServices& s = ShellServices();
    // Restoring mirrors the loss: the shared device resources come first, then the render targets,
    // and the scene last, once what it may draw with is back.
    s.RestoreDeviceResources();
    s.RenderTargetsRestore();
    s.SceneDeviceRestored();
    return true;
}
