/*
 * Runs the play screen from its loading screen to its release and hands the running frames to the
 * controller m_Control. Create loads on the calling thread, so it installs a static hook through
 * which loader steps draw loading frames, and removes it before the controller is marked active.
 * Two black blenders are at work, the scene's own base and the one inside m_Control; qualified
 * calls and casts choose between them. Update moves the zoom, RenderBack draws the background and
 * games through it, and the other render methods draw after the view is reset. Release starts by
 * removing the hook.
 */
#include "flow/CHidingObjectsScene.h"

#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/CBaseGame.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CAnimationManager.h"
#include "platform/PlatformEvents.h"
#include "scenes/LoadingProgress.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneScreen.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"
#include "flow/FlowStates.h"

std::string g_SceneScriptPath;

namespace
{
// The scene whose loading screen StepLoadingScreen draws; one at a time.
CHidingObjectsScene* s_LoadingScene = nullptr;

// The hook is a plain function without an argument, so it finds the scene through s_LoadingScene.
void DrawInstalledLoadingFrame()
{
    if (s_LoadingScene)
        s_LoadingScene->DrawLoadingFrame();
}

void OnSceneBlack(uintptr_t, void* listener)
{
    static_cast<CHidingObjectsScene*>(listener)->CBlackBlender::Reset();
}

void PostQuit(uintptr_t, void*)
{
    PlatformPostQuitMessage(0);
}

void DrawPlain(CSprite* sprite, float x, float y)
{
    if (sprite)
        DrawSpriteTinted(sprite, x, y, 0.0f, 1.0f, 1.0f);
}
} // namespace

// Keeps s_LoadingScene from pointing at a destroyed scene, even when Release was not called.
CHidingObjectsScene::~CHidingObjectsScene()
{
    EndLoadingScreen();
}

bool CHidingObjectsScene::Create(const char* resPath)
{
    g_SceneLoaded = false;
    CBaseScene::Create(resPath);
    g_LoadProgressScene = 0.0f;

    CSceneBackground& background = g_SceneDrawQueue.background;
    CSprite* loadingBack = g_MainResources ? g_MainResources->ObtainSprite("spt_loading_back") : nullptr;
    TEngineTexture* loadingTile = g_MainResources ? g_MainResources->ObtainTexture("tex_back_loading") : nullptr;
    background.SetSprites(loadingBack, nullptr, 0, nullptr);
    background.SetTileTexture(loadingTile);
    g_SceneScriptPath = resPath ? resPath : "";

    if (g_MainResources)
    {
        m_SprBackLoading = g_MainResources->ObtainSprite("spt_back_loading");
        m_SprCanvasLoading = g_MainResources->ObtainSprite("spt_canvas_loading");
        m_SprCanvasLoadingOver = g_MainResources->ObtainSprite("spt_canvas_loading_over");
        m_SprCanvasLoadingLine = g_MainResources->ObtainSprite("spt_canvas_loading_line");
        m_SprLoadingCursor = g_MainResources->ObtainSprite("spt_loading_cursor");
    }

    CBlackBlender::Init();
    CBlackBlender::Start(true, true, false);
    // The source is the blender base part, whose address can differ from that of the whole scene,
    // hence the cast before it becomes a number. The listener is the scene itself, the type
    // OnSceneBlack casts back to.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, OnSceneBlack, true);

    if (!background.mainSprite)
    {
        background.SetSprites(loadingBack, nullptr, 0, nullptr);
        background.SetTileTexture(loadingTile);
    }
    g_LoadProgressScene = g_LoadProgressObjects = g_LoadProgressFlow = 0.0f;
    g_SceneLoadingDone = false;

    CBlackBlender& controlBlender = m_Control;
    controlBlender.Init();
    controlBlender.Start(true, true, false);

    if (!g_GameParams.add_to_loading_anim.empty())
        m_LoadingAnim = g_AnimationManager.Create(g_GameParams.add_to_loading_anim.c_str());
    m_LoadingMovie = g_MovieManager.CreateMovie(g_GameParams.movie_loading.c_str());
    // -1 stands for no animation. The playing flag is set only with a real handle, and
    // RenderLoading relies on that when it draws.
    if (m_LoadingAnim != -1)
    {
        g_AnimationManager.Restart(m_LoadingAnim);
        g_AnimationManager.Play(m_LoadingAnim, true, false, false);
        m_LoadingAnimPlaying = true;
    }

    // The loading screen runs on this thread: a frame now, then one from every loader step.
    BeginLoadingScreen();
    StepLoadingScreen();

    g_GuiManager.LoadInterface(GUI_SCREEN_PLAY);
    if (CBaseGui* exitDialog = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "exit_dialog"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(exitDialog), this,
                                    PostQuit, true);
    StepLoadingScreen();
    CBaseGameInitializatorScene::Create(g_SceneScriptPath.c_str());
    StepLoadingScreen();
    m_Control.Create();
    StepLoadingScreen();
    m_EditMode.Init();

    g_SceneLoadingDone = true;
    // The hook goes before the ready event is sent, so nothing its listeners set off can draw a
    // loading frame over the running scene.
    EndLoadingScreen();

    g_ControllerActive = true;
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_PLAY_SCENE_READY, EVENT_ANY_SOURCE);
    if (CBaseGui* locations = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "global_map_dialog_locations"))
        locations->UpdateInput(0.0f);
    CBlackBlender::Start(false, false, false);
    return true;
}

void CHidingObjectsScene::BeginLoadingScreen()
{
    s_LoadingScene = this;
    m_LoadingScreenRunning = true;
    m_LoadingFrameDrawn = false;
    SetLoadingScreen(DrawInstalledLoadingFrame);
}

void CHidingObjectsScene::EndLoadingScreen()
{
    m_LoadingScreenRunning = false;
    // Only the scene that holds the hook removes it: if another scene has begun loading meanwhile,
    // its loading screen goes on. This also makes repeated calls harmless.
    if (s_LoadingScene != this)
        return;
    s_LoadingScene = nullptr;
    SetLoadingScreen(nullptr);
}

void CHidingObjectsScene::DrawLoadingFrame()
{
    const uint32_t now = LoadingClockMs();
    // The first frame gets 0 seconds, as there is no earlier time to measure from. The unsigned
    // subtraction survives a wrap of the 32-bit clock: from 4294967290 to 10 it gives 16 ms, or
    // 0.016 s.
    const float dt = m_LoadingFrameDrawn ? static_cast<float>(now - m_LastLoadingFrameMs) / 1000.0f : 0.0f;
    m_LastLoadingFrameMs = now;
    m_LoadingFrameDrawn = true;
    UpdateLoading(dt);
    EngineRef engine;
    if (!engine || !engine->Gfx_BeginScene(nullptr))
        return;
    engine->Gfx_Clear(0);
    RenderLoading();
    DrawLoadingFrameOverlay();
    engine->Gfx_CloseScene();
}

void CHidingObjectsScene::UpdateLoading(float dt)
{
    // The cast reaches the Update of the controller's blender part, which takes no time; the
    // controller's own Update(dt) is left to the running scene.
    static_cast<CBlackBlender&>(m_Control).Update();
    CBlackBlender::Update();
    if (m_LoadingAnim != -1)
    {
        g_AnimationManager.Update(m_LoadingAnim, dt);
        // This flag belongs to the manager, not to one animation, so it has to be read straight
        // after the Update of the loading animation. Restarting here makes the animation loop.
        if (g_AnimationManager.sequenceEnded)
        {
            g_AnimationManager.Stop(m_LoadingAnim);
            g_AnimationManager.Restart(m_LoadingAnim);
            g_AnimationManager.Play(m_LoadingAnim, true, false, false);
            m_LoadingAnimPlaying = true;
        }
    }
    if (m_LoadingMovie)
        CLayeredMovie::Update(m_LoadingMovie, dt);
}

void CHidingObjectsScene::RenderLoading()
{
    const engVector canvas = g_GameParams.loading_position;
    const engVector line(canvas.x + g_GameParams.delta_status.x, canvas.y + g_GameParams.delta_status.y);
    float percent = 0.0f;
    float shown = 0.0f;
    bool lineDrawn = false;

    auto resetScroll = [] {
        g_SceneCamera.offsetX = 0.0f;
        g_SceneCamera.offsetY = 0.0f;
    };
    auto readProgress = [&] {
        percent = LoadingPercent();
        // The width of the bar to show: a line sprite 400 wide gives 100 at 25 percent.
        shown = m_SprCanvasLoadingLine ? m_SprCanvasLoadingLine->GetRegionWidth() / 100.0f * percent : 0.0f;
    };
    auto draw = [&](int code) {
        switch (code)
        {
        case 1:
            DrawPlain(m_SprBackLoading, 0.0f, 0.0f);
            break;
        case 2:
            DrawPlain(m_SprCanvasLoading, canvas.x, canvas.y);
            break;
        case 3:
            if (CSprite* bar = m_SprCanvasLoadingLine)
            {
                const float x = bar->regionX, y = bar->regionY, w = bar->regionW, h = bar->regionH;
                // The sprite is cut to the shown width for one draw and then restored. Left cut,
                // it would be measured wrongly in the next frame: 400 at 50 percent gives 200, and
                // the next frame would take half of that.
                bar->SetRegion(x, y, shown, h);
                DrawPlain(bar, line.x, line.y);
                bar->SetRegion(x, y, w, h);
            }
            lineDrawn = true;
            break;
        case 4:
            DrawPlain(m_SprCanvasLoadingOver, canvas.x, canvas.y);
            break;
        case 5:
            if (m_SprCanvasLoadingLine && m_SprLoadingCursor)
            {
                CSprite* cursor = m_SprLoadingCursor;
                // The anchor travels across the cursor with the progress: on a cursor 40 wide it
                // is 0 at the start, 10 at 25 percent and 40 at the end. The cursor thus begins
                // and ends flush with the bar instead of running past it.
                if (!g_GameParams.loading_cursor_in_center)
                    cursor->SetAnchor(cursor->GetRegionWidth() / 100.0f * percent, cursor->anchorY);
                // A sequence that places the cursor before the bar, or has no bar, gets the cursor
                // at the bar's start.
                const float along = lineDrawn ? shown : 0.0f;
                DrawPlain(cursor, line.x + along - m_SprCanvasLoadingLine->anchorX, line.y);
            }
            break;
        case 6:
            if (m_LoadingAnimPlaying)
                g_AnimationManager.Render(m_LoadingAnim, g_GameParams.loading_anim_pos.x,
                                          g_GameParams.loading_anim_pos.y, 0.0f, nullptr, nullptr);
            break;
        case 7:
            if (m_LoadingMovie)
                CLayeredMovie::Render(m_LoadingMovie, nullptr, nullptr);
            break;
        default:
            break;
        }
    };

    resetScroll();
    readProgress();
    // A configured sequence decides alone what is drawn and in which order, and may repeat or omit
    // codes. Without one, codes 1 to 5 are drawn until g_SceneLoaded is set, and 6 and 7 in either
    // case.
    if (!g_GameParams.loading_sequence.empty())
    {
        for (int code : g_GameParams.loading_sequence)
            draw(code);
    }
    else
    {
        if (!g_SceneLoaded)
            for (int code = 1; code <= 5; ++code)
                draw(code);
        draw(6);
        draw(7);
    }
    CBlackBlender::Render();
}

void CHidingObjectsScene::Update(float dt)
{
    CBaseScene::Update(dt);
    m_Control.Update(dt);
    m_EditMode.Update(dt);
    UpdateZoom();
}

// The states are 0 for no zoom, 1 for moving in, 2 for held at the target and 3 for moving out.
// States 0 and 2 set the factor at once; 1 and 3 keep the present one, so a movement starts from
// where the view stands.
void CHidingObjectsScene::SetZoomState(int state)
{
    m_ZoomState = state;
    if (state == 0)
        m_ZoomFactor = 1.0f;
    else if (state == 2)
        m_ZoomFactor = m_ZoomTarget;
}

void CHidingObjectsScene::UpdateZoom()
{
    if (m_ZoomState != 1 && m_ZoomState != 3)
        return;
    const bool in = m_ZoomState == 1;
    // The movement is counted in percent, so m_ZoomSpeed is too: a target of 1.5 means going from
    // 100 to 150. On arrival the exact end value is assigned and the state becomes 2 or 0, which
    // stops further steps.
    float percent = m_ZoomFactor * 100.0f;
    if (!MoveValueToward(percent, in ? m_ZoomTarget * 100.0f : 100.0f, m_ZoomSpeed))
    {
        m_ZoomState = in ? 2 : 0;
        m_ZoomFactor = in ? m_ZoomTarget : 1.0f;
    }
    else
    {
        m_ZoomFactor = percent / 100.0f;
    }
}

void CHidingObjectsScene::ApplyZoomTransform()
{
    if (m_ZoomState == 0)
        return;
    EngineRef engine;
    if (!engine)
        return;
    // The shift keeps the zoom centre where the unzoomed view would show it. With a centre x of
    // 400, scale 1.5 and offset 20 the shift is 220, so the centre lands at 620, which is also 400
    // * 1.5 + 20. The zoom factor enters the scale alone, never the shift.
    const TScreenTransform t = CurrentScreenTransform();
    const float cx = m_ZoomCenter.x, cy = m_ZoomCenter.y;
    if (!t.windowed)
        engine->Gfx_SetViewTransform(cx, cy, cx * t.scaleX - cx + t.offsetX, cy * t.scaleY - cy + t.offsetY, 0.0f,
                                     t.scaleX * m_ZoomFactor, t.scaleY * m_ZoomFactor);
    else
        engine->Gfx_SetViewTransform(cx, cy, cx * t.windowScale - cx, cy * t.windowScale - cy, 0.0f,
                                     t.windowScale * m_ZoomFactor, t.windowScale * m_ZoomFactor);
}

void CHidingObjectsScene::ResetZoomTransform()
{
    if (m_ZoomState == 0)
        return;
    EngineRef engine;
    if (!engine)
        return;
    const TScreenTransform t = CurrentScreenTransform();
    if (!t.windowed)
        engine->Gfx_SetViewTransform(0.0f, 0.0f, t.offsetX, t.offsetY, 0.0f, t.scaleX, t.scaleY);
    else
        engine->Gfx_SetViewTransform(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, t.windowScale, t.windowScale);
}

// Draws from back to front through the zoomed view and resets the view at the end, so that what is
// drawn later is not enlarged. m_ZoomDrawing is set just for that stretch.
void CHidingObjectsScene::RenderBack()
{
    ApplyZoomTransform();
    const bool zoomed = m_ZoomState != 0;
    if (zoomed)
        m_ZoomDrawing = true;
    g_SceneDrawQueue.background.Render(false);
    if (g_MainGame)
        g_MainGame->RenderUnderlay();
    // The base class's version is named on purpose: the scene's own RenderFront draws the
    // controller's front instead.
    CBaseScene::RenderFront();
    m_Control.RenderGames();
    m_Control.UpdateCursorOverGui();
    ResetZoomTransform();
    if (zoomed)
        m_ZoomDrawing = false;
}

void CHidingObjectsScene::RenderLast()
{
    static_cast<CBlackBlender&>(m_Control).Render();
}

void CHidingObjectsScene::RenderOverlay()
{
    m_Control.RenderOverlay();
}

void CHidingObjectsScene::RenderFront()
{
    m_Control.RenderFront();
}

void CHidingObjectsScene::RenderAfterGui()
{
    m_Control.UpdateCursorOverGui();
    if (g_MainGame)
        g_MainGame->RenderBoardFrame();
}

bool CHidingObjectsScene::HasMiniWindowGame()
{
    return g_AddlyGame != nullptr;
}

bool CHidingObjectsScene::IsSubGameWinOver()
{
    const TGame* desc = g_MainGame ? g_MainGame->m_Desc : nullptr;
    if (!desc || !desc->sub_game)
        return false;
    // An open modal dialog holds the end of the win back, even when the time has passed. With a
    // time_win of 3, a win time of 2.9 is still too early and 3.0 is enough.
    if (m_Control.FlowState() != FLOW_STATE_WON || !g_ModalDialogs.empty())
        return false;
    return g_MainGame->GetWinTime() >= desc->time_win;
}

void CHidingObjectsScene::ReleaseLoadingMovie()
{
    if (!m_LoadingMovie)
        return;
    // The release may delete the movie: its name is copied first.
    const std::string name = m_LoadingMovie->GetName();
    m_LoadingMovie = nullptr;
    g_MovieManager.ReleaseMovieByName(name.c_str());
}

void CHidingObjectsScene::Release()
{
    // The hook is removed before the movie, the animation and the controller go, so no loader step
    // can draw a frame from parts already released.
    EndLoadingScreen();
    ReleaseLoadingMovie();
    GuiGameLink().SetDragSprite(nullptr, engVector());
    m_Control.Release();
    CBaseGameInitializatorScene::Release();
    m_EditMode.Release();
    g_AnimationManager.Destroy(&m_LoadingAnim, true);
    m_LoadingAnimPlaying = false;
    ReleaseEditResources();
    g_ControllerActive = false;
}
