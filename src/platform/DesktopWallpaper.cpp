/*
 * Turns a list of desktop names and a picture path into argument lists, then starts those programs
 * in order. PlatformWallpaperCommands only computes, touching neither environment nor processes,
 * so its choices can be checked without running anything. PlatformSetDesktopWallpaper reads the
 * environment, asks it for the commands and hands each one to the replaceable starter or, when
 * that is null, to PlatformStartDetached.
 */
#include "platform/DesktopWallpaper.h"

#include "platform/DetachedProcess.h"
#include "platform/PlatformLog.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace
{
PlatformCommandStarter s_Starter = nullptr;

std::string Lower(std::string text)
{
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "file://" and the path with every byte but the unreserved ones and '/' escaped.
std::string FileUri(const std::string& path)
{
    std::string uri = "file://";
    for (unsigned char c : path)
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
        {
            // Room for '%', two hex digits and the terminator: a space becomes "%20", and a
            // two-byte UTF-8 letter becomes two such escapes.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

std::vector<std::vector<std::string>> GsettingsCommands(const char* schema, const char* key, const std::string& value,
                                                        bool darkToo)
{
    std::vector<std::vector<std::string>> commands;
    commands.push_back({"gsettings", "set", schema, key, value});
    if (darkToo)
        commands.push_back({"gsettings", "set", schema, "picture-uri-dark", value});
    commands.push_back({"gsettings", "set", schema, "picture-options", "stretched"});
    return commands;
}
}

std::vector<std::vector<std::string>> PlatformWallpaperCommands(const std::string& desktops, const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return {};
    size_t start = 0;
    const std::string names = Lower(desktops);
    // The first known name wins. For "ubuntu:GNOME", "ubuntu" matches nothing, start moves to 7
    // and "gnome" matches. The last piece sets start to size + 1, which ends the loop.
    while (start <= names.size())
    {
        size_t end = names.find(':', start);
        if (end == std::string::npos)
            end = names.size();
        const std::string name = names.substr(start, end - start);
        start = end + 1;
        if (name == "gnome" || name == "unity" || name == "budgie" || name == "pantheon" || name == "gnome-flashback")
            return GsettingsCommands("org.gnome.desktop.background", "picture-uri", FileUri(path), true);
        if (name == "x-cinnamon" || name == "cinnamon")
            return GsettingsCommands("org.cinnamon.desktop.background", "picture-uri", FileUri(path), false);
        if (name == "mate")
            return GsettingsCommands("org.mate.background", "picture-filename", path, false);
        if (name == "kde")
            return {{"plasma-apply-wallpaperimage", path}};
    }
    return {};
}

bool PlatformSetDesktopWallpaper(const std::string& path)
{
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    const auto commands = PlatformWallpaperCommands(desktop ? desktop : "", path);
    if (commands.empty())
    {
        PlatformLog("Desktop wallpaper: no known setting for the desktop \"%s\"; %s is not set as wallpaper",
                    desktop ? desktop : "", path.c_str());
        return false;
    }
    bool all = true;
    // The start stands left of &&, so a failed command does not keep the later ones from being
    // tried.
    for (const auto& command : commands)
        all = (s_Starter ? s_Starter(command) : PlatformStartDetached(command, "Desktop wallpaper")) && all;
    return all;
}

void PlatformSetWallpaperStarter(PlatformCommandStarter starter)
{
    s_Starter = starter;
}
