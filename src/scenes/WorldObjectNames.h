// The fixed name tables of the world objects: the 14 object-event kinds that the registry
// delivers and the 48 action types that a state's "mode" text names. Both are matched exactly
// (case-sensitive, whole string). Constant data; safe from any thread.
#pragma once

#include "data/ObjectEventKinds.h"

#include <string>

constexpr int kActionTypeCount = 48;

// The sprite name of an object state that shows nothing.
constexpr const char* kEmptyStateSprite = "spt_f-empty";

// The action types by number, in the order of the name table (33 and 38 are unused).
enum : int
{
    ACTION_TO_INVENTORY = 0,
    ACTION_CLICK = 1,
    ACTION_ACTIVE_ANY = 2,
    ACTION_ACTIVE_DRAG = 3,
    ACTION_DIALOG_ACTIVE = 4,
    ACTION_PERS_DIALOG = 5,
    ACTION_GROUP_OBJ = 6,
    ACTION_AUTO_PLAY_GAME = 7,
    ACTION_COMBINE_OBJ_ON_CREATE = 8,
    ACTION_NEXT_LOCATION_START = 9,
    ACTION_SWAP_SPRITE_STATES = 10,
    ACTION_SWAP_SPRITE_STATES_AUTO = 11,
    ACTION_SET_SPRITE_VISIBILITY = 12,
    ACTION_WAIT_TIME = 13,
    ACTION_WAIT_TIME_WITH_HINT = 14,
    ACTION_MOVIE_PLAY = 15,
    ACTION_SCROLL_TO_BACK_SCREEN = 16,
    ACTION_AVI_PLAY = 17,
    ACTION_CREATE_PALETTE = 18,
    ACTION_TO_BRUSH = 19,
    ACTION_TO_PAINT = 20,
    ACTION_CREATE_TIEGEL = 21,
    ACTION_DESTROY_TIEGEL = 22,
    ACTION_EARTHQUAKE = 23,
    ACTION_ADD_TO_NOTEPAD = 24,
    ACTION_EXTRA_CONTENT_OPEN_WALLPAPER = 25,
    ACTION_EXTRA_CONTENT_OPEN_CONCEPT_ART = 26,
    ACTION_EXTRA_CONTENT_OPEN_FREE_SEARCH = 27,
    ACTION_EXTRA_CONTENT_OPEN_PUZZLE = 28,
    ACTION_EXTRA_CONTENT_OPEN_MOSAIC_IMAGE_ELEMENT = 29,
    ACTION_EXTRA_CONTENT_OPEN_OBJECTS_ELEMENT = 30,
    ACTION_EXTRA_CONTENT_OPEN_GAMEPLAY = 31,
    ACTION_EXTRA_CONTENT_OPEN_CUTSCENE = 32,
    ACTION_ACTION_GUI = 34,
    ACTION_ADD_DOSSIER = 35,
    ACTION_QUICKLY_CLOSE_FRAME = 36,
    ACTION_SET_MAIN_ALPHA = 37,
    ACTION_RATE_GAME = 39,
    ACTION_FLY_INVENTORY_OBJECT = 40,
    ACTION_ADD_MECHANISM = 41,
    ACTION_FLY_TO_GUI = 42,
    ACTION_START_GAME_STATE = 43, // "StartGame" (ACTION_START_GAME is the action-holder command)
    ACTION_FLY_TO_OBJECT = 44,
    ACTION_FLY_TO_INVENTORY = 45,
    ACTION_ACTION = 46,
    ACTION_SCALING = 47,
};

// The name of an object-event kind; empty for a number outside 0..13.
const char* ObjectEventName(int kind);
// The kind of an object-event name; -1 when the table does not hold it.
int FindObjectEventKind(const std::string& name);

// The name of an action type; empty for a number outside 0..47 and for the unused numbers 33
// and 38.
const char* ActionTypeName(int mode);
// The number of a state's "mode" text; -1 when absent (an empty text included).
int GetActionObjectMode(const std::string& name);
