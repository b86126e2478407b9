/*
 * Checks a path part by part without touching the disk, and folds spellings of one path into a
 * single key.
 */
#include "shell/GameFolderPath.h"

bool IsGameFolderPath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i)
    {
        // A separator is imagined past the end so that the last part is checked as well: in "a/.."
        // the ".." is compared at i = 4.
        const char c = i < path.size() ? path[i] : '/';
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
        if (c != '/' && c != '\\')
            continue;
        if (path.compare(start, i - start, "..") == 0)
            return false;
        start = i + 1;
    }
    return true;
}

std::string GameFileKey(const std::string& path)
{
    std::string key = path;
    for (char& c : key)
    {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}
