// CBaseGame: construction, destruction, Init, description and parameters. The other topics:
// _Frame.cpp (update steps, drawing, hit tests, move effects), _Inventory.cpp (hand-over),
// _FindList.cpp, _Records.cpp (object records, collections, achievements), _Prompts.cpp,
// _SubGames.cpp (sub-games and queries).
#include "games/CBaseGame.h"

#include "games/GamePanels.h"
#include "games/TNineSliceBox.h"
#include "games/framework/MiniGameReport.h"
#include "games/hidden/hints/CParticleHint.h"
#include "hud/inventory/CMultiElement.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "media/CSpriteEffect.h"
#include "data/Msg.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "shell/CSoundManager.h"
#include "shell/ShellHelpers.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"

#include <algorithm>

CBaseGame* g_MainGame = nullptr;
CBaseGame* g_AddlyGame = nullptr;
CBaseGame* g_PreviousSceneGame = nullptr;

namespace
{
IRunningGame* MainGameForLowerLayers()
{
    // Read at each call, so the lower layers follow every change of the current game without
    // installing the source again.
    return g_MainGame;
}

// Installed while statics are set up: the source is a plain function pointer, so the order
// against scenes/ does not matter, and every run and every test reads the same current game.
[[maybe_unused]] const bool g_MainGameSourceInstalled = (SetRunningMainGameSource(&MainGameForLowerLayers), true);

void SendToControl(const char* name, int code)
{
    // A missing control drops the message silently, so games also run with screens that lack it.
    if (CBaseGui* control = GuiGameLink().FindGameGui(name))
    {
        const Msg message(code);
        control->HandleMessage(&message);
    }
}
} // namespace

CBaseGame::CBaseGame()
{
    m_SkipLineWait = g_GameParams.wait_time_skip_line;
    m_SceneHint = new CParticleHint(this, g_GameParams.particle_hint_scene.c_str());
    m_SceneHint->Create();
    m_InventoryHint = new CParticleHint(this, g_GameParams.particle_hint_inventory.c_str());
    m_InventoryHint->Create();
    m_HintEmitters[0] = g_ParticleManager.CreateEmitter("Get_Hint");
    m_HintEmitters[1] = g_ParticleManager.CreateEmitter("Get_Hint");
    m_Blackout = new CSprite(nullptr, 0.0f, 0.0f, g_GameParams.DesignWidth, g_GameParams.DesignHeight);
    m_Blackout->SetVertexColor(0u, -1);
}

CBaseGame::~CBaseGame()
{
    // Only what Init applied is undone; a game destroyed before Init would otherwise switch a
    // toolbar it never touched. The parameters are read again here, so they must still be the ones
    // Init saw.
    if (m_Initialised)
    {
        PauseListedSounds(false);
        const std::string inventory = GetGameParam("inventory");
        if (inventory == "on")
            SendToControl("toolbar_panel", GBM_HIDE);
        else if (inventory == "off")
            SendToControl("toolbar_panel", GBM_VISIBLE);
        if (GetGameParam("block_drag") == "on")
        {
            if (CMultiElement* panel = FindInventoryPanel())
                panel->SetPickingBlocked(false);
        }
    }
    if (m_SceneHint)
        m_SceneHint->Release();
    if (m_InventoryHint)
        m_InventoryHint->Release();
    delete m_SceneHint;
    delete m_InventoryHint;
    m_SceneHint = m_InventoryHint = nullptr;
    // These sprites are only forgotten, not deleted: unlike the blackout and the frame object,
    // they are not owned by the game.
    m_BackSprite = m_ForeSprite = m_ViewForeSprite = m_ViewBackSprite = nullptr;
    g_AnimationManager.Destroy(&m_ExitArrowAnim, false);
    for (int& emitter : m_HintEmitters)
        g_ParticleManager.DestroyEmitter(&emitter);
    // Finishing the moves also puts the objects of this game's fields on their targets, so those
    // fields have to outlive this call.
    FinishPendingMoves();
    delete m_Blackout;
    delete m_FrameObject;
    // The flights still in the air are the game's own: they go with it.
    ClearFlights();
}

bool CBaseGame::Init()
{
    // A repeated Init keeps the instance it has; without a description the handle stays -1.
    if (m_ExitArrowAnim == -1 && m_Desc)
        m_ExitArrowAnim = g_AnimationManager.Create(m_Desc->anim_translate_arrow.c_str());
    // Started as a new instance is (only if stopped): it is drawn only while it plays.
    g_AnimationManager.Play(m_ExitArrowAnim, true, false, false);

    PauseListedSounds(true);
    // Replaces the member's default of 100 even when the parameter is absent: no "find_count"
    // gives 0, and "find_count:-3" is logged and also becomes 0.
    m_FindCount = GetGameParamInt("find_count");
    if (m_FindCount < 0)
    {
        EngineLog("CBaseGame::Init game_n=%d find_count %d read as 0", GetGameNumber(), m_FindCount);
        m_FindCount = 0;
    }
    m_Money = GetGameParamInt("money");
    ParsePromptTriggers(GetGameParam("promts"));
    ParseAchievementConditions(GetGameParam("achievements"));

    IGuiGameLink& link = GuiGameLink();
    m_RightMenu = link.FindGameGui("right_menu");
    m_RemainingLabel = m_RightMenu ? m_RightMenu->FindChild("remaining_obj") : nullptr;

    // Reset first, so a second Init cannot keep a list box from an earlier screen when the lookup
    // below finds nothing.
    m_ListBox = nullptr;
    CBaseGui* toolbar = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "toolbar_panel");
    if (!toolbar)
    {
        // The toolbar may be a control of its own on the play screen or sit inside the right menu;
        // the second place is tried only when the first has none.
        CBaseGui* topRightMenu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
        toolbar = topRightMenu ? topRightMenu->FindChild("toolbar_panel") : nullptr;
    }
    if (toolbar)
        m_ListBox = dynamic_cast<CBaseListBox*>(toolbar->FindChild("list_game"));

    // Hidden for every game by default; an override that needs the rotate buttons has to show them
    // after calling this base Init.
    for (const char* name : {"left_rotate_btn", "right_rotate_btn"})
    {
        if (CBaseGui* button = link.FindGameGui(name))
        {
            button->SetVisible(false);
            button->SetEnabled(false);
        }
    }
    // From here on the blackout may be null, so code that draws it has to check.
    if (m_Desc && m_Desc->no_blackout)
    {
        delete m_Blackout;
        m_Blackout = nullptr;
    }
    // Any other value, or none, leaves the toolbar as the previous state had it; the destructor
    // sends the opposite message for the same two values.
    const std::string inventory = GetGameParam("inventory");
    if (inventory == "on")
        SendToControl("toolbar_panel", GBM_VISIBLE);
    else if (inventory == "off")
        SendToControl("toolbar_panel", GBM_HIDE);
    if (GetGameParam("block_drag") == "on")
    {
        if (CMultiElement* panel = FindInventoryPanel())
            panel->SetPickingBlocked(true);
    }
    // For example "set_invisible:lamp|key" hides every object named lamp or key. Only fields owned
    // by this game are searched, so they must be registered before Init; objects added later stay
    // visible.
    const std::string invisible = GetGameParam("set_invisible");
    if (!invisible.empty())
    {
        std::vector<std::string> names;
        SplitString(names, invisible, "|");
        for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        {
            if (field.m_OwnerGame != this)
                continue;
            for (CWorldObject* object : field.m_Objects)
            {
                if (object && std::find(names.begin(), names.end(), object->GetName()) != names.end())
                    object->SetVisible(false);
            }
        }
    }
    // Set last, as the destructor takes it to mean that the sounds, toolbar and drag block above
    // were changed.
    m_Initialised = true;
    return true;
}

void CBaseGame::Start(TGame* desc)
{
    if (desc)
        SetDescription(desc);
    // Only the finished flag and these two clocks are reset; m_GameTime runs on across a restart.
    m_Finished = false;
    m_WinTime = 0.0f;
    m_ElapsedTime = 0.0f;
}

std::string CBaseGame::GetBackgroundName()
{
    if (!m_Desc || m_Desc->Backgrounds.empty())
        return std::string();
    return m_Desc->Backgrounds.front();
}

void CBaseGame::SaveState(TSaveSubLocation& record)
{
    char* text = nullptr;
    // On failure the record keeps its earlier text. The buffer is ours to free in either case, and
    // delete[] accepts null.
    if (SaveSceneToText(&text, this) && text)
        record.m_SceneText1 = text;
    delete[] text;
}

CWorldObject* CBaseGame::FindObjectAt(float x, float y, CBaseGame* game, bool flag)
{
    return g_WorldObjectRegistry.GetObjectAt(x, y, game, flag);
}

CWorldObject* CBaseGame::GetObjectAt(float x, float y, CBaseGame* game)
{
    // Goes through the virtual FindObjectAt, so a game that overrides the search changes this
    // query too.
    return FindObjectAt(x, y, game, false);
}

void CBaseGame::SetDescription(TGame* desc)
{
    m_Desc = desc;
    // Kept in step with the description; null clears it, so a game without a description is no
    // sub-game.
    m_IsSubGame = desc && desc->sub_game;
}

int CBaseGame::GetGameNumber() const
{
    return m_Desc ? m_Desc->n : -1;
}

int CBaseGame::GetGameType() const
{
    return m_Desc ? m_Desc->game_type : -1;
}

void CBaseGame::SetPromptKey(const std::string& location, int subLocation, int game)
{
    m_PromptLocation = location;
    m_PromptSubLocation = subLocation;
    m_PromptGame = game;
}

std::string CBaseGame::GetGameParam(const std::string& name) const
{
    std::vector<std::string> pieces;
    for (const std::string& param : m_Params)
    {
        // Emptied for each parameter, so that pieces[0] cannot be a name left from the previous
        // one.
        pieces.clear();
        SplitString(pieces, param, ":");
        // The first match wins and only the second piece counts: "money:50" gives "50", while
        // "a:b:c" gives "b" for a. An entry without a colon reads as absent.
        if (pieces.size() >= 2 && pieces[0] == name)
            return pieces[1];
    }
    return std::string();
}

int CBaseGame::GetGameParamInt(const std::string& name) const
{
    const std::string text = GetGameParam(name);
    // An absent or empty value is a normal case and returns before the parser, so it is not
    // logged.
    if (text.empty())
        return 0;
    const TEngParsedInt parsed = engParseInteger(text, 10, INT32_MIN, INT32_MAX);
    // A number outside the 32-bit range is logged as well, and the parser's value is still
    // returned, so callers check the range themselves as Init does for "find_count".
    if (!parsed.digits || parsed.overflowed)
        EngineLog("CBaseGame::GetGameParamInt game_n=%d %s:%s is not a number; read as %d", GetGameNumber(),
                  name.c_str(), text.c_str(), static_cast<int>(parsed.value));
    return static_cast<int>(parsed.value);
}

void CBaseGame::PauseListedSounds(bool pause)
{
    std::vector<std::string> sounds;
    // The list is read anew on each call. Init pauses and the destructor resumes, so replacing the
    // parameters in between would leave sounds paused that the new list does not name.
    SplitString(sounds, GetGameParam("pause_sounds"), ";");
    for (const std::string& sound : sounds)
    {
        if (sound.empty())
            continue;
        if (pause)
            g_SoundManager.PauseSound(sound);
        else
            g_SoundManager.ResumeSound(sound);
    }
}

std::string CBaseGame::ReportForTests(const std::string&)
{
    return std::string();
}
