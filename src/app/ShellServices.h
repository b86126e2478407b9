// Everything the frame and render callbacks ask of the engine and of the other
// subsystems, behind one table of virtual operations. The program installs the real
// table; tests install one that records the calls. Each default operation only names
// itself through Note and returns a neutral value.
#pragma once

#include <cstdint>
#include <string>

class CBaseGui;
class CXDialog;
class CProfile;
struct TRenderTargetInfo;
struct TEngineRenderTarget;

class IShellServices
{
public:
    virtual ~IShellServices() = default;
    virtual void Note(const char*) {}

    // engine
    virtual float TimerStep(int index) { Note("TimerStep"); (void)index; return 0.0f; }
    virtual int FrameRate() { return 0; }
    virtual bool KeyPressed(int) { return false; }
    virtual bool KeyHeld(int) { return false; }
    virtual int LastChar() { return 0; }
    virtual int LastKey() { return 0; }
    virtual bool InputEnabled() { return true; }
    virtual void SetInputEnabled(bool) {}
    virtual bool MouseInWindow() { return true; }
    virtual void DesignMouse(float* x, float* y) { *x = *y = 0.0f; }
    virtual bool BeginScene(TEngineRenderTarget*) { Note("BeginScene"); return true; }
    virtual void ClearScreen() { Note("Clear"); }
    virtual void CloseScene() { Note("CloseScene"); }
    virtual void FlushBatch() { Note("FlushBatch"); }
    virtual void SaveScreenshot() { Note("SaveScreenshot"); }
    virtual void SaveThumbnail(const std::wstring&) { Note("SaveThumbnail"); }
    virtual void DrawBlackRect(const float*) { Note("DrawBlackRect"); }
    virtual bool EngineWindowed() { return true; }
    virtual void SwitchWindowMode(bool fullScreen) { Note("SwitchWindowMode"); (void)fullScreen; }
    virtual void SetSystemCursorShape(int) {}
    virtual void ShowSystemCursor(bool) { Note("ShowSystemCursor"); }
    virtual void Sleep(int) { Note("Sleep"); }
    virtual void ExitProcessNow(int) { Note("ExitProcessNow"); }
    virtual void TimerPause(int) { Note("TimerPause"); }
    virtual void TimerUnpause(int) { Note("TimerUnpause"); }

    // profiles
    virtual CProfile* CurrentProfile() { Note("CurrentProfile"); return nullptr; }
    virtual bool DefaultCustomCursor() { return true; }
    virtual std::wstring ProfileFolder() { return std::wstring(); }

    // media
    virtual void MovieFlushReleaseQueue(float) { Note("MovieFlushReleaseQueue"); }
    virtual void CursorWakeUpdate(float) { Note("CursorWakeUpdate"); }
    virtual void CursorWakeRender() { Note("CursorWakeRender"); }
    virtual void AnimationsUpdateAll(float) { Note("AnimationsUpdateAll"); }
    virtual void AnimationUpdate(int, float) { Note("AnimationUpdate"); }
    virtual void AnimationRewind(int) { Note("AnimationRewind"); }
    virtual void AnimationRender(int, float, float) { Note("AnimationRender"); }
    virtual void ParticlesUpdateAll(float) { Note("ParticlesUpdateAll"); }
    virtual void ParticleUpdateEmitter(int, float) { Note("ParticleUpdateEmitter"); }
    virtual void ParticleStopEmitter(int) { Note("ParticleStopEmitter"); }
    virtual void ParticleStartEmitter(int) { Note("ParticleStartEmitter"); }
    virtual void ParticleDrawEmitterAt(int, float, float) { Note("ParticleDrawEmitterAt"); }
    virtual void SceneEffectsUpdate(float) { Note("SceneEffectsUpdate"); }
    virtual void ReleaseDeviceResources() { Note("ReleaseDeviceResources"); }
    virtual void RestoreDeviceResources() { Note("RestoreDeviceResources"); }

    // shell
    virtual void EventDispatcherUpdate(float) { Note("EventDispatcherUpdate"); }
    virtual void SendGameEvent(int id) { Note(id == 8 ? "SendGameEvent8" : "SendGameEvent9"); }
    virtual void SetCurrentCursor(int) { Note("SetCurrentCursor"); }
    virtual int CurrentCursorIndex() { return -1; }
    virtual void CursorWidgetsUpdate(float) { Note("CursorWidgetsUpdate"); }
    virtual bool CursorWidgetsExist() { return false; }
    virtual void CursorWidgetsDrawAt(float, float) { Note("CursorWidgetsDraw"); }
    virtual void DrawDragSprite(float, float) {}
    virtual void DebugInfoUpdate(float) { Note("DebugInfoUpdate"); }
    virtual void DebugInfoRender() { Note("DebugInfoRender"); }
    virtual void SoundUpdate(float) { Note("SoundUpdate"); }
    virtual void SoundPauseAll() { Note("SoundPauseAll"); }
    virtual void SoundResumeAll() { Note("SoundResumeAll"); }
    virtual TRenderTargetInfo* RenderTargetCreate(int, int) { Note("RenderTargetCreate"); return nullptr; }
    virtual void RenderTargetRemove(TRenderTargetInfo*) { Note("RenderTargetRemove"); }
    virtual void RenderTargetsRestore() { Note("RenderTargetsRestore"); }
    virtual void SceneDrawQueueUpdate(float) { Note("SceneDrawQueueUpdate"); }
    virtual void SceneCameraUpdate() { Note("SceneCameraUpdate"); }
    virtual void SceneBackgroundUpdateTiling() { Note("SceneBackgroundUpdateTiling"); }

    // gui
    virtual int CurrentScreen() { return 1; }
    virtual CBaseGui* FindControl(int, const char*) { return nullptr; }
    // Changes whenever the GUI registers or releases a control: until then a control
    // found by name stays valid and a name not found stays missing.
    virtual uint64_t GuiControlsGeneration() { return 0; }
    // A text field is being edited: the developer keys are typed into it instead.
    virtual bool TextFieldFocused() { return false; }
    virtual bool GuiHitTest(float, float, CBaseGui** out) { Note("GuiHitTest"); *out = nullptr; return false; }
    virtual void GuiFocusTopModalIfNone() { Note("GuiFocusTopModal"); }
    virtual void GuiClearClickedButtons() { Note("GuiClearClickedButtons"); }
    virtual void GuiUpdate(float) { Note("GuiUpdate"); }
    virtual void GuiPassChar(int) { Note("GuiPassChar"); }
    virtual void GuiPassKey(int) { Note("GuiPassKey"); }
    virtual void GuiRender() { Note("GuiRender"); }
    virtual void GuiRenderDialogs(bool overScene) { Note(overScene ? "GuiRenderDialogsOver" : "GuiRenderDialogsUnder"); }
    virtual void GuiCloseAllModals() { Note("GuiCloseAllModals"); }
    virtual int ModalCount() { return 0; }
    virtual CXDialog* TopModalDialog() { return nullptr; }
    virtual void PopupRender() { Note("PopupRender"); }

    // scenes and games
    virtual int SceneType() { return 1; }
    virtual bool SceneDimsForSubGame() { return false; }
    virtual void SceneUpdateLoading(float) { Note("SceneUpdateLoading"); }
    virtual void SceneReleaseLoadingMovie() { Note("SceneReleaseLoadingMovie"); }
    virtual void SceneUpdate(float) { Note("SceneUpdate"); }
    virtual void SceneSet(int, bool) { Note("SceneSet"); }
    virtual void SceneRenderLoading() { Note("SceneRenderLoading"); }
    virtual void SceneRenderBase() { Note("SceneRenderBase"); }
    virtual void SceneRenderBack() { Note("SceneRenderBack"); }
    virtual void SceneRenderAfterGui() { Note("SceneRenderAfterGui"); }
    virtual void SceneRenderFront() { Note("SceneRenderFront"); }
    virtual void SceneRenderOverlay() { Note("SceneRenderOverlay"); }
    virtual void SceneRenderLast() { Note("SceneRenderLast"); }
    virtual void SceneDeviceLost() { Note("SceneDeviceLost"); }
    virtual void SceneDeviceRestored() { Note("SceneDeviceRestored"); }
    virtual void ScenePanningUpdate() { Note("ScenePanningUpdate"); }
    virtual bool ControlCenterMoviePlaying() { return false; }
    // Ends the main menu's movie when one plays; true when it did.
    virtual bool MenuMovieSkip() { return false; }
    // Escape in the new game's opening movie: back to the menu; false when it does not play.
    virtual bool MenuMovieBack() { return false; }
    virtual int ControlCenterState() { return 0; }
    virtual bool SavingDisabled() { return false; }
    virtual bool EditorGameRunning() { return false; }
    virtual void ClearDimRequests() {}
    virtual void TutorialUpdate(float) { Note("TutorialUpdate"); }

    // neighbours still to come
    virtual void ExtrasProcessPendingOpenings(float) { Note("ExtrasProcessPendingOpenings"); }
    virtual void NotificationQueueUpdate(float) { Note("NotificationQueueUpdate"); }
    virtual void AchievementsUpdate(float) { Note("AchievementsUpdate"); }
    virtual void GrantAllAchievements() { Note("GrantAllAchievements"); }
};

// The installed table (the real one unless a test installed another).
IShellServices& ShellServices();
// Installs a table; null puts the real one back. Returns the previous one.
IShellServices* SetShellServices(IShellServices* services);
