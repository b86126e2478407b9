/*
 * Translates event kinds and action modes between numbers and names. Each table's index is the
 * number itself, so one table serves both directions: a bounds-checked read gives the name, and
 * FindIn's linear search gives the number. Unknown numbers yield an empty string and unknown names
 * -1.
 */
#include "scenes/WorldObjectNames.h"

namespace
{
// Order matters: "BEGIN_MOVIE" is 0 and "DRAG_OBJECT" 13, and inserting a name in between
// renumbers those after it. Too few names would leave null entries, which FindIn cannot compare.
constexpr const char* kObjectEventNames[kObjectEventCount] = {
    "BEGIN_MOVIE",
    "END_MOVIE",
    "ITERATE_OBJECT",
    "OBJECT_FLY_END",
    "OPEN_TUTORIAL_HINT",
    "CLOSE_TUTORIAL_HINT",
    "OPEN_FRAME",
    "START_CLOSE_FRAME",
    "CLOSE_FRAME",
    "OPEN_DIALOG",
    "CLOSE_DIALOG",
    "CLICK_BUTTON",
    "KILL_OBJECT",
    "DRAG_OBJECT",
};

// Numbers 33 and 38 name nothing; their empty entries never match (an empty "mode" is -1).
constexpr const char* kActionTypeNames[kActionTypeCount] = {
    "ToInventory",
    "Click",
    "ActiveAny",
    "ActiveDrag",
    "DialogActive",
    "PersDialog",
    "GroupObj",
    "AutoPlayGame",
    "CombineObjOnCreate",
    "NextLocationStart",
    "SwapSpriteStates",
    "SwapSpriteStatesAuto",
    "SetSpriteVisibility",
    "WaitTime",
    "WaitTimeWithHint",
    "MoviePlay",
    "ScrollToBackScreen",
    "AviPlay",
    "CreatePalette",
    "ToBrush",
    "ToPaint",
    "CreateTiegel",
    "DestroyTiegel",
    "Earthquake",
    "AddToNotepad",
    "ExtraContentOpenWallpaper",
    "ExtraContentOpenConceptArt",
    "ExtraContentOpenFreeSearch",
    "ExtraContentOpenPuzzle",
    "ExtraContentOpenMosaicImageElement",
    "ExtraContentOpenObjectsElement",
    "ExtraContentOpenGameplay",
    "ExtraContentOpenCutscene",
    "",
    "ActionGUI",
    "AddDossier",
    "QuicklyCloseFrame",
    "SetMainAlpha",
    "",
    "RateGame",
    "FlyInventoryObject",
    "AddMechanism",
    "FlyToGUI",
    "StartGame",
    "FlyToObject",
    "FlyToInventory",
    "Action",
    "Scaling",
};

int FindIn(const char* const* table, int count, const std::string& name)
{
    // Without this test an empty name would match the blank action entry and return 33.
    if (name.empty())
        return -1;
    // Whole names are compared, case included: "WaitTime" gives 13 and "WaitTimeWithHint" 14.
    for (int i = 0; i < count; ++i)
        if (name == table[i])
            return i;
    return -1;
}
} // namespace

const char* ObjectEventName(int kind)
{
    return kind >= 0 && kind < kObjectEventCount ? kObjectEventNames[kind] : "";
}

int FindObjectEventKind(const std::string& name)
{
    return FindIn(kObjectEventNames, kObjectEventCount, name);
}

const char* ActionTypeName(int mode)
{
    // Modes 33 and 38 give the same empty text as a number out of range, so the result cannot tell
    // them apart.
    return mode >= 0 && mode < kActionTypeCount ? kActionTypeNames[mode] : "";
}

int GetActionObjectMode(const std::string& name)
{
    return FindIn(kActionTypeNames, kActionTypeCount, name);
}
