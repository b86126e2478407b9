#include "scenes/TTutorialEvents.h"

TTutorialEvents g_TutorialEvents;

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
