// The flow states of the game-flow controller (CGameControlCenter::m_FlowState): what its
// update does with the current game.
#pragma once

enum : int
{
    FLOW_STATE_OPENING = 0,
    FLOW_STATE_RUNNING = 2,
    FLOW_STATE_HELD = 3,                // running, but the end of the game does not advance
    FLOW_STATE_WON = 4,                 // the winning pause
    FLOW_STATE_WINDOW_ACCEPTED = 5,     // a mini window's game was accepted
    FLOW_STATE_FINISHED = 6,            // toward the exit splash
    FLOW_STATE_LOST = 7,
    FLOW_STATE_ENTER_NEXT_GAME = 10,
    FLOW_STATE_SUB_LOCATION = 11,       // go to another sub-location
    FLOW_STATE_SUB_LOCATION_STORED = 12, // the same, the running game already stored
    FLOW_STATE_NEXT_LOCATION = 14,
    FLOW_STATE_ZOOM = 15,               // zoom into a sub-game first
    FLOW_STATE_FINAL_COMICS = 16,
};
