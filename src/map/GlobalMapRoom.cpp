/*
 * Keeps the state of the shown global-map room and derives from it what the map panels need. The
 * background, arrow, text and movie getters share one path: GetMapCurrentLevel reads the player's
 * level from the profile, LevelElement picks the element for it, and the getter supplies its own
 * default when there is none. The room borrows its sprites from a resource group, so
 * ForgetGlobalMapRoomOf has to run before that group is destroyed.
 */
#include "map/GlobalMapRoom.h"

#include "data/TGlobalMapSub.h"
#include "data/TLocation.h"
#include "data/TPlayerBlockDesc.h"
#include "data/TSaveLocation.h"
#include "engine/CSprite.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"

#include <vector>

TGlobalMapDesc g_GlobalMapRoom;
int g_GlobalMapRoomIndex = -1;
CResourceManager* g_GlobalMapRoomResources = nullptr;
TGlobalMapAdvanced g_GlobalMapAdvanced;
bool g_DebugOpenAllPlaces = false;
MapComicsPagesSetter g_MapComicsPagesSetter = nullptr;

namespace
{
// The element for the current level, or null for the lookup's default.
const TElementGlobalMap* LevelElement(const std::vector<TElementGlobalMap>& list)
{
    if (!CurrentProfile() || list.empty())
        return nullptr;
    int level = 0;
    // No record for the sub-location gives the first element whatever its range, unlike a known
    // level that no range holds, which gives null.
    if (!GetMapCurrentLevel(&level))
        return &list.front();
    // Both ends of a range count and the first fit wins. With ranges 0 to 2 and 3 to 5, level 4
    // picks the second and level 6 picks none.
    for (const TElementGlobalMap& element : list)
        if (element.min_level <= level && level <= element.max_level)
            return &element;
    return nullptr;
}
} // namespace

void ResetGlobalMapRoom()
{
    g_GlobalMapRoom = TGlobalMapDesc();
    g_GlobalMapRoomIndex = -1;
    g_GlobalMapRoomResources = nullptr;
}

void ForgetGlobalMapRoomOf(const CResourceManager* resources)
{
    // The null test matters: with no group set, a null argument would equal the stored pointer and
    // empty the room.
    if (resources && g_GlobalMapRoomResources == resources)
        ResetGlobalMapRoom();
}

const TPlayerBlockDesc* FindCurrentPlayerBlock(const TLocation& location)
{
    for (const TPlayerBlockDesc& block : location.Players_Desc_Blocks)
        if (block.player_index == g_CurrentPlayer)
            return &block;
    return nullptr;
}

int GetPlayerRoomIndex()
{
    CProfile* profile = CurrentProfile();
    return profile ? profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueC : 0;
}

void SetPlayerRoomIndex(int index)
{
    if (CProfile* profile = CurrentProfile())
        profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueC = index;
}

bool GetMapCurrentLevel(int* level)
{
    CProfile* profile = CurrentProfile();
    if (!profile || !level)
        return false;
    TSaveLocation& save = profile->m_SaveLocation;
    // The record is looked up first, so that a missing one is reported as false and not as a level
    // number.
    if (!save.FindSubLocation(save.m_CurrentSubLocation))
        return false;
    *level = save.GetCurrentLevel(save.m_CurrentSubLocation);
    return true;
}

CSprite* GetMapBackgroundSprite()
{
    const TElementGlobalMap* element = LevelElement(g_GlobalMapAdvanced.BackGrounds);
    // Without a group the element's sprite path cannot be resolved, so the room's own sprite
    // serves.
    if (!element || !g_GlobalMapRoomResources)
        return g_GlobalMapRoom.runtimeBackSprite;
    return g_GlobalMapRoomResources->ObtainSprite(element->back_spt.c_str());
}

engVector GetMapArrowPos()
{
    const TElementGlobalMap* element = LevelElement(g_GlobalMapAdvanced.Arrow_Pos);
    return element ? element->pos : engVector(-1000.0f, -1000.0f);
}

std::wstring GetMapLevelText()
{
    const TElementGlobalMap* element = LevelElement(g_GlobalMapAdvanced.Level_Text);
    std::wstring text;
    if (!element || (RunningMainGame() && HasNoBoardLayoutGame()))
        return text;
    // Clearing after a failed conversion makes sure that no partly converted text is shown.
    if (!Utf8ToWide(element->text, &text))
        text.clear();
    return text;
}

std::string GetMapMovieName()
{
    const TElementGlobalMap* element = LevelElement(g_GlobalMapAdvanced.Movies);
    return element ? element->text : std::string();
}

bool IsPlaceStartGamePlayed(const TGlobalMapSub& place)
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return false;
    const TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(place.sub_location);
    // Being in one set is not enough; the game has to be in both.
    return record && record->m_NumberSetB.count(place.start_game) && record->m_NumberSet.count(place.start_game);
}

bool PlaceContainsPoint(const TGlobalMapSub& place, float x, float y)
{
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    // Without a sprite the anchor stays 0, 0 and the box starts at the position itself.
    if (place.state_general.runtimeSprite)
        place.state_general.runtimeSprite->GetAnchor(anchorX, anchorY);
    const float left = place.position.x - anchorX;
    const float top = place.position.y - anchorY;
    // rect.right and rect.bottom serve as sizes, not coordinates. Position 100, 50 with anchor 20,
    // 10, right 64 and bottom 32 gives x from 80 to 144 and y from 40 to 72.
    return x >= left && y >= top && x <= left + static_cast<float>(place.rect.right) &&
           y <= top + static_cast<float>(place.rect.bottom);
}
