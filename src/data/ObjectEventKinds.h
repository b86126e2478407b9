// The object-event kinds by number: what the world-object registry delivers to the objects
// whose state waits for an event (scenes/WorldObjectNames.h holds their names). Here, below
// the GUI, because controls and movies send some of them through their game links.
#pragma once

constexpr int kObjectEventCount = 14;

enum : int
{
    OBJECT_EVENT_BEGIN_MOVIE = 0,
    OBJECT_EVENT_END_MOVIE = 1,
    OBJECT_EVENT_ITERATE_OBJECT = 2,
    OBJECT_EVENT_OBJECT_FLY_END = 3,
    OBJECT_EVENT_OPEN_TUTORIAL_HINT = 4,
    OBJECT_EVENT_CLOSE_TUTORIAL_HINT = 5,
    OBJECT_EVENT_OPEN_FRAME = 6,
    OBJECT_EVENT_START_CLOSE_FRAME = 7,
    OBJECT_EVENT_CLOSE_FRAME = 8,
    OBJECT_EVENT_OPEN_DIALOG = 9,
    OBJECT_EVENT_CLOSE_DIALOG = 10,
    OBJECT_EVENT_CLICK_BUTTON = 11,
    OBJECT_EVENT_KILL_OBJECT = 12,
    OBJECT_EVENT_DRAG_OBJECT = 13,
};
