/*
 * Builds per-user folders from environment variables and the desktop's user-dirs.dirs file, and
 * checks single file names. Variables pass through one helper that turns unset and relative values
 * into an empty string, which callers take as the signal to try the next source. Paths are only
 * composed here; no folder is created.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <fstream>

namespace
{
std::string AbsoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    std::string s(value);
    // Stops at one character so that "/" survives.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file, with $HOME expanded.
std::string DocumentsFromUserDirs(const std::string& home)
{
    std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
    if (config.empty())
        config = home + "/.config";
    const std::string file = config + "/user-dirs.dirs";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line))
    {
        // Matches at the line start only, so commented-out entries are skipped. The first match
        // decides, even when its value is unusable.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home "/home/u", "$HOME/Papers" becomes "/home/u/Papers".
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (value.empty() || value[0] != '/')
            return {};
        // Must precede the comparison with home: "$HOME/" expands to "/home/u/" and equals home
        // only once the slash is gone.
        while (value.size() > 1 && value.back() == '/')
            value.pop_back();
        // "$HOME/" alone means the documents folder is switched off.
        if (value == home)
            return {};
        return value;
    }
    return {};
}
}

std::string UserDataFolder()
{
    const std::string data = AbsoluteEnv("XDG_DATA_HOME");
    if (!data.empty())
        return data;
    const std::string home = AbsoluteEnv("HOME");
    if (home.empty())
        return {};
    return home + "/.local/share";
}

std::string UserDocumentsFolder()
{
    const std::string home = AbsoluteEnv("HOME");
    if (home.empty())
        return {};
    const std::string fromDirs = DocumentsFromUserDirs(home);
    if (!fromDirs.empty())
        return fromDirs;
    return home + "/Documents";
}

bool IsSafeFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // As unsigned char, UTF-8 bytes from 0x80 up pass; as negative values they would count as
    // control characters.
    for (unsigned char c : name)
    {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return true;
}
