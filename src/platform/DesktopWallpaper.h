// Making a picture file the desktop's wallpaper through the desktop's own setting, found
// from XDG_CURRENT_DESKTOP: gsettings for GNOME and its relatives, Cinnamon and MATE,
// plasma-apply-wallpaperimage for KDE Plasma. The programs run with their arguments, never
// through a shell; the picture is stretched over the screen. Game thread only.
#pragma once

#include <string>
#include <vector>

// The commands (each argv, program first) that set `path` on the desktop named by
// `desktops` (XDG_CURRENT_DESKTOP: names separated by ':', any case); empty when none of
// the names is a known desktop or the path is not absolute.
std::vector<std::vector<std::string>> PlatformWallpaperCommands(const std::string& desktops, const std::string& path);

// Runs the commands for the current desktop. False, with a line in the platform log,
// when no desktop setting is known or a command cannot be started.
bool PlatformSetDesktopWallpaper(const std::string& path);

// Replaces the start of the commands (tests see what would run); null puts it back.
using PlatformCommandStarter = bool (*)(const std::vector<std::string>& argv);
void PlatformSetWallpaperStarter(PlatformCommandStarter starter);
