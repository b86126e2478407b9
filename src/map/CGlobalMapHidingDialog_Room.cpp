/*
 * Fills the shared room record from a location's data and the player's save, then draws it every
 * frame. LoadMapRoom copies the room out of the location, obtains its sprites and works out which
 * places are open, shown, finished and played. Hit testing, the choice of look, the indicator and
 * Render afterwards read only that copy, so they show whatever room was loaded last. Because the
 * record is shared and holds sprites of one resource manager, ForgetResources has to run before
 * that manager goes.
 */
#include "map/CGlobalMapHidingDialog.h"

#include "data/TGameParams.h"
#include "data/TGlobalMapSub.h"
#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "map/GlobalMapRoom.h"
#include "map/SubLocationRules.h"
#include "media/CAnimationManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneIds.h"
#include "shell/CResourceManager.h"
#include "shell/ScreenBlack.h"
#include "shell/TextConversion.h"

#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <string>

namespace
{
// A look without a sprite name gets null, which also replaces any pointer copied along with the
// room. Render and GetPlaceState test for null before they use the look.
void ObtainLook(TStateGlobalSub& look, CResourceManager* resources)
{
    look.runtimeSprite = look.sprite.empty() ? nullptr : resources->ObtainSprite(look.sprite.c_str());
}

// Reads `path` with root `rootName` into *record; the items of each list in `lists` that are
// not `itemTag` elements are logged and left out. False when the file cannot be read or has
// another root.
template <class T>
bool LoadListsFile(const char* path, const char* rootName, std::initializer_list<const char*> lists,
                   const char* itemTag, T* record)
{
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path).Root(rootName), nullptr))
        return false;
    TiXmlElement* root = doc.RootElement();
    for (const char* listName : lists)
    {
        TiXmlElement* list = root->FirstChildElement(listName);
        // A list absent from the file is no error; the record just gets nothing from it.
        if (!list)
            continue;
        for (TiXmlElement* item = list->FirstChildElement(); item;)
        {
            // Taken before the removal below, because RemoveChild deletes the item and its sibling
            // link with it.
            TiXmlElement* next = item->NextSiblingElement();
            if (std::string(item->Value()) != itemTag)
            {
                EngineLog("%s: the element <%s> in %s is not a <%s>; it is left out", path, item->Value(), listName,
                          itemTag);
                list->RemoveChild(item);
            }
            item = next;
        }
    }
    // By now the lists hold nothing but `itemTag` elements, so one stray element costs only itself
    // and not the whole file.
    return LoadValueFromElement(root, record);
}

// A room is open when every place in it is enabled: of three places, one that is not enabled
// closes the room. A room without places counts as open, an index outside the list as closed.
// Whether the places are shown plays no part.
bool TargetRoomOpen(const TGlobalRoomDesc& rooms, int room, const TLocation& location)
{
    if (room < 0 || room >= static_cast<int>(rooms.Rooms.size()))
        return false;
    for (const TGlobalMapSub& place : rooms.Rooms[static_cast<size_t>(room)].location)
    {
        bool shown = true;
        if (!IsSubLocationEnabled(place.n, location, &shown))
            return false;
    }
    return true;
}
} // namespace

bool CGlobalMapHidingDialog::LoadGlobalMapDesc(const char* path)
{
    // Cleared before anything can fail, so that a failed load does not leave the decorations of
    // the location shown before.
    g_GlobalMapAdvanced = TGlobalMapAdvanced();
    if (!path)
        return false;
    // Parsed into a local record first; a file that fails halfway never reaches the shared one.
    TGlobalMapAdvanced read;
    if (!LoadListsFile(path, "Global_Map_Desc", {"BackGrounds", "Arrow_Pos", "Level_Text", "Movies"}, "element", &read))
    {
        EngineLog("CGlobalMapHidingDialog::LoadGlobalMapDesc: cannot read %s; the map has no level decorations", path);
        return false;
    }
    g_GlobalMapAdvanced = std::move(read);
    return true;
}

bool CGlobalMapHidingDialog::LoadLevelSprites(const char* path, CResourceManager* resources)
{
    m_LevelSprites = TMapLevelSprites();
    if (!path || !*path || !resources)
        return false;
    TMapLevelSprites read;
    if (!LoadListsFile(path, "map_level_sprites", {"map_level_sprites_array"}, "level_sprite", &read))
    {
        EngineLog("CGlobalMapHidingDialog::LoadLevelSprites: cannot read %s; the map shows no level sprites", path);
        return false;
    }
    // An entry whose sprite is undeclared stays in the list with a null pointer. Render compares
    // an entry's index with the current level, so dropping one would make all later sprites appear
    // a level too early.
    for (TLevelSprite& sprite : read.map_level_sprites_array)
    {
        sprite.runtimeSprite = resources->ObtainSprite(sprite.spt_name.c_str());
        if (!sprite.runtimeSprite)
            EngineLog("CGlobalMapHidingDialog::LoadLevelSprites: %s names the undeclared sprite \"%s\"", path,
                      sprite.spt_name.c_str());
    }
    m_LevelSprites = std::move(read);
    return true;
}

// The room is copied first, then its transitions, the background controls and finally the places
// are set up from it. The order matters: the saved match-3 check near the end overrides flags
// computed just before it.
void CGlobalMapHidingDialog::LoadMapRoom(const TLocation& location, CResourceManager* resources)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // The room loaded earlier stays as it is in this case.
    if (!resources || !profile)
        return;
    // The location may be the panel's own copy or the current one; both outlive this call.
    LoadLevelSprites(location.LevelSpritesPath.c_str(), resources);
    const TPlayerBlockDesc* block = FindCurrentPlayerBlock(location);
    const int roomCount = block ? static_cast<int>(block->room.Rooms.size()) : 0;
    int index = GetPlayerRoomIndex();
    // An index of 5 with three rooms, or any index with no rooms at all, becomes 0.
    if (index < 0 || index >= roomCount)
        index = 0;
    g_GlobalMapRoomIndex = index;
    BuildSubLocationDependencies(location);
    // Remembers whose sprites the room will hold; ForgetResources compares against it.
    g_GlobalMapRoomResources = resources;
    if (roomCount == 0)
    {
        EngineLog("CGlobalMapHidingDialog::LoadMapRoom: player %d of %s has no rooms; the map is empty", g_CurrentPlayer,
                  location.TechName.c_str());
        g_GlobalMapRoom = TGlobalMapDesc();
    }
    else
    {
        // A copy: the flags, names and sprite pointers written below do not touch the location's
        // own description.
        g_GlobalMapRoom = block->room.Rooms[static_cast<size_t>(index)];
    }
    g_GlobalMapRoom.runtimeBackSprite =
        g_GlobalMapRoom.back_sprite.empty() ? nullptr : resources->ObtainSprite(g_GlobalMapRoom.back_sprite.c_str());
    for (TTransitionGlobalMap& transition : g_GlobalMapRoom.transitions)
    {
        // Worked out from the player's full room list, since the shared record holds just the room
        // on screen. Without a player block every transition is off.
        transition.runtimeFlag = block && TargetRoomOpen(block->room, transition.dst_room, location);
        transition.runtimeSprite =
            transition.sprite_select.empty() ? nullptr : resources->ObtainSprite(transition.sprite_select.c_str());
    }
    CBaseGui* background = FindDescendantByName("MainBackGround");
    // Without this control the load ends here: the transitions are set, but the places keep the
    // flags they were copied with.
    if (!background)
        return;
    ShowOnBackground(background, GetMapBackgroundSprite());
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
    // Reset even when no new movie follows, so that a room without one does not keep a pointer to
    // the released movie.
    m_Movie = nullptr;
    const std::string movie = GetMapMovieName();
    if (!movie.empty())
        m_Movie = g_MovieManager.CreateMovie(movie.c_str());
    if (m_Movie)
        m_Movie->AddFlags(1);
    // A map without a caption for the level is titled by its room.
    if (CBaseGui* level = FindDescendantByName("level_name"))
    {
        std::wstring title = GetMapLevelText();
        // A description that cannot be converted gives an empty title, not a partly converted one.
        if (title.empty() && !Utf8ToWide(g_GlobalMapRoom.map_desc, &title))
            title.clear();
        level->SetText(title);
    }
    TSaveLocation& save = profile->m_SaveLocation;
    for (TGlobalMapSub& place : g_GlobalMapRoom.location)
    {
        // A place without a save record keeps the finished flag and the name from its description.
        // With a record, the saved name replaces the default one only if it is not empty.
        if (const TSaveSubLocation* record = save.FindSubLocation(place.n))
        {
            place.runtimeFinished = record->m_LocFlagA;
            if (!record->m_GameNameDesc.empty())
                place.default_name_desc = record->m_GameNameDesc;
        }
        ObtainLook(place.state_general, resources);
        ObtainLook(place.state_over, resources);
        ObtainLook(place.state_inactive, resources);
        ObtainLook(place.state_no_finished, resources);
        place.transition.runtimeSprite =
            place.transition.sprite_select.empty() ? nullptr : resources->ObtainSprite(place.transition.sprite_select.c_str());
    }
    for (TGlobalMapSub& place : g_GlobalMapRoom.location)
    {
        bool shown = true;
        place.runtimeOpen = IsSubLocationEnabled(place.n, location, &shown);
        place.runtimeShown = shown;
        place.runtimePlayed = IsPlaceStartGamePlayed(place);
        std::string saved;
        // A match-3 place with a saved game is opened and shown whatever the rules above decided,
        // so this has to come after them.
        if (place.is_match3 && save.GetGameState(place.sub_location, place.n, &saved))
        {
            place.runtimeOpen = true;
            place.runtimeShown = true;
        }
    }
    ReportRoom();
}

// The level sprites belong to this panel and go unconditionally. The room is shared and may have
// been filled from another resource manager since, in which case it and the background stay.
void CGlobalMapHidingDialog::ForgetResources(const CResourceManager* resources)
{
    m_LevelSprites = TMapLevelSprites();
    if (resources && g_GlobalMapRoomResources == resources)
    {
        ForgetGlobalMapRoomOf(resources);
        if (CBaseGui* background = FindDescendantByName("MainBackGround"))
            ShowOnBackground(background, nullptr);
    }
}

void CGlobalMapHidingDialog::ReportRoom()
{
    // End-to-end runs read the places of each room shown from standard error.
    static const bool wanted = std::getenv("GAME_REPORT_MAP") != nullptr;
    // The environment is read once, on the first call; setting the variable later has no effect.
    if (!wanted)
        return;
    std::string line = "map_report room=" + std::to_string(g_GlobalMapRoomIndex) + " places=";
    for (size_t i = 0; i < g_GlobalMapRoom.location.size(); ++i)
    {
        const TGlobalMapSub& place = g_GlobalMapRoom.location[i];
        // The first matching state wins: a finished place that is closed reports "closed", and a
        // hidden one "hidden" whatever else it is. Two places may read "3:finished,4:open".
        line += (i ? "," : "") + std::to_string(place.n) + ":" +
                (!place.runtimeShown       ? "hidden"
                 : !place.runtimeOpen      ? "closed"
                 : place.runtimeFinished   ? "finished"
                                           : "open");
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void CGlobalMapHidingDialog::ShowOnBackground(CBaseGui* background, CSprite* sprite)
{
    // Only the tracks go: the control's own release would also take it off the screen.
    background->ClearAnimations();
    // The tracks were just cleared, so the new picture is track 0.
    if (sprite && background->AddAnimation(TAnimFrame(*sprite), nullptr) > 0)
        background->SelectTrack(0);
}

// Where hit boxes overlap, the place earlier in the room's list wins. Closed and hidden places are
// returned too, so callers check the flags themselves.
TGlobalMapSub* CGlobalMapHidingDialog::FindPlaceAt(float x, float y)
{
    for (TGlobalMapSub& place : g_GlobalMapRoom.location)
        if (PlaceContainsPoint(place, x, y))
            return &place;
    return nullptr;
}

bool CGlobalMapHidingDialog::AnswersPress(const TGlobalMapSub& place)
{
    if (!place.runtimeShown)
        return false;
    return place.runtimeOpen || (g_GameParams.global_map && (!place.disable_text.empty() || !place.disable_caption.empty()));
}

// Say places 1 to 4 are open and shown, with 1 and 4 finished. Current 2 gives place 2; current 1
// is finished, so the last one still to play, 3, is chosen; once all are finished, it is 4.
engVector CGlobalMapHidingDialog::IndicatedPlacePosition(int32_t currentSubLocation)
{
    // The place the game goes on in, while it is still to play; else the last place still to
    // play; else (every open place played) the last open one.
    const TGlobalMapSub* current = nullptr;
    const TGlobalMapSub* toPlay = nullptr;
    const TGlobalMapSub* open = nullptr;
    for (const TGlobalMapSub& place : g_GlobalMapRoom.location)
    {
        if (!place.runtimeOpen || !place.runtimeShown)
            continue;
        open = &place;
        if (place.runtimeFinished)
            continue;
        toPlay = &place;
        if (place.n == currentSubLocation && !current)
            current = &place;
    }
    const TGlobalMapSub* chosen = current ? current : toPlay ? toPlay : open;
    return chosen ? chosen->position : engVector(0.0f, 0.0f);
}

// The tests run in order of precedence: closed beats finished, and finished beats the mouse, so
// neither of those two looks reacts to hovering.
const TStateGlobalSub& CGlobalMapHidingDialog::GetPlaceState(const TGlobalMapSub& place)
{
    if (!place.runtimeOpen)
        return place.state_inactive;
    if (place.runtimeFinished)
        return place.state_general;
    const engVector mouse = GetDesignMousePos();
    if (PlaceContainsPoint(place, mouse.x, mouse.y))
        return place.state_over;
    // A place with a look of its own while not finished keeps its normal look for once it is:
    // otherwise a played place could not be told from one still to play.
    return place.state_no_finished.runtimeSprite ? place.state_no_finished : place.state_general;
}

// Draws back to front: the dialog's controls, the places with their captions, level sprites,
// arrow, indicator, movie, and the fade with the black overlay above everything. Moving a step
// changes what covers what.
void CGlobalMapHidingDialog::Render()
{
    if (!g_GameParams.global_map && !g_SavingDisabled && !m_EndOfLocation)
        return;
    // The one caption control is drawn below for every place, not once by the children's pass.
    const bool captionShown = m_DescName && m_DescName->IsVisible();
    if (captionShown)
        m_DescName->SetVisible(false);
    CXDialog::Render();
    // Put back for the next frame, which reads this same visibility to decide whether to draw
    // captions at all.
    if (captionShown)
        m_DescName->SetVisible(true);
    const engVector mouse = GetDesignMousePos();
    const TGlobalMapSub* hovered = FindPlaceAt(mouse.x, mouse.y);
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const engVector indicator = IndicatedPlacePosition(profile ? profile->m_SaveLocation.m_CurrentSubLocation : -1);
    for (const TGlobalMapSub& place : g_GlobalMapRoom.location)
    {
        const TStateGlobalSub& look = GetPlaceState(place);
        if (look.runtimeSprite && place.runtimeShown)
            DrawSpriteTinted(look.runtimeSprite, place.position.x, place.position.y, 0.0f, 1.0f, 1.0f);
        // A played place keeps its name: the map still shows where it is.
        if (captionShown && place.runtimeShown)
        {
            // The saved caption is appended to the name: "Garden" with a saved "2/3" reads "Garden
            // 2/3".
            std::string caption = place.default_name_desc;
            const TSaveSubLocation* record = profile ? profile->m_SaveLocation.FindSubLocation(place.n) : nullptr;
            if (record && !record->m_GameCaption.empty())
                caption += " " + record->m_GameCaption;
            std::wstring wide;
            if (!Utf8ToWide(caption, &wide))
                wide.clear();
            if (!look.font.empty())
                m_DescName->SetFont(look.font);
            m_DescName->SetText(wide);
            m_DescName->MoveTo(place.text_position.x, place.text_position.y);
            m_DescName->Render();
        }
    }
    // Stays -1 without a profile or a current sub-location, and then the loop below draws nothing.
    int level = -1;
    if (profile && profile->m_SaveLocation.m_CurrentSubLocation >= 0)
        GetMapCurrentLevel(&level);
    // Sprites add up with the level: at level 3 with five sprites, entries 0, 1 and 2 are drawn.
    for (size_t i = 0; i < m_LevelSprites.map_level_sprites_array.size() && static_cast<int>(i) < level; ++i)
    {
        const TLevelSprite& sprite = m_LevelSprites.map_level_sprites_array[i];
        if (sprite.runtimeSprite)
            DrawSpriteTinted(sprite.runtimeSprite, sprite.coord.x, sprite.coord.y, 0.0f, 1.0f, 1.0f);
    }
    // Where the current level sends the player; without a range the default lies off screen.
    const engVector arrow = GetMapArrowPos();
    g_AnimationManager.Render(m_ArrowAnim, arrow.x, arrow.y, 0.0f, nullptr, nullptr);
    if (!HidesCurrentPlaceIndicator())
        g_AnimationManager.Render(m_CurrentIndicatorAnim, indicator.x + g_GameParams.global_map_curent_anim_pos.x,
                                  indicator.y + g_GameParams.global_map_curent_anim_pos.y, 0.0f, nullptr, nullptr);
    if (m_Movie)
    {
        const engVector origin(0.0f, 0.0f);
        CLayeredMovie::Render(m_Movie, &origin, nullptr);
    }
    // A hidden place is no place to the player, and a closed one that says nothing takes no press.
    if (hovered && AnswersPress(*hovered) && !hovered->over_cursor_name.empty())
        GuiGameLink().SetCurrentCursorByName(hovered->over_cursor_name);
    CBlackBlender::Render();
    DrawBlackOverlay();
}

// ScreenBlackAlpha is shared state. While this panel is the top modal dialog it is reset to 0 and
// no black is drawn; under another dialog the current value darkens the panel.
void CGlobalMapHidingDialog::DrawBlackOverlay()
{
    // Full black is set before the next test, which is also true in this state, so it is drawn in
    // this same frame.
    if (g_ControlCenterState == LEAVE_FINISHED)
        ScreenBlackAlpha = 255.0f;
    if (g_GuiManager.GetTopModalDialog() != this || g_ControlCenterState == LEAVE_FINISHED)
        DrawScreenBlack(ScreenBlackAlpha);
    else
        ScreenBlackAlpha = 0.0f;
}
