// Process-wide state of the game flow that the shell and the scenes share: the
// controller's transition state, the switches of a run without saving and of the dim
// and black-fade requests, the current games, and the panning and board-layout queries.
#pragma once

#include "scenes/SceneIds.h"

#include <string>
#include <vector>

class CBaseGui;
class IRunningGame;
struct TGame;
struct TLocation;
struct TSubLocation;

// The controller's leave mode (LEAVE_*): what its next "black" does; the shell ignores Escape
// in modes 1, 5 and 6.
extern int g_ControlCenterState;
// Set for a run played without saving (replays from the extras).
extern bool g_SavingDisabled;
// The controller's current game as the layers below games/ see it; null when none. games/ keeps
// the current games (g_MainGame, g_AddlyGame in games/CBaseGame.h) and installs the source as
// the program starts; without one there is no game.
using RunningGameSource = IRunningGame* (*)();
void SetRunningMainGameSource(RunningGameSource source);
IRunningGame* RunningMainGame();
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
// The rest of the controller-wide state (games, dialogs and the HUD read it); g_ControlCenterState
// is the leave mode.
// The cross-fade value after a switch: the current game is drawn with this alpha, the previous
// one (g_PreviousSceneGame) with 255 minus it.
extern float g_PreviousSceneAlpha;
// The player was switched; the next Play resets the interface state for the player.
extern bool g_PlayerChangePending;
// The controller's Release stores the game state while set.
extern bool g_SaveOnRelease;
extern bool g_MiniWindowOpen;
// The HUD is locked (tutorial or cut-scene).
extern bool g_HudLocked;
// Seconds of hint charge; the hint button's recharge animation (-1 none) and whether it ran out.
extern float g_HintCharge;
extern int g_HintAnimation;
extern bool g_HintAnimationDone;
// The emitter of the game parameter "scale_particle"; -1 none.
extern int g_ScaleEmitter;
// The mini-window skip charge in percent (skip allowed at 100) and its rate.
extern float g_SkipCharge;
extern float g_SkipChargeRate;
// Set around the Play that enters another game of the same sub-location from a running game,
// and around the Play that returns from a sub-game to its parent.
extern bool EnteringSubGame;
extern bool ReturningFromSubGame;
// Set while a game just finished is stored on the way out.
extern bool g_FinishingStore;
// Cleared while the flow leaves a finished game.
extern bool g_NotLeavingFinishedGame;
// The "right_menu" control of the hidden-object screen; null when the interface has none.
extern CBaseGui* g_RightMenu;
extern bool g_ConversationDim;
extern bool g_BlackFadeRequest;
// The game-flow controller's background fade alpha 0..255.
extern float g_BackgroundAlpha;
extern float g_HintChargeTimer;
// Set once the menu has been created after start-up.
extern bool g_MenuShownOnce;
// Set when a game whose scene cannot be read sends the player back to the menu; the menu says
// so once ("game_refused_dialog") and clears it.
extern bool g_MenuSaysGameRefused;
// Raised by every menu creation; the profile's settings resume the music while set.
extern bool g_ResumeMenuMusic;
// The stage of a replay from the extras; 5 or 6 once it has ended, when the menu reopens the
// dialogs named in g_ReturnToDialogs (the extras controls fill it) and sets the stage to 0.
extern int g_ReplayStage;
extern std::vector<std::string> g_ReturnToDialogs;
// The replay request of the extras: the location, sub-location, game and parent game (-1
// none) that a replay started from the main menu plays.
extern std::string g_ReplayLocation;
extern int g_ReplaySubLocation;
extern int g_ReplayGame;
extern int g_ReplayParentGame;
// The level replayed alone from the extras; -1 none.
extern int g_ReplayedLevel;
// Developer switches: end the movie that plays; enable the menu's "FreePlay".
extern bool g_DebugSkipMovie;
extern bool g_DebugFreePlay;

// True when no game runs or the running game does not use the board layout (the background then scrolls with the camera).
bool HasNoBoardLayoutGame();
// The frame callback's panning step: g_SceneScroller.Update (CSceneScroller.cpp).
void UpdateScenePanning();
// The music of the running game, and the sound manager's choice of the next track. The list
// entries are "track|game|game..." (an entry without numbers serves every game; with one entry
// only, it serves every game). Among the entries for g_ActiveGameDesc's number a known track
// other than g_LastGameMusic is drawn (up to 100 draws); *delay is "pause_between_sound". On
// entry *key is the track playing now. False for null arguments, an empty list, no main game
// description, no candidate, no candidate the sound manager knows, or when the track playing
// now is a candidate still playing.
bool ChooseNextMusicTrack(std::string* key, float* delay);
// True while the current music channel plays a track of the list that serves the main game.
bool IsMainGameMusicPlaying();
// The track name of a music list entry ("name|game|game...").
std::string MusicEntryTrack(const std::string& entry);
// The current track list: the opened location's "MusicArray", emptied by the main menu; the
// track chosen last.
extern std::vector<std::string> g_MusicTrackList;
extern std::string g_LastGameMusic;

// HUD, front pass, earthquake and background sounds of the controller; the games, the HUD and
// the world objects read some of them.
class CWorldObject;
// The toolbar's "LockBtn" state kept while the HUD is locked.
extern int g_LockButtonState;
// The fixed inventory strip draws itself only while set (the opposite of the HUD lock).
extern bool g_StaticInventoryShown;
// The scene offset at which the game being faded out is drawn.
extern float g_PreviousSceneOffsetX;
extern float g_PreviousSceneOffsetY;
// Set by a game's UseHint when the hint was really used, cleared when it found nothing.
extern bool g_HintSpent;
// A request to finish the top mini-window game (developer key F4, the menu's finish button).
extern bool g_FinishMiniGameRequest;
// Developer flags: the hidden-object game skips its play logic; sprite objects show their state.
extern bool g_DevFreezeFindGame;
extern bool g_DevShowActiveObjects;
// A screen shake runs; the world object the player drags (null none).
extern bool g_EarthquakeActive;
extern CWorldObject* g_DraggedWorldObject;
// Seconds until the chosen background sound starts; it has started and not ended.
extern float g_BackSoundPause;
extern bool g_BackSoundPlaying;
// The location the next hidden-object scene opens: set when a finished location leads on (by
// the controller or the map panel), taken and cleared by the controller's Create.
extern std::string g_NextLocationName;
// The description type of the object under the last press; the controller counts it against its
// "Global_Objects" list on its next update and clears it.
extern std::string g_LastClickedType;
// The current game is not updated while set ("ButtonPause").
extern bool g_GamePaused;

// Per-frame flow and the screens between games. The comics dialog was opened by the global
// map, not as a queued screen; the next leaving fade starts black (set when a closing
// conversation starts, by the games and the map; cleared by the switch). The screen black
// that a conversation hands over is in shell/ScreenBlack.h.
extern bool g_ComicsOpenedByMap;
extern bool g_BlackOnLeaveRequest;
