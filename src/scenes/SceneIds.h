// The numbers of the scene layer: the scene types that the scene manager builds and the
// leave modes of the game-flow controller (g_ControlCenterState, SceneGlobals.h), which say
// what the controller's next "black" does.
#pragma once

// Scene types.
enum : int
{
    SCENE_MAIN_MENU = 1,
    SCENE_LEVEL_MODE = 2,
    SCENE_HIDDEN_OBJECTS = 3,
    SCENE_SPLASH = 4,
    SCENE_TYPE_COUNT = 5,
};

// Leave modes.
enum : int
{
    LEAVE_NONE = 0,
    LEAVE_TO_MENU = 1,       // back to the main menu
    LEAVE_FINISHED = 3,      // the story is finished (final comics, last location, the map): to the menu
    LEAVE_NEXT_LOCATION = 4, // on to the next location
    LEAVE_SWITCH_GAME = 5,   // switch to another game of the sub-location
    LEAVE_EXIT_SPLASH = 6,   // show the exit splash of the finished game
};
