/*
 * Turns a string table file into named texts held in memory. The constructor reads the whole file
 * through the engine, copies it into a buffer of its own and hands that to the parser, which walks
 * it once with a single pointer. Entries read before a format error stay in the list, so a file
 * broken halfway still answers for its first names. Lookups use the list alone, while the engine
 * reference is held until destruction.
 */
#include "shell/CStringTable.h"

#include "engine/Engine.h"
#include "platform/PlatformLog.h"

#include <cstring>
#include <vector>

namespace
{
constexpr char HEADER[] = "[ENGSTRINGTABLE]";
constexpr size_t HEADER_LENGTH = sizeof(HEADER) - 1;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

CStringTable::CStringTable(const char* fileName) : m_engine(AcquireEngine(ENGINE_VERSION))
{
    if (!m_engine || !fileName)
        return;
    uint32_t size = 0;
    void* data = m_engine->Resource_ReadFile(fileName, &size);
    if (!data)
        return;
    // The extra 0 byte lets the parser stop at '\0' without being given a length, and the copy
    // lets the engine's buffer go back before parsing starts.
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    std::memcpy(text.data(), data, size);
    m_engine->Resource_ReleaseFile(data);
    Parse(text.data(), fileName);
}

CStringTable::~CStringTable()
{
    m_entries.clear();
    if (m_engine)
        m_engine->System_DropReference();
}

void CStringTable::Parse(const char* text, const char* fileName)
{
    if (std::strncmp(text, HEADER, HEADER_LENGTH) != 0)
    {
        m_engine->System_WriteLog("String table %s has incorrect format.", fileName);
        PlatformLogError("String table %s has incorrect format.", fileName);
        return;
    }
    const char* p = text + HEADER_LENGTH;
    if (*p == '\0')
        return;
    ++p; // the line break after the header

    while (*p != '\0')
    {
        if (IsSpace(*p))
        {
            ++p;
            continue;
        }
        if (*p == ';')
        {
            while (*p != '\0' && *p != '\n')
                ++p;
            continue;
        }

        std::string name;
        while (*p != '\0' && *p != '=' && !IsSpace(*p))
        {
            // Characters past the limit are dropped but still consumed, so an overlong name is cut
            // short and the parser stays in step with the text.
            if (name.size() < NAME_LIMIT)
                name += *p;
            ++p;
        }
        if (*p == '\0')
            return;
        while (IsSpace(*p))
            ++p;
        if (*p != '=')
        {
            m_engine->System_WriteLog("String table %s has incorrect format.", fileName);
        PlatformLogError("String table %s has incorrect format.", fileName);
            return;
        }
        ++p;
        while (IsSpace(*p))
            ++p;
        if (*p != '"')
        {
            m_engine->System_WriteLog("String table %s has incorrect format.", fileName);
        PlatformLogError("String table %s has incorrect format.", fileName);
            return;
        }
        ++p;

        std::string value;
        auto append = [&value](char c) {
            if (value.size() < VALUE_LIMIT)
                value += c;
        };
        while (*p != '\0' && *p != '"')
        {
            // For a value holding "Red  ", a line break, a tab and "door", the trailing blanks go,
            // the break and tab are skipped and one blank is added: "Red door".
            if (*p == '\n' || *p == '\r')
            {
                // A line break and the indentation after it fold into one blank.
                while (!value.empty() && value.back() == ' ')
                    value.pop_back();
                while (IsSpace(*p))
                    ++p;
                append(' ');
                continue;
            }
            // The character after a backslash is taken as it is, apart from n, so \" puts a quote
            // into the value without ending it.
            if (*p == '\\')
            {
                ++p;
                if (*p == '\0')
                    break;
                append(*p == 'n' ? '\n' : *p);
                ++p;
                continue;
            }
            append(*p);
            ++p;
        }
        // Adding at the front makes GetString meet the later of two equal names first. A value cut
        // off by the end of the text is stored too, with what was read.
        m_entries.push_front(TEntry{name, value});
        if (*p == '"')
            ++p;
    }
}

// The returned pointer belongs to the table and is valid only while the table lives.
const char* CStringTable::GetString(const char* name) const
{
    if (!name)
        return nullptr;
    for (const TEntry& e : m_entries)
    {
        if (e.name == name)
            return e.value.c_str();
    }
    return nullptr;
}
