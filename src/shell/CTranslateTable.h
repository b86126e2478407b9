// The word table: a handful of fixed words ("GameTitle", "Score", "Time", ...) mapped to
// texts, read from "Data/Scripts/System/Translate.xml" first thing at start-up (the window
// title comes from it). Values keep the file's UTF-8 bytes. Game thread only.
#pragma once

#include <map>
#include <string>

class CTranslateTable
{
public:
    // LoadFile of "Data/Scripts/System/Translate.xml".
    bool Load();
    // Adds the words of a file (a later duplicate wins); false for a null path, a file
    // that cannot be read or one without the root "Translates".
    bool LoadFile(const char* path);
    // The word's text, or an empty text for a word not in the table.
    std::wstring GetText(const std::string& word) const;
    std::string GetAnsiText(const std::string& word) const;

private:
    std::map<std::string, std::string> m_words;
};

// The program's word table.
extern CTranslateTable g_TranslateTable;
