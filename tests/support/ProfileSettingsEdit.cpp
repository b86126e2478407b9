/*
 * Decodes the first "Tester.prf" met under the home folder, hands its settings to the callback and
 * encodes the whole file anew, with the rank carried over as read.
 */
#include "support/ProfileSettingsEdit.h"

#include "profiles/CProfileSettingsFile.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

bool EditTesterSettings(const ScratchFolder& root, const std::function<void(TProfileSettings&)>& edit)
{
    std::error_code ec;
    // With the error code given, a missing home folder makes an empty walk instead of an
    // exception, and the result is false.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.File("home"), ec))
    {
        if (entry.path().filename() != "Tester.prf")
            continue;
        std::string image;
        if (CProfileSettingsFile::ReadFile(entry.path().string(), &image) != CProfileSettingsFile::kRead)
            return false;
        std::wstring name;
        std::string rank;
        TProfileSettings settings;
        if (CProfileSettingsFile::Decode(image, &name, &rank, &settings) != CProfileSettingsFile::kRead)
            return false;
        edit(settings);
        // Truncates the file only after it was read and decoded, so a profile that fails either
        // step stays as it was.
        std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
        out << CProfileSettingsFile::Encode("Tester", rank, settings);
        return static_cast<bool>(out);
    }
    return false;
}
