// The files of the map between games from arbitrary bytes: the first byte picks the file (the
// level decorations, a location's level sprites, or a player's rooms), the rest is its text.
// A room file is then shown room by room, with each transition taken, as the map does.
#include "data/TGlobalMapSub.h"
#include "data/TLocation.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/GlobalMapRoom.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CResourceManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The path is returned even when the file can't be opened, so the loaders must also cope with a
// file that isn't there. With size 0 the file is created empty.
std::string WriteFile(const char* path, const uint8_t* data, size_t size)
{
    if (std::FILE* file = std::fopen(path, "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static CResourceManager resources(nullptr);
    // Indexing creates the profile if it is absent. The default case dereferences
    // GetCurrentProfile() without a null check and so relies on this entry and the name set next.
    g_ProfileManager.m_Profiles[L"Fuzz"];
    g_ProfileManager.m_CurrentName = L"Fuzz";
    const std::string path = WriteFile("fuzz_map_file.xml", data + 1, size - 1);
    CGlobalMapHidingDialog panel;
    switch (data[0] % 3)
    {
    case 0:
        CGlobalMapHidingDialog::LoadGlobalMapDesc(path.c_str());
        GetMapLevelText();
        GetMapArrowPos();
        GetMapMovieName();
        break;
    case 1:
        panel.LoadLevelSprites(path.c_str(), &resources);
        break;
    default: {
        TLocation location;
        TPlayerBlockDesc block;
        block.room.LoadFromFile(path.c_str());
        // push_back stores a copy, so the room file has to be read into the block first. The local
        // block stays valid and supplies the room count below.
        location.Players_Desc_Blocks.push_back(block);
        for (int n = 0; n < 4; ++n)
        {
            TSubLocation sub;
            sub.n = n;
            // Each place gets its own condition texts, for example "game:2|0" for n = 2, along
            // with the same "min_emotion:80".
            sub.enable_work_dependes = {"game:" + std::to_string(n) + "|0", "min_emotion:80"};
            location.Location.push_back(sub);
        }
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        const size_t rooms = block.room.Rooms.size();
        // The loop goes one past the last room on purpose: with 3 rooms it tries 0 to 3, and with
        // none it still tries 0. The limit of 8 bounds the work for files with many rooms.
        for (size_t room = 0; room <= rooms && room < 8; ++room)
        {
            // The room number reaches LoadMapRoom through the current profile's inventory 0, so it
            // must be set before the call.
            profile->m_SaveLocation.GetInventory(0).m_ValueC = static_cast<int>(room);
            panel.LoadMapRoom(location, &resources);
            // A place must be hit at its own position. Any non-null answer will do, as overlapping
            // places may hide one another. Exempt are rectangles with a negative right or bottom,
            // NaN positions (x == x is false for them) and coordinates of 1e30 or more in size.
            for (const TGlobalMapSub& place : g_GlobalMapRoom.location)
                if (CGlobalMapHidingDialog::FindPlaceAt(place.position.x, place.position.y) == nullptr &&
                    place.rect.right >= 0 && place.rect.bottom >= 0 && place.position.x == place.position.x &&
                    place.position.y == place.position.y && place.position.x < 1e30f && place.position.y < 1e30f &&
                    place.position.x > -1e30f && place.position.y > -1e30f)
                    std::abort();
            // Only transitions with runtimeFlag set are held to a valid target: with 3 rooms,
            // dst_room must be 0, 1 or 2.
            for (const TTransitionGlobalMap& way : g_GlobalMapRoom.transitions)
                if (way.runtimeFlag && (way.dst_room < 0 || way.dst_room >= static_cast<int>(rooms)))
                    std::abort();
        }
        break;
    }
    }
    // The shown room, the profiles and the current name are globals that outlive this call, so
    // they are reset to keep one input from affecting the next.
    ResetGlobalMapRoom();
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    std::remove(path.c_str());
    return 0;
}
