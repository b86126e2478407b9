// A string table: named texts read from a file that begins "[ENGSTRINGTABLE]", with
// entries of the form name = "value" (';' comments, "\n" for a line break, a line break
// inside a value folds to one blank). A file in another format logs one line and gives an
// empty table.
#pragma once

#include <forward_list>
#include <string>

class Engine;

class CStringTable
{
public:
    static constexpr size_t NAME_LIMIT = 64;
    static constexpr size_t VALUE_LIMIT = 8191;

    // Reads the file through the engine; a missing file gives an empty table.
    explicit CStringTable(const char* fileName);
    ~CStringTable();
    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    // The value of a name (the later definition of a name given twice), or null.
    const char* GetString(const char* name) const;

private:
    struct TEntry
    {
        std::string name;
        std::string value;
    };

    void Parse(const char* text, const char* fileName);

    std::forward_list<TEntry> m_entries; // newest first
    Engine* m_engine;
};
