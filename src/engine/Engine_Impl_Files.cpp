// Engine_Impl files and settings: whole-file reads through the hooks, paths against
// the program folder, file and folder listing, the INI file and the random generator.
#include "engine/Engine_Impl.h"

#include "engine/IniDocument.h"
#include "engine/engParse.h"
#include "platform/PathResolver.h"
#include "platform/PlatformLog.h"
#include "platform/WholeFileRead.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// The process-wide random seed; engine thread only.
uint32_t g_randomSeed = 0;

// Length limit in bytes for string values handed out by the INI reads, for stored values and for
// Ini_ReadString's default alike; writing applies no limit.
constexpr size_t kIniValueLimit = 255;

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// '*' any run, '?' any one character; ASCII letters match in any case.
bool MaskMatches(const char* mask, const char* name)
{
    // Position just after the last '*' seen and the name position it was tried at. On a mismatch
    // the star takes one more character and matching resumes there. With "*ab" against "aab", the
    // 'b' meets the second 'a', so the name restarts one further on at "ab" and matches.
    const char* starMask = nullptr;
    const char* starName = nullptr;
    while (*name)
    {
        if (*mask == '*')
        {
            starMask = ++mask;
            starName = name;
        }
        else if (*mask == '?' || (*mask && LowerAscii(*mask) == LowerAscii(*name)))
        {
            ++mask;
            ++name;
        }
        else if (starMask)
        {
            mask = starMask;
            name = ++starName;
        }
        else
        {
            return false;
        }
    }
    // Stars left over at the end of the name match an empty run; anything else left means the name
    // was too short, so "a?" does not match "a".
    while (*mask == '*')
        ++mask;
    return *mask == 0;
}

bool NameMatches(const std::string& mask, const std::string& name)
{
    // "*.*" is the classic "everything", names without a dot included.
    if (mask == "*.*" || mask == "*")
        return true;
    return MaskMatches(mask.c_str(), name.c_str());
}

int ParseIniInt(const std::string& text)
{
    return engParseInt<int>(text.c_str());
}

float ParseIniFloat(const std::string& text)
{
    // std::from_chars ignores the locale but takes neither leading blanks nor a plus sign, so both
    // are skipped by hand. Text after the number is ignored: " +1.5x" gives 1.5. Text that doesn't
    // parse, or is out of range, gives 0, not the caller's default.
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    if (p < end && *p == '+')
        ++p;
    float value = 0.0f;
    const auto result = std::from_chars(p, end, value);
    if (result.ec != std::errc())
        return 0.0f;
    return value;
}
}

// Without a load hook the caller gets a new buffer one byte longer than the file, with a zero at
// the end so that text can be used as a C string; *size leaves that byte out. The caller owns the
// buffer and gives it back through Resource_ReleaseFile.
void* Engine_Impl::Resource_ReadFile(const char* fileName, uint32_t* size)
{
    if (m_loadHook)
    {
        void* data = m_loadHook(fileName, size);
        // The hook's failure keeps the log and the last error as they are; the player
        // still learns which file is missing.
        if (!data)
            PlatformLogError("Can't load resource: %s", fileName ? fileName : "");
        return data;
    }
    if (!fileName)
        return nullptr;

    // Only regular files: a folder opens like a file here but reads nothing sensible.
    std::string bytes;
    // The bound leaves room for the terminating byte: even at UINT32_MAX - 1 bytes, size plus one
    // still fits 32 bits and the cast for *size loses nothing.
    const bool read = ReadWholeFile(ResolvePath(Resource_BuildPath(fileName)), UINT32_MAX - 1u, true, &bytes) ==
                      EWholeFileRead::kRead;
    uint8_t* buffer = read ? new (std::nothrow) uint8_t[bytes.size() + 1] : nullptr;
    // Null stands for a failed read and for a failed allocation alike, so both end in the same
    // error.
    if (!buffer)
    {
        PostError("Can't load resource: %s", fileName);
        return nullptr;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(bytes.size());
    return buffer;
}

void Engine_Impl::Resource_ReleaseFile(void* buffer)
{
    // The choice depends on the hook set now, not on how the buffer was made, so a buffer must be
    // released under the same hooks it was read with.
    if (m_freeHook)
    {
        m_freeHook(buffer);
        return;
    }
    delete[] static_cast<uint8_t*>(buffer);
}

bool Engine_Impl::Resource_AddPack(const char*, const char*)
{
    return false;
}

void Engine_Impl::Resource_DropPack(const char* packName)
{
    // Entries are compared as full paths with their ASCII letters in upper case, and every equal
    // entry is removed.
    std::string key = Resource_BuildPath(packName);
    for (char& c : key)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    m_packs.erase(std::remove(m_packs.begin(), m_packs.end(), key), m_packs.end());
}

void Engine_Impl::Resource_DropAllPacks()
{
    m_packs.clear();
}

// The result points into m_pathBuffer and holds only until the next call, including the calls made
// inside other Resource_ methods. The folder and the name are joined without a separator, so
// m_programFolder has to end in one: "/game/" and "data\a.png" give "/game/data/a.png".
const char* Engine_Impl::Resource_BuildPath(const char* fileName)
{
    if (!fileName)
    {
        m_pathBuffer = m_programFolder;
    }
    else
    {
        // A leading slash of either kind or a colon in second place marks a path that is taken as
        // it stands. The test of the first character keeps an empty name from being read past its
        // end.
        const bool absolute = fileName[0] == '\\' || fileName[0] == '/' || (fileName[0] && fileName[1] == ':');
        m_pathBuffer = absolute ? std::string(fileName) : m_programFolder + fileName;
    }
    std::replace(m_pathBuffer.begin(), m_pathBuffer.end(), '\\', '/');
    return m_pathBuffer.c_str();
}

void Engine_Impl::CloseFileSearch()
{
    m_search.reset();
}

// Entries of the other kind are passed over for good, so one search serves either files or
// folders. At the end the search is freed, and further calls return null until a new mask is
// given.
const char* Engine_Impl::NextSearchMatch(bool folders)
{
    if (!m_search)
        return nullptr;
    while (m_search->next < m_search->matches.size())
    {
        const FileSearch::Match& match = m_search->matches[m_search->next++];
        if (match.folder != folders)
            continue;
        m_search->current = match.name;
        return m_search->current.c_str();
    }
    CloseFileSearch();
    return nullptr;
}

namespace
{
// Lists the folder of a completed mask; the matches come in name order.
std::unique_ptr<Engine_Impl::FileSearch> StartSearch(const std::string& full)
{
    // The slash stays with the folder part, so a mask directly under the root still lists "/" and
    // not an empty path.
    const size_t slash = full.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : full.substr(0, slash + 1);
    const std::string pattern = slash == std::string::npos ? full : full.substr(slash + 1);
    auto search = std::make_unique<Engine_Impl::FileSearch>();
    std::error_code ec;
    // The error-code overloads end the listing on failure instead of throwing; a folder that can't
    // be opened simply gives no matches.
    for (fs::directory_iterator it(ResolvePath(folder), ec), end; !ec && it != end; it.increment(ec))
    {
        std::string name = it->path().filename().string();
        if (!NameMatches(pattern, name))
            continue;
        // A separate error code, so that one entry whose type can't be read doesn't end the loop;
        // such an entry counts as a file.
        std::error_code typeEc;
        search->matches.push_back({std::move(name), it->is_directory(typeEc)});
    }
    if (search->matches.empty())
        return nullptr;
    // The directory iterator promises no order. Names are compared by character value, so "B"
    // comes before "a".
    std::sort(search->matches.begin(), search->matches.end(),
              [](const Engine_Impl::FileSearch::Match& a, const Engine_Impl::FileSearch::Match& b) { return a.name < b.name; });
    return search;
}
}

const char* Engine_Impl::Resource_ListFiles(const char* mask)
{
    // A mask starts a new search and drops the one under way; null goes on with the current one.
    if (mask)
    {
        CloseFileSearch();
        m_search = StartSearch(Resource_BuildPath(mask));
    }
    return NextSearchMatch(false);
}

// The same search as for files, giving folders; "." and ".." never appear.
const char* Engine_Impl::Resource_ListFolders(const char* mask)
{
    if (mask)
    {
        CloseFileSearch();
        m_search = StartSearch(Resource_BuildPath(mask));
    }
    return NextSearchMatch(true);
}

// --- INI ---

namespace
{
bool IniLookup(const std::string& path, const char* section, const char* key, std::string& value)
{
    // The file is loaded again for each lookup, so a read sees what was last saved. On failure the
    // caller's value is left untouched.
    IniDocument doc;
    if (!doc.Load(ResolvePath(path)))
        return false;
    const auto found = doc.Get(section ? section : "", key ? key : "");
    if (!found)
        return false;
    value = found->substr(0, kIniValueLimit);
    return true;
}
}

void Engine_Impl::Ini_WriteInt(const char* section, const char* key, int value)
{
    Ini_WriteString(section, key, std::to_string(value).c_str());
}

int Engine_Impl::Ini_ReadInt(const char* section, const char* key, int defaultValue)
{
    if (m_iniFile.empty())
        return defaultValue;
    std::string text;
    // A missing key and an empty value both give the default; text that is present goes to the
    // parser, whatever it holds.
    if (!IniLookup(m_iniFile, section, key, text) || text.empty())
        return defaultValue;
    return ParseIniInt(text);
}

void Engine_Impl::Ini_WriteFloat(const char* section, const char* key, float value)
{
    // "%f" in the C locale, whatever the user's locale is.
    char buffer[64];
    // std::to_chars writes no terminator, so one byte is kept back for it. The longest finite
    // float takes 47 characters: sign, 39 digits, point and 6 decimals.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    *result.ptr = 0;
    Ini_WriteString(section, key, buffer);
}

float Engine_Impl::Ini_ReadFloat(const char* section, const char* key, float defaultValue)
{
    if (m_iniFile.empty())
        return defaultValue;
    std::string text;
    if (!IniLookup(m_iniFile, section, key, text) || text.empty())
        return defaultValue;
    return ParseIniFloat(text);
}

void Engine_Impl::Ini_WriteString(const char* section, const char* key, const char* value)
{
    if (m_iniFile.empty() || !section || !key)
        return;
    // A null value would delete the key in the system's writer; nothing calls it so.
    if (!value)
        return;
    const std::string path = ResolvePath(m_iniFile);
    IniDocument doc;
    // The whole document is read, changed and written back, so after a failed load nothing is
    // saved, which would lose the other entries.
    if (!doc.Load(path))
    {
        PostError("Can't read INI file: %s", m_iniFile.c_str());
        return;
    }
    doc.Set(section, key, value);
    if (!doc.Save(path))
        PostError("Can't write INI file: %s", m_iniFile.c_str());
}

// The result points into m_iniReadBuffer and holds until the next call. Unlike the number reads, a
// key with an empty value gives the empty text, not the default.
const char* Engine_Impl::Ini_ReadString(const char* section, const char* key, const char* defaultValue)
{
    std::string text;
    if (!m_iniFile.empty() && IniLookup(m_iniFile, section, key, text))
        m_iniReadBuffer = text;
    else
        m_iniReadBuffer = defaultValue ? std::string(defaultValue).substr(0, kIniValueLimit) : std::string();
    return m_iniReadBuffer.c_str();
}

// --- random numbers ---

void Engine_Impl::Random_SetSeed(uint32_t seed)
{
    // Seed 0 takes the clock, so only a nonzero seed gives a repeatable sequence.
    g_randomSeed = seed != 0 ? seed : ClockMs();
}

int Engine_Impl::Random_NextInt(int min, int max)
{
    // The seed moves on before the range is checked, so every call uses exactly one step and an
    // empty range doesn't shift later results.
    g_randomSeed = g_randomSeed * 214013u + 2531011u;
    if (max <= min)
        return min;
    // The low bits of such a generator repeat after short periods; mixing in higher bits keeps the
    // remainder below from showing it.
    const uint32_t r = (g_randomSeed >> 15) ^ g_randomSeed;
    // Unsigned arithmetic wraps instead of overflowing: -5 to 5 gives a range of 11, offsets 0 to
    // 10, and both ends can come up.
    const uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
    // A range of 0 is the whole 32-bit span: every value is in range.
    const uint32_t offset = range == 0 ? r : r % range;
    return static_cast<int>(static_cast<uint32_t>(min) + offset);
}

float Engine_Impl::Random_NextFloat(float min, float max)
{
    g_randomSeed = g_randomSeed * 214013u + 2531011u;
    // r runs from 0 to 65535, and 65535 times the factor is about 1, so the result can reach both
    // min and max.
    const uint32_t r = g_randomSeed >> 16;
    return min + static_cast<float>(r) * 1.5259022e-05f * (max - min);
}
