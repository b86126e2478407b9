/*
 * Checks profile names through one private function that returns the refusal sentence, or null for
 * a name that passes, and leaves the UTF-8 form behind as a by-product. CheckProfileName turns the
 * result into a message and a log line, while ProfileNameForPath silently returns the UTF-8, so
 * both apply the same rules.
 */
#include "profiles/ProfileNames.h"

#include "engine/EngineRef.h"
#include "platform/UserFolders.h"
#include "shell/TextConversion.h"

namespace
{
// Empty when the name passes; else the sentence for the player.
const wchar_t* RefusalOf(const std::wstring& name, std::string* utf8)
{
    if (!HasNameText(name))
        return L"Please enter a name for the profile.";
    for (wchar_t c : name)
    {
        // The unsigned cast also sends a negative wchar_t, where that type is signed, above
        // 0x10FFFF, so the range test refuses it.
        const auto code = static_cast<uint32_t>(c);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return L"The name holds a character that cannot be stored.";
        if (code < 0x20 || code == 0x7F)
            return L"The name may not hold control characters.";
        if (c == L'/' || c == L'\\')
            return L"The name may not hold \"/\" or \"\\\".";
    }
    if (name == L"." || name == L"..")
        return L"The name may not be \".\" or \"..\".";
    // The conversion cuts long texts: a cut result is too long as well.
    if (name.size() > kMaxProfileNameBytes || !WideToUtf8(name, utf8) || utf8->size() > kMaxProfileNameBytes)
        return L"The name is too long.";
    // Comes last because it judges the UTF-8 form, which exists only once the conversion above has
    // succeeded.
    if (!IsSafeFileName(*utf8))
        return L"The name cannot be used as a folder name.";
    return nullptr;
}
} // namespace

std::wstring WithoutTrailingBlanks(const std::wstring& name)
{
    const size_t end = name.find_last_not_of(L' ');
    return end == std::wstring::npos ? std::wstring() : name.substr(0, end + 1);
}

bool HasNameText(const std::wstring& name)
{
    return name.find_first_not_of(L' ') != std::wstring::npos;
}

bool CheckProfileName(const std::wstring& name, std::wstring* message)
{
    std::string utf8;
    const wchar_t* refusal = RefusalOf(name, &utf8);
    if (!refusal)
        return true;
    if (message)
        *message = refusal;
    // The log line takes narrow text, so the sentence is converted; of the name itself only the
    // length is logged.
    std::string reason;
    WideToUtf8(refusal, &reason);
    EngineRef engine;
    if (engine)
        engine->System_WriteLog("Profile name refused (%zu characters): %s", name.size(), reason.c_str());
    return false;
}

std::string ProfileNameForPath(const std::wstring& name)
{
    std::string utf8;
    return RefusalOf(name, &utf8) ? std::string() : utf8;
}
