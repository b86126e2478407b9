#include "profiles/SaveLoadTSaveLocation.h"

#include "platform/AtomicFile.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileReader.h"
#include "profiles/CSaveFileWriter.h"
#include "profiles/ISaveGameHost.h"
#include "shell/TextConversion.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
constexpr int32_t kInProgress = 1;
constexpr int32_t kCannotOpen = 6;

bool Load(const std::string& path, TSaveLocation& record)
{
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error))
    {
        g_ProfileManager.SaveStatus = kCannotOpen;
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxSaveFileBytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        g_ProfileManager.SaveStatus = kCannotOpen;
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
    if (in.peek() != std::char_traits<char>::eof())
        return false; // grew while it was read
    CSaveFileReader::TPlacement placement;
    placement.returningFromSubGame = SaveGameHost().ReturningFromSubGame();
    placement.enteringSubGame = SaveGameHost().EnteringSubGame();
    const int status = CSaveFileReader::ReadFile(bytes, record, placement);
    g_ProfileManager.SaveStatus = status;
    if (status != CSaveFileReader::kOk)
        return false;
    AddActionLog("SaveLoadTSaveLocation load ended");
    return true;
}

bool Save(const std::string& path, const std::string& actionsPath, TSaveLocation& record)
{
    std::error_code error;
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
    {
        g_ProfileManager.SaveStatus = kCannotOpen;
        return false;
    }
    if (std::filesystem::is_directory(file, error))
    {
        g_ProfileManager.SaveStatus = kCannotOpen;
        return false;
    }
    const std::vector<uint8_t> bytes = CSaveFileWriter::BuildFile(record);
    if (!WriteFileAtomically(path, bytes.data(), bytes.size()))
        return false;
    // The file holds the committed counts; now the live record does too.
    for (auto& entry : record.m_Inventories)
    {
        for (TInventoryItem& item : entry.second.m_Items.items)
        {
            if (item.extraCount > 0)
            {
                const int64_t count = static_cast<int64_t>(item.count) + item.extraCount;
                item.count = count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
                item.extraCount = 0;
            }
        }
    }
    g_ProfileManager.SaveStatus = 0;
    AddActionLog("SaveLoadTSaveLocation save ended");
    if (!record.m_PendingActionLog.empty())
    {
        if (!actionsPath.empty())
            AppendActionLogFile(actionsPath, record.m_PendingActionLog);
        record.m_PendingActionLog.clear();
    }
    return true;
}
} // namespace

std::wstring RemoveExtension(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : path.substr(0, dot);
}

bool SaveLoadTSaveLocation(const std::wstring& path, TSaveLocation& record, bool load)
{
    AddActionLog(load ? "SaveLoadTSaveLocation load" : "SaveLoadTSaveLocation save");
    g_ProfileManager.SaveStatus = kInProgress;
    std::string narrow;
    if (path.empty() || !WideToUtf8(path, &narrow))
    {
        g_ProfileManager.SaveStatus = kCannotOpen;
        return false;
    }
    if (load)
        return Load(narrow, record);
    std::string actions;
    const std::wstring base = RemoveExtension(path);
    if (!base.empty() && WideToUtf8(base + L".actions", &actions))
        return Save(narrow, actions, record);
    return Save(narrow, std::string(), record);
}
