// The tutorial's event record: what the player did during this frame, written by the
// parts that see it and read by CTutorialManager::Update, which clears the per-frame
// fields at the end of its update. One global instance; game thread only.
#pragma once

#include <set>
#include <string>

struct TTutorialEvents
{
    bool levelAccepted = false;
    bool pairGameFirstPlayed = false;   // cleared by the step test that reads it
    bool fallenGameFirstPlayed = false; // cleared by the step test that reads it
    bool notebookFirstWrite = false;    // cleared by the step test that reads it
    bool hiddenGameFirstAccepted = false;
    bool inventoryOpened = false;
    bool paletteCreated = false;
    bool paletteBrushPainted = false;
    bool paletteFirstPaint = false;
    bool notebookClosed = false;
    bool objectRotated = false;
    std::set<std::string> clickedButtons;
    std::set<std::string> closedDialogs;
    std::set<std::string> openedDialogs;
    int startedGame = -1;
    int closedMiniGame = -1;
    int playedGame = -1;
    std::string givenInventoryObject;
    std::string clickedActiveObject; // description types from here to foundObject
    std::string iteratedObject;
    std::string combinedDragObject;
    std::string clickedDragObject; // object name
    std::string dragObject;
    std::string combineResult;
    std::string foundObject;
    std::string inventoryCombineObject;
    std::string clickedObject; // object name; kept until an ET_CLICK_OBJECT test fails
    int evaluatedType = -1;
    std::string evaluatedParamA;
    std::string evaluatedParamB;
    std::string evaluatedParam5;

    // The fields that live one frame go back to their empty values.
    void ClearFrame();
    // Every field back to its empty value.
    void Reset() { *this = TTutorialEvents(); }
};

extern TTutorialEvents g_TutorialEvents;

// Writers of the record. A button named "NotepadBtnReading" is recorded as "NotepadBtn".
void NotifyTutorialButtonClick(const std::string& name);
void NotifyTutorialDialogOpened(const std::string& name);
void NotifyTutorialDialogClosed(const std::string& name);
void SetTutorialFoundObject(const std::string& type);
void SetTutorialCombineResult(const std::string& type);
void SetTutorialDragObject(const std::string& type);
void SetTutorialInventoryCombine(const std::string& item);
void SetTutorialClickedObject(const std::string& name);
// A match-3 level starts: levelAccepted goes down, and the profile's first level with a pair
// goal or with a falling goal raises its flag, once per profile (kept in the saved game's flags
// by name under "first_pair_cells" and "first_fallen_cells"). Without a profile only the first.
void NoteMatch3LevelStart(bool pairGoal, bool fallenGoal);
