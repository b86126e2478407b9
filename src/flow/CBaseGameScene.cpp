/*
 * Runs the level mode: Create loads the interface, gives the global background its picture, reads
 * the world and the level list and readies the controller, then Update and RenderBack step and
 * draw the result. The controller holds the level's state and the scene polls it, so
 * FollowLevelGame is called from Create, Update and RenderBack to swap the game soon after a level
 * starts. Drawing goes from background to world objects, controller, game and last the shade.
 * While a modal dialog is open the stepping stops but the drawing goes on.
 */
#include "flow/CBaseGameScene.h"

#include "flow/CBaseInitializatorScene.h"
#include "games/CBaseGame.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"
#include "shell/ShellFlags.h"
#include "data/XmlDocuments.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "gui/CBaseListBox.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "map/CLevelList.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "scenes/CSceneManager.h"
#include "scenes/CSceneScroller.h"
#include "scenes/CWorldObjectRegistry.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kKeySolve = 'W'; // cheat mode: the level counts as solved

void OnMenuClicked(uintptr_t, void*)
{
    g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
    g_SoundManager.Play("menu_btn_press", false);
}

void OnMenuHovered(uintptr_t, void*)
{
    g_SoundManager.Play("menu_btn_rollover", false);
}

void OnLevelModeSettingsClicked(uintptr_t, void*)
{
    if (CXDialog* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, "setting_dialog")))
        dialog->OpenDialog();
}

// The control's address serves as the sender key, so the callback answers to this one control. A
// control the interface lacks is passed over without a subscription.
void SubscribeClick(const char* control, int event, EventCallback callback, void* listener)
{
    CBaseGui* gui = g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, control);
    if (!gui)
        return;
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(gui), listener, callback, true);
}
} // namespace

CBaseGameScene::CBaseGameScene() = default;
CBaseGameScene::~CBaseGameScene() = default;

// The scene keeps ownership. The pointer holds only until the game is dropped, which a new level
// start, Release or a game won without a mouse press can do.
IRunningGame* CBaseGameScene::GetPlayedGame() const
{
    return m_LevelGame.get();
}

bool CBaseGameScene::Create(const char* resPath)
{
    if (!CBaseScene::Create(resPath))
        return false;
    int width = 0, height = 0;
    {
        EngineRef engine;
        if (engine)
        {
            width = engine->System_GetNumber(ENGINE_SCREEN_WIDTH);
            height = engine->System_GetNumber(ENGINE_SCREEN_HEIGHT);
        }
    }
    // Without an engine both sizes are still 0, and the camera is initialised with them.
    g_SceneCamera.Init(width, height);
    g_GuiManager.LoadInterface(GUI_SCREEN_LEVEL_MODE);
    ForgetBackgroundSprite(m_Background);
    m_Background = m_Resources->ObtainSprite("spt_back_default");
    g_SceneDrawQueue.background.SetSprites(m_Background, nullptr, 0, nullptr);
    g_SceneDrawQueue.background.SetTileTexture(m_Resources->ObtainTexture("GrayBG"));
    m_LevelController.SetResources(m_Resources);
    LoadSceneFile("Data/Maps/World.xml", nullptr, nullptr);
    if (CButton* pause = dynamic_cast<CButton*>(g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, "ButtonPause")))
    {
        pause->SetEnabled(false);
        pause->SetState(2);
    }
    if (CBaseListBox* list = dynamic_cast<CBaseListBox*>(g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, "list_comp")))
        list->SetEnabledLinked(true);
    SubscribeClick("ButtonMenu", GUI_EVENT_CLICKED, OnMenuClicked, this);
    SubscribeClick("ButtonMenu", GUI_EVENT_HOVERED, OnMenuHovered, this);
    SubscribeClick("ButtonSettings", GUI_EVENT_CLICKED, OnLevelModeSettingsClicked, this);
    LoadLevelListWhenEmpty();
    m_LevelController.BindButtons();
    m_LevelController.InitHud();
    // m_GameLevelStart begins at -1, so any other start count makes the game here, before the
    // first Update. The level list has to be loaded by now, since the current level is read from
    // it.
    FollowLevelGame();
    // Null without the global group; RenderBack then still moves the alpha but draws no shade.
    m_ShadeSprite = g_MainResources ? g_MainResources->ObtainSprite("spt_brown") : nullptr;
    return true;
}

void CBaseGameScene::Update(float dt)
{
    // A level started from a dialog (the level-end dialog's Continue) opens its help over it:
    // the old level's game goes at once, not when the dialogs have closed.
    FollowLevelGame();
    if (!g_ModalDialogs.empty())
        return;
    if (g_Vfs)
        if (CBaseGui* edit = g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, "edit_mode"))
            edit->SetVisible(!g_Vfs->IsEnabled());
    // The solve key is handled before the controller's Update, which then finds the level already
    // solved in the same frame.
    if (CheatKeysOn())
        if (EngineRef engine; engine && engine->Input_WasKeyPressed(kKeySolve))
            m_LevelController.SolveLevel();
    m_LevelController.Update(dt);
    g_Levels.Update(dt);
    // The scene's objects are stepped as the game flow steps them: their effects, and the exit
    // of the objects a game took away, which go once it has played.
    g_SceneInputEnabled = true;
    g_WorldObjectRegistry.Update(dt);
    // Looked at again because the controller may have started another level just above; the old
    // level's game must not be stepped for it.
    FollowLevelGame();
    UpdateLevelGame(dt);
}

void CBaseGameScene::RenderBack()
{
    // A level started after Update would otherwise be drawn once with the former level's game.
    FollowLevelGame();
    const bool shaded = m_LevelController.GetState() == 1;
    // The level's background and its scene's objects, under the level's game.
    g_SceneDrawQueue.background.Render(false);
    g_WorldObjectRegistry.RenderGameObjects(nullptr, nullptr);
    if (!shaded)
        g_SceneDrawQueue.Flush();
    m_LevelController.Render();
    // As a mini window draws its game: the game, its effects (a scene game's highlights), its
    // foreground.
    if (m_LevelGame)
    {
        m_LevelGame->Render();
        m_LevelGame->RenderEffects();
        m_LevelGame->RenderForeground();
    }
    // The target is 76.8 in state 1 and 0 otherwise, so one call both raises and removes the
    // shade.
    MoveValueTowardWithStep(m_ShadeAlpha, shaded ? m_ShadeTarget : 0.0f, 500.0f);
    if (!m_ShadeSprite)
        return;
    const float clamped = std::clamp(m_ShadeAlpha, 0.0f, 255.0f);
    const uint32_t alpha = static_cast<uint32_t>(clamped);
    // Only the top byte changes, and the clamp keeps the alpha within it. A full shade of 76.8 is
    // cut to 76, or 0x4C, about 30 percent, while the low 24 bits keep the sprite's colour.
    m_ShadeSprite->SetVertexColor((m_ShadeSprite->GetColor() & 0x00FFFFFFu) | (alpha << 24));
    DrawSpriteTinted(m_ShadeSprite, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}

void CBaseGameScene::Release()
{
    // The game holds a pointer to its level's description, so it goes before the level list is
    // released.
    DropLevelGame();
    // The level's scene goes with the level mode.
    g_WorldObjectRegistry.ReleaseAllFields();
    // The background is global and outlives the scene, so it must let go of the picture before the
    // base release frees the group that owns it.
    ForgetBackgroundSprite(m_Background);
    m_Background = nullptr;
    CBaseScene::Release();
    g_Levels.Release();
    m_LevelController.Release();
}
