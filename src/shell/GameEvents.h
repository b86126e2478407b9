// The game events: the ids of the event dispatcher's kind EVENT_KIND_GAME, one list for
// every layer that sends or hears them. Each says who sends it and with what source (-1 is
// EVENT_ANY_SOURCE). Control events (EVENT_KIND_CONTROL) are the GUI's (gui/GuiIds.h).
#pragma once

enum : int
{
    GAME_EVENT_BLACK = 0,                  // a fade blender has reached black; source the blender
    GAME_EVENT_FADE_FINISHED = 1,          // a fade blender's fade is over; source the blender
    GAME_EVENT_INVENTORY_LANDED = 3,       // a flown item has reached the inventory; source the game
    GAME_EVENT_INVENTORY_ELEMENT_BACK = 4, // an inventory element went back to its row
    GAME_EVENT_INVENTORY_ITEM_USED = 5,    // an inventory item was used up; source the game
    GAME_EVENT_TUTORIAL_BLOCK_DONE = 6,    // the tutorial's waiting block ran out; source the manager
    GAME_EVENT_TUTORIAL_OFF = 7,           // the tutorial was switched off; source its dialog or manager
    GAME_EVENT_FOCUS_LOST = 8,             // the window lost the focus; source -1
    GAME_EVENT_FOCUS_GAINED = 9,           // the window got the focus back; source -1
    GAME_EVENT_HIDDEN_STARTED = 10,        // the controller: a hidden-object game starts; source -1
    GAME_EVENT_HIDDEN_FINISHED = 11,       // a hidden-object game is complete; source -1 or the game
    GAME_EVENT_HIDDEN_LEFT = 12,           // the player leaves a hidden-object game; source -1
    GAME_EVENT_OBJECT_FOUND = 13,          // an object of the find list was found; source -1
    GAME_EVENT_OBJECT_FOUND_AFTER = 14,    // sent right after GAME_EVENT_OBJECT_FOUND; source -1
    GAME_EVENT_MISS_CLICK = 15,            // a click that found nothing; source -1
    GAME_EVENT_MINI_GAME_STARTED = 16,     // the controller opened a mini window; source -1
    GAME_EVENT_MINI_GAME_FINISHED = 17,    // a skippable mini-window game was accepted; source -1
    GAME_EVENT_MINI_WINDOW_CLOSING = 18,   // the controller closes a mini window; source -1
    GAME_EVENT_PLAY_SCENE_READY = 19,      // the hidden-object scene has loaded; source -1
    GAME_EVENT_RESOURCE_SPENT = 20,        // the saved game spent a resource; source the save record
    GAME_EVENT_MOVIE_STARTED = 21,         // a scripted movie started; argument 0 its name; source -1
    GAME_EVENT_MOVIE_STOPPED = 22,         // a scripted movie stopped; argument 0 its name; source -1
    GAME_EVENT_SCENE_CREATED = 23,         // the scene manager made a scene; argument 0 its type; source -1
    GAME_EVENT_LAST_LOCATION_DONE = 24,    // the last location of the story is finished; source -1
    GAME_EVENT_MENU_SHOWN = 25,            // the main menu shows its buttons; source -1
    GAME_EVENT_OBJECT_STATE_CHANGED = 27,  // a world object advanced its state; argument 0 its name
    GAME_EVENT_INVENTORY_ITEM_GONE = 28,   // an item left the inventory list; source the list
};
