/*
 * Turns the map panel into a chooser of locations, where a place stands for a location, a
 * sub-location and a start game. LoadLocationsMap fills the shared room and opens places by the
 * profile's own progress; UpdateInput notes the open place under the held button, and the panel
 * then closes with false. The getters report that choice, or the replay's own values while a
 * replay is under way.
 */
#include "map/CGlobalMapLocations.h"

#include "data/TGlobalMapDesc.h"
#include "data/TGlobalMapSub.h"
#include "data/TSaveLocation.h"
#include "engine/EngineRef.h"
#include "map/CLocationList.h"
#include "map/GlobalMapRoom.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CResourceManager.h"

namespace
{
// Several places may carry the same location name; all of them are set.
void OpenPlacesOf(const std::string& location, bool open)
{
    for (TGlobalMapSub& place : g_GlobalMapRoom.location)
        if (place.name == location)
        {
            place.runtimeOpen = open;
            place.runtimeShown = true;
        }
}
} // namespace

void CGlobalMapLocations::Init()
{
    CGlobalMapHidingDialog::Init();
}

void CGlobalMapLocations::Render()
{
    CGlobalMapHidingDialog::Render();
}

void CGlobalMapLocations::UpdateInput(float dt)
{
    float x = 0.0f;
    float y = 0.0f;
    bool held = false;
    ReadMouse(&x, &y, &held);
    const TGlobalMapSub* place = FindPlaceAt(x, y);
    // Noted before the base class handles the same input, so the choice is already in place when
    // OnOrdinaryPlacePressed starts the fade. It is updated in each frame the button is held over
    // an open place.
    if (place && held && place->runtimeOpen)
    {
        m_SelectedName = place->name;
        m_SelectedSubLocation = place->sub_location;
        m_SelectedGame = place->start_game;
    }
    CGlobalMapHidingDialog::UpdateInput(dt);
}

// Unlike the base class, this leaves the player's current sub-location alone and closes with
// false; the choice is read through the getters.
void CGlobalMapLocations::OnOrdinaryPlacePressed(const TGlobalMapSub&)
{
    m_CloseResult = false;
    CBlackBlender::Start(false, false, false);
}

// Loads the save twice: first with saving enabled to read the profile's own progress, then with it
// disabled again. All flags must be computed between the two loads.
void CGlobalMapLocations::LoadLocationsMap(const TGlobalMapDesc& room, CResourceManager* resources)
{
    if (!resources)
        return;
    g_GlobalMapRoom = room;
    g_GlobalMapRoomResources = resources;
    g_GlobalMapRoom.runtimeBackSprite =
        room.back_sprite.empty() ? nullptr : resources->ObtainSprite(room.back_sprite.c_str());
    CBaseGui* background = FindDescendantByName("MainBackGround");
    if (!background)
        return;
    ShowOnBackground(background, g_GlobalMapRoom.runtimeBackSprite);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // The profile's own progress, not the replay's, decides what is open.
    g_SavingDisabled = false;
    profile->LoadGame();
    // A reference into the profile, so the second LoadGame changes what it shows; nothing may read
    // it after that.
    const TSaveLocation& save = profile->m_SaveLocation;
    const std::string reached = save.m_LocationName;
    // Walking back ends at the first entry; a list naming a location twice cannot loop, as
    // every step moves to an earlier entry.
    size_t guard = g_LocationList.GetEntries().size() + 1;
    // With the list A, B, C, D and C reached, this opens C, B and A.
    for (std::string name = reached; !name.empty() && guard > 0; name = g_LocationList.GetPreviousLocationName(name), --guard)
        OpenPlacesOf(name, true);
    guard = g_LocationList.GetEntries().size() + 1;
    // Continues with the locations after the one reached, D in that example.
    for (std::string name = g_LocationList.GetNextLocationName(reached); !name.empty() && guard > 0;
         name = g_LocationList.GetNextLocationName(name), --guard)
    {
        if (g_DebugOpenAllPlaces)
        {
            for (TGlobalMapSub& place : g_GlobalMapRoom.location)
                place.runtimeOpen = true;
            break;
        }
        // A later location's place opens only if the save lists its start game under its
        // sub-location; without a record it is closed.
        for (TGlobalMapSub& place : g_GlobalMapRoom.location)
        {
            if (place.name != name)
                continue;
            const auto it = save.m_SubLocations.find(place.sub_location);
            place.runtimeOpen = it != save.m_SubLocations.end() && it->second.m_NumberSetB.count(place.start_game);
        }
    }
    for (TGlobalMapSub& place : g_GlobalMapRoom.location)
    {
        for (TStateGlobalSub* look : {&place.state_general, &place.state_over, &place.state_inactive})
            look->runtimeSprite = look->sprite.empty() ? nullptr : resources->ObtainSprite(look->sprite.c_str());
    }
    // Must precede the reload, which would otherwise bring back the profile's own progress again.
    g_SavingDisabled = true;
    profile->LoadGame();
}

namespace
{
// The replay of the extras is under way (its request taken by the panel).
bool ReplayUnderWay()
{
    return g_ReplayStage == 3 || g_ReplayStage == 4;
}
}

// All three getters switch on the same condition, so name, sub-location and game come from one
// source together.
int CGlobalMapLocations::GetSelectedSubLocation() const
{
    return ReplayUnderWay() ? g_ReplaySubLocation : m_SelectedSubLocation;
}

int CGlobalMapLocations::GetSelectedGame() const
{
    return ReplayUnderWay() ? g_ReplayGame : m_SelectedGame;
}

std::string CGlobalMapLocations::GetSelectedName() const
{
    return ReplayUnderWay() ? g_ReplayLocation : m_SelectedName;
}
