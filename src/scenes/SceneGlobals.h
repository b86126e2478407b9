// Process-wide state of the game flow that the shell and the scenes share: the
// controller's transition state, the switches of a run without saving and of the dim
// and black-fade requests, the current games, and the panning and board-layout queries.
#pragma once

#include <string>
#include <vector>

class CBaseGame;
struct TGame;
struct TLocation;
struct TSubLocation;

// The controller's leave mode: what its next "black" does (1 back to the main menu, 0 nothing);
// the shell ignores Escape in modes 1, 5 and 6.
extern int g_ControlCenterState;
// Set for a run played without saving (replays from the extras).
extern bool g_SavingDisabled;
// The controller's current game and mini-window game; null when none.
extern CBaseGame* g_MainGame;
extern CBaseGame* g_AddlyGame;
// The location being played (filled by the controller's OpenLocation), its current
// sub-location and the descriptions of the main game; null pointers when none.
extern TLocation g_CurrentLocation;
extern TSubLocation* g_CurrentSubLocation;
extern TGame* g_ActiveGameDesc;
extern TGame* g_CurrentGameDesc;
extern int g_CurrentSubLocationNumber; // -1 none
extern int g_CurrentGameNumber;        // -1 none
// The active player (0 or 1); the location loader reads that player's prompts.
extern int g_CurrentPlayer;
// Set while the hidden-object scene's controller exists; Play does nothing while clear.
extern bool g_ControllerActive;
extern bool g_ConversationDim;
extern bool g_BlackFadeRequest;
// The game-flow controller's background fade alpha 0..255.
extern float g_BackgroundAlpha;
extern float g_HintChargeTimer;
// Set once the menu has been created after start-up.
extern bool g_MenuShownOnce;
// Raised by every menu creation; the profile's settings resume the music while set.
extern bool g_ResumeMenuMusic;
// The stage of a replay from the extras; 5 or 6 once it has ended, when the menu reopens the
// dialogs named in g_ReturnToDialogs (the extras controls fill it) and sets the stage to 0.
extern int g_ReplayStage;
extern std::vector<std::string> g_ReturnToDialogs;
// The level replayed alone from the extras; -1 none.
extern int g_ReplayedLevel;
// Developer switches: end the movie that plays; enable the menu's "FreePlay".
extern bool g_DebugSkipMovie;
extern bool g_DebugFreePlay;

// True when no game runs or the running game does not use the board layout (the background then scrolls with the camera).
bool HasNoBoardLayoutGame();
// The frame callback's panning step: g_SceneScroller.Update (CSceneScroller.cpp).
void UpdateScenePanning();
// A background track key drawn from the current track list among the known sounds,
// avoiding the last one, and the pause before it; false when there is nothing to choose.
bool ChooseNextMusicTrack(std::string* key, float* delay);
// The current track list (entries "name|levels"), set by the running game.
extern std::vector<std::string> g_MusicTrackList;
