/*
 * Records tutorial events in one global object through small writer functions. Buttons and dialogs
 * gather in sets, so several in one frame all survive, while each string field keeps just the
 * latest value written. ClearFrame then empties the per-frame part, and NoteMatch3LevelStart also
 * consults the profile, so that its first-time flags rise once.
 */
#include "scenes/TTutorialEvents.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"

TTutorialEvents g_TutorialEvents;

// The first-played flags, notebookFirstWrite, clickedObject and the evaluated fields are left
// alone because they outlive a frame. A new per-frame field must be added here, or its event would
// be seen again in later frames.
void TTutorialEvents::ClearFrame()
{
    combinedDragObject.clear();
    clickedActiveObject.clear();
    iteratedObject.clear();
    givenInventoryObject.clear();
    clickedDragObject.clear();
    dragObject.clear();
    inventoryCombineObject.clear();
    combineResult.clear();
    foundObject.clear();
    paletteCreated = false;
    paletteBrushPainted = false;
    paletteFirstPaint = false;
    inventoryOpened = false;
    objectRotated = false;
    levelAccepted = false;
    hiddenGameFirstAccepted = false;
    notebookClosed = false;
    startedGame = -1;
    closedMiniGame = -1;
    playedGame = -1;
    clickedButtons.clear();
    closedDialogs.clear();
    openedDialogs.clear();
}

void NotifyTutorialButtonClick(const std::string& name)
{
    // Both button names end up as one, so a test for "NotepadBtn" matches either.
    g_TutorialEvents.clickedButtons.insert(name == "NotepadBtnReading" ? std::string("NotepadBtn") : name);
}

void NotifyTutorialDialogOpened(const std::string& name)
{
    g_TutorialEvents.openedDialogs.insert(name);
}

void NotifyTutorialDialogClosed(const std::string& name)
{
    g_TutorialEvents.closedDialogs.insert(name);
}

void SetTutorialFoundObject(const std::string& type)
{
    g_TutorialEvents.foundObject = type;
}

void SetTutorialCombineResult(const std::string& type)
{
    g_TutorialEvents.combineResult = type;
}

void SetTutorialDragObject(const std::string& type)
{
    g_TutorialEvents.dragObject = type;
}

void SetTutorialInventoryCombine(const std::string& item)
{
    g_TutorialEvents.inventoryCombineObject = item;
}

void SetTutorialClickedObject(const std::string& name)
{
    g_TutorialEvents.clickedObject = name;
}

void NoteMatch3LevelStart(bool pairGoal, bool fallenGoal)
{
    g_TutorialEvents.levelAccepted = false;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    std::map<std::string, bool>& flags = profile->m_SaveLocation.m_FlagsByName;
    // A missing key is created as false, so the first call for a key returns true and later ones
    // false.
    const auto firstTime = [&flags](const char* key) {
        bool& seen = flags[key];
        const bool first = !seen;
        seen = true;
        return first;
    };
    // The goal is tested first: a level without it must not use up the profile's first time.
    if (pairGoal && firstTime("first_pair_cells"))
        g_TutorialEvents.pairGameFirstPlayed = true;
    if (fallenGoal && firstTime("first_fallen_cells"))
        g_TutorialEvents.fallenGameFirstPlayed = true;
}
