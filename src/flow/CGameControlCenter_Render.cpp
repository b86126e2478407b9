// The controller's render passes, the front pass (the skip-charge bar is CGameHud's), the
// earthquake, the movie-object record and the questions forwarded to the current game.
#include "flow/CGameControlCenter.h"
#include "flow/CGameControlCenter_internal.h"

#include "flow/TGlobalObjectFind.h"
#include "games/CBaseGame.h"
#include "games/hidden/CFindObject.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "hud/CTiegel.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/GlobalMapRoom.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "media/CSceneEffectManager.h"
#include "data/TGameParams.h"
#include "data/TGame.h"
#include "data/TSubGameDesc.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/ShellFlags.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"

#include <algorithm>

namespace
{
constexpr int kButtonDisabled = 4;

// Draws a control of the right-hand menu, whose place is relative to the menu.
void RenderMovedByMenu(CBaseGui* control)
{
    // Without the menu there is no origin to add, so the control is not drawn at all.
    if (!control || !g_RightMenu)
        return;
    // The stored position stays relative to the menu: a control at (10, 20) in a menu at (800,
    // 100) draws at (810, 120). Moving it back afterwards matters, since the menu's place would
    // otherwise be added again on every frame.
    const engVector own = control->GetPos();
    const engVector menu = g_RightMenu->GetPos();
    control->MoveTo(own.x + menu.x, own.y + menu.y);
    control->Render();
    control->MoveTo(own.x, own.y);
}

// The HUD lies on the screen, not in the scene; texts draw through the scene view, so the
// pan is taken off while the HUD draws (a panned pier moved the hint button's label away).
class TScreenSpace
{
public:
    // The pan is copied into the members before the body zeroes it. The destructor puts it back at
    // the end of the enclosing block, so the block's braces decide which draws ignore the pan.
    TScreenSpace() : m_X(g_SceneCamera.offsetX), m_Y(g_SceneCamera.offsetY)
    {
        g_SceneCamera.offsetX = 0.0f;
        g_SceneCamera.offsetY = 0.0f;
    }
    ~TScreenSpace()
    {
        g_SceneCamera.offsetX = m_X;
        g_SceneCamera.offsetY = m_Y;
    }
    // A copy would write the saved pan back a second time, at the end of its own life.
    TScreenSpace(const TScreenSpace&) = delete;
    TScreenSpace& operator=(const TScreenSpace&) = delete;

private:
    float m_X;
    float m_Y;
};

int MainGameType()
{
    // -1 stands for no main game or one without a description, so comparisons with a real game
    // type simply fail.
    return g_MainGame && g_MainGame->m_Desc ? g_MainGame->m_Desc->game_type : -1;
}

// One step of the shake on an axis: toward the target, or a new target.
void ShakeAxis(float& offset, float& target, bool& moving, bool& direction, float strength, float speed)
{
    // An axis under way only steps toward its target. On arrival it stops and flips its direction,
    // and the next call picks a target on the other side, so the picture swings back and forth.
    if (moving)
    {
        if (!MoveValueToward(offset, target, speed))
        {
            moving = false;
            direction = !direction;
        }
        return;
    }
    EngineRef engine;
    // The swing varies by up to 2.7 around the strength: 10 gives a target between 7.3 and 12.7,
    // or the same range negated for the other direction. With a strength below 2.7 the random
    // value can be negative; the plain strength then replaces it, so the target keeps the side
    // that the direction asks for.
    const float r = engine ? engine->Random_NextFloat(strength - 2.7f, strength + 2.7f) : strength;
    if (direction)
        target = r > 0.0f ? r : strength;
    else
        target = -r < 0.0f ? -r : -strength;
    // At zero strength the axis is left at rest. UpdateEarthquake waits for both axes to rest
    // before it ends the shake.
    if (strength > 0.0f)
        moving = true;
}

// The game's scale moved toward a target in hundredths (1 = 0.01 of scale).
bool MoveScaleToward(CBaseGame* game, float target)
{
    // The step works on the scale times 100, so a target of 1.01 becomes 101. The result is true
    // while the scale still has some way to go.
    float scaled = game->m_Scale * 100.0f;
    const bool moving = MoveValueToward(scaled, target * 100.0f, 25.5f);
    game->m_Scale = scaled / 100.0f;
    return moving;
}
} // namespace

void CGameControlCenter::RenderGames()
{
    const int currentAlpha = static_cast<int>(g_PreviousSceneAlpha);
    // The two games cross-fade: the alphas add up to 255, so a current alpha of 55 draws the
    // outgoing game's objects at 200.
    const int previousAlpha = 255 - currentAlpha;
    if (CBaseGame* previous = g_PreviousSceneGame)
    {
        previous->Render();
        // The outgoing game's objects are drawn under the pan stored for that game, because the
        // camera already serves the new one. The current pan must be back before the main game
        // draws.
        const float keptX = g_SceneCamera.offsetX;
        const float keptY = g_SceneCamera.offsetY;
        g_SceneCamera.offsetX = g_PreviousSceneOffsetX;
        g_SceneCamera.offsetY = g_PreviousSceneOffsetY;
        g_WorldObjectRegistry.RenderGameObjects(previous, &previousAlpha);
        g_SceneCamera.offsetX = keptX;
        g_SceneCamera.offsetY = keptY;
    }
    if (CBaseGame* game = g_MainGame)
    {
        // A board game draws over its world objects; in other games the objects lie over the
        // game's own picture.
        if (game->UsesBoardLayout())
        {
            g_WorldObjectRegistry.RenderGameObjects(game, &currentAlpha);
            game->Render();
        }
        else
        {
            game->Render();
            g_WorldObjectRegistry.RenderGameObjects(game, &currentAlpha);
        }
    }
    g_SceneEffectManager.RenderLayer(1);
}

// Draws everything in front of the scene from back to front, so moving a call changes what covers
// what. The early returns near the end skip only the exit arrows and the cursor; the HUD above
// them has been drawn by then.
void CGameControlCenter::RenderFront()
{
    CBaseGame* game = g_MainGame;
    if (game)
        game->RenderEffects();
    if (CBaseGame* previous = g_PreviousSceneGame)
    {
        // The outgoing game's effects and exit arrow need its own pan as well, as its objects do
        // in RenderGames.
        const float keptX = g_SceneCamera.offsetX;
        const float keptY = g_SceneCamera.offsetY;
        g_SceneCamera.offsetX = g_PreviousSceneOffsetX;
        g_SceneCamera.offsetY = g_PreviousSceneOffsetY;
        previous->RenderEffects();
        previous->RenderExitArrow();
        g_SceneCamera.offsetX = keptX;
        g_SceneCamera.offsetY = keptY;
    }
    if (game)
        game->RenderForeground();
    m_MiniWindows.RenderMiniWindows();
    // A board's controls stand in the side strips of its window: drawn over the window.
    if (g_AddlyGame && g_AddlyGame->UsesBoardLayout())
    {
        const TScreenSpace screen;
        CGameHud::RenderBoardControls();
    }

    // Counters of the right-hand menu.
    {
        const TScreenSpace screen;
        CBaseGui* remaining = CGameHud::FindGameGui("remaining_obj");
        CBaseGui* amount = CGameHud::FindGameGui("amount_obj");
        // A count of "0" is treated as nothing to show. With "3" the text is copied to the second
        // counter; with "0" both texts are emptied, and on later frames the empty text is what
        // gets copied.
        const bool remainingZero = remaining && remaining->GetText() == L"0";
        if (remaining && g_RightMenu && remaining->IsVisible(false) && !remainingZero)
            RenderMovedByMenu(remaining);
        if (remaining && amount)
        {
            if (!remainingZero)
                amount->SetText(remaining->GetText());
            else
            {
                remaining->SetText(std::wstring());
                amount->SetText(std::wstring());
            }
        }
        // This must follow the copy above: the second counter keeps its text only when the main
        // game is of type 4, and is emptied for the others.
        if (amount && MainGameType() != 4)
            amount->SetText(std::wstring());
        if (g_RightMenu)
        {
            if (amount && !amount->GetText().empty())
                RenderMovedByMenu(amount);
            // The switch buttons need a helper game in the description, and a main game that has a
            // find list or is of type 43 or 157. Each button must also be visible itself.
            if (game && game->m_Desc && !game->m_Desc->helper_game_number.empty() &&
                (game->HasFindList() || MainGameType() == 43 || MainGameType() == 157))
            {
                for (const char* name : {"ButtonSwitchToHelperGame", "ButtonSwitchToHelperMatch3", "ButtonSwitchToHiddenGame"})
                {
                    CBaseGui* button = CGameHud::FindGameGui(name);
                    if (IsShown(button))
                        RenderMovedByMenu(button);
                }
            }
            if (g_RightMenu->IsVisible(false))
                g_RightMenu->Render();
        }
    }
    if (CBaseGui* hack = g_GuiManager.FindControlOrChild(GUI_SCREEN_PLAY, "Movie_hack_01"))
        hack->Render();

    // The top particles are held back while an object's movie is on record or the HUD is locked.
    if (!m_MovieObject && !g_HudLocked)
    {
        if (game)
            game->RenderTopParticles();
        if (g_AddlyGame)
            g_AddlyGame->RenderTopParticles();
    }
    if (CTiegel* tiegel = CTiegel::Instance())
        tiegel->Render();
    if (game)
        game->RenderFlights();

    m_Hud.RenderButtonEmitters();
    g_ParticleManager.RenderGroup(1);

    // The window's buttons, the palette and the counts lie on the screen, like the menu above
    // (a panned hall took the skip button's label away).
    {
        const TScreenSpace screen;
        // The close button of the top window may be drawn here unless the window grows or shrinks
        // or its sub-game entry places the button into the window's layers.
        bool show = !(m_MiniWindows.IsGrowing() || m_MiniWindows.IsShrinking());
        CBaseGame* window = g_AddlyGame;
        if (window && window->m_Desc)
        {
            // The entry is looked up by the window game's number together with the current
            // sub-location. Without an entry, or with a close layer of -1, the button remains this
            // pass's to draw.
            const TSubGameDesc* entry = FindSubGameDesc(window->m_Desc->n, g_CurrentSubLocationNumber);
            if (entry && entry->sub_game_block.button_close_layer != -1)
            {
                const TGame* desc = window->m_Desc;
                const int stage = GetGameState(desc->n);
                // The button is left out here when the window shows a field picture: stage 0 with
                // a top path, or stage 2 with an inside path. Type 14 leaves it out only during
                // its mini-game view, type 18 at every stage.
                const bool fieldView = (stage == 0 && !desc->path_top.empty()) || (stage == 2 && !desc->path_inside.empty());
                show = !(fieldView || (desc->game_type == 14 && IsShowingMiniGameView(window)) || desc->game_type == 18);
            }
        }
        CBaseGui* skip = CGameHud::FindGameGui("SkipMiniWindowBtn");
        CBaseGui* close = CGameHud::FindGameGui("CloseMiniWindowBtn");
        // The skip button obeys only the hide flag, while the close button further down also needs
        // the result worked out above.
        if (IsShown(skip) && !HideCloseButtonFlag)
            skip->Render();
        m_Hud.RenderSkipReadyEmitter();
        // A state movie with "hide_button_close" raises the flag as every playing movie does.
        const bool hidden = HideCloseButtonFlag;
        if (show && IsShown(close) && !hidden)
            close->Render();
        m_Hud.RenderSkipChargeBar(m_LocationResources);
    }

    // The emitter is not stopped during a switch of games, even when its time is up. It is still
    // positioned and rendered after the stop call.
    if (m_Hud.IsScaleEmitterTimeUp() && !g_PreviousSceneGame && g_ParticleManager.IsEmitterActive(g_ScaleEmitter))
        g_ParticleManager.StopEmitter(g_ScaleEmitter, false);
    g_ParticleManager.SetEmitterPosition(g_ScaleEmitter, engVector(0.0f, 0.0f), false);
    g_ParticleManager.RenderEmitter(g_ScaleEmitter, nullptr, false);

    {
        const TScreenSpace screen;
        if (CBaseGui* palette = CGameHud::FindGameGui("main_palette"))
            palette->Render();
        m_Hud.RenderGlobalObjectCounts();
    }
    if (g_ControlCenterState == LEAVE_TO_MENU)
        return;

    // The main game's exit arrow gives way to open dialogs and a locked HUD, and in a sub-game
    // also to a nonzero trans_area_ignore_inventory.
    if (game && g_ModalDialogs.empty() && !g_HudLocked &&
        !(g_GameParams.trans_area_ignore_inventory != 0 && game->m_IsSubGame))
        game->RenderExitArrow();

    // The game cursor over the mini windows, the top window first.
    if (!g_ActiveGameDesc || g_HudLocked)
        return;
    // The pan is put back by hand after the loop. The loop is therefore left by break only; a
    // return inside it would leave the camera at zero.
    const float keptX = g_SceneCamera.offsetX;
    const float keptY = g_SceneCamera.offsetY;
    g_SceneCamera.offsetX = 0.0f;
    g_SceneCamera.offsetY = 0.0f;
    const std::vector<TGame*>& windows = g_ActiveGameDesc->runtimeWindowDescs;
    // The last entry is the top window. The first window that is missing or fully transparent ends
    // the search, and those beneath it are not asked.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        CBaseGame* w = *it ? dynamic_cast<CBaseGame*>((*it)->runtimeGame) : nullptr;
        if (!w || w->m_Alpha <= 0.0f)
            break;
        // For these two types, or under an open dialog, the arrow is drawn without touching the
        // cursor.
        if (((*it)->game_type == 64 || (*it)->game_type == 65) || !g_ModalDialogs.empty())
        {
            w->RenderExitArrow();
            break;
        }
        const engVector mouse = GetDesignMousePos();
        const float width = static_cast<float>(g_GameParams.default_window_width);
        const float height = static_cast<float>(g_GameParams.default_window_height);
        // The borders count as inside: with a width of 1024, x = 1024 still passes on to the
        // cursor change below, while a larger x takes this branch.
        if (mouse.x < 0.0f || mouse.y < 0.0f || mouse.x > width || mouse.y > height || w->IsCursorOverGame())
        {
            w->RenderExitArrow();
            break;
        }
        // A pointer on the visible hint splash passes the question to the next window down; if
        // none is left, no arrow is drawn.
        CBaseGui* splash = CGameHud::FindGameGui("hint_splash");
        if (IsShown(splash) && splash->HitTestRect(mouse.x, mouse.y))
            continue;
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        // Without a profile the default of a fresh settings record decides.
        const bool customCursor = profile ? profile->m_Settings.custom_cursor : TProfileSettings().custom_cursor;
        GuiGameLink().HideCursor();
        if (!customCursor)
            GuiGameLink().SetCurrentCursorByName("spt_cursor_10");
        w->RenderExitArrow();
        break;
    }
    g_SceneCamera.offsetX = keptX;
    g_SceneCamera.offsetY = keptY;
}

void CGameControlCenter::ReleaseLocationResources()
{
    // The HUD, the map panels and the map room must let go of their sprites while the resource
    // manager still exists; it is deleted last. The pointer is then cleared, so a second call
    // deletes nothing.
    m_Hud.ForgetLocationSprites();
    // The map panels hold sprites of the location's resources.
    for (const char* name : {"global_map_dialog", "global_map_dialog_locations"})
        if (auto* map = dynamic_cast<CGlobalMapHidingDialog*>(FindGui(name)))
            map->ForgetResources(m_LocationResources);
    ForgetGlobalMapRoomOf(m_LocationResources);
    delete m_LocationResources;
    m_LocationResources = nullptr;
}

void CGameControlCenter::AdoptLocationResources(CResourceManager* resources)
{
    // The controller takes ownership here, and ReleaseLocationResources deletes the manager later.
    // Adopting the one already held must do nothing, or it would be deleted and then kept. Null
    // just releases the old one.
    if (resources == m_LocationResources)
        return;
    ReleaseLocationResources();
    m_LocationResources = resources;
}

void CGameControlCenter::RenderOverlay()
{
    // The crucible's drag picture, over the GUI and the held inventory element; the scene draws
    // the controller's blender in its last pass.
    if (CTiegel* tiegel = CTiegel::Instance())
        tiegel->RenderDrag();
}

void CGameControlCenter::UpdateCursorOverGui()
{
    if (g_ControlCenterState == LEAVE_TO_MENU || g_ControlCenterState == LEAVE_NEXT_LOCATION)
    {
        // A conversation may have raised the level further; it is never lowered here.
        const int level = static_cast<int>(alpha);
        // The fade is cut to a whole number and can only raise the level: an alpha of 180.6 lifts
        // 100 to 180 but leaves 200 alone.
        if (level > BlackAlphaDrawnThisFrame)
            BlackAlphaDrawnThisFrame = level;
    }
    const engVector mouse = GetDesignMousePos();
    CBaseGui* over = nullptr;
    if (g_GuiManager.IsPointOverControl(mouse.x, mouse.y, g_GuiManager.currentScreen, -1, &over) || g_ButtonHovered)
        GuiGameLink().SetCurrentCursorByName("spt_cursor_default");
}

void CGameControlCenter::StartEarthquake(float strength)
{
    // A second start during a shake is ignored; it would save the displaced pan as the one to
    // return to.
    if (g_EarthquakeActive)
        return;
    m_Shake.savedOffsetX = g_SceneCamera.offsetX;
    m_Shake.savedOffsetY = g_SceneCamera.offsetY;
    m_Shake.strength = strength;
    m_Shake.movingX = false;
    m_Shake.movingY = false;
    g_EarthquakeActive = true;
}

void CGameControlCenter::UpdateEarthquake(float)
{
    CBaseGame* game = g_MainGame;
    // This comes before the check for an active shake because the scale returns to 1 over the
    // frames after the shake has ended.
    if (m_Shake.restoreScale && game)
        m_Shake.restoreScale = MoveScaleToward(game, 1.0f);
    if (!g_EarthquakeActive)
        return;
    MoveValueToward(m_Shake.strength, 0.0f, 0.7f);
    // The strength may reach zero in mid-swing, so the end also waits for both axes. The camera
    // then gets back exactly the pan saved at the start.
    if (m_Shake.strength == 0.0f && !m_Shake.movingX && !m_Shake.movingY)
    {
        g_EarthquakeActive = false;
        g_SceneCamera.offsetX = m_Shake.savedOffsetX;
        g_SceneCamera.offsetY = m_Shake.savedOffsetY;
        m_Shake.offsetX = 0.0f;
        m_Shake.offsetY = 0.0f;
        m_Shake.restoreScale = true;
        return;
    }
    // The floor keeps the last swings moving: at strength 0 the speeds are still 17 and 17.4, at
    // strength 2 they are 170 and 174. The differing factors keep the axes from running in step.
    const float base = std::max(m_Shake.strength, 0.2f);
    ShakeAxis(m_Shake.offsetX, m_Shake.targetX, m_Shake.movingX, m_Shake.dirX, m_Shake.strength, base * 85.0f);
    ShakeAxis(m_Shake.offsetY, m_Shake.targetY, m_Shake.movingY, m_Shake.dirY, m_Shake.strength, base * 87.0f);
    // The displacement is added to the saved pan, not to the current one, so it does not pile up
    // from frame to frame. A pan set elsewhere during the shake is overwritten here.
    g_SceneCamera.offsetX = m_Shake.savedOffsetX + m_Shake.offsetX;
    g_SceneCamera.offsetY = m_Shake.savedOffsetY + m_Shake.offsetY;
    if (game)
        MoveScaleToward(game, 1.01f);
}

void CGameControlCenter::SetObjectMovie(CWorldObject* object, bool playing)
{
    if (playing)
        m_MovieObject = object;
    else if (m_MovieObject == object)
        m_MovieObject = nullptr;
}

bool CGameControlCenter::IsMoviePlaying() const
{
    if (m_MoviePlaying)
        return true;
    // The pointer may outlive its object, so the registry is asked before anything is read through
    // it.
    if (!m_MovieObject || !g_WorldObjectRegistry.IsRegistered(m_MovieObject))
        return false;
    return m_MovieObject->stateMovie && !m_MovieObject->stateMovie->IsFinished();
}

bool CGameControlCenter::IsAnyMoviePlaying() const
{
    if (TopMovie)
        return true;
    return IsMoviePlaying();
}

void CGameControlCenter::RenderCurrentGameUnderlay()
{
    if (g_MainGame)
        g_MainGame->RenderUnderlay();
}

bool CGameControlCenter::IsObjectOnCurrentFindList(CWorldObject* object)
{
    // The cast gives null both for no game and for a game of another kind, and the answer is then
    // false.
    auto* game = dynamic_cast<CFindObject*>(g_MainGame);
    return game && game->FindListIndex(object) != -1;
}

bool CGameControlCenter::DoesCurrentGameConsumeClick()
{
    return g_MainGame && g_MainGame->ConsumesClick();
}

bool CGameControlCenter::GetCurrentGameScrollSnap(float* offset)
{
    // Without a main game the offset is left unwritten, so callers must check the result before
    // using it.
    return g_MainGame && g_MainGame->GetScrollSnap(offset);
}

bool CGameControlCenter::CurrentGameUsesBoardLayout()
{
    return g_MainGame && g_MainGame->UsesBoardLayout();
}

bool CGameControlCenter::CurrentGameHasNoBoardLayout()
{
    // The exact opposite of CurrentGameUsesBoardLayout, so it is also true when there is no main
    // game.
    return !g_MainGame || !g_MainGame->UsesBoardLayout();
}

bool CGameControlCenter::IsCheatSolveKeyHeld()
{
    // The key is read only while cheat keys are on; without an engine it counts as not held.
    if (!CheatKeysOn())
        return false;
    EngineRef engine;
    return engine && engine->Input_IsKeyHeld(VK_F5);
}
