/*
 * Rebuilds a data path one component at a time, each looked up in the folder spelled by the
 * components before it. An exact name costs one status query; only a miss lists the folder and
 * compares names. After the first component that matches nothing, the rest is copied without
 * touching the disk.
 */
#include "platform/PathResolver.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The on-disk spelling of `name` inside `folder`, or empty when nothing matches.
std::string MatchInFolder(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::vector<std::string> matches;
    // A folder that cannot be opened or read ends the loop through `ec` instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    {
        std::string entry = it->path().filename().string();
        if (NamesEqualNoCase(entry, name))
            matches.push_back(std::move(entry));
    }
    if (matches.empty())
        return {};
    // Directory iteration has no fixed order; without the sort the pick among several spellings
    // could differ between machines.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}
}

bool NamesEqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::string ResolvePath(const std::string& dataPath)
{
    std::string path = dataPath;
    std::replace(path.begin(), path.end(), '\\', '/');

    std::string result;
    bool onDisk = true; // the folder built so far exists, so matching may go on
    size_t pos = 0;
    if (!path.empty() && path[0] == '/')
    {
        // One character, not assigned from a literal: GCC 12 takes that assignment for an
        // overlapping copy (-Wrestrict) in optimised builds.
        result.push_back('/');
        pos = 1;
    }
    while (pos <= path.size())
    {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        std::string part = path.substr(pos, next - pos);
        const bool last = next >= path.size();

        // Empty parts (from doubled separators), "." and ".." are copied without a lookup.
        if (!part.empty() && part != "." && part != ".." && onDisk)
        {
            std::error_code ec;
            const std::string exact = result + part;
            // symlink_status does not follow links, so a link whose target is missing still counts
            // as an exact match.
            if (!fs::exists(fs::symlink_status(exact, ec)))
            {
                // With only "data" on disk, "DATA\Img\a.png" becomes "data/Img/a.png": the first
                // part takes the disk's spelling, "Img" finds nothing and "a.png" is no longer
                // looked up.
                const std::string match = MatchInFolder(result, part);
                if (match.empty())
                    onDisk = false;
                else
                    part = match;
            }
        }
        result += part;
        if (last)
            break;
        result += '/';
        pos = next + 1;
    }
    return result;
}
