// CGlobalMapHidingDialog: the map between games over the hidden-object screen
// ("global_map_dialog" on screen 2). It shows the current room of the player's global map
// (GlobalMapRoom.h) with its places in their looks and captions, the location's level
// sprites, an indicator on the current place and the room's layered movie. A press on an
// open place starts it: a match-3 place names its start game, an ordinary place becomes the
// current player's sub-location; both close the panel with true, which the game flow answers
// by playing that sub-location. A press on a finished place shows its finish text in
// "help_dialog", a press on a shown closed place its disable text; a release inside an
// enabled transition circle switches rooms. Opened on a location that is done, the panel
// stays up for "end_location_dialog" and the end comics, then leaves the location. Every
// departure fades to black first and completes in OnBlack. While open the panel hides the
// HUD's list, journal, skip and map buttons. Game thread only.
#pragma once

#include "data/TLocation.h"
#include "data/TMapLevelSprites.h"
#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <cstdint>
#include <string>

class CLayeredMovie;
class CResourceManager;
class CSprite;
struct TGlobalMapSub;
struct TStateGlobalSub;

class CGlobalMapHidingDialog : public CXDialog, public CBlackBlender
{
public:
    CGlobalMapHidingDialog();
    // Destroys the indicator and arrow animations and the movie; empties the shared room.
    ~CGlobalMapHidingDialog() override;
    CGlobalMapHidingDialog(const CGlobalMapHidingDialog& other);
    CGlobalMapHidingDialog& operator=(const CGlobalMapHidingDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CGlobalMapHidingDialog(*this); }

    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // Starts the fade; the close with the result completes at black (OnBlack).
    void CloseNow(int result) override;
    // "map": the map between games answers that it is one (its places and ways are the shared
    // room's).
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;
    // The current-place indicator is drawn unless this says otherwise.
    virtual bool HidesCurrentPlaceIndicator() const { return false; }

    // Reads the level-dependent decorations (root "Global_Map_Desc") into the shared
    // record, disk first, then the virtual file system; false (decorations left empty) for
    // no path, an unreadable file or another root.
    static bool LoadGlobalMapDesc(const char* path);
    // Reads a location's level sprites (root "map_level_sprites") and obtains their sprites;
    // false (list empty) for no path, no resources, an unreadable file or another root.
    bool LoadLevelSprites(const char* path, CResourceManager* resources);
    // Loads the current player's current room of `location` into the shared room and
    // computes each place's flags and each transition's enabled flag. Nothing without
    // resources or a profile; a room index out of range shows room 0.
    void LoadMapRoom(const TLocation& location, CResourceManager* resources);
    // `resources` are about to go: the level sprites, the background's picture and, when
    // loaded from them, the shared room are let go; the next LoadMapRoom fills them again.
    void ForgetResources(const CResourceManager* resources);
    // The first place of the shared room whose hit box holds the point; null when none.
    static TGlobalMapSub* FindPlaceAt(float x, float y);
    // Closed: state_inactive; open and finished: state_general; open and not finished:
    // state_over while the mouse is in its hit box, else state_general.
    static const TStateGlobalSub& GetPlaceState(const TGlobalMapSub& place);
    // A press on the place does something: it is shown, and open or (the map being the game's
    // own) closed with words on why. Only such a place takes its "over_cursor_name".
    static bool AnswersPress(const TGlobalMapSub& place);
    // Where the current-place arrow points in the shared room: the open, shown place of the
    // current sub-location while it is not finished; else the last open, shown place not
    // finished; else the last open, shown place; (0, 0) when there is none.
    static engVector IndicatedPlacePosition(int32_t currentSubLocation);

    // Play (false) or map (true) look of the HUD; nothing without a HUD.
    void SetHudForMap(bool open);
    void ShowEndComics();
    void LeaveLocation();
    // Every sub-location of the panel's location with a record below 1000 and not hidden is
    // finished (with the global map; else it stands on its last game), each sub-location has a
    // record or is hidden, and there is at least one record. False without a profile.
    bool IsLocationDone() const;
    // The location after this one in the location list; `current` gets the name under which
    // the list knows this location (empty, as the result, when the list knows it by none).
    std::string NextLocationName(std::string* current) const;
    // Set by an opening on a location that is done; cleared by the next opening.
    bool IsAtEndOfLocation() const { return m_EndOfLocation; }

    // Set by the game flow before each opening.
    void SetMapLocation(const TLocation& location) { m_MapLocation = location; }
    void SetHud(CBaseGui* hud) { m_Hud = hud; }
    const TLocation& GetMapLocation() const { return m_MapLocation; }
    // The start game of the pressed match-3 place; -1 for an ordinary place or none.
    int GetPendingStartGame() const { return m_PendingStartGame; }
    // The sub-location of the place pressed last; -1 before any press in this opening.
    int GetPendingPlace() const { return m_PendingPlace; }
    const TMapLevelSprites& GetLevelSprites() const { return m_LevelSprites; }
    CLayeredMovie* GetMovie() const { return m_Movie; }
    bool IsLeaving() const { return m_Leaving; }
    // The result the fade under way will close with.
    bool GetCloseResult() const { return m_CloseResult; }

protected:
    static void OnBlack(uintptr_t source, void* listener);
    static void OnEndLocationDialogClosed(uintptr_t source, void* listener);
    static void OnComicsClosed(uintptr_t source, void* listener);
    static void OnMenuButton(uintptr_t source, void* listener);
    void HandleBlack();
    // The mouse and the left button of this frame, in design coordinates.
    static void ReadMouse(float* x, float* y, bool* held);
    // Step 7 of the frame: a release inside an enabled transition circle.
    void UpdateTransitions(float x, float y, bool held);
    // Step 8: a press on an open place, or on a shown closed one (its help).
    void UpdatePlacePress(float x, float y, bool held);
    // "help_dialog" of the play screen with the two texts, else its "promt_dialog"; false
    // (logged) when it has neither.
    static bool ShowPlaceHelp(const std::string& text, const std::string& caption);
    // The panel stays up without its fade, fills "end_location_dialog" with the score and the
    // rank and opens it; without that dialog the end comics follow at once.
    void EnterEndOfLocation();
    void DrawBlackOverlay();
    // The chart control shows the sprite alone (nothing for null).
    static void ShowOnBackground(CBaseGui* background, CSprite* sprite);
    // One "map_report" line of the room's places on standard error while GAME_REPORT_MAP is set.
    static void ReportRoom();
    // A press on an open place that is neither match-3 nor finished nor hidden: here the
    // place becomes the current player's sub-location and the panel closes with true.
    virtual void OnOrdinaryPlacePressed(const TGlobalMapSub& place);
    // Any departure fade under way (clicks wait for it to end).
    bool IsFadingOut() const { return blenderState == 1 || blackPending; }

    TLocation m_MapLocation;
    TMapLevelSprites m_LevelSprites;
    int m_PendingStartGame = -1;
    int m_CurrentIndicatorAnim = -1;
    CBaseGui* m_Hud = nullptr;
    CBaseGui* m_DescName = nullptr;
    int m_PendingPlace = -1;
    CXDialog* m_EndLocationDialog = nullptr;
    bool m_ButtonWasDown = false;
    bool m_Leaving = false;
    bool m_CloseResult = false;
    int m_ArrowAnim = -1;
    CLayeredMovie* m_Movie = nullptr; // owned
    int m_ComicsPhase = 0;
    bool m_EndOfLocation = false;
};
