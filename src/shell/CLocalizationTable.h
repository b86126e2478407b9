// The localisation table: the texts the player reads, fetched by token (keyed by the
// token's PathHash) from "Data/Scripts/System/Localization.xml". A token may carry several
// texts, one of which is picked at random on each lookup; a missing token shows as itself.
// The scene editor loads a second file for editing, changes texts at run time (they win
// over the loaded ones) and writes the edited list back. Game thread only.
#pragma once

#include "shell/PathHash.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TiXmlElement;

class CLocalizationTable
{
public:
    // Replaces the texts with the file's; a file that cannot be read leaves them empty.
    void Load(const char* path);
    // The text to show, with "__PROFILE_NAME__" replaced; a missing token comes back as
    // its own characters (not replaced); null gives an empty text.
    std::wstring GetText(const char* token);
    // The text as stored, for editing: "__PROFILE_NAME__" kept, the first of several texts;
    // a missing token comes back as its own characters, null as an empty text.
    std::wstring GetStoredText(const char* token);
    // True when the token has a text of the editing file (SetText changes exactly these).
    bool IsEditable(const char* token);
    // Changes the text of a token of the editing file (UTF-8); false for any other token.
    bool SetText(const char* token, const char* text);
    // Loads a localisation file for editing: its first texts become the override texts
    // and the editable list (both emptied first).
    void LoadForEditing(const char* path);
    // Writes the editable list as <folder>\Localization.xml through a temporary file;
    // false when it cannot be written completely (the old file is then kept).
    bool Save(const char* folder);

    const std::string& LastPath() const { return m_lastPath; }

private:
    uint32_t TokenKey(const char* token);
    // Reads the file into a document; null root when it cannot be read or parsed.
    bool ReadDocument(const char* path, class TiXmlDocument* document);

    std::map<uint32_t, std::wstring> m_overrides;
    std::map<uint32_t, std::vector<std::wstring>> m_texts;
    TPathHashState m_hash;
    std::string m_lastPath;
    std::map<std::string, std::wstring> m_editable;
};

// The program's localisation table.
extern CLocalizationTable g_LocalizationTable;
