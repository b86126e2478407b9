// The developer save points: prepared game states listed in the save-points file, which
// two cheat keys of the main menu step through. Applying one copies its "point.save" and
// "screen" into the current profile's folder, tags the profile with the point's name,
// loads and saves the profile's state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CProfile;

struct TSavePoint
{
    std::string name;
    std::wstring text; // the localised text of the name
    std::string path;  // prefix of "point.save" and "screen"
};

extern std::vector<TSavePoint> g_SavePoints;

// LoadSavePoints on the game's list file; always true.
bool InitSavePoints();
// Replaces the list with the file's save points; false (and an empty list) for a null
// path, a missing file or no root "SavePoints".
bool LoadSavePoints(const char* path);
// Index of the first save point whose name the profile holds as a resource; -1 for null or
// none.
int32_t FindCurrentSavePoint(const CProfile* profile);
// Puts save point `index` into the current profile: its "point.save" becomes the profile's
// ".save" and its "screen" the profile's "screen" (both through the atomic writer), the
// state is loaded, tagged with the point's name and saved. False for an index out of
// range, without a current profile or an unsafe profile name, when "point.save" is missing,
// or when the ".save" cannot be written (the old one then stays whole).
bool ApplySavePoint(int32_t index);
// Opens "SavePointChangedDialog" of screen 1 with the point's text in its "text_ctrl";
// nothing for an index out of range or without the dialog.
void ShowSavePointChangedDialog(int32_t index);
// Step back or forward from the current profile's save point (from none: the first),
// wrapping, apply it and show the dialog when it applied. False without a current
// profile or with an empty list.
bool SelectPreviousSavePoint();
bool SelectNextSavePoint();
