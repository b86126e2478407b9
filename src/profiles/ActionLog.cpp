#include "profiles/ActionLog.h"

#include "platform/AtomicFile.h"
#include "profiles/CProfileManager.h"

#include <zlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

std::string FormatActionLogRecord(const std::tm& when, const std::string& text)
{
    char stamp[80] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d.%X ", &when);
    return std::string(stamp) + text + "#";
}

void AddActionLog(const std::string& text)
{
    if (g_ProfileManager.m_Profiles.empty())
        return;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    profile->m_SaveLocation.m_PendingActionLog += local ? FormatActionLogRecord(*local, text) : text + "#";
}

bool AppendActionLogFile(const std::string& path, const std::string& text)
{
    if (text.size() > static_cast<size_t>(INT32_MAX))
        return false;
    uLongf packedSize = compressBound(static_cast<uLong>(text.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION) != Z_OK ||
        packedSize > static_cast<uLongf>(INT32_MAX))
        return false;

    std::string content;
    std::error_code error;
    const std::filesystem::path file(path);
    if (std::filesystem::exists(file, error))
    {
        if (!std::filesystem::is_regular_file(file, error))
            return false;
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return false;
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return false;
    }
    const uint32_t lengths[2] = {static_cast<uint32_t>(packedSize), static_cast<uint32_t>(text.size())};
    for (const uint32_t v : lengths)
        for (int i = 0; i < 4; ++i)
            content.push_back(static_cast<char>(v >> (8 * i)));
    content.append(reinterpret_cast<const char*>(packed.data()), packedSize);
    return WriteFileAtomically(path, content);
}
