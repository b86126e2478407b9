/*
 * Moves a game-state record between memory and its two file generations, reporting the outcome
 * through g_ProfileManager.SaveStatus. A load tries the newest file and falls back to the previous
 * one, except when reading the newest failed on the way. A save builds the image, checks whether
 * the file in place deserves to be kept, replaces it atomically, and only then changes the live
 * record. SaveStatus is set to corrupt on entry and overwritten on the way out.
 */
#include "profiles/SaveLoadTSaveLocation.h"

#include "engine/EngineRef.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileReader.h"
#include "profiles/CSaveFileWriter.h"
#include "profiles/ESaveStatus.h"
#include "profiles/ISaveGameHost.h"
#include "shell/TextConversion.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace
{
constexpr const char kPreviousSuffix[] = ".previous";

std::span<const uint8_t> AsBytes(const std::string& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// Reads one generation into `record`; its status.
int32_t LoadOne(const std::string& path, TSaveLocation& record)
{
    std::string bytes;
    std::string why;
    switch (ReadWholeFile(path, kMaxSaveFileBytes, true, &bytes, &why))
    {
    case EWholeFileRead::kMissing:
    case EWholeFileRead::kNotAFile:
        return kSaveStatusCannotOpen;
    // Counts as broken content rather than a failed read, so LoadSaveGenerations goes on to the
    // previous generation.
    case EWholeFileRead::kTooLarge:
        return kSaveStatusCorrupt;
    case EWholeFileRead::kFailed:
        EngineLog("Profiles: \"%s\" could not be read (%s)", path.c_str(), why.c_str());
        return kSaveStatusReadFailed;
    case EWholeFileRead::kRead:
        break;
    }
    CSaveFileReader::TPlacement placement;
    placement.returningFromSubGame = SaveGameHost().ReturningFromSubGame();
    placement.enteringSubGame = SaveGameHost().EnteringSubGame();
    return CSaveFileReader::ReadFile(AsBytes(bytes), record, placement);
}

// The file at `path` is a sound generation, worth keeping as the previous one: its version
// text and checksum are right. A damaged file in place is replaced and the previous
// generation stays.
bool InPlaceIsSound(const std::string& path)
{
    std::string bytes;
    const EWholeFileRead read = ReadWholeFile(path, kMaxSaveFileBytes, true, &bytes);
    if (read == EWholeFileRead::kMissing)
        return false;
    // Whatever else is found in place, including an oversized file or one that could not be read,
    // is logged and not kept.
    if (read == EWholeFileRead::kRead && CSaveFileReader::CheckFile(AsBytes(bytes)) == CSaveFileReader::kOk)
        return true;
    EngineLog("Profiles: \"%s\" is no sound save; the new one replaces it and the previous generation stays",
              path.c_str());
    return false;
}

bool Save(const std::string& path, const std::string& actionsPath, TSaveLocation& record)
{
    // The error_code overloads report trouble as false instead of throwing. An empty parent means
    // a bare file name, which needs no folder check.
    std::error_code error;
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.parent_path();
    if ((!folder.empty() && !std::filesystem::is_directory(folder, error)) ||
        std::filesystem::is_directory(file, error))
    {
        g_ProfileManager.SaveStatus = kSaveStatusCannotOpen;
        return false;
    }
    // One buffer for every save: a fresh one of this size costs more than filling it.
    static std::vector<uint8_t> bytes;
    CSaveFileWriter::BuildFile(record, bytes);
    const bool keep = InPlaceIsSound(path);
    if (!WriteFileAtomicallyKeepingPrevious(path, keep ? path + kPreviousSuffix : std::string(), bytes.data(),
                                            bytes.size()))
    {
        g_ProfileManager.SaveStatus = kSaveStatusWriteFailed;
        return false;
    }
    // The file holds the committed counts; now the live record does too.
    for (auto& entry : record.m_Inventories)
    {
        for (TInventoryItem& item : entry.second.m_Items.items)
        {
            if (item.extraCount > 0)
            {
                // Summed in 64 bits so that the cap can be tested before narrowing: 2147483640
                // plus 10 gives 2147483650, stored as 2147483647.
                const int64_t count = static_cast<int64_t>(item.count) + item.extraCount;
                item.count = count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
                item.extraCount = 0;
            }
        }
    }
    g_ProfileManager.SaveStatus = kSaveStatusOk;
    AddActionLog("SaveLoadTSaveLocation save ended");
    if (!record.m_PendingActionLog.empty())
    {
        if (!actionsPath.empty())
            AppendActionLogFile(actionsPath, record.m_PendingActionLog);
        // Cleared with or without an actions path, so the next save does not append these entries
        // again.
        record.m_PendingActionLog.clear();
    }
    return true;
}
} // namespace

std::wstring RemoveExtension(const std::wstring& path)
{
    // The last dot counts: "a.b.save" becomes "a.b".
    const size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : path.substr(0, dot);
}

std::wstring PreviousGenerationPath(const std::wstring& path)
{
    return path + L".previous";
}

bool LoadSaveGenerations(const std::wstring& path, TSaveLocation& record, TSaveGenerations* found)
{
    AddActionLog("SaveLoadTSaveLocation load");
    g_ProfileManager.SaveStatus = kSaveStatusCorrupt;
    TSaveGenerations local;
    // Lets the code below fill one result whether or not the caller wants it; it is reset because
    // a caller's struct may hold an earlier load.
    TSaveGenerations& result = found ? *found : local;
    result = TSaveGenerations();
    std::string narrow;
    if (path.empty() || !WideToUtf8(path, &narrow))
    {
        result.newest = g_ProfileManager.SaveStatus = kSaveStatusCannotOpen;
        return false;
    }
    result.newest = LoadOne(narrow, record);
    // After a failed read the newest file may still be sound, so an older state is not loaded in
    // its place. A missing or broken file does lead on to the second generation, whose status is
    // kept apart.
    if (result.newest != kSaveStatusOk && result.newest != kSaveStatusReadFailed)
    {
        result.previous = LoadOne(narrow + kPreviousSuffix, record);
        result.fromPrevious = result.previous == kSaveStatusOk;
    }
    if (result.newest == kSaveStatusOk || result.fromPrevious)
    {
        g_ProfileManager.SaveStatus = kSaveStatusOk;
        AddActionLog("SaveLoadTSaveLocation load ended");
        return true;
    }
    // A failed read outranks the other statuses, since it says nothing about the content.
    // Otherwise a missing newest file hands over to the previous one: 6 and 5 report 5, whereas 4
    // and 6 report 4.
    if (result.newest == kSaveStatusReadFailed || result.previous == kSaveStatusReadFailed)
        g_ProfileManager.SaveStatus = kSaveStatusReadFailed;
    else
        g_ProfileManager.SaveStatus = result.newest == kSaveStatusCannotOpen ? result.previous : result.newest;
    return false;
}

bool SaveLoadTSaveLocation(const std::wstring& path, TSaveLocation& record, bool load)
{
    if (load)
        return LoadSaveGenerations(path, record, nullptr);
    AddActionLog("SaveLoadTSaveLocation save");
    g_ProfileManager.SaveStatus = kSaveStatusCorrupt;
    std::string narrow;
    if (path.empty() || !WideToUtf8(path, &narrow))
    {
        g_ProfileManager.SaveStatus = kSaveStatusCannotOpen;
        return false;
    }
    std::string actions;
    // The action log is optional: without a dot in the path, or if the conversion fails, the state
    // is still saved.
    const std::wstring base = RemoveExtension(path);
    if (!base.empty() && WideToUtf8(base + L".actions", &actions))
        return Save(narrow, actions, record);
    return Save(narrow, std::string(), record);
}
