// The hidden-object play scene (scene type 3). It owns the game-flow controller and the scene
// edit mode. Its Create shows a loading screen with a progress bar while it builds them: the
// screen is drawn on the game thread, a frame at a time, from StepLoadingScreen between the
// loading steps (the loaders call it after each entry). During play it forwards its update and
// render passes to the controller and the current game, and it zooms the whole scene about a
// point while the controller or the hidden-object game asks for it.
#pragma once

#include "engine/engVector.h"
#include "flow/CBaseGameInitializatorScene.h"
#include "flow/CGameControlCenter.h"
#include "media/CBlackBlender.h"
#include "scenes/CSceneEditMode.h"

#include <cstdint>
#include <string>

class CLayeredMovie;
class CSprite;

class CHidingObjectsScene : public CBaseGameInitializatorScene, public CBlackBlender
{
public:
    CHidingObjectsScene() = default;
    ~CHidingObjectsScene() override;

    // The loading sequence; always true.
    bool Create(const char* resPath) override;
    // Base elements, controller, edit mode, then the zoom step.
    void Update(float dt) override;
    // Under the GUI, zoomed: background, the current game's underlay, the base's front
    // elements, the controller's games and its cursor-over-GUI step.
    void RenderBack() override;
    void RenderLast() override;
    void RenderOverlay() override;
    void RenderFront() override;
    void RenderAfterGui() override;
    void Release() override;
    // The two blenders, the loading animation and the loading movie.
    void UpdateLoading(float dt) override;
    // The loading picture in the order of the game parameter "loading_sequence".
    void RenderLoading() override;
    // True while a game is open in a mini window.
    bool HasMiniWindowGame() override;
    // True when the current sub-game is won, its win time has reached "time_win", the
    // controller waits in flow state 4 and no modal dialog is open.
    bool IsSubGameWinOver() override;
    CGameControlCenter* GetGameControlCenter() override { return &m_Control; }

    void SetZoomCenter(const engVector& center) { m_ZoomCenter = center; }
    // 0 normal (factor 1), 1 zooming in, 2 zoomed (factor = target), 3 zooming out.
    void SetZoomState(int state);
    // The view transform of the zoom about m_ZoomCenter, and back; nothing in zoom state 0.
    void ApplyZoomTransform();
    void ResetZoomTransform();
    // The zoom step of Update: states 1 and 3 move the factor at m_ZoomSpeed percent a second.
    void UpdateZoom();
    // Hands the loading movie back; the frame callback calls it once loading is over.
    void ReleaseLoadingMovie();

    // Installs this scene's loading screen into StepLoadingScreen, and removes it.
    void BeginLoadingScreen();
    void EndLoadingScreen();
    // One whole loading frame on the game thread: UpdateLoading with the wall time since the
    // last frame, begin, clear, RenderLoading, the program's bars and cursor, close (present).
    // Nothing is drawn while another scene is open on the device.
    void DrawLoadingFrame();

    bool m_LoadingScreenRunning = false;
    int m_LoadingAnim = -1;
    bool m_LoadingAnimPlaying = false;
    CLayeredMovie* m_LoadingMovie = nullptr;
    int m_ZoomState = 0;
    bool m_ZoomDrawing = false;
    float m_ZoomFactor = 1.0f;
    float m_ZoomTarget = 1.5f;
    float m_ZoomSpeed = 100.0f; // percentage points per second
    engVector m_ZoomCenter;
    CGameControlCenter m_Control;
    CSceneEditMode m_EditMode;
    CSprite* m_SprBackLoading = nullptr;
    CSprite* m_SprCanvasLoading = nullptr;
    CSprite* m_SprCanvasLoadingOver = nullptr;
    CSprite* m_SprCanvasLoadingLine = nullptr;
    CSprite* m_SprLoadingCursor = nullptr;

private:
    // The wall-clock moment of the last loading frame; 0 before the first.
    uint32_t m_LastLoadingFrameMs = 0;
    bool m_LoadingFrameDrawn = false;
};

// The resource script given to the last Create of the hidden-object scene.
extern std::string g_SceneScriptPath;
