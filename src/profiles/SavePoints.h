// The developer save points: prepared game states listed in the save-points file, which
// two cheat keys of the main menu step through.
#pragma once

#include <string>
#include <vector>

struct TSavePoint
{
    std::string name;
    std::wstring text; // the localised text of the name
    std::string path;  // prefix of "point.save" and "screen"
};

extern std::vector<TSavePoint> g_SavePoints;

// LoadSavePoints on the game's list file; always true.
bool InitSavePoints();
// Replaces the list with the file's save points and clears the selection; false (and an
// empty list) for a null path, a missing file or no root "SavePoints".
bool LoadSavePoints(const char* path);
// Step through the list; false when it is empty. The chosen point is only remembered
// (g_CurrentSavePoint); nothing applies it to the profile.
bool SelectPreviousSavePoint();
bool SelectNextSavePoint();
extern int g_CurrentSavePoint;
