// What the games need from the layers beside and above them: the achievement table and the
// score counter (extras/), the notebook (journal/), the cursor table (app/). The program installs one at start-up;
// until then nothing is there: no achievement is accepted, no cursor name is known, and the
// requests do nothing.
#pragma once

#include <string>

class CSprite;

// The developer switches of the cheat mode (DeveloperSwitches), one bit each.
enum : unsigned
{
    kDevItemPanel = 1u,   // F7: the item panel, also a freeze of the scene's frame update
    kDevGamePanel = 2u,   // F8: the game panel, also a freeze
    kDevStateControl = 4u, // Page Up / Page Down move the object under the cursor
    kDevObjectInfo = 8u,  // the label of the object under the cursor
};

class IGameServices
{
public:
    virtual ~IGameServices() = default;

    // The achievement table counts one more award; true when it is new for the profile (or
    // repeatable). False for a name the table does not hold.
    virtual bool RegisterAchievement(const std::string&) { return false; }
    virtual int GetAchievementCount(const std::string&) { return 0; }
    // True when the table has a presentation record of that name.
    virtual bool HasAchievementEntry(const std::string&) { return false; }
    // The score counter keeps the bonus of a completed collection.
    virtual void SetObjectBonus(int) {}
    // The score counter adds the points; unless forced, only while the running game has a
    // second of its time left.
    virtual void AddScore(int /*points*/, bool /*forced*/) {}
    // The score counter's score; 0 without one.
    virtual int GetScore() { return 0; }
    // The score counter's score and time bonus back to 0 (a level started anew).
    virtual void ResetScore() {}

    // The notebook marks the sub-object of that name found (a clicked scene object).
    virtual void NotebookObjectFound(const std::string&) {}

    // Index of a cursor name in the cursor table; -1 when it is not there.
    virtual int FindCursor(const std::string&) { return -1; }
    // The developer switches that are on; 0 outside the cheat mode.
    virtual unsigned DeveloperSwitches() { return 0; }
    virtual void SetCurrentCursor(int) {}
    // The shell draws the system cursor (true) or the custom one.
    virtual void SetCursorDrawing(bool) {}
    // The sprite of the current cursor; null when none.
    virtual CSprite* GetCurrentCursorSprite() { return nullptr; }

    // The game-flow controller's "GameInfoDialog" for the current game (a game whose hint tells
    // its rules); nothing outside the hidden-object play.
    virtual void ShowGameInfoDialog() {}

    // The bonus extras (extras/): opens the element of that id of an extras kind, and the
    // first element of the kind not opened yet (false when all are open or there is none).
    virtual void OpenExtraElement(int /*kind*/, int /*id*/) {}
    virtual bool OpenNextExtraElement(int /*kind*/) { return false; }
    // The element's parameter text; empty when absent.
    virtual std::string GetExtraElementParam(int /*kind*/, int /*id*/, const std::string&) { return {}; }
};

// The installed services, or the empty ones; never null.
IGameServices& GameServices();
// Null installs the empty services again. The services are not owned.
void SetGameServices(IGameServices* services);
