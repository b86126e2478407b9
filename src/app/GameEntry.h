// The program's outermost flow: GameMain prepares everything that needs no window (the
// switches, the engine, the file system, the word tables, the single-instance claim,
// the hooks and callbacks, the long-lived managers, the screen size and window mode);
// RunGame opens the window and enters the frame loop; ShutdownGame releases everything.
#pragma once

#include <cstdint>
#include <string>

class CSprite;

struct TShellSwitches
{
    bool forceFullScreen = false; // the whole command line
    bool advancedLog = false;     // anywhere
    bool cheats = false;          // the whole command line
    bool noVfs = false;           // anywhere
    bool fastHint = false;        // anywhere
};

// The command line as the program sees it: at most 511 bytes are looked at.
TShellSwitches ParseCommandLine(const std::string& commandLine);

// 0 when the game may run, -1 when another copy runs (that one is raised).
int GameMain(int argc, const char** commandLine);
// Opens the window and runs the frame loop until the game ends. False, with the
// reason on standard error, when the game could not start (no data, no window).
bool RunGame();
// RunGame up to the frame loop: the window, the managers, the main menu scene. A caller that
// steps the frames itself (a test on the null backends) uses this in place of RunGame.
bool StartGameSystems();
void ShutdownGame();

// The file hooks of the engine: reads and frees through the virtual file system.
void* VfsLoadFileHook(const char* path, uint32_t* size);
void VfsFreeFileHook(void* buffer);

// "advertisement_site" is opened at exit only when this holds: an http or https address.
bool IsAdvertisementAddress(const std::string& text);

// Deletes a folder with everything in it; links inside are removed, never followed.
// A path that is itself a link is refused. False when anything stayed.
bool DeleteFolderTree(const std::string& path);
// The per-user folder that "delete_profile" may remove: the game's own folder below the
// user data folder, never that folder or a parent. Empty when there is none.
std::string DeletableGameFolder(const std::string& gamePath, const std::string& userDataFolder,
                                const std::string& gameTechName);

// The eight sprites of the edge field mask, in the order of its members.
extern CSprite* g_EdgeMaskSprites[8];
