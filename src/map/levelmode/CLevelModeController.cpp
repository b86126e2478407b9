/*
 * Runs the level mode as a small state machine stepped by Update. StartLevel loads a level, resets
 * the state to kPlay and makes it g_Levels.m_CurrentLevel, which the other methods work on.
 * SolveLevel leads through kBonusCount and kEndDelay to FinishLevel, whose dialog calls
 * GoToNextLevel when it closes with a result. OnGo stores the player's arrangement in a file, and
 * OnStop sets kRestart, which loads that file again once the rewind is over. Sprites are always
 * let go before the level resources that own them are released.
 */
#include "map/levelmode/CLevelModeController.h"

#include "map/CLevelList.h"
#include "map/levelmode/CGlobalMapDialog.h"
#include "map/levelmode/CLevelBonus.h"
#include "map/levelmode/CLevelEndDialog.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "data/THOScene.h"
#include "data/XmlDocuments.h"
#include "engine/CEngineParticlePool.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "gui/CBaseListBox.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "platform/AtomicFile.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CTranslateTable.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

namespace
{
constexpr const char* kWorldScene = "Data/Maps/World.xml";

// Controls are looked up by name at each use, so callers have to expect null for one the layout
// does not have.
CBaseGui* Find(const char* name)
{
    return g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, name);
}

CBaseGui* FindHelpChild(const char* name)
{
    CBaseGui* help = Find("help_dialog");
    return help ? help->FindChild(name) : nullptr;
}

void Show(CBaseGui* control, bool on)
{
    if (!control)
        return;
    control->SetVisible(on);
    control->SetEnabled(on);
}

void SetButtonState(const char* name, int state)
{
    if (CButton* button = dynamic_cast<CButton*>(Find(name)))
        button->SetState(state);
}

// The child list box of "list_comp" and the lists linked after it take input or not.
void SetComponentListInput(bool on)
{
    CBaseListBox* list = dynamic_cast<CBaseListBox*>(Find("list_comp"));
    if (!list)
        return;
    CBaseListBox* child = dynamic_cast<CBaseListBox*>(list->GetChildById(list->childListId));
    (child ? child : list)->SetEnabledLinked(on);
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring out;
    Utf8ToWide(utf8, &out);
    return out;
}

std::wstring TimeText(const TLevelDesc* level)
{
    return g_TranslateTable.GetText("Time") + L" " + FormatTimeHms(level ? WholeSeconds(level->time_left) : 0);
}

// Turns a member function into the plain callback the dispatcher takes. The cast is unchecked, so
// the listener given to Subscribe must be the CLevelModeController itself.
template <void (CLevelModeController::*Handler)()>
void Call(uintptr_t, void* listener)
{
    (static_cast<CLevelModeController*>(listener)->*Handler)();
}

void Subscribe(CBaseGui* control, int event, CLevelModeController* controller, EventCallback callback)
{
    if (control)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(control), controller,
                                    callback, true);
}

void OnLevelEndOk(uintptr_t, void* listener)
{
    static_cast<CLevelModeController*>(listener)->GoToNextLevel(true);
}

// The level's sprites die with its resources: the background and the help picture let go first.
void ForgetLevelSprites(const TLevelDesc* level)
{
    if (!level || !level->resources)
        return;
    CSceneBackground& background = g_SceneDrawQueue.background;
    if (background.mainSprite && background.mainSprite == level->GetBackgroundSprite())
        background.SetSprites(nullptr, nullptr, 0, nullptr);
    if (CBaseGui* picture = FindHelpChild("BackHelp"))
        picture->ReleaseResources();
}

// Every field of the scene goes; a fresh level starts from the world scene.
void ClearScene(bool loadWorld)
{
    g_WorldObjectRegistry.ReleaseAllFields();
    if (loadWorld)
        LoadSceneFile(kWorldScene, nullptr, nullptr);
}

// The control's rectangle and its frames' texture rectangle become the sprite's region.
void TakeSpriteRect(CBaseGui* control, const CSprite* sprite)
{
    const int x = static_cast<int>(sprite->regionX);
    const int y = static_cast<int>(sprite->regionY);
    const int w = static_cast<int>(sprite->regionW);
    const int h = static_cast<int>(sprite->regionH);
    control->frameX = x;
    control->frameY = y;
    control->width = w;
    control->height = h;
    control->SetFramesTextureRect(x, y, w, h);
}

// The objects of the level's location ("Objects.xml" and "Objects.res" beside its resource
// script), so that its scene shows them and its game finds the location's pictures; nothing
// for a level whose folder has none.
void LoadLevelObjects(const TLevelDesc* level)
{
    if (level->Resources.empty())
        return;
    // A resource script "Data/A/Level.res" leads to "Data/A/Objects.xml" and "Data/A/Objects.res".
    // The path is written with forward slashes on every platform, so that it compares equal to
    // m_LocationObjectsPath and a restart in the same folder does not load the objects again.
    const std::string folder = std::filesystem::path(level->Resources).parent_path().generic_string();
    if (folder.empty())
        return;
    const std::string objects = folder + "/Objects.xml";
    const std::string sprites = folder + "/Objects.res";
    if (g_WorldObjectRegistry.m_LocationObjectsPath == objects)
        return;
    if (!IsReadableFile(objects) || !IsReadableFile(sprites))
        return;
    g_WorldObjectRegistry.LoadLocationObjects(objects.c_str(), sprites.c_str());
}

// The file is loaded into a local scene that is dropped on return; only the success of the load
// counts.
bool ReadsBackAsScene(const std::string& path)
{
    THOScene scene;
    return LoadSceneFile(path.c_str(), &scene, nullptr);
}
} // namespace

void CLevelModeController::BindButtons()
{
    if (CBaseGui* prompt = FindHelpChild("button_promting"))
    {
        Show(prompt, false);
        Subscribe(prompt, GUI_EVENT_CLICKED, this, Call<&CLevelModeController::OnPromptButton>);
    }
    Subscribe(Find("ButtonHelp"), GUI_EVENT_CLICKED, this, Call<&CLevelModeController::OnHelp>);
    Subscribe(Find("ButtonRefresh"), GUI_EVENT_CLICKED, this, Call<&CLevelModeController::OnRestart>);
    Subscribe(Find("ButtonGo"), GUI_EVENT_CLICKED, this, Call<&CLevelModeController::OnGo>);
    Subscribe(Find("ButtonStop"), GUI_EVENT_CLICKED, this, Call<&CLevelModeController::OnStop>);
}

// The first level is just the fallback: with resume set, StartLevel prefers the selected mini-game
// level or the profile's saved level. Closing the level-end dialog without a result has an empty
// handler, so only a result moves on to the next level.
void CLevelModeController::InitHud()
{
    m_ScoreLabel = Find("score");
    m_LeftTimeLabel = Find("left_time");
    m_LevelLabel = Find("level");
    StartLevel(g_Levels.GetFirstLevel(), true, false, true);
    g_Levels.CollectMiniGameLevels(&m_MiniGameLevels);
    CBaseGui* splash = Find("exit_splash");
    Subscribe(splash, GUI_EVENT_CLOSED_WITH_RESULT, this, OnLevelEndOk);
    Subscribe(splash, GUI_EVENT_CLOSED_WITHOUT_RESULT, this, [](uintptr_t, void*) {});
}

// The file is named after the level's position in the whole list, for example
// "LevelRuns/level_7.xml" for index 7. The result is empty for a level outside the list or without
// a usable user folder, and both callers treat that as having no arrangement.
std::string CLevelModeController::ArrangementPath(const TLevelDesc* level)
{
    const int index = g_Levels.GetLevelIndex(level, false);
    if (index < 0)
        return std::string();
    const std::wstring root = GetGamePath();
    std::string folder;
    if (root.empty() || !WideToUtf8(root, &folder) || folder.empty())
        return std::string();
    if (folder.back() != '/')
        folder += '/';
    return folder + "LevelRuns/level_" + std::to_string(index) + ".xml";
}

bool CLevelModeController::SaveArrangement(const TLevelDesc* level)
{
    const std::string path = ArrangementPath(level);
    if (path.empty())
    {
        EngineLog("CLevelModeController: no user folder for the run's arrangement; the level rebuilds from its map");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    char* text = nullptr;
    const bool printed = SaveSceneToText(&text, nullptr);
    // The text buffer is owned from here on, so it is freed on every way out, also when printing
    // failed.
    const std::unique_ptr<char[]> owned(text);
    if (printed && text && WriteFileAtomically(path, std::string(text)) && ReadsBackAsScene(path))
        return true;
    EngineLog("CLevelModeController: the run's arrangement %s could not be written; the level rebuilds from its map",
              path.c_str());
    // A file that was not written or does not read back must go, because StartLevel would
    // otherwise find an older or broken arrangement under the same name.
    std::filesystem::remove(std::filesystem::path(path), error);
    return false;
}

// Loads a level and resets everything that belongs to a run. The order matters: sprites are let
// go, old resources released, the scene cleared, objects and level loaded, and only then are the
// background, help and labels set, since they use the new level's data. A null level returns early
// and leaves the state as it was, apart from m_BonusShown.
void CLevelModeController::StartLevel(TLevelDesc* level, bool showHelp, bool fromSavedArrangement, bool resume)
{
    m_BonusShown = 0.0f;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const bool resumed = resume && profile;
    TLevelDesc* replacement = nullptr;
    // A selected mini-game group takes precedence over the saved level. If neither yields a level,
    // the one passed in is used, and a save is written further down. Without a profile the call
    // counts as a fresh start.
    if (resumed)
        replacement = SelectedMiniGameGroup != -1 ? SelectedMiniGameLevel : profile->GetSavedLevel(false);
    if (replacement)
        level = replacement;
    if (!level)
        return;
    m_EndDelay = 0.5f;
    m_State = kPlay;
    m_Solved = false;
    // On a restart the current level and the new one are the same, so its resources are released
    // here and loaded afresh below.
    if (!resumed)
    {
        ForgetLevelSprites(g_Levels.m_CurrentLevel);
        g_Levels.ReleaseLevelResources(g_Levels.m_CurrentLevel);
    }
    ForgetLevelSprites(level);

    // The run's arrangement stands in for the level's map when it reads back as a scene.
    const std::string map = level->Map;
    std::string arrangement;
    if (fromSavedArrangement)
    {
        arrangement = ArrangementPath(level);
        if (arrangement.empty() || !ReadsBackAsScene(arrangement))
        {
            EngineLog("CLevelModeController: no arrangement of the run for level %d; it rebuilds from its map",
                      g_Levels.GetLevelIndex(level, false));
            arrangement.clear();
        }
    }
    // An arrangement is a complete saved scene, so the world scene is loaded only when the level
    // is built from its map.
    ClearScene(arrangement.empty());
    LoadLevelObjects(level);
    if (!arrangement.empty())
        level->Map = arrangement;
    g_Levels.LoadLevelResources(level, true);
    // Map points to the arrangement only while the resources load. Without this line the level
    // would keep the run's file as its map, and a later OnRestart would not get back to the
    // original layout.
    level->Map = map;
    // The player's progress, which opens the mini-game groups; a group played alone is no step
    // of it.
    if (profile && SelectedMiniGameGroup == -1)
        profile->ReachLevelModeLevel(g_Levels.GetLevelIndex(level, false));
    if (resumed && !replacement)
        profile->SaveLevelGame();

    CSceneBackground& background = g_SceneDrawQueue.background;
    if (CSprite* own = level->GetBackgroundSprite())
        background.SetSprites(own, nullptr, 0, nullptr);
    else if (m_SceneResources)
    {
        background.SetSprites(m_SceneResources->ObtainSprite("spt_back_default"), nullptr, 0, nullptr);
        background.SetTileTexture(m_SceneResources->ObtainTexture("GrayBG"));
    }

    if (Find("help_dialog"))
    {
        if (CBaseGui* text = FindHelpChild("rich_text"))
            text->SetText(Wide(level->LevelText));
        if (CBaseGui* name = FindHelpChild("rich_text_level"))
            name->SetText(Wide(level->LevelName));
        if (CBaseGui* picture = FindHelpChild("BackHelp"))
        {
            picture->ReleaseResources();
            if (CSprite* promt = level->GetPromtSprite())
            {
                picture->AddAnimation(TAnimFrame(*promt), nullptr);
                picture->SetAnimation(0);
                TakeSpriteRect(picture, promt);
                SetHelpPage(1);
            }
        }
    }
    ShowHelp(false, showHelp);
    if (m_LeftTimeLabel = Find("left_time"); m_LeftTimeLabel)
        m_LeftTimeLabel->SetText(TimeText(level));
    // ShowGlobalMapPart below takes its index from this pointer, so it has to be set before that
    // call.
    g_Levels.m_CurrentLevel = level;

    if (CBaseGui* go = Find("ButtonGo"))
    {
        Show(go, true);
        SetButtonState("ButtonGo", 0);
    }
    m_Running = false;
    SetComponentListInput(true);
    Show(Find("ButtonStop"), false);
    if (CBaseGui* name = Find("level"))
        name->SetText(Wide(level->LevelName));
    // Restarting the same level does not open the map again, and neither does a mini-game group
    // played alone. m_LastLevel is updated only after the comparison.
    if (level != m_LastLevel && SelectedMiniGameGroup == -1)
        ShowGlobalMapPart(resume);
    m_LastLevel = level;
    ++m_LevelStarts;
}

// With 50 ordinary levels a step is 10. Index 20 starts part 2 and is shown animated; index 23
// gives -1 on a fresh start, so no map opens. On a resume, index 23 gives part 23 / 10 = 2 without
// animation, and index 50 is held at part 4. Index 0 is always part 0.
int CLevelModeController::LevelPartToShow(int index, int ordinary, bool resume, bool* animate)
{
    const int step = ordinary / 5;
    int part = -1;
    if (index == 0)
        part = 0;
    else if (step > 0)
        for (int k = 0; k <= 4; ++k)
            if (k * step == index)
            {
                part = k;
                break;
            }
    *animate = !(resume && part == -1);
    // This has to follow the assignment of *animate, which tells a resume inside a part from a
    // part start by the -1 that is replaced here.
    if (resume && part == -1 && step > 0 && index > 0)
        part = std::min(index / step, 4);
    return part;
}

void CLevelModeController::ShowGlobalMapPart(bool resume)
{
    const int index = g_Levels.GetLevelIndex(g_Levels.m_CurrentLevel, true);
    if (index < 0)
        return;
    bool animate = true;
    const int part = LevelPartToShow(index, LevelsPerPart() * 5 + 0, resume, &animate);
    if (part < 0)
        return;
    CGlobalMapDialog* map = dynamic_cast<CGlobalMapDialog*>(Find("global_map_dialog"));
    if (!map)
        return;
    // Both fields must be set before OpenDialog, which starts the cloud and the path from them.
    map->m_RequestedPart = part;
    map->m_Animate = animate;
    map->OpenDialog();
}

void CLevelModeController::ShowHelp(bool promptShown, bool open)
{
    CXDialog* help = dynamic_cast<CXDialog*>(Find("help_dialog"));
    if (!help)
        return;
    if (open)
        help->OpenDialog();
    Show(help->FindChild("button_promting"), promptShown);
    SetHelpPage(1);
}

// Page 1 is the text page; every other page hides the texts and shows the picture. The picture's
// rectangle is taken again after the change of animation, because it follows the current sprite.
void CLevelModeController::SetHelpPage(int page)
{
    CBaseGui* help = Find("help_dialog");
    if (!help)
        return;
    for (const char* name : {"rich_text", "rich_text_level"})
        if (CBaseGui* text = help->FindChild(name))
            text->SetVisible(page == 1);
    CBaseGui* picture = help->FindChild("BackHelp");
    if (!picture)
        return;
    picture->SetAnimation(page);
    if (CSprite* sprite = picture->GetCurrentSprite())
        TakeSpriteRect(picture, sprite);
    picture->SetVisible(page != 1);
}

void CLevelModeController::Update(float dt)
{
    if (CBaseGui* time = Find("left_time"))
        time->SetVisible(true);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    switch (m_State)
    {
    case kPlay:
        m_Solved = false;
        break;
    // Without a profile or with play_back off the rewind is set to its target at once, so no
    // playback is left to wait for.
    case kRestart:
        if (!profile || !profile->m_Settings.play_back)
            m_Rewind = 0.0f;
        if (!MoveValueTowardWithStep(m_Rewind, 0.0f, 400.0f))
        {
            // The state is left before StartLevel because that call returns early on a null level
            // and would then leave kRestart active on every update.
            m_State = kPlay;
            g_EngineParticlePool.ClearCache();
            StartLevel(g_Levels.m_CurrentLevel, false, true, false);
        }
        m_RewindStep = static_cast<int>(m_Rewind);
        break;
    case kEndDelay:
        m_EndDelay -= dt;
        if (m_EndDelay <= 0.0f)
            FinishLevel();
        break;
    case kBonusCount:
        // Counts the displayed bonus up to m_ExtraPoints; Render adds it to the score on screen.
        // The end delay starts only when the count has arrived.
        if (!MoveValueTowardWithStep(m_BonusShown, static_cast<float>(g_LevelBonus.m_ExtraPoints), 30000.0f))
            m_State = kEndDelay;
        break;
    default:
        break;
    }
    if (CBaseGui* time = Find("left_time"))
    {
        if (profile && profile->m_Settings.relax_mode)
            time->SetText(g_TranslateTable.GetText("Relax Mode"));
        else
            time->SetText(TimeText(g_Levels.m_CurrentLevel));
    }
}

void CLevelModeController::Render()
{
    CBaseGui* score = Find("score");
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!score || !profile)
        return;
    // The extra points are not in the profile yet while they count up: a score of 5000 with 300
    // counted shows 5300. GoToNextLevel adds them to the profile and starts the next level, which
    // sets m_BonusShown back to 0, in one call, so they are not shown twice. The sum is clamped
    // because it may pass the int range.
    const long long total = static_cast<long long>(profile->m_Score) + static_cast<long long>(m_BonusShown);
    const int shown = static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    score->SetText(g_TranslateTable.GetText("Score") + L": " + FormatGroupedNumber(shown));
}

void CLevelModeController::FinishLevel()
{
    // Leaving kEndDelay first keeps the next update from finishing the level a second time while
    // the dialog is open.
    m_State = kPlay;
    TLevelDesc* level = g_Levels.m_CurrentLevel;
    if (!level)
        return;
    if (CBaseListBox* list = dynamic_cast<CBaseListBox*>(Find("list_comp")))
        list->Clear();
    if (!m_Solved)
    {
        m_State = kRestart;
        g_LevelBonus.m_ExtraPoints = 0;
        return;
    }
    CLevelEndDialog* splash = dynamic_cast<CLevelEndDialog*>(Find("exit_splash"));
    if (!splash)
    {
        EngineLog("CLevelModeController: no level-end dialog; the next level starts");
        GoToNextLevel(true);
        return;
    }
    splash->m_LevelScore = g_LevelBonus.GetLevelBonus(level);
    splash->m_Bonus = g_LevelBonus.GetExtraPoints(level);
    splash->OpenDialog();
}

void CLevelModeController::GoToNextLevel(bool confirmed)
{
    if (!confirmed)
        return;
    TLevelDesc* current = g_Levels.m_CurrentLevel;
    TLevelDesc* next = g_Levels.FindNextLevel(current, SelectedMiniGameGroup);
    // The points go in before StartLevel and SaveLevelGame, so the save is made with the new
    // score, and while `current` is still the finished level.
    g_LevelBonus.AddToScore(current);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (next)
    {
        StartLevel(next, true, false, false);
        if (profile)
            profile->SaveLevelGame();
        return;
    }
    g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
    ForgetLevelSprites(current);
    g_Levels.ReleaseLevelResources(current);
    // With the pointer cleared, the StartLevel below does not release the same level again. That
    // call puts the first level in place, so the save after it is made from the beginning of the
    // list.
    g_Levels.m_CurrentLevel = nullptr;
    if (!profile)
        return;
    if (TLevelDesc* first = g_Levels.GetFirstLevel())
    {
        StartLevel(first, true, false, false);
        profile->SaveLevelGame();
    }
}

void CLevelModeController::SolveLevel()
{
    // Only a level in play can be solved, so repeated calls during the bonus count or the end
    // delay do nothing. Flag and state change together, because Update clears m_Solved on every
    // step in kPlay.
    if (!g_Levels.m_CurrentLevel || m_State != kPlay)
        return;
    m_Solved = true;
    m_State = kBonusCount;
}

void CLevelModeController::OnHelp()
{
    if (CXDialog* help = dynamic_cast<CXDialog*>(Find("help_dialog")))
        help->OpenDialog();
    Show(FindHelpChild("button_promting"), true);
    SetHelpPage(1);
}

// Swaps the help text for the picture on page 0 and hides the button until OnHelp shows it again.
void CLevelModeController::OnPromptButton()
{
    CBaseGui* prompt = FindHelpChild("button_promting");
    Show(prompt, false);
    Subscribe(prompt, GUI_EVENT_CLICKED, this, Call<&CLevelModeController::OnPromptButton>);
    SetHelpPage(0);
}

// Rebuilds the level from its own map and drops the player's arrangement, unlike OnStop, which
// brings the arrangement back.
void CLevelModeController::OnRestart()
{
    StartLevel(g_Levels.m_CurrentLevel, false, false, false);
    if (CBaseGui* pause = Find("ButtonPause"))
        pause->SetEnabled(false);
    SetButtonState("ButtonPause", 2);
}

void CLevelModeController::OnGo()
{
    if (CBaseGui* pause = Find("ButtonPause"))
        pause->SetEnabled(true);
    m_Running = true;
    SetButtonState("ButtonPause", 0);
    m_Rewind = -1.0f;
    m_RewindStep = -1;
    // The state is read before StartLevel resets it to kPlay. Pressing Go while a restart is
    // pending only brings the arrangement back at once: StartLevel clears m_Running and shows
    // ButtonGo again, so another press is needed to run.
    const bool restart = m_State == kRestart;
    if (restart)
        StartLevel(g_Levels.m_CurrentLevel, false, true, false);
    else
    {
        Show(Find("ButtonGo"), false);
        Show(Find("ButtonStop"), true);
    }
    m_State = kPlay;
    SetComponentListInput(false);
    // Stored at the moment the run begins, after any pending restore, so OnStop returns to exactly
    // this layout. A failure is only logged; the restart then builds from the map.
    SaveArrangement(g_Levels.m_CurrentLevel);
    if (restart)
        SetComponentListInput(true);
}

void CLevelModeController::OnStop()
{
    m_Running = false;
    if (CBaseGui* pause = Find("ButtonPause"))
        pause->SetEnabled(false);
    SetButtonState("ButtonPause", 2);
    SetComponentListInput(true);
    // The reload itself is left to Update, which first plays the rewind. Without a current level
    // there is nothing to restart and the state stays.
    if (g_Levels.m_CurrentLevel)
        m_State = kRestart;
    Show(Find("ButtonGo"), true);
    Show(Find("ButtonStop"), false);
}

// The save comes first, while the current level is still set, and is skipped during a run.
// Clearing m_LastLevel lets the map open again the next time a level starts, even if it is the
// same one.
void CLevelModeController::Release()
{
    g_LevelBonus.Reset();
    TLevelDesc* level = g_Levels.m_CurrentLevel;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (level && !m_Running && profile)
        profile->SaveLevelGame();
    ForgetLevelSprites(level);
    g_Levels.ReleaseLevelResources(level);
    g_Levels.m_CurrentLevel = nullptr;
    ResetMiniGameSelection();
    m_SceneResources = nullptr;
    m_LeftTimeLabel = m_ScoreLabel = m_LevelLabel = nullptr;
    m_LastLevel = nullptr;
}
