// Mini windows: opening a game in a window over the main game, closing the top window or dropping
// its accepted game, the close request and the click outside, drawing and fading the windows,
// storing their states into the profile, the switch to a helper game.
#include "flow/CMiniWindowFlow.h"

#include "flow/IGameLookup.h"
#include "flow/CGameHud.h"
#include "flow/IFlowResources.h"
#include "flow/IFlowState.h"
#include "flow/IMovieState.h"
#include "scenes/TTutorialEvents.h"
#include "hud/notices/CNotificationQueue.h"

#include "flow/CHidingObjectsScene.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/TEffectsInWindow.h"
#include "games/TGameWindow.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneScreen.h"
#include "scenes/WorldObjectNames.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "gui/CBaseGui.h"
#include "engine/engHitTests.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CGuiManager.h"
#include "data/CFrameHintExitPoint.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSaveSubLocation.h"
#include "data/TSubLocation.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "shell/CRenderTargetList.h"
#include "media/CParticleManager.h"
#include "engine/EngineKeys.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// While this is above 0, UpdateMiniWindowFades returns at once, so windows neither fade in nor out
// and a pending close or skip is held back. An accepted outside click sets it to 0 so that the
// fade can start without delay.
float g_MiniWindowWait = 0.0f;
// True just while RenderMiniWindows draws a window's underlay and its registry objects, and put
// back to false after each such block.
bool g_RenderingWindowObjects = false;
int g_LastOpenedWindowGame = -1;
// Written by both CloseMiniWindow and RemoveMiniWindowGame before the game is deleted, so the
// number outlives the window.
int g_LastClosedWindowGame = -1;
bool g_InventoryHeldAtWindowOpen = false;
bool g_WindowGameDone = false;

namespace
{
// PlayAddlyGame refuses a game of this type while another window of the same type is open.
constexpr int kSingleWindowType = 1000;
constexpr int kMatch3MainType = 14;
constexpr int kWordGameType = 3000;
constexpr int kWordSearchType = 11;
// Seconds a lost window game stays on the screen before its window closes.
constexpr float kLostWindowWait = 2.5f;
// The zoom states as CHidingObjectsScene::SetZoomState numbers them; the two sets of values must
// stay equal.
constexpr int kZoomedIn = 1;
constexpr int kZoomed = 2;
constexpr int kZoomingOut = 3;
// Phases of the top window's scale effect. The scale follows the window's alpha, so a phase ends
// when the alpha reaches 255 (growing) or 0 (shrinking).
constexpr int kPhaseNone = 0;
constexpr int kPhaseGrowing = 1;
constexpr int kPhaseShrinking = 2;
// Stages as the profile keeps them in m_GameStages. A game opened for the first time is entered
// with the top view stage, so changing these numbers would change the meaning of stored profiles.
constexpr int kStageTopView = 0;
constexpr int kStagePlaying = 1;
constexpr int kStageSolved = 2;
constexpr int kOpaque = 255;

const char* const kCloseButton = "CloseMiniWindowBtn";
const char* const kFrameTargetName = "MiniFrameRT";
const char* const kSkipButton = "SkipMiniWindowBtn";

// Gives null both for a null description and for one whose game is not running, so callers can
// test the result alone.
CBaseGame* WindowGame(const TGame* desc)
{
    return desc ? static_cast<CBaseGame*>(desc->runtimeGame) : nullptr;
}

// The open windows of the active main game, used as a stack: the last description is the top
// window. The pointer leads into g_ActiveGameDesc and is null when there is no active game.
std::vector<TGame*>* Windows()
{
    return g_ActiveGameDesc ? &g_ActiveGameDesc->runtimeWindowDescs : nullptr;
}

// A pointer into the current profile's own record, so writes through it change the profile. It is
// null without a profile or when the profile has no record of this sub-location.
TSaveSubLocation* SubLocationRecord()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber) : nullptr;
}

bool SkipAllowed()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && profile->m_Settings.skip_puzzle;
}

CBaseGui* HudControl(const char* name)
{
    return CGameHud::FindGameGui(name);
}

void ShowControl(const char* name, bool shown, bool enabled)
{
    if (CBaseGui* control = HudControl(name))
    {
        control->SetVisible(shown);
        control->SetEnabled(enabled);
    }
}

void SetControlEnabled(const char* name, bool enabled)
{
    if (CBaseGui* control = HudControl(name))
        control->SetEnabled(enabled);
}

// Shows or hides every control that a "|"-separated parameter text names.
void SetNamedControlsVisible(const std::string& names, bool visible)
{
    size_t start = 0;
    // An end position equal to the size is still allowed, so "A|" gives "A" and then an empty
    // name, which is skipped. "A||B" reaches A and B, and an empty text runs the loop once without
    // touching a control.
    while (start <= names.size())
    {
        const size_t bar = names.find('|', start);
        const std::string name = names.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!name.empty())
        {
            if (CBaseGui* control = HudControl(name.c_str()))
                control->SetVisible(visible);
        }
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
}

engVector Sum(const engVector& a, const engVector& b)
{
    return engVector(a.x + b.x, a.y + b.y);
}

std::string StoredText(const std::map<int32_t, std::string>& texts, int game)
{
    // Looked up with find, not with the index operator, so asking for a game that was never stored
    // leaves no empty entry in the profile's map.
    const auto found = texts.find(game);
    return found == texts.end() ? std::string() : found->second;
}

// Wraps one stored text in a temporary sub-location record, the form that RestoreFromSave and
// RestoreFieldFromSave take. The same text goes into all four text fields, and the path of the
// game's or the field's description goes into m_TextB.
TSaveSubLocation MakeRestoreRecord(const std::string& text, const std::string& path)
{
    TSaveSubLocation record;
    record.m_SceneText1 = text;
    record.m_SceneText3 = text;
    record.m_TextA = text;
    record.m_SceneText2 = text;
    record.m_TextB = path;
    return record;
}

// Null in other scenes. Callers use this to leave out the scene zoom, which only the hidden-object
// scene offers.
CHidingObjectsScene* HiddenObjectScene()
{
    if (g_SceneManager.GetSceneType() != SCENE_HIDDEN_OBJECTS)
        return nullptr;
    return dynamic_cast<CHidingObjectsScene*>(g_SceneManager.GetScene());
}

// The effect is off for all windows by the game parameter, or for one window by its description;
// with a null description only the parameter counts.
bool ScaleEffectOff(const TGame* desc)
{
    return g_GameParams.disable_frame_scale_from_point_effect || (desc && desc->disable_activation_scale_effect);
}

std::string GameNumberText(const CBaseGame* game)
{
    return std::to_string(game->GetGameNumber());
}

// The exit point of the window frame from the first "frame_hint_exit_points" entry of the
// frame's kind (a back picture the size of the design screen is kind 1).
void PlaceFrameExitPoint(TGame* desc, const CBaseGame* game, const TSubGameBlock& block)
{
    const auto& points = g_GameParams.frame_hint_exit_points;
    if (points.empty() || !game->m_BackSprite || !game->m_BackSprite->GetTexture())
        return;
    EngineRef engine;
    if (!engine)
        return;
    // Texture_Width and Texture_Height take the address of the texture pointer, hence the local
    // copy.
    TEngineTexture* texture = game->m_BackSprite->GetTexture();
    const float w = static_cast<float>(engine->Texture_Width(&texture, false));
    const float h = static_cast<float>(engine->Texture_Height(&texture, false));
    const int full = (w == static_cast<float>(g_GameParams.default_window_width) &&
                      h == static_cast<float>(g_GameParams.default_window_height))
                         ? 1
                         : 0;
    for (const CFrameHintExitPoint& point : points)
    {
        if (point.frame_type != full)
            continue;
        // The first entry of the matching kind decides. If its point type is not 1, the search
        // ends and exit_pos keeps the value it had.
        if (point.point_type != 1)
            return;
        engVector at;
        switch (point.frame_side)
        {
        // The sides are 0 top, 1 right, 2 bottom and 3 left, each at its middle. For a 400 by 300
        // picture, side 1 gives (400, 150); with a position offset of (10, 0), a window at (200,
        // 100) and no window offset, the exit point is (610, 250).
        case 0: at = engVector(w / 2.0f, 0.0f); break;
        case 1: at = engVector(w, h / 2.0f); break;
        case 2: at = engVector(w / 2.0f, h); break;
        case 3: at = engVector(0.0f, h / 2.0f); break;
        default: break;
        }
        desc->exit_pos = Sum(Sum(Sum(at, point.position_offset), block.window_pos), block.window_offset);
        return;
    }
}

// The exit mask is placed from the position the description was read with, so a window that
// opens again gets the same mask.
void ShiftExitMask(TGame* desc, const engVector& offset)
{
    // The base is taken once, before the first shift. With a base of (100, 50) and an offset of
    // (20, 0) the mask stands at (120, 50) however often this runs; adding to the current position
    // instead would give 140 the second time.
    if (!desc->runtimeMaskExitShifted)
    {
        desc->runtimeMaskExitBase = desc->mask_exit_pos;
        desc->runtimeMaskExitShifted = true;
    }
    desc->mask_exit_pos = Sum(desc->runtimeMaskExitBase, offset);
}

// Undoes ShiftExitMask when the window's game is removed. Clearing the flag lets the next opening
// take the base again from the restored position.
void RestoreExitMask(TGame* desc)
{
    if (!desc->runtimeMaskExitShifted)
        return;
    desc->mask_exit_pos = desc->runtimeMaskExitBase;
    desc->runtimeMaskExitShifted = false;
}

// Keeps the skip charge and rate of a closing window in the main game, under the window game's
// number, where PlayAddlyGame picks them up at the next opening. The values come from the globals,
// not from the window's game, and lose their fraction: 37.8 is kept as 37.
void WriteSkipChargeBack(int game)
{
    if (!g_MainGame)
        return;
    g_MainGame->m_WindowSkipCharges[game] = static_cast<int32_t>(g_SkipCharge);
    g_MainGame->m_WindowSkipRates[game] = static_cast<int32_t>(g_SkipChargeRate);
}

// The first sub-game entry of the current sub-location that opens this game in a window.
TSubGameDesc* FindWindowEntry(int game)
{
    // The value -1 stands for no game. The result points into the current sub-location's own
    // lists, so it must not be kept across a change of sub-location.
    if (!g_CurrentSubLocation || game == -1)
        return nullptr;
    for (TGame& desc : g_CurrentSubLocation->Games)
    {
        for (TSubGameDesc& entry : desc.subgames)
        {
            if (entry.game == game && entry.mini_window)
                return &entry;
        }
    }
    return nullptr;
}

// The buttons of a window that becomes the top one again, from its sub-game entry.
void PlaceWindowButtons(CResourceManager* resources, const TSubGameBlock& block)
{
    CGameHud::SetupMiniWindowButtons(block, resources);
    if (CBaseGui* close = HudControl(kCloseButton))
    {
        close->SetEnabled(true);
        close->SetVisible(true);
        close->SetPos(Sum(Sum(block.window_pos, block.button_delta), block.window_offset));
    }
    if (CBaseGui* skip = HudControl(kSkipButton))
    {
        skip->SetEnabled(SkipAllowed());
        skip->SetVisible(true);
        skip->SetPos(Sum(Sum(block.window_pos, block.button_skip_delta), block.window_offset));
    }
}

// The view of the design screen on the back buffer, scaled by `scale` about the design point
// `origin` first: what a window drawn in this view shows is the window grown out of that point.
void SetViewScaledAbout(Engine& engine, const engVector& origin, float scale)
{
    const TScreenTransform t = CurrentScreenTransform();
    // A screen scale of 0 is taken as 1, so the view is never flattened by a transform that has no
    // scale yet.
    const float sx = t.scaleX != 0.0f ? t.scaleX : 1.0f;
    const float sy = t.scaleY != 0.0f ? t.scaleY : 1.0f;
    // A scale of 0 would make the engine's identity view; a speck draws nothing either.
    const float s = std::max(scale, 1.0f / 4096.0f);
    // The shift is chosen so that the origin lands where the normal view puts it. With origin.x
    // 100, a screen scale of 2 and an offset of 10, the shift is 100 * 2 + 10 - 100 = 110, and 100
    // + 110 = 210 equals the unscaled 100 * 2 + 10. Only the distance of other points from the
    // origin changes with s.
    engine.Gfx_SetViewTransform(origin.x, origin.y, origin.x * sx + t.offsetX - origin.x,
                                origin.y * sy + t.offsetY - origin.y, 0.0f, s * sx, s * sy);
}

// The screen's own view again, as the screen layout sets it.
void RestoreScreenView(Engine& engine)
{
    // Must follow each SetViewScaledAbout once the window is drawn; otherwise all that is drawn
    // after it would stay scaled about that window's origin.
    const TScreenTransform t = CurrentScreenTransform();
    engine.Gfx_SetViewTransform(0.0f, 0.0f, t.offsetX, t.offsetY, 0.0f, t.scaleX, t.scaleY);
}
} // namespace

// Opens a game as the new top window: checks first, then creates the game, fills it from its
// description and layout, restores or starts it, and finally sets up the buttons, skip charge and
// opening effect. Returns false when the window is refused. The window starts invisible, and
// UpdateMiniWindowFades brings it up over the following frames.
bool CMiniWindowFlow::PlayAddlyGame(int game, TSubGameDesc* subGame, bool noOutsideClose)
{
    std::vector<TGame*>* windows = Windows();
    if (!windows)
        return false;
    // A game may be in the window list only once; a second request for an open game is refused.
    for (auto it = windows->rbegin(); it != windows->rend(); ++it)
    {
        if (WindowGame(*it) && (*it)->n == game)
            return false;
    }
    AddActionLog("CGameControlCenter::PlayAddlyGame game_n=" + std::to_string(game));
    // Progress is stored before the new window joins the list. This is left out while saving is
    // disabled or the main game still has flights under way.
    if (!g_SavingDisabled && (!g_MainGame || g_MainGame->FlightsEmpty()))
        m_Flow.StoreProgress();
    m_WindowResultsApplied = false;

    TGame* desc = g_CurrentSubLocation ? g_CurrentSubLocation->FindGame(game) : nullptr;
    if (!desc)
    {
        EngineLog("CGameControlCenter::PlayAddlyGame: no game %d in the sub-location", game);
        return false;
    }
    // A description can carry one running game. This also catches a game that runs outside the
    // window list, whose pointer would otherwise be overwritten below.
    if (desc->runtimeGame)
        return false;
    if (desc->game_type == kSingleWindowType)
    {
        for (TGame* open : *windows)
        {
            if (WindowGame(open) && open->game_type == kSingleWindowType)
                return false;
        }
    }
    // The profile's record is looked at before anything changes, so a refused window leaves
    // nothing behind.
    const bool stored = !g_SavingDisabled && !desc->free_play_game;
    TSaveSubLocation* record = SubLocationRecord();
    if (stored && !record)
    {
        EngineLog("CGameControlCenter::PlayAddlyGame: no saved record of sub-location %d", g_CurrentSubLocationNumber);
        return false;
    }
    if (!subGame)
    {
        EngineLog("CGameControlCenter::PlayAddlyGame: game %d has no window layout", game);
        return false;
    }
    CBaseGame* created = CreateGameByType(desc->game_type);
    if (!created)
        return false;

    created->m_Alpha = 0.0f;
    g_NotificationQueue.HideAll();
    g_MiniWindowOpen = true;
    g_AddlyGame = created;
    m_MiniWindowGame = created;
    created->m_NoOutsideClose = noOutsideClose;
    m_WindowFinishRequested = false;
    // The description holds the game from here on; the window list holds only descriptions. The
    // game lives until CloseMiniWindow or RemoveMiniWindowGame deletes it and clears this pointer.
    desc->runtimeGame = created;
    windows->push_back(desc);

    created->SetDescription(desc);
    created->SetParams(desc->game_params);
    created->m_SubGames = desc->subgames;
    created->m_IsSubGame = desc->sub_game;
    created->m_PlaceText = desc->game_desc_local;
    g_WorldObjectRegistry.m_ShowHideType1 = false;

    const std::string stateText = stored ? StoredText(record->m_GameStates, game) : std::string();
    TSaveSubLocation restoreRecord = MakeRestoreRecord(stateText, desc->path);
    // The first opening enters the game in the profile at the top view stage. With no top path
    // there is no such view to show, so the stage is moved on at once.
    if (stored && record->m_GameStages.find(game) == record->m_GameStages.end())
    {
        record->m_GameStages[game] = kStageTopView;
        if (desc->path_top.empty())
            m_Games.AdvanceStage(game);
    }

    const TSubGameBlock& block = subGame->sub_game_block;
    CResourceManager* resources = m_Resources.LocationResources();
    // An empty sprite name or a missing resource manager gives a null sprite, so optional pictures
    // can simply be left out of the layout.
    auto sprite = [resources](const std::string& name) -> CSprite* {
        return resources && !name.empty() ? resources->ObtainSprite(name.c_str()) : nullptr;
    };
    if (!desc->sprite_win.empty())
        desc->winSprite = sprite(desc->sprite_win);
    created->m_BackSprite = sprite(block.back_spt);
    created->m_MaskSprite = sprite(block.back_spt_mask);
    created->m_ForeSprite = sprite(block.back_over_spt);
    created->m_ViewForeSprite = sprite(block.back_over_mg_special_spt);
    created->m_BlurSprite = sprite(block.blur_back_spt);
    created->m_ViewBackSprite = sprite(block.spt_back_minigame);
    created->m_WindowOffset = block.window_offset;
    created->m_Pos = Sum(block.window_pos, block.window_offset);
    created->SetExpandingFrame(block.expanding_sprite, m_Resources.LocationResources(), block.frame_width, block.frame_height,
                               block.delta_expanding_sprite, block.expanding_sprite_layer);
    ShiftExitMask(desc, block.window_offset);
    // Needs m_BackSprite, which is set above, because the size of the back picture decides both
    // the kind of frame and the point on it.
    PlaceFrameExitPoint(desc, created, block);

    const std::string fieldText = stored ? StoredText(record->m_GameTextsB, game) : std::string();
    TSaveSubLocation fieldRecord = MakeRestoreRecord(fieldText, desc->path_inside);
    // Both restores run, each into its own variable, because the game and its object field are
    // stored as separate texts. Joined in one condition, a success of the first would skip the
    // second. Start is for the case where neither had anything to restore.
    const bool restored = created->RestoreFromSave(restoreRecord, true);
    const bool fieldRestored = created->RestoreFieldFromSave(fieldRecord, true);
    if (!restored && !fieldRestored)
        created->Start(desc);

    int stage = m_Games.GameStage(game);
    if (stage == kStageSolved)
        created->SetMiniGameOpen(false);

    if (CBaseGui* close = HudControl(kCloseButton))
    {
        close->SetEnabled(true);
        close->SetVisible(true);
        close->SetPos(Sum(Sum(block.window_pos, block.button_delta), block.window_offset));
    }
    m_WindowSkipRequested = false;
    if (CBaseGui* skip = HudControl(kSkipButton))
    {
        skip->SetEnabled(SkipAllowed());
        skip->SetVisible(true);
        // An offset of (0, 0) counts as not given and leaves the button where it stands; one
        // coordinate other than 0 is enough to move it.
        if (block.button_skip_delta.x != 0.0f || block.button_skip_delta.y != 0.0f)
            skip->SetPos(Sum(Sum(block.window_pos, block.button_skip_delta), block.window_offset));
    }
    // The controls named here are shown again by CloseMiniWindow, which reads the same game
    // parameter.
    SetNamedControlsVisible(created->GetGameParam("on_open_hide_button"), false);
    if (g_SavingDisabled)
    {
        created->m_SkipChargeRate = 0;
        if (g_RightMenu)
        {
            for (const char* name : {"MapLevelsBtn", "ButtonPlayer1", "ButtonPlayer2"})
            {
                if (CBaseGui* control = HudControl(name))
                    control->SetVisible(false);
            }
        }
    }

    // A solved game gets its own set-up in place of Init. Otherwise a game that resets on opening
    // loses its finished mark after Init, so it can be played again.
    if (stage == kStageSolved)
        created->InitSolved();
    else
    {
        created->Init();
        if (created->ResetsSolvedOnOpen())
            created->SetFinished(false);
    }
    g_SoundManager.Play("mini_game_open", false);

    if (g_MainGame)
    {
        // Values kept from an earlier opening replace the game's own. This has to come before the
        // copy into the globals below, which hold the charge of the top window while it is open.
        const auto charge = g_MainGame->m_WindowSkipCharges.find(game);
        if (charge != g_MainGame->m_WindowSkipCharges.end())
            created->m_SkipCharge = charge->second;
        const auto rate = g_MainGame->m_WindowSkipRates.find(game);
        if (rate != g_MainGame->m_WindowSkipRates.end())
            created->m_SkipChargeRate = rate->second;
    }
    g_SkipCharge = static_cast<float>(created->m_SkipCharge);
    g_SkipChargeRate = static_cast<float>(created->m_SkipChargeRate);
    g_LastOpenedWindowGame = desc->n;

    created->UpdateInactive(0.0f);
    // The stage is read again, because Init and the zero-length update have run since the first
    // reading and the event must go by the stage the game has now.
    stage = m_Games.GameStage(game);
    if (stage == kStagePlaying && created->CanSkip())
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MINI_GAME_STARTED, static_cast<uintptr_t>(-1));

    m_Hud.SetUpToolbarForGame(created);
    if (CBaseGui* move = HudControl("ShowMoveLocation"))
        move->SetVisible(false);
    m_WindowQueued = false;

    m_WindowScaleEffect = 1;
    m_WindowScalePhase = kPhaseGrowing;
    created->m_OpenPoint = GetDesignMousePos();
    // The window grows out of the mouse position unless the description gives a point. Only (-1,
    // -1) means no point: (-1, 200) differs in one coordinate and is used as it stands.
    if (desc->activation_scale_pos.x != -1.0f || desc->activation_scale_pos.y != -1.0f)
        created->m_OpenPoint = desc->activation_scale_pos;
    // Without the effect there is no growing phase whose end would send the open-frame event in
    // RenderMiniWindows, so it is sent right here.
    if (ScaleEffectOff(desc))
    {
        m_WindowScaleEffect = 0;
        m_WindowScalePhase = kPhaseNone;
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_OPEN_FRAME, GameNumberText(created));
    }
    PlayGameMusic();

    // The new window is already in the list, so a size of 1 means that it is the first. Windows
    // opened over another window leave the scene zoom as it is.
    if (g_GameParams.scene_scale_effect_enabled && windows->size() == 1)
    {
        const TSubGameDesc* entry = m_Games.SubGameEntry(game, g_CurrentSubLocationNumber);
        CHidingObjectsScene* scene = HiddenObjectScene();
        if (entry && !entry->scene_scale_effect_disabled && !desc->scene_scale_effect_disabled && scene)
        {
            scene->SetZoomCenter(created->m_OpenPoint);
            scene->SetZoomState(kZoomedIn);
        }
    }
    m_Hud.ApplyGameGuiStates(game);
    g_TutorialEvents.startedGame = game;
    return true;
}

// Removes the top window and hands control to the one below it, or to the main game.
// UpdateMiniWindowFades calls it once the window has faded out; RequestCloseMiniWindow is what
// starts that. A game accepted earlier goes through RemoveMiniWindowGame instead, which stores no
// states and applies no results.
void CMiniWindowFlow::CloseMiniWindow()
{
    ShowControl(kCloseButton, false, false);
    ShowControl(kSkipButton, false, false);
    g_SoundManager.Play("mini_game_close", false);
    g_WindowGameDone = false;
    m_WindowEndWait = 0.0f;
    std::vector<TGame*>* windows = Windows();
    if (!windows)
        return;
    if (g_AddlyGame)
    {
        const std::string number = GameNumberText(g_AddlyGame);
        AddActionLog("CGameControlCenter::CloseMiniWindow game_n=" + number);
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_CLOSE_FRAME, number);
    }

    if (!windows->empty())
        g_TutorialEvents.closedMiniGame = windows->back()->n;
    TGame* removed = nullptr;
    if (!windows->empty() && WindowGame(windows->back()))
    {
        TGame* top = windows->back();
        removed = top;
        CBaseGame* game = WindowGame(top);
        // The results of a won game are applied here unless AcceptGame has already marked them as
        // applied, so inventory and object lists are not changed twice. Both the game and its
        // field must be won.
        if (game->IsWon() && game->IsFieldWon() && !m_WindowResultsApplied)
        {
            if (g_MainGame)
                g_MainGame->ApplyInventoryAfterGame(top->n);
            m_Flow.ApplyGameObjectLists(game);
        }
        g_LastClosedWindowGame = top->n;
        WriteSkipChargeBack(top->n);
        SetNamedControlsVisible(game->GetGameParam("on_open_hide_button"), true);
        g_WorldObjectRegistry.FinishGameActions(game);
        // A lost game's state goes with it: kept, it would come back lost at the next opening.
        StoreMiniWindowStates(game->IsLost() ? top->n : -1);
        // The states above are stored while the game and its objects still exist. From here on the
        // shared pointers are cleared along with the deletion, and the null runtimeGame is what
        // allows PlayAddlyGame to open this game again.
        if (g_AddlyGame == game)
            g_AddlyGame = nullptr;
        // The window's objects leave with it; the main game's stay.
        g_WorldObjectRegistry.ReleaseGameObjects(game);
        delete game;
        top->runtimeGame = nullptr;
        RestoreExitMask(top);
        m_MiniWindowGame = nullptr;
        windows->pop_back();
    }
    // The registry has just given up the window's objects, so the main game binds its own again
    // and refreshes its find list.
    if (g_MainGame)
    {
        g_MainGame->RebindObjects();
        g_MainGame->RefreshFindList();
    }
    // The description outlives its game, so the pointer is still good after the deletion. It is
    // null when no window was removed.
    RestoreToolbarAfterWindow(removed);
    m_LastClosedWindowGame = -1;
    m_WindowResultsApplied = false;
    m_WindowLost = false;
    g_MiniWindowOpen = false;
    if (windows->empty())
        g_AddlyGame = nullptr;
    else
    {
        // The window below becomes the top one and gets its buttons placed again. Its game was
        // never stopped or deleted, so nothing is restored from the profile.
        TGame* next = windows->back();
        g_AddlyGame = WindowGame(next);
        m_MiniWindowGame = g_AddlyGame;
        g_MiniWindowOpen = true;
        m_WindowScaleEffect = ScaleEffectOff(next) ? 0 : 1;
        if (TSubGameDesc* entry = FindWindowEntry(next->n))
            PlaceWindowButtons(m_Resources.LocationResources(), entry->sub_game_block);
    }
    if (CBaseGui* move = HudControl("ShowMoveLocation"))
        move->SetEnabled(true);
    PlayGameMusic();
    if (g_MainGame)
        m_Hud.ApplyGameGuiStates(g_AddlyGame ? g_AddlyGame->GetGameNumber() : g_MainGame->GetGameNumber());
}

void CMiniWindowFlow::RestoreToolbarAfterWindow(TGame* removed)
{
    // Only a removed window of this game type has its toolbar view put back; null means that
    // nothing was removed.
    if (removed && removed->game_type == kWordSearchType)
        m_Hud.RestoreToolbarView(removed);
}

// Drops the accepted game, m_MiniWindowGame, from the owner's window list wherever it stands, then
// makes the last remaining window the top one. It works on the owner passed in, not on
// g_ActiveGameDesc. If the game is not in the list, only the second part takes effect.
void CMiniWindowFlow::RemoveMiniWindowGame(TGame* owner)
{
    if (!owner)
        return;
    std::vector<TGame*>& windows = owner->runtimeWindowDescs;
    for (auto it = windows.begin(); it != windows.end(); ++it)
    {
        CBaseGame* game = WindowGame(*it);
        if (!game || game != m_MiniWindowGame)
            continue;
        TGame* desc = *it;
        g_LastClosedWindowGame = desc->n;
        WriteSkipChargeBack(desc->n);
        g_WorldObjectRegistry.FinishGameActions(game);
        if (g_AddlyGame == game)
            g_AddlyGame = nullptr;
        g_WorldObjectRegistry.ReleaseGameObjects(game);
        delete game;
        desc->runtimeGame = nullptr;
        RestoreExitMask(desc);
        m_MiniWindowGame = nullptr;
        // Erasing makes the iterator invalid, so the loop must end here; the description was
        // copied from it beforehand.
        windows.erase(it);
        m_WindowCloseRequested = false;
        break;
    }
    if (windows.empty())
        return;
    TGame* next = windows.back();
    g_MiniWindowOpen = true;
    g_AddlyGame = WindowGame(next);
    m_MiniWindowGame = g_AddlyGame;
    // Requests meant for the removed window must not act on the next one, so they are cleared, and
    // the waits start anew from the game parameter and the next window's description.
    m_WindowFinishRequested = false;
    m_WindowFadeOutRequested = false;
    m_WindowEndWait = g_GameParams.wait_time_for_game_end;
    g_MiniWindowWait = next->mini_game_wait_time;
    m_WindowResultsApplied = false;
    m_WindowScaleEffect = ScaleEffectOff(next) ? 0 : 1;
    const int subLocations = static_cast<int>(g_CurrentLocation.Location.size());
    if (g_CurrentSubLocationNumber >= 0 && g_CurrentSubLocationNumber < subLocations)
    {
        if (TSubGameDesc* entry = FindWindowEntry(next->n))
            PlaceWindowButtons(m_Resources.LocationResources(), entry->sub_game_block);
    }
}

// With showSolvedInside the window stays and only the flag for the solved view is set. Otherwise
// the window is skipped and its finish is requested. With saving disabled the finish is requested
// in both cases and the solved view is left out.
void CMiniWindowFlow::RequestSkip(bool showSolvedInside)
{
    m_WindowShowingSolved = showSolvedInside;
    m_WindowSkipRequested = !showSolvedInside;
    if (m_WindowSkipRequested)
        m_WindowFinishRequested = true;
    if (g_SavingDisabled)
    {
        m_WindowShowingSolved = false;
        m_WindowFinishRequested = true;
    }
}

// Starts the wait before the end. Passing false does not cancel a fade-out that was requested
// earlier.
void CMiniWindowFlow::WaitForEnd(bool fadeOut)
{
    m_WindowEndWait = g_GameParams.wait_time_for_game_end;
    if (fadeOut)
        m_WindowFadeOutRequested = true;
}

// Marks the window's game as accepted: m_MiniWindowGame is the one RemoveMiniWindowGame will drop,
// and the applied flag keeps CloseMiniWindow from giving the results a second time.
void CMiniWindowFlow::AcceptGame(CBaseGame* game)
{
    if (m_WindowScaleEffect == 1)
        m_WindowScalePhase = kPhaseShrinking;
    m_MiniWindowGame = game;
    m_WindowResultsApplied = true;
}

void CMiniWindowFlow::SettleAccepted()
{
    // A requested finish takes away the wait. The flag is read here before the next line clears
    // it, so the order of these lines matters.
    m_WindowEndWait = m_WindowFinishRequested ? 0.0f : g_GameParams.wait_time_for_game_end;
    m_WindowFinishRequested = false;
    m_WindowCloseRequested = false;
}

void CMiniWindowFlow::HoldAccepted()
{
    m_WindowFinishRequested = true;
    // A skip or close already fades the window. The fade-out request is tested first in
    // UpdateMiniWindowFades and returns from there, so setting it as well would hold that skip or
    // close up.
    if (!m_WindowSkipRequested && !m_WindowCloseRequested)
        m_WindowFadeOutRequested = true;
}

// Passes the end wait on to g_MiniWindowWait once that one has run below 0. With an end wait of 2,
// g_MiniWindowWait becomes 2 and the end wait falls to 0 minus dt. A requested finish puts the end
// wait at -1 before dt comes off, so it is below 0 whatever was left.
void CMiniWindowFlow::CountDownEnd(float dt)
{
    if (m_WindowEndWait > 0.0f && g_MiniWindowWait < 0.0f)
    {
        g_MiniWindowWait = m_WindowEndWait;
        m_WindowEndWait = 0.0f;
    }
    if (m_WindowFinishRequested)
        m_WindowEndWait = -1.0f;
    m_WindowEndWait -= dt;
}

void CMiniWindowFlow::CloseAccepted(TGame* owner)
{
    // The flags are cleared after the removal because they belong to the window that has just
    // gone, also when no window remains and RemoveMiniWindowGame returns early.
    RemoveMiniWindowGame(owner);
    m_WindowFinishRequested = false;
    m_WindowFadeOutRequested = false;
}

bool CMiniWindowFlow::OpenQueuedWindow()
{
    if (!m_WindowQueued)
        return false;
    // The request is used up before the window is opened. The result is true even when
    // PlayAddlyGame refuses the game, so a refused window is not tried again each frame.
    m_WindowQueued = false;
    PlayAddlyGame(m_QueuedWindowGame, m_QueuedWindowDesc, m_QueuedWindowNoOutsideClose);
    return true;
}

// Called with each frame's dt. The first call for a lost game starts the wait, the sound and the
// log entry; later calls count down and then ask for the close. True means the window is being
// handled as lost. CloseMiniWindow clears m_WindowLost for the next window.
bool CMiniWindowFlow::EndLostWindow(CBaseGame* game, float dt)
{
    if (!game || !game->IsLost() || game->IsWon())
        return false;
    if (!m_WindowLost)
    {
        m_WindowLost = true;
        // The lost board is shown for a moment (the game plays its own end meanwhile).
        m_WindowLostWait = std::max(g_GameParams.wait_time_for_game_end, kLostWindowWait);
        g_SoundManager.Play("game_results", false);
        AddActionLog("CGameControlCenter::Update MG lost game_n=" + GameNumberText(game));
    }
    m_WindowLostWait -= dt;
    // The game may hold the close back through CanLeave after the time is up. The test of
    // m_WindowCloseRequested keeps the request, with its events, from being sent again in each
    // frame of the fade. The request is forced so that a playing object movie does not stop it.
    if (m_WindowLostWait <= 0.0f && game->CanLeave() && !m_WindowCloseRequested)
        RequestCloseMiniWindow(true);
    return true;
}

// Only asks for the close: it sends the events, starts the shrinking and the zoom back, and sets
// the flag. The window goes later, when UpdateMiniWindowFades has brought its alpha to 0 and calls
// CloseMiniWindow.
void CMiniWindowFlow::RequestCloseMiniWindow(bool forced)
{
    if (!forced && m_Movies.IsObjectMoviePlaying())
        return;
    if (std::vector<TGame*>* windows = Windows())
    {
        for (TGame* desc : *windows)
        {
            CBaseGame* game = WindowGame(desc);
            // A solved game whose inside objects have all reached their last state is skipped
            // instead of closed. All open windows are looked at, not just the top one, and the
            // first match ends the request.
            if (game && !desc->path_inside.empty() && m_Games.GameStage(desc->n) == kStageSolved &&
                IsObjectFieldComplete(game))
            {
                m_WindowSkipRequested = true;
                return;
            }
        }
    }
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MINI_WINDOW_CLOSING, static_cast<uintptr_t>(-1));
    if (g_AddlyGame)
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_START_CLOSE_FRAME, GameNumberText(g_AddlyGame));
    if (m_WindowScaleEffect == 1)
        m_WindowScalePhase = kPhaseShrinking;
    // The scene zooms back only when the last window leaves; with more windows open the zoom
    // stays.
    if (g_GameParams.scene_scale_effect_enabled && Windows() && Windows()->size() == 1)
    {
        if (CHidingObjectsScene* scene = HiddenObjectScene())
            scene->SetZoomState(kZoomingOut);
    }
    m_WindowCloseRequested = true;
    // With saving disabled the window ends by way of the finish request, so the close flag set
    // just above is taken back.
    if (g_SavingDisabled)
    {
        m_WindowFinishRequested = true;
        m_WindowCloseRequested = false;
    }
}

bool CMiniWindowFlow::TestOutsideClick(CBaseGame* game)
{
    if (!game || !game->m_Desc)
        return false;
    // The alpha is cut to a whole number, so 254.6 counts as 254 and clicks are ignored until the
    // window is fully faded in.
    if (!g_AddlyGame || static_cast<int>(g_AddlyGame->m_Alpha) != kOpaque)
        return false;
    if (m_Movies.IsMoviePlaying())
        return false;
    const TGame* desc = game->m_Desc;
    if (desc->do_not_close_by_click)
        return false;
    // Asked before the click is tested, because TestExitMask also updates the exit arrow and the
    // tooltip, which must follow the mouse when no button is pressed.
    const bool onExit = TestExitMask(game, true);
    EngineRef engine;
    if (!engine || !engine->Input_WasKeyPressed(VK_LBUTTON))
        return false;
    const engVector mouse = GetDesignMousePos();
    if (mouse.x < 0.0f || mouse.y < 0.0f || mouse.x > static_cast<float>(g_GameParams.default_window_width) ||
        mouse.y > static_cast<float>(g_GameParams.default_window_height))
        return false;
    // A click on the game itself counts only on its exit mask. A window opened with
    // m_NoOutsideClose ignores both that and a click outside.
    if ((game->IsCursorOverGame() && !onExit) || game->m_NoOutsideClose)
        return false;
    if (g_SavingDisabled)
        m_WindowFinishRequested = true;
    else
    {
        RequestCloseMiniWindow(false);
        g_MiniWindowWait = 0.0f;
    }
    // True means the click was taken, even if RequestCloseMiniWindow turned the close down because
    // an object movie is playing.
    return true;
}

// Tells whether the mouse is over the opaque part of the exit mask and, on the way, shows or hides
// the exit arrow and sets the tooltip. The early returns leave the arrow and tooltip as they were.
bool CMiniWindowFlow::TestExitMask(CBaseGame* game, bool showText)
{
    if (!game || !game->m_Desc || !m_Resources.LocationResources() || !g_ModalDialogs.empty() || game->m_Desc->mask_exit.empty())
        return false;
    TGame* desc = game->m_Desc;
    const engVector mouse = GetDesignMousePos();
    // Under the GUI the mask is out of reach, with one exception: the mouse is over the toolbar,
    // no finish is requested, and some open window has a game in the playing stage whose type is
    // not 0, 18 or 1000.
    if (g_MainGame && g_MainGame->IsCursorOverGui())
    {
        bool windowGame = false;
        if (g_ActiveGameDesc)
        {
            for (TGame* window : g_ActiveGameDesc->runtimeWindowDescs)
            {
                if (window && window->runtimeGame && window->game_type != 0 && window->game_type != 18 &&
                    window->game_type != 1000 && m_Games.GameStage(window->n) == 1)
                    windowGame = true;
            }
        }
        if (!windowGame || m_WindowFinishRequested || !IsPointOverToolbar(mouse))
            return false;
    }
    // The mask sprite is obtained at the first test and kept in the description for later ones.
    if (!desc->runtimeMaskExitSprite)
        desc->runtimeMaskExitSprite = m_Resources.LocationResources()->ObtainSprite(desc->mask_exit.c_str());
    if (!desc->runtimeMaskExitSprite)
        return false;
    // The mouse is turned into a position relative to the mask: with the mouse at (320, 240) and
    // the mask at (300, 200), the point tested is (20, 40).
    const bool hit = IsSpriteRegionPixelOpaque(desc->runtimeMaskExitSprite, mouse - desc->mask_exit_pos, 0.5f);
    std::string text;
    if (hit && g_AddlyGame && g_AddlyGame->m_Alpha >= 255.0f)
    {
        game->HideExitArrow(false);
        text = desc->text_mask_exit;
    }
    else
        game->HideExitArrow(true);
    // The text is sent on with or without a hit. It stays empty while the mouse is off the mask or
    // the top window is not yet fully opaque.
    if (!g_SavingDisabled && showText)
    {
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->ShowTooltip(text);
    }
    return hit;
}

// Draws the windows from the bottom one to the top one, then moves their fades on, so it changes
// state as well as drawing. The fade at the end may close a window.
void CMiniWindowFlow::RenderMiniWindows()
{
    std::vector<TGame*>* windows = Windows();
    if (!windows)
        return;
    const float savedX = g_SceneCamera.offsetX;
    const float savedY = g_SceneCamera.offsetY;
    // The windows are placed on the screen and do not move with the scene camera. The offsets are
    // put back at the end, so a return added in between must restore them too.
    g_SceneCamera.offsetX = 0.0f;
    g_SceneCamera.offsetY = 0.0f;

    bool playing = true;
    for (TGame* desc : *windows)
    {
        CBaseGame* game = WindowGame(desc);
        if (!game)
            continue;
        // With disable_alpha_change the window is drawn fully opaque while its real alpha goes on
        // fading underneath. The kept value has to be put back before the fade step, or the fade
        // would never arrive at 0.
        const float keptAlpha = game->m_Alpha;
        if (desc->disable_alpha_change)
            game->m_Alpha = static_cast<float>(kOpaque);
        game->RenderShade();
        // Only the top window scales; those below it are drawn in the normal view.
        bool scaling = m_WindowScaleEffect == 1 && game == g_AddlyGame &&
                       (m_WindowScalePhase == kPhaseGrowing || m_WindowScalePhase == kPhaseShrinking);
        // The growing or shrinking window is drawn straight onto the screen in a view scaled
        // about its origin point. A pass through the frame target would make a software
        // rasteriser finish all that the frame drew so far, and the window, in the middle of
        // the frame, and costs a clear and a full-screen copy besides. Without the frame
        // target the effect stays off, as before.
        EngineRef engine;
        if (scaling && (!m_MiniFrameTarget || !m_MiniFrameTarget->target || !m_MiniFrameTarget->sprite || !engine))
        {
            m_WindowScalePhase = kPhaseNone;
            scaling = false;
        }
        if (scaling)
            SetViewScaledAbout(*engine.get(), game->m_OpenPoint, game->m_Alpha / 255.0f);

        // Set again for each window, so after the loop it describes the last one drawn, which is
        // the top window that UpdateMiniWindowFades works on.
        playing = true;
        // The game's effects stay inside its window, as the window shows it while it scales.
        const TGameWindow window = TGameWindow::Of(*game);
        const TEffectsInWindow effectsInWindow(scaling ? window.ScaledAbout(game->m_OpenPoint, game->m_Alpha / 255.0f)
                                                       : window);
        const int stage = m_Games.GameStage(desc->n);
        const bool topObjects = stage == kStageTopView && !desc->path_top.empty();
        const bool insideObjects = stage == kStageSolved && !desc->path_inside.empty();
        // Objects belong to the stage that has a path for them: the top path in the top view, the
        // inside path once solved. With only a top path, a game in the playing stage draws none;
        // with neither path, objects are drawn at every stage.
        const bool objectsDrawn = topObjects || insideObjects || (desc->path_inside.empty() && desc->path_top.empty());
        if (game->IsFieldShown())
            game->RenderField();
        else
        {
            // A finished game stays on show until its win time reaches time_win. With time_win 2
            // and a win time of 1.5 it still counts as playing; at 2 it does not, and the window
            // begins to fade.
            if (game->IsFinished() && !(desc->time_win > game->m_WinTime))
            {
                playing = false;
                CHidingObjectsScene* scene = HiddenObjectScene();
                if (g_GameParams.scene_scale_effect_enabled && windows->size() == 1 && scene && scene->m_ZoomState == kZoomed)
                    scene->SetZoomState(kZoomingOut);
            }
            // The window's back and frame as every game has them, then the game's own drawing.
            game->CBaseGame::RenderMiniGameBackground();
            // The class name in the call picks the base drawing even where the game overrides
            // Render. The override follows below, unless a view takes the place of the board.
            game->CBaseGame::Render();
            const bool showsView = (stage == kStageTopView && !desc->path_top.empty() && !desc->playPath.empty()) ||
                                   insideObjects ||
                                   (desc->game_type == kMatch3MainType && m_Games.ShowsMiniGameView(game));
            if (!showsView)
            {
                game->Render();
                game->RenderLayerRange(8999, 2147483647);
            }
            g_RenderingWindowObjects = true;
            game->RenderUnderlay();
            // The registry takes this by address as the upper limit of the objects' alpha, so they
            // fade together with their window.
            const int alphaCap = static_cast<int>(game->m_Alpha);
            if (objectsDrawn)
                g_WorldObjectRegistry.RenderGameObjects(game, &alphaCap);
            if (desc->game_type == kWordGameType)
                g_WorldObjectRegistry.RenderGameObjects(game, &alphaCap);
            g_RenderingWindowObjects = false;
        }
        // When the field is shown, the branch above draws no registry objects, so a hidden-object
        // game gets them from this pass.
        if (game->IsHiddenObjectGame() && objectsDrawn)
        {
            const int alphaCap = static_cast<int>(game->m_Alpha);
            g_RenderingWindowObjects = true;
            g_WorldObjectRegistry.RenderGameObjects(game, &alphaCap);
            g_RenderingWindowObjects = false;
        }
        // This type's own drawing was left out above while it shows its view, and is done here so
        // that it lies over the objects.
        if (desc->game_type == kMatch3MainType && m_Games.ShowsMiniGameView(game))
            game->Render();
        game->RenderEffects();
        game->RenderForeground();
        if (desc->disable_alpha_change)
            game->m_Alpha = keptAlpha;
        if (scaling)
        {
            CBaseGui* close = HudControl(kCloseButton);
            CBaseGui* skip = HudControl(kSkipButton);
            // While the window scales, a visible skip button takes the place of the close button
            // if inventory_type is 0.
            if (skip && skip->IsVisible() && close && g_GameParams.inventory_type == 0)
            {
                close->SetEnabled(false);
                close->SetVisible(false);
            }
            // The close button scales with the window; a disabled one (the game is over, its
            // window on the way out) is not drawn, or its faded look would flash over the scene.
            if (close && close->IsVisible() && close->IsEnabled())
                close->Render();
            RestoreScreenView(*engine.get());
        }
        if (game == g_AddlyGame && m_WindowScaleEffect == 1)
        {
            // The end of the growing phase is where the open-frame event is sent when the effect
            // is on. Clearing the phase ensures it is sent once.
            if (m_WindowScalePhase == kPhaseGrowing && game->m_Alpha >= static_cast<float>(kOpaque))
            {
                m_WindowScalePhase = kPhaseNone;
                g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_OPEN_FRAME, GameNumberText(game));
            }
            else if (m_WindowScalePhase == kPhaseShrinking && game->m_Alpha == 0.0f)
                m_WindowScalePhase = kPhaseNone;
        }
    }

    if (g_AddlyGame)
    {
        const int alpha = static_cast<int>(g_AddlyGame->m_Alpha);
        if (CBaseGui* close = HudControl(kCloseButton))
            close->SetAlpha(alpha);
        if (CBaseGui* skip = HudControl(kSkipButton))
            skip->SetAlpha(alpha);
    }
    // Comes after the loop because it may reach CloseMiniWindow, which takes a description out of
    // the list that the loop walks through.
    UpdateMiniWindowFades(playing);
    g_SceneCamera.offsetX = savedX;
    g_SceneCamera.offsetY = savedY;
}

// Moves the alpha of one window per call. A requested fade-out of the accepted game goes first,
// then the normal fade of the top window, then a close or skip, which is carried out only when the
// alpha has arrived at 0.
void CMiniWindowFlow::UpdateMiniWindowFades(bool playing)
{
    if (g_MiniWindowWait > 0.0f)
        return;
    // MoveValueToward is false once the value has arrived.
    const float speed = g_GameParams.mini_window_coeff_open;
    if (m_WindowFadeOutRequested && m_MiniWindowGame)
    {
        // The faded window is not removed here. Setting the end wait to 0 marks that the wait for
        // it is over.
        if (!MoveValueToward(m_MiniWindowGame->m_Alpha, 0.0f, speed))
        {
            m_WindowEndWait = 0.0f;
            m_WindowFadeOutRequested = false;
        }
        return;
    }
    if (!g_AddlyGame)
        return;
    if (!m_WindowCloseRequested && !m_WindowSkipRequested)
    {
        // With no request pending the window fades in while its game is playing and out once the
        // win has been shown; the buttons are disabled then, so that they take no more clicks
        // during the fade.
        MoveValueToward(g_AddlyGame->m_Alpha, playing ? static_cast<float>(kOpaque) : 0.0f, speed);
        if (!playing)
        {
            SetControlEnabled(kCloseButton, false);
            SetControlEnabled(kSkipButton, false);
        }
        return;
    }
    if (MoveValueToward(g_AddlyGame->m_Alpha, 0.0f, speed))
        return;
    // The close comes before the skip on purpose of order: CloseMiniWindow may show the buttons
    // for the window below, and a skip then hides them. A skip alone leaves the window in the
    // list, invisible.
    if (m_WindowCloseRequested)
        CloseMiniWindow();
    if (m_WindowSkipRequested)
    {
        ShowControl(kSkipButton, false, false);
        ShowControl(kCloseButton, false, false);
    }
    m_WindowCloseRequested = false;
    m_WindowSkipRequested = false;
}

// Writes all open windows into the profile under their game numbers, where PlayAddlyGame reads
// them. The game with the number clearedGame gets empty texts instead of its state, so it has
// nothing to restore next time; -1 is passed to clear none.
void CMiniWindowFlow::StoreMiniWindowStates(int clearedGame)
{
    TSaveSubLocation* record = SubLocationRecord();
    std::vector<TGame*>* windows = Windows();
    if (!record || !windows)
        return;
    for (TGame* desc : *windows)
    {
        CBaseGame* game = WindowGame(desc);
        if (!game)
            continue;
        TSaveSubLocation state;
        TSaveSubLocation field;
        game->SaveState(state);
        game->SaveFieldState(field);
        const int number = game->GetGameNumber();
        const bool cleared = number == clearedGame;
        record->m_GameStates[number] = cleared ? std::string() : state.StateText();
        record->m_GameTextsB[number] = cleared ? std::string() : field.StateText();
    }
}

// Ends the first part of a window game and turns the same game object into its inside view. The
// stage is advanced before StoreProgress so that the store sees the new stage, and the old objects
// are released before StartInside sets up the inside.
void CMiniWindowFlow::FinishFieldGame(CBaseGame* game)
{
    if (!game)
        return;
    if (game->CanSkip())
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MINI_GAME_FINISHED, static_cast<uintptr_t>(-1));
    game->SetFinished(true);
    m_Games.AdvanceStage(game->GetGameNumber());
    m_WindowShowingSolved = false;
    m_Flow.StoreProgress();
    game->SetMiniGameOpen(false);
    g_WorldObjectRegistry.ReleaseGameObjects(game);
    game->StartInside(game->m_Desc);
    EngineRef engine;
    // Without an engine the two updates run with a step of 0, so the game is still brought up to
    // date but no time passes in it.
    const float step = engine ? engine->Timer_GetStep(0) : 0.0f;
    game->UpdateInactive(step);
    game->Update(step);
    // Set once more after StartInside and the updates, so the game leaves here finished whatever
    // they did to the mark.
    game->SetFinished(true);
}

bool CMiniWindowFlow::IsObjectFieldComplete(CBaseGame* game)
{
    const TObjectField* field = game ? g_WorldObjectRegistry.GetGameField(game) : nullptr;
    if (!field)
        return false;
    for (CWorldObject* object : field->m_Objects)
    {
        const THidingObjectDesc* desc = object->GetDesc();
        // The last state is the complete one: an object with 3 states must be at state 2. Objects
        // without a description or states are passed over, so a field with no others counts as
        // complete, while a game with no field at all does not.
        if (desc && !desc->states.empty() && object->currentState < static_cast<int>(desc->states.size()) - 1)
            return false;
    }
    return true;
}

namespace
{
constexpr int kHelperPuzzleType = 64;
constexpr int kHelperMatch3Type = 65;
// Games of these two types are offered the helper switch even when they have no find list.
constexpr int kOwnInventoryTypeA = 43;
constexpr int kOwnInventoryTypeB = 157;

const char* const kHelperButton = "ButtonSwitchToHelperGame";
const char* const kHelperMatch3Button = "ButtonSwitchToHelperMatch3";
const char* const kHiddenButton = "ButtonSwitchToHiddenGame";
const char* const kHelperHelpButton = "ButtonHelperGameHelp";

void SetControlVisible(const char* name, bool visible)
{
    // Changes only the visibility; unlike ShowControl it leaves the enabled state alone.
    if (CBaseGui* control = CGameHud::FindGameGui(name))
        control->SetVisible(visible);
}

// The switch buttons belong to games that may have a helper.
bool HelperSwitchApplies()
{
    // A true result guarantees a main game with a description, which ShowHelperSwitch and
    // OnSwitchToHiddenGame then use without testing again.
    if (!g_RightMenu || !g_MainGame || !g_MainGame->m_Desc)
        return false;
    const int type = g_MainGame->m_Desc->game_type;
    return g_MainGame->HasFindList() || type == kOwnInventoryTypeA || type == kOwnInventoryTypeB;
}
} // namespace

void CMiniWindowFlow::ShowHelperSwitch()
{
    // Both buttons are hidden first, so a button from an earlier game does not stay when this one
    // has no helper or one of the other type.
    SetControlVisible(kHelperButton, false);
    SetControlVisible(kHelperMatch3Button, false);
    if (!HelperSwitchApplies() || g_MainGame->m_Desc->helper_game_number.empty())
        return;
    const TGame* helper = m_Games.GameOfNumber(engParseInt<int>(g_MainGame->m_Desc->helper_game_number.c_str()));
    if (helper && helper->game_type == kHelperPuzzleType)
        SetControlVisible(kHelperButton, true);
    else if (helper && helper->game_type == kHelperMatch3Type)
        SetControlVisible(kHelperMatch3Button, true);
}

void CMiniWindowFlow::SwitchToHelperGame()
{
    if (!g_MainGame || !g_MainGame->m_Desc || g_MainGame->m_Desc->helper_game_number.empty())
        return;
    const int helper = engParseInt<int>(g_MainGame->m_Desc->helper_game_number.c_str());
    std::vector<TSubGameDesc>& entries = g_MainGame->m_Desc->subgames;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].game != helper)
            continue;
        // The helper opens with outside clicks turned off, so it is left by the switch button
        // rather than by a stray click. The buttons change only after the window has really
        // opened; if it is refused, they stay as they are.
        if (PlayAddlyGame(helper, &entries[i], true) && g_RightMenu)
        {
            SetControlVisible(kHelperButton, false);
            SetControlVisible(kHelperMatch3Button, false);
            SetControlVisible(kHiddenButton, true);
            return;
        }
    }
}

void CMiniWindowFlow::OnSwitchToHiddenGame()
{
    SetControlVisible(kHiddenButton, false);
    const TGame* helper = nullptr;
    if (HelperSwitchApplies())
        helper = m_Games.GameOfNumber(engParseInt<int>(g_MainGame->m_Desc->helper_game_number.c_str()));
    if (helper)
    {
        if (helper->game_type == kHelperPuzzleType)
            SetControlVisible(kHelperButton, true);
        else if (helper->game_type == kHelperMatch3Type)
            SetControlVisible(kHelperMatch3Button, true);
        // The board's help goes with the board, not when its window has finished closing.
        SetControlVisible(kHelperHelpButton, false);
        // The flag is set directly instead of through RequestCloseMiniWindow, so no closing events
        // are sent and a playing object movie does not hold the switch back. The window still
        // fades out before it is removed.
        m_WindowCloseRequested = true;
        if (m_WindowScaleEffect == 1)
            m_WindowScalePhase = 2;
        return;
    }
    m_WindowCloseRequested = true;
}

void CMiniWindowFlow::CreateFrameTarget()
{
    // A design size that is not above 0 falls back to 1024 by 768, so the target always has a
    // usable size.
    const float width = g_GameParams.DesignWidth > 0.0f ? g_GameParams.DesignWidth : 1024.0f;
    const float height = g_GameParams.DesignHeight > 0.0f ? g_GameParams.DesignHeight : 768.0f;
    // RenderMiniWindows draws the scale effect only while this target exists with its sprite, so
    // it has to be created before windows are to grow and shrink.
    m_MiniFrameTarget = g_RenderTargetList.Create(kFrameTargetName, static_cast<int>(width), static_cast<int>(height), false);
}

void CMiniWindowFlow::ReleaseFrameTarget()
{
    if (!m_MiniFrameTarget)
        return;
    g_RenderTargetList.Remove(m_MiniFrameTarget);
    // Cleared so that a second release does nothing and RenderMiniWindows finds no target and
    // drops the scale effect.
    m_MiniFrameTarget = nullptr;
}
