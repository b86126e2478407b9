/*
 * Passes the requests of the frame and render callbacks on to the engine and the global managers,
 * and holds the pointer that decides which table of operations answers them. Callers fetch the
 * table through ShellServices(); SetShellServices swaps it and hands back the one before. Nearly
 * every operation is a plain forward, so the state lives in the managers, apart from the last
 * scene target, which BeginScene needs to know when the view must be rebuilt. Input queries
 * tolerate a null engine, while drawing and window operations expect it to exist.
 */
#include "app/ShellServices.h"

#include "app/CCursorTable.h"
#include "app/CDebugInfo.h"
#include "shell/CEventDispatcher.h"
#include "shell/CRenderTargetList.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "shell/TextConversion.h"
#include "data/TGameParams.h"
#include "platform/SaturateCast.h"
#include "engine/CSceneBackground.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CWidgetList.h"
#include "engine/Engine.h"
#include "engine/engDrawHelpers.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "media/CCursorWake.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "media/CRenderConditionListener.h"
#include "media/CSceneEffectManager.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "profiles/CProfileManager.h"
#include "flow/CAuthorizeScene.h"
#include "scenes/CBaseScene.h"
#include "flow/CGameControlCenter.h"
#include "flow/CHidingObjectsScene.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "hud/notices/CNotificationQueue.h"
#include "gui/CPopupDialogManager.h"
#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "extras/CExtrasManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{
// Note is not overridden, so nothing is recorded here. An operation added to the interface but
// forgotten in this class still compiles and quietly answers with the interface's neutral default.
class CShellServices final : public IShellServices
{
public:
    // From here to MouseInWindow a null engine is allowed: numbers come back as 0, questions as
    // false, and SetInputEnabled drops the request. A step of 0 means that whatever is updated
    // with it stands still.
    float TimerStep(int index) override { return g_Engine ? g_Engine->Timer_GetStep(index) : 0.0f; }
    int FrameRate() override { return g_Engine ? g_Engine->Timer_GetFrameRate() : 0; }
    bool KeyPressed(int key) override { return g_Engine && g_Engine->Input_WasKeyPressed(key); }
    bool KeyHeld(int key) override { return g_Engine && g_Engine->Input_IsKeyHeld(key); }
    int LastChar() override { return g_Engine ? g_Engine->Input_LastChar() : 0; }
    int LastKey() override { return g_Engine ? g_Engine->Input_LastKey() : 0; }
    bool InputEnabled() override { return g_Engine && g_Engine->Input_IsEnabled(); }
    void SetInputEnabled(bool on) override
    {
        if (g_Engine)
            g_Engine->Input_SetEnabled(on);
    }
    bool MouseInWindow() override { return g_Engine && g_Engine->Input_MouseInWindow(); }
    void DesignMouse(float* x, float* y) override { GetDesignMousePos(x, y); }
    // A null target means the screen. Example: a thumbnail pass begins with target T, so T is
    // remembered; the next begin with null rebuilds the layout in full; the one after it finds
    // null remembered and only follows a changed window size. Beginning a target touches no
    // layout.
    bool BeginScene(TEngineRenderTarget* target) override
    {
        // The engine's begin comes first because it is what resets the view; a layout set before
        // it would be lost. On failure nothing below runs, and the caller has no open scene to
        // draw into or close.
        if (!g_Engine || !g_Engine->Gfx_BeginScene(target))
            return false;
        // A change of target leaves the engine's view at identity: the screen after a target
        // pass (the save thumbnail) takes its layout's view again, or the frame is drawn at
        // the design size, too large for a smaller window.
        if (!target && m_LastSceneTarget)
            UpdateScreenLayout();
        else if (!target)
            FollowWindowSize();
        // Stored only after a successful begin. If the screen's begin fails right after a target
        // pass, the old target stays remembered and the next attempt still rebuilds the view.
        m_LastSceneTarget = target;
        return true;
    }
    // From here on the engine pointer is used without a test. For the drawing calls a BeginScene
    // that returned true is proof enough that it exists.
    void ClearScreen() override { g_Engine->Gfx_Clear(0); }
    void CloseScene() override { g_Engine->Gfx_CloseScene(); }
    void FlushBatch() override
    {
        // Opening a batch sends the one still queued.
        int max = 0;
        // The batch just opened is given zero quads, so it adds nothing to the picture itself. The
        // capacity written to max is needed only to make the call.
        if (g_Engine->Gfx_OpenBatch(ENGINE_PRIM_QUADS, nullptr, BLEND_DEFAULT, &max))
            g_Engine->Gfx_SetBatchCount(0);
    }
    void SaveScreenshot() override
    {
        // The error_code form reports failure without throwing, and a folder that already exists
        // is no failure. The code is not looked at: the screenshot is attempted either way.
        std::error_code ec;
        std::filesystem::create_directories("ScreenShots", ec);
        char name[64];
        // The millisecond tick serves as the file name: tick 123456 gives ScreenShots//123456.jpg.
        // With ten digits, the most a 32-bit value has, the text takes 28 bytes with its
        // terminator, well within the buffer.
        std::snprintf(name, sizeof name, "ScreenShots//%u.jpg", static_cast<unsigned>(PlatformTicksMs()));
        g_Engine->System_SaveScreenshot(name);
    }
    void SaveThumbnail(const std::wstring& path) override { g_Engine->System_SaveThumbnail(path.c_str()); }
    // The leading :: is required: inside the class the plain name finds this one-argument member,
    // and the call with four would not compile. r must point at four floats in the order x1, y1,
    // x2, y2, as the letterbox bars are stored.
    void DrawBlackRect(const float* r) override { ::DrawBlackRect(r[0], r[1], r[2], r[3]); }
    bool EngineWindowed() override { return g_Engine->System_GetFlag(ENGINE_WINDOWED); }
    void SwitchWindowMode(bool fullScreen) override
    {
        // Both fields go back to the design size on every switch, so a window shrunk earlier does
        // not carry its size over. Full screen leaves them at that; only a window is fitted to the
        // desktop.
        g_GameParams.default_window_width = SaturateCast<int>(g_GameParams.DesignWidth);
        g_GameParams.default_window_height = SaturateCast<int>(g_GameParams.DesignHeight);
        if (!fullScreen)
            FitWindowToDesktop(&g_GameParams.default_window_width, &g_GameParams.default_window_height);
        // The switch takes the screen size set before it, and the layout reads the
        // engine's new mode, so: size, mode, layout.
        ApplyScreenSize();
        // The engine's flag says windowed, the opposite of the argument: fullScreen true sets it
        // to false.
        g_Engine->System_SetFlag(ENGINE_WINDOWED, !fullScreen);
        UpdateScreenLayout();
    }
    void SetSystemCursorShape(int shape) override { g_Engine->System_SetNumber(ENGINE_CURSOR, shape); }
    // The result is read as a show counter: 0 or more is shown, below 0 hidden. One call may not
    // be enough, so it repeats until the sign is right. With calls that move the counter by one,
    // hiding from 2 goes 1, 0, -1 and stops; showing from -3 goes -2, -1, 0.
    void ShowSystemCursor(bool show) override
    {
        int count = PlatformShowCursor(show);
        while (show ? count < 0 : count >= 0)
            count = PlatformShowCursor(show);
    }
    // ms must not be negative: the cast turns -1 into 4294967295.
    void Sleep(int ms) override { PlatformSleepMs(static_cast<uint32_t>(ms)); }
    // Does not return. Static objects are destroyed and atexit handlers run, but the locals of the
    // functions still on the stack are not destroyed.
    void ExitProcessNow(int code) override { std::exit(code); }
    void TimerPause(int i) override { g_Engine->Timer_Pause(i); }
    void TimerUnpause(int i) override { g_Engine->Timer_Unpause(i); }

    CProfile* CurrentProfile() override { return g_ProfileManager.GetCurrentProfile(); }
    bool DefaultCustomCursor() override { return g_GameParams.default_settings.custom_cursor; }
    std::wstring ProfileFolder() override { return GetProfileFolder(g_ProfileManager.GetCurrentProfile()); }

    void MovieFlushReleaseQueue(float dt) override { g_MovieManager.FlushReleaseQueue(dt); }
    void CursorWakeUpdate(float dt) override { UpdateCursorWake(dt); }
    void CursorWakeRender() override { g_CursorWake.Render(); }
    void AnimationsUpdateAll(float dt) override { g_AnimationManager.UpdateAll(dt); }
    void AnimationUpdate(int id, float dt) override { g_AnimationManager.Update(id, dt); }
    void AnimationRewind(int id) override { g_AnimationManager.Restart(id); }
    void AnimationRender(int id, float x, float y) override { g_AnimationManager.Render(id, x, y, 0.0f, nullptr, nullptr); }
    void ParticlesUpdateAll(float dt) override { g_ParticleManager.UpdateAll(dt); }
    // The manager takes the time step first and the handle second, the reverse of this table. Int
    // and float convert into each other, so a mix-up would still compile.
    void ParticleUpdateEmitter(int h, float dt) override { g_ParticleManager.UpdateEmitter(dt, h); }
    void ParticleStopEmitter(int h) override { g_ParticleManager.StopEmitter(h, 1); }
    void ParticleStartEmitter(int h) override { g_ParticleManager.StartEmitter(h); }
    void ParticleDrawEmitterAt(int h, float x, float y) override
    {
        // The emitter itself is moved before it is drawn, so it stays at this point after the
        // call.
        g_ParticleManager.SetEmitterPosition(h, engVector(x, y), true);
        g_ParticleManager.RenderEmitter(h, nullptr, false);
    }
    void SceneEffectsUpdate(float dt) override { g_SceneEffectManager.Update(dt); }
    void ReleaseDeviceResources() override
    {
        // The list is walked as it stands at each call, so a video added between release and
        // restore gets only the restore. Entries must not be null, and a listener must not add or
        // remove entries while the loop runs.
        for (CRenderConditionListener* v : g_LiveVideos)
            v->ReleaseDeviceResources();
    }
    void RestoreDeviceResources() override
    {
        for (CRenderConditionListener* v : g_LiveVideos)
            v->RestoreDeviceResources();
    }

    void EventDispatcherUpdate(float dt) override { g_EventDispatcher.Update(dt); }
    void SendGameEvent(int id) override { g_EventDispatcher.Send(EVENT_KIND_GAME, id, EVENT_ANY_SOURCE); }
    void SetCurrentCursor(int i) override { g_CursorTable.SetCurrentCursor(i); }
    int CurrentCursorIndex() override { return g_CursorTable.CurrentIndex(); }
    void CursorWidgetsUpdate(float dt) override
    {
        // A cursor may have no widget list; then updating and drawing do nothing.
        // CursorWidgetsExist lets the caller tell that case apart.
        if (CWidgetList* w = g_CursorTable.WidgetList())
            w->Update(dt);
    }
    bool CursorWidgetsExist() override { return g_CursorTable.WidgetList() != nullptr; }
    void CursorWidgetsDrawAt(float x, float y) override
    {
        if (CWidgetList* w = g_CursorTable.WidgetList()) {
            // Draw takes no position, so the point is handed over through the list's mouse fields,
            // which must be set first.
            w->mouseX = x;
            w->mouseY = y;
            w->Draw();
        }
    }
    void DrawDragSprite(float x, float y) override
    {
        // Without a dragged sprite nothing is drawn. The offset is added to the given point: a
        // pointer at 200, 150 with an offset of -20, 10 draws at 180, 160.
        if (CSprite* drag = g_CursorTable.DragSprite())
            DrawSpriteTinted(drag, x + g_CursorTable.DragOffset().x, y + g_CursorTable.DragOffset().y, 0.0f, 1.0f, 1.0f);
    }
    void DebugInfoUpdate(float dt) override { g_DebugInfo.Update(dt); }
    void DebugInfoRender() override { g_DebugInfo.Render(); }
    void SoundUpdate(float dt) override { g_SoundManager.Update(dt); }
    void SoundPauseAll() override { g_SoundManager.PauseAll(1); }
    void SoundResumeAll() override { g_SoundManager.ResumeAll(1); }
    // Every target made here gets the same name whatever its size. The caller keeps the returned
    // pointer, since that is what RenderTargetRemove takes.
    TRenderTargetInfo* RenderTargetCreate(int w, int h) override { return g_RenderTargetList.Create("screen_save_rt", w, h, false); }
    void RenderTargetRemove(TRenderTargetInfo* info) override { g_RenderTargetList.Remove(info); }
    void RenderTargetsRestore() override { g_RenderTargetList.Restore(); }
    void SceneDrawQueueUpdate(float dt) override { g_SceneDrawQueue.Update(dt); }
    void SceneCameraUpdate() override { g_SceneCamera.Update(); }
    void SceneBackgroundUpdateTiling() override { g_SceneDrawQueue.background.UpdateTiling(); }

    int CurrentScreen() override { return g_GuiManager.currentScreen; }
    CBaseGui* FindControl(int screen, const char* name) override { return g_GuiManager.FindControl(screen, name); }
    uint64_t GuiControlsGeneration() override { return g_GuiManager.ControlsGeneration(); }
    bool TextFieldFocused() override { return g_GuiManager.TextFieldFocused(); }
    bool GuiHitTest(float x, float y, CBaseGui** out) override
    {
        // Only the current screen is tested, unlike FindControl, where the caller names the
        // screen.
        return g_GuiManager.HitTestControls(x, y, g_GuiManager.currentScreen, out);
    }
    void GuiFocusTopModalIfNone() override
    {
        // A control that already has the focus keeps it. The test for an empty list must come
        // before back(), which is undefined on an empty container.
        if (!g_GuiManager.focusedControl && !g_ModalDialogs.empty())
            g_GuiManager.SetFocusedControl(g_ModalDialogs.back());
    }
    void GuiClearClickedButtons() override { g_GuiManager.clickedButtons.clear(); }
    void GuiUpdate(float dt) override { g_GuiManager.Update(dt); }
    void GuiPassChar(int c) override { g_GuiManager.OnCharTyped(c); }
    void GuiPassKey(int k) override { g_GuiManager.OnKeyPressed(k); }
    void GuiRender() override { g_GuiManager.Render(); }
    void GuiRenderDialogs(bool over) override { g_GuiManager.RenderDialogs(over); }
    // The argument is the dialog to spare; null spares none.
    void GuiCloseAllModals() override { g_GuiManager.CloseModalsExcept(nullptr); }
    int ModalCount() override { return static_cast<int>(g_ModalDialogs.size()); }
    CXDialog* TopModalDialog() override { return g_GuiManager.GetTopModalDialog(); }
    void PopupRender() override
    {
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->Render();
    }

    int SceneType() override { return g_SceneManager.GetSceneType(); }
    bool SceneDimsForSubGame() override { return g_SceneManager.GetScene() && g_SceneManager.GetScene()->IsSubGameWinOver(); }
    void SceneUpdateLoading(float dt) override { g_SceneManager.UpdateLoading(dt); }
    void SceneReleaseLoadingMovie() override
    {
        // The cast gives null both for a scene of another type and for no scene at all, so one
        // test covers both. The two menu movie operations below rely on the same, and answer false
        // then.
        if (auto* scene = dynamic_cast<CHidingObjectsScene*>(g_SceneManager.GetScene()))
            scene->ReleaseLoadingMovie();
    }
    void SceneUpdate(float dt) override { g_SceneManager.Update(dt); }
    void SceneSet(int type, bool now) override { g_SceneManager.SetScene(type, now); }
    void SceneRenderLoading() override { g_SceneManager.RenderLoading(); }
    void SceneRenderBase() override { g_SceneManager.RenderBase(); }
    void SceneRenderBack() override { g_SceneManager.RenderBack(); }
    void SceneRenderAfterGui() override { g_SceneManager.RenderAfterGui(); }
    void SceneRenderFront() override { g_SceneManager.RenderFront(); }
    void SceneRenderOverlay() override { g_SceneManager.RenderOverlay(); }
    void SceneRenderLast() override { g_SceneManager.RenderLast(); }
    void SceneDeviceLost() override { g_SceneManager.OnDeviceLost(); }
    void SceneDeviceRestored() override { g_SceneManager.OnDeviceRestored(); }
    void ScenePanningUpdate() override { UpdateScenePanning(); }
    bool ControlCenterMoviePlaying() override
    {
        CGameControlCenter* c = CurrentGameControlCenter();
        return c && c->IsMoviePlaying();
    }
    bool MenuMovieBack() override
    {
        auto* menu = dynamic_cast<CAuthorizeScene*>(g_SceneManager.GetScene());
        return menu && menu->LeaveNewGameMovie();
    }
    bool MenuMovieSkip() override
    {
        auto* menu = dynamic_cast<CAuthorizeScene*>(g_SceneManager.GetScene());
        return menu && menu->SkipMovie();
    }
    int ControlCenterState() override { return g_ControlCenterState; }
    bool SavingDisabled() override { return g_SavingDisabled; }
    bool EditorGameRunning() override { return false; }
    void ClearDimRequests() override { g_ConversationDim = g_BlackFadeRequest = false; }
    void TutorialUpdate(float dt) override { g_TutorialManager.Update(dt); }

    void ExtrasProcessPendingOpenings(float dt) override { g_ExtrasManager.ProcessPendingOpenings(dt); }
    void NotificationQueueUpdate(float dt) override { g_NotificationQueue.Update(dt); }
    void AchievementsUpdate(float dt) override { g_AchievementManager.Update(dt); }
    void GrantAllAchievements() override { g_AchievementTable.GrantAll(); }

private:
    // Null stands for the screen and also for no scene begun yet, so the very first screen scene
    // takes the FollowWindowSize path. The pointer is only tested, never followed, so it does no
    // harm if the target has since been removed.
    TEngineRenderTarget* m_LastSceneTarget = nullptr; // the target of the last scene begun
};

CShellServices s_RealServices;
// Never null: it starts at the real table and SetShellServices replaces null, so ShellServices()
// can dereference it without a test.
IShellServices* s_Installed = &s_RealServices;
} // namespace

// The table is looked up at each call. A caller that keeps the reference goes on using the old
// table after another is installed.
IShellServices& ShellServices() { return *s_Installed; }

// The table is not owned: it must outlive its installation, and the caller destroys it.
// Installations nest when each caller gives back what it received: installing A returns the real
// table, installing B returns A, and passing A again restores it. The swap takes no lock.
IShellServices* SetShellServices(IShellServices* services)
{
    IShellServices* previous = s_Installed;
    s_Installed = services ? services : &s_RealServices;
    return previous;
}
