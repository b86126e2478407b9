/*
 * Runs the location's map panel, where presses on places and transitions pick the next game or map
 * room. A choice is first stored in member fields while a fade to black starts; HandleBlack then
 * does the real close when the black event arrives, or changes the scene if LeaveLocation has
 * raised the leaving flag. Opening also tests whether the location is done, and if so the end
 * dialog, the end comics and LeaveLocation follow one another through close events. The profile,
 * the map room record and the HUD are shared with other code, so changes to them here are seen
 * outside the panel.
 */
#include "map/CGlobalMapHidingDialog.h"

#include "data/TGameParams.h"
#include "data/TGlobalMapDesc.h"
#include "data/TPlayerBlockDesc.h"
#include "data/TSubLocation.h"
#include "data/TGlobalMapSub.h"
#include "data/TSaveLocation.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/GuiIds.h"
#include "gui/IGuiGameLink.h"
#include "map/CLocationList.h"
#include "map/GlobalMapRoom.h"
#include "map/SubLocationRules.h"
#include "media/CAnimationManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/CTranslateTable.h"
#include "shell/GameEvents.h"
#include "shell/ScreenBlack.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"

#include <algorithm>

namespace
{
// Sub-location numbers from here on are not places of the map.
constexpr int kFirstNonMapSubLocation = 1000;

// The pointer must have been stored as a CGlobalMapHidingDialog pointer, as the subscriptions here
// do with this; a pointer to the second base passed through void* would come back at the wrong
// address.
CGlobalMapHidingDialog* Panel(void* listener)
{
    return static_cast<CGlobalMapHidingDialog*>(listener);
}

// A missing control is skipped, so callers pass the result of a lookup unchecked. Text that fails
// to convert is shown as empty, not as whatever the conversion left behind.
void SetUtf8Text(CBaseGui* control, const std::string& utf8)
{
    if (!control)
        return;
    std::wstring wide;
    if (!Utf8ToWide(utf8, &wide))
        wide.clear();
    control->SetText(wide);
}

// With neither flag set there is no map to choose from, and UpdateInput closes the panel again
// unless the end of the location is running.
bool MapShownWithHud()
{
    return g_GameParams.global_map || g_SavingDisabled;
}
} // namespace

CGlobalMapHidingDialog::CGlobalMapHidingDialog() = default;

// The animation ids and the movie pointer are left out because each panel's destructor destroys
// and releases its own; shared ones would be given up twice.
CGlobalMapHidingDialog::CGlobalMapHidingDialog(const CGlobalMapHidingDialog& other)
    : CXDialog(other), CBlackBlender(other), m_MapLocation(other.m_MapLocation), m_LevelSprites(other.m_LevelSprites)
{
    // A copy makes its own animations and movie in its Init.
}

CGlobalMapHidingDialog::~CGlobalMapHidingDialog()
{
    // Listening ends first, so no event can reach a panel whose animations and movie are already
    // gone.
    g_EventDispatcher.RemoveListener(this);
    g_AnimationManager.Destroy(&m_CurrentIndicatorAnim, true);
    g_AnimationManager.Destroy(&m_ArrowAnim, false);
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
    ResetGlobalMapRoom();
}

void CGlobalMapHidingDialog::Init()
{
    CBlackBlender::Init();
    CXDialog::Init();
    if (!g_GameParams.global_map)
        CBlackBlender::Start(false, true, false);
    // An id of -1 means not created yet. The test lets Init run again without making a second
    // animation and losing the id of the first; the arrow below follows the same rule.
    if (m_CurrentIndicatorAnim == -1)
    {
        m_CurrentIndicatorAnim = g_AnimationManager.Create(g_GameParams.global_map_curent_anim.c_str());
        g_AnimationManager.Play(m_CurrentIndicatorAnim, true, false, false);
    }
    // The source is the address of the CBlackBlender base, which differs from the dialog's own
    // address when it is not the first base. Without the inner cast the subscription would name
    // another source.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, &OnBlack, false);
    m_DescName = FindDescendantByName("desc_name");
    // A play screen may lack this dialog or hold another type under the name. The pointer is then
    // null and EnterEndOfLocation goes straight to the comics.
    m_EndLocationDialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "end_location_dialog"));
    if (m_EndLocationDialog)
    {
        const uintptr_t end = reinterpret_cast<uintptr_t>(m_EndLocationDialog);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, end, this, &OnEndLocationDialogClosed, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITHOUT_RESULT, end, this, &OnEndLocationDialogClosed, false);
    }
    // The end comics follow the end dialog, or come at once without one: either way their
    // close leaves the location.
    if (CBaseGui* comics = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "comics_dialog"))
    {
        const uintptr_t source = reinterpret_cast<uintptr_t>(comics);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, source, this, &OnComicsClosed, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITHOUT_RESULT, source, this, &OnComicsClosed, false);
    }
    if (m_ArrowAnim == -1)
    {
        m_ArrowAnim = g_AnimationManager.Create("arrow_global_map");
        g_AnimationManager.Play(m_ArrowAnim, true, false, false);
    }
    LoadGlobalMapDesc("Data/Scripts/Game/GlobalMap.xml");
    if (CBaseGui* menu = FindDescendantByName("button_menu"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(menu), this,
                                    &OnMenuButton, false);
}

void CGlobalMapHidingDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    // Both flags may be left from an earlier visit. A stale leaving flag would make the next black
    // event change the scene instead of closing the panel, and a stale end flag would block all
    // presses.
    m_Leaving = false;
    m_EndOfLocation = false;
    CBlackBlender::Start(true, true, false);
    g_GuiManager.CloseModalsExcept(this);
    if (MapShownWithHud())
    {
        SetHudForMap(true);
        if (m_Hud)
            SetUtf8Text(m_Hud->FindDescendantByName("place_desc"), g_GlobalMapRoom.map_desc);
    }
    m_PendingPlace = -1;
    // A button still held from what opened the panel is no press on it.
    float x = 0.0f;
    float y = 0.0f;
    ReadMouse(&x, &y, &m_ButtonWasDown);
    // Comes last because EnterEndOfLocation resets the blender that was started above; in the
    // other order the fade would run on under the end dialog.
    if (IsLocationDone())
        EnterEndOfLocation();
}

// Compares a count of settled sub-locations with the length of the location's list. The first loop
// judges those with a saved record, the second those without one. With five listed, three
// finished, one recorded but off the map and one hidden without a record, the count is 3 + 1 + 1 =
// 5 and the location is done. If the last one were shown on the map instead, the count would stay
// at 4 and the answer would be no.
bool CGlobalMapHidingDialog::IsLocationDone() const
{
    CProfile* profile = CurrentProfile();
    // Without saved records nothing has been played. Going on would let an empty location list
    // compare 0 with 0 and pass as done.
    if (!profile || profile->m_SaveLocation.m_SubLocations.empty())
        return false;
    BuildSubLocationDependencies(m_MapLocation);
    // A sub-location that the location's map has no place for is no place the player is asked
    // to finish: it neither holds the end back nor is it missing from the count.
    const TPlayerBlockDesc* block = FindCurrentPlayerBlock(m_MapLocation);
    const auto onMap = [block](int n) {
        if (!block || block->room.Rooms.empty())
            return true; // without a map every sub-location counts
        for (const TGlobalMapDesc& room : block->room.Rooms)
            for (const TGlobalMapSub& place : room.location)
                if (place.n == n)
                    return true;
        return false;
    };
    const auto& records = profile->m_SaveLocation.m_SubLocations;
    size_t counted = 0;
    for (const auto& [n, record] : records)
    {
        if (n >= kFirstNonMapSubLocation)
            continue;
        // Preset to true, so a check that leaves it untouched treats the place as shown. The
        // return value is ignored on purpose of the count: a place that is shown but not yet
        // enabled still has to be finished.
        bool shown = true;
        IsSubLocationEnabled(n, m_MapLocation, &shown);
        if (!shown)
            continue;
        if (!onMap(n))
        {
            // An off-map record counts only if the location lists its number. A number from
            // elsewhere would push the count past the list's length and break the equality at the
            // end.
            if (std::any_of(m_MapLocation.Location.begin(), m_MapLocation.Location.end(),
                            [number = n](const TSubLocation& sub) { return sub.n == number; }))
                ++counted;
            continue;
        }
        // In global map mode the record itself must be finished; otherwise standing at the last
        // game of the sub-location is enough.
        const bool done = g_GameParams.global_map ? record.Finished() : IsAtLastGameOfSubLocation(n, record);
        if (!done)
            return false;
        ++counted;
    }
    for (const TSubLocation& sub : m_MapLocation.Location)
    {
        // Recorded numbers were settled in the loop above; taking them again here would count them
        // twice.
        if (records.count(sub.n))
            continue;
        bool shown = true;
        IsSubLocationEnabled(sub.n, m_MapLocation, &shown);
        if (!shown || !onMap(sub.n))
            ++counted;
    }
    return counted == m_MapLocation.Location.size();
}

// The end flag turns off presses and Escape while the end dialog and comics run, and it keeps
// UpdateInput from closing the panel when no map is shown. Without an end dialog this calls
// ShowEndComics itself, the same step that the dialog's close event leads to.
void CGlobalMapHidingDialog::EnterEndOfLocation()
{
    m_EndOfLocation = true;
    CBlackBlender::Reset();
    if (!m_EndLocationDialog)
    {
        ShowEndComics();
        return;
    }
    if (CProfile* profile = CurrentProfile())
    {
        if (CBaseGui* score = m_EndLocationDialog->FindDescendantByName("game_score"))
            score->SetText(FormatGroupedNumber(profile->m_Score));
        SetUtf8Text(m_EndLocationDialog->FindDescendantByName("rank"), profile->m_RankName);
    }
    // Its close (either result) brings the end comics.
    m_EndLocationDialog->OpenDialog();
}

// Reports the button's present state, not a click; callers compare it with m_ButtonWasDown to find
// a press or a release. Without an engine the button reads as up.
void CGlobalMapHidingDialog::ReadMouse(float* x, float* y, bool* held)
{
    const engVector mouse = GetDesignMousePos();
    *x = mouse.x;
    *y = mouse.y;
    EngineRef engine;
    *held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
}

void CGlobalMapHidingDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    // The animations and the movie advance before the checks below, so they also move in updates
    // that return early.
    g_AnimationManager.Update(m_CurrentIndicatorAnim, dt);
    g_AnimationManager.Update(m_ArrowAnim, dt);
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    // Repeated in every update because changing rooms replaces the place records, and the flags
    // set here go with them.
    if (g_DebugOpenAllPlaces)
        for (TGlobalMapSub& place : g_GlobalMapRoom.location)
            place.runtimeOpen = true;
    // Adding 2 turns stage 1 into 3 and 2 into 4, so the test fails next time and the panel is
    // closed once per request. The base CloseNow is called directly: the close has result 0 and
    // waits for no fade.
    if ((g_ReplayStage == 1 || g_ReplayStage == 2) && (state == kOpen || state == kOpening))
    {
        g_ReplayStage += 2;
        CXDialog::CloseNow(0);
        return;
    }
    // The scene calls this once on a closed panel; only an open one takes input.
    if (state != kOpen && state != kOpening)
        return;
    // There is nothing to choose without a map, so the panel closes in its first open update with
    // result 1 and gives the HUD back with an empty place name. The class's own CloseNow would
    // only start a fade and wait for black. An ended location is let through, since its dialog and
    // comics still lead on from this panel.
    if (!g_GameParams.global_map && !g_SavingDisabled && !m_EndOfLocation)
    {
        CBlackBlender::Start(false, true, false);
        if (m_Hud)
        {
            if (CBaseGui* place = m_Hud->FindDescendantByName("place_desc"))
                place->SetText(std::wstring());
            m_Hud->SetVisible(true);
        }
        CXDialog::CloseNow(1);
        return;
    }
    CBlackBlender::Update();
    // Escape leaves for the main menu, as the menu button does.
    if (!IsFadingOut() && !m_EndOfLocation)
    {
        EngineRef engine;
        if (engine && engine->Input_WasKeyPressed(VK_ESCAPE))
        {
            OnMenuButton(0, this);
            return;
        }
    }
    float x = 0.0f;
    float y = 0.0f;
    bool held = false;
    ReadMouse(&x, &y, &held);
    // At the end of the location the end dialog and the comics lead on.
    if (!IsFadingOut() && !m_EndOfLocation)
    {
        // Transitions need the button to be up and places need it down, so one update cannot do
        // both. A release that loads another room therefore never presses a place in it.
        UpdateTransitions(x, y, held);
        UpdatePlacePress(x, y, held);
    }
    // Stored after both checks, which compare this update with the previous one; storing it
    // earlier would hide every press and release from them.
    m_ButtonWasDown = held;
}

// Acts on the release of the button, when it was down in the last update and is up now. The first
// active transition in list order wins where circles overlap.
void CGlobalMapHidingDialog::UpdateTransitions(float x, float y, bool held)
{
    if (held || !m_ButtonWasDown)
        return;
    for (const TTransitionGlobalMap& transition : g_GlobalMapRoom.transitions)
    {
        const float dx = x - transition.position.x;
        const float dy = y - transition.position.y;
        // Squared lengths are compared, so no root is needed. With a radius of 30, a point 18
        // across and 24 down gives 324 + 576 = 900, which is not below 900: the edge itself is
        // outside.
        if (!transition.runtimeFlag || dx * dx + dy * dy >= transition.click_radius * transition.click_radius)
            continue;
        g_GlobalMapRoomIndex = transition.dst_room;
        SetPlayerRoomIndex(transition.dst_room);
        // The room record is replaced below; nothing of it is used after this.
        LoadMapRoom(g_CurrentLocation, g_GlobalMapRoomResources);
        if (m_Hud && MapShownWithHud())
            SetUtf8Text(m_Hud->FindDescendantByName("place_desc"), g_GlobalMapRoom.map_desc);
        // Going on would walk a list that LoadMapRoom has just replaced. One release thus passes
        // through one transition at most.
        return;
    }
}

// The order of the cases matters. A closed place can only explain itself; an open match-3 place
// starts its game even when finished; any other finished place shows its finish text; what remains
// is chosen as an ordinary place if it is shown.
void CGlobalMapHidingDialog::UpdatePlacePress(float x, float y, bool held)
{
    TGlobalMapSub* place = FindPlaceAt(x, y);
    if (!place || !held || m_ButtonWasDown)
        return;
    if (!place->runtimeOpen)
    {
        // A closed place says why, where the map is the game's own.
        if (place->runtimeShown && g_GameParams.global_map &&
            (!place->disable_text.empty() || !place->disable_caption.empty()))
            ShowPlaceHelp(place->disable_text, place->disable_caption);
        return;
    }
    g_SoundManager.Play(place->runtimeFinished ? "location_end_click" : "location_click", false);
    if (place->is_match3)
    {
        // The numbers are copied now because the close comes later, after the fade. A match-3
        // choice stores its start_game and sub_location, while an ordinary one stores its n with a
        // start game of -1.
        m_PendingStartGame = place->start_game;
        m_PendingPlace = place->sub_location;
        m_CloseResult = true;
        CBlackBlender::Start(false, false, false);
        if (place->runtimePlayed)
        {
            CProfile* profile = CurrentProfile();
            TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(place->sub_location) : nullptr;
            if (record)
            {
                // The game's number leaves both saved sets before the replay, and the save makes
                // that last. Erasing a number that is not there does nothing, so it need not be in
                // both sets.
                record->m_NumberSetB.erase(place->start_game);
                record->m_NumberSet.erase(place->start_game);
                profile->SaveLoadGame(false);
            }
        }
        return;
    }
    if (place->runtimeFinished)
    {
        ShowPlaceHelp(place->finish_text, place->finish_caption);
        return;
    }
    if (place->runtimeShown)
        OnOrdinaryPlacePressed(*place);
}

// Prefers help_dialog, then the prompt box; the return value says whether either was found. With
// neither, the text goes to the log and the map carries on. The name promt_dialog is a lookup key
// and must keep the spelling used by the play screen's layout.
bool CGlobalMapHidingDialog::ShowPlaceHelp(const std::string& text, const std::string& caption)
{
    CXDialog* help = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "help_dialog"));
    if (!help)
    {
        // A play screen without the help dialog says it in its small prompt box.
        auto* prompt = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "promt_dialog"));
        if (!prompt)
        {
            EngineLog("Map: the play screen has neither help_dialog nor promt_dialog to say \"%s\"", text.c_str());
            return false;
        }
        SetUtf8Text(prompt->FindDescendantByName("caption_text"), caption);
        SetUtf8Text(prompt->FindDescendantByName("desc_text"), text);
        // The map draws over the scene; the box goes over it.
        prompt->SetRenderOverScene(true);
        prompt->OpenDialog();
        return true;
    }
    SetUtf8Text(help->FindDescendantByName("rich_text"), text);
    SetUtf8Text(help->FindDescendantByName("rich_text_level"), caption);
    help->OpenDialog();
    return true;
}

// The place's number goes both to the pending field and to the current player's inventory in the
// profile. No save is made here, so the inventory change is in memory only at this point.
void CGlobalMapHidingDialog::OnOrdinaryPlacePressed(const TGlobalMapSub& place)
{
    m_PendingStartGame = -1;
    m_PendingPlace = place.n;
    m_CloseResult = true;
    if (CProfile* profile = CurrentProfile())
        profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueA = place.n;
    CBlackBlender::Start(false, false, false);
}

bool CGlobalMapHidingDialog::ReportForTests(const std::string& question, const std::string& argument,
                                            TGuiTestReport& report)
{
    if (question != "map")
        return CXDialog::ReportForTests(question, argument, report);
    // Once a place is chosen the panel fades out and takes no more presses.
    report.takes = !IsFadingOut() && !m_EndOfLocation;
    return true;
}

// Only asks for the close: HandleBlack calls the base once the screen is black. The result is kept
// as yes or no, so a result of 5 reaches the base as 1. A game chosen earlier is dropped.
void CGlobalMapHidingDialog::CloseNow(int result)
{
    m_PendingStartGame = -1;
    m_CloseResult = result != 0;
    CBlackBlender::Start(false, false, false);
}

void CGlobalMapHidingDialog::OnBlack(uintptr_t, void* listener)
{
    Panel(listener)->HandleBlack();
}

// When leaving, three cases are told apart: a known next location goes to the splash scene, a
// known location without a next one finishes the game, and an unknown location returns to the menu
// without marking the game finished. When not leaving, the black event completes an ordinary
// close.
void CGlobalMapHidingDialog::HandleBlack()
{
    if (m_Leaving)
    {
        m_Leaving = false;
        std::string current;
        const std::string next = NextLocationName(&current);
        if (next.empty() && current.empty())
        {
            // The list does not know this location: nothing says the story is over.
            EngineLog("Map: the location list holds no location \"%s\"; its next location is unknown",
                      m_MapLocation.TechName.c_str());
            g_ControlCenterState = LEAVE_TO_MENU;
            g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
            return;
        }
        if (!next.empty())
        {
            g_ControlCenterState = LEAVE_NONE;
            g_NextLocationName = next;
            g_SceneManager.SetScene(SCENE_SPLASH, false);
            return;
        }
        // The list knows this location but names none after it, so the story is over. The flag is
        // saved before the scene change is asked for.
        if (CProfile* profile = CurrentProfile())
        {
            profile->m_SaveLocation.m_GameFinished = true;
            profile->SaveLoadGame(false);
        }
        g_ControlCenterState = LEAVE_FINISHED;
        g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
        return;
    }
    CXDialog::CloseNow(m_CloseResult ? 1 : 0);
    // A pending wish to leave for the menu must outlive the close; any other state is cleared.
    if (g_ControlCenterState != LEAVE_TO_MENU)
        g_ControlCenterState = LEAVE_NONE;
    if (g_GameParams.global_map)
        SetHudForMap(false);
}

// The two strings together carry the outcome: both empty means no name was known, only current set
// means there is no next location. The names are tried in the order block, profile, TechName, and
// the first one in the list wins. If the block says "pier_a", which is not listed, and the profile
// says "pier", which is, current becomes "pier" and its successor is returned.
std::string CGlobalMapHidingDialog::NextLocationName(std::string* current) const
{
    // The player's block names its location; the profile's record and the location's own name
    // stand in when the block's name is not the one the list uses.
    std::vector<std::string> names;
    if (const TPlayerBlockDesc* block = FindCurrentPlayerBlock(m_MapLocation))
        names.push_back(block->Name);
    if (CProfile* profile = CurrentProfile())
        names.push_back(profile->m_SaveLocation.m_LocationName);
    names.push_back(m_MapLocation.TechName);
    current->clear();
    for (const std::string& name : names)
        if (!name.empty() && g_LocationList.FindLocation(name))
        {
            *current = name;
            return g_LocationList.GetNextLocationName(name);
        }
    return std::string();
}

// Switches the HUD between the map's layout and the scene's. Controls missing from a HUD are
// skipped. The game list and the hint, notepad and skip buttons are only hidden on opening; the
// closing call leaves them as they are.
void CGlobalMapHidingDialog::SetHudForMap(bool open)
{
    if (!m_Hud)
        return;
    auto child = [this](const char* name) { return m_Hud->FindDescendantByName(name); };
    auto show = [](CBaseGui* control, bool visible, bool enable) {
        if (!control)
            return;
        control->SetVisible(visible);
        control->SetEnabled(enable);
    };
    if (MapShownWithHud())
        m_Hud->SetVisible(true);
    if (open)
    {
        if (CBaseGui* list = child("list_game"))
            list->SetVisible(false);
        show(child("ButtonHint"), false, false);
        show(child("NotepadBtn"), false, false);
        show(child("NotepadBtnReading"), false, false);
        show(child("ButtonSkip"), false, false);
    }
    if (CBaseGui* pause = child("ButtonPause"))
        pause->SetEnabled(!open);
    // The map button needs the global map, working saves and a closed map. Visibility and enabling
    // get the same value, so a hidden button is also disabled.
    const bool mapButton = g_GameParams.global_map && !g_SavingDisabled && !open;
    show(child("ButtonMap"), mapButton, mapButton);
    for (const char* name : {"place_desc"})
        if (CBaseGui* control = child(name))
            control->SetVisible(open);
    for (const char* name : {"HidingBackGround_add_ex", "HidingBackGround_add_re", "remaining_obj"})
        if (CBaseGui* control = child(name))
            control->SetVisible(!open);
    CProfile* profile = CurrentProfile();
    // Relax mode shows its name in place of a time. Without a profile the time and the score are
    // shown as zero.
    if (CBaseGui* time = child("text_time_left"))
    {
        const std::wstring word = g_TranslateTable.GetText("Time");
        if (profile && profile->m_Settings.relax_mode)
            time->SetText(g_TranslateTable.GetText("Relax Mode"));
        else
            time->SetText(word + L": " +
                          FormatTimeHms(profile ? profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueB : 0));
    }
    if (CBaseGui* scores = child("text_scores"))
        scores->SetText(g_TranslateTable.GetText("Score") + L": " + std::to_wstring(profile ? profile->m_Score : 0));
}

// Has three ways out: without room resources or player blocks the player stays on the map; with
// end comics and a dialog to play them, OnComicsClosed carries on; otherwise the location is left
// at once.
void CGlobalMapHidingDialog::ShowEndComics()
{
    if (!g_GlobalMapRoomResources || m_MapLocation.Players_Desc_Blocks.empty())
    {
        // Nothing leads on from here: the map takes presses again.
        m_EndOfLocation = false;
        return;
    }
    const TPlayerBlockDesc* block = FindCurrentPlayerBlock(m_MapLocation);
    CXDialog* comics = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "comics_dialog"));
    if (block && !block->comics_end.empty() && comics)
    {
        // Phase 2 marks these comics as the end of the location. It is set before the dialog
        // opens, so that OnComicsClosed recognises the close however soon it comes, and the pages
        // are handed over before opening too.
        m_ComicsPhase = 2;
        g_ComicsOpenedByMap = true;
        if (g_MapComicsPagesSetter)
            g_MapComicsPagesSetter(comics, block->comics_end, g_GlobalMapRoomResources);
        comics->OpenDialog();
        return;
    }
    LeaveLocation();
}

// Starts the fade and leaves the scene change to HandleBlack. The sub-location is reset to 0 and
// saved right away, so the save holds it even if the program ends during the fade.
void CGlobalMapHidingDialog::LeaveLocation()
{
    CBlackBlender::Start(false, false, false);
    m_Leaving = true;
    if (CProfile* profile = CurrentProfile())
    {
        profile->m_SaveLocation.m_CurrentSubLocation = 0;
        profile->SaveGame();
    }
}

void CGlobalMapHidingDialog::OnComicsClosed(uintptr_t, void* listener)
{
    CGlobalMapHidingDialog* panel = Panel(listener);
    // The dialog's close events also come for comics that ShowEndComics did not open; those are
    // ignored. Setting the phase to 0 keeps a second close event from leaving again.
    if (panel->m_ComicsPhase != 2)
        return;
    panel->m_ComicsPhase = 0;
    panel->LeaveLocation();
    // Holds only until the black event, when HandleBlack sets the state that fits the scene it
    // chooses.
    g_ControlCenterState = LEAVE_FINISHED;
}

void CGlobalMapHidingDialog::OnEndLocationDialogClosed(uintptr_t, void* listener)
{
    Panel(listener)->ShowEndComics();
}

// Serves the menu button and Escape alike, so the source is not used. CloseNow merely begins a
// fade, but the scene change is requested at once, and the full black alpha covers the screen
// without waiting for that fade.
void CGlobalMapHidingDialog::OnMenuButton(uintptr_t, void* listener)
{
    Panel(listener)->CloseNow(1);
    g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
    ScreenBlackAlpha = 255.0f;
}
