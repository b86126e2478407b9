/*
 * Reads pairs of words and UTF-8 texts from XML into a map and converts a text to wide or ANSI
 * form each time it is asked for. Loading adds to the map without clearing it, so several files
 * can be read one after another, and g_Vfs must exist before the first load.
 */
#include "shell/CTranslateTable.h"

#include "shell/CVfs.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "shell/XmlInputLimits.h"

#include <tinyxml.h>

CTranslateTable g_TranslateTable;

bool CTranslateTable::Load()
{
    return LoadFile("Data/Scripts/System/Translate.xml");
}

bool CTranslateTable::LoadFile(const char* path)
{
    if (!path || !g_Vfs)
        return false;
    TiXmlDocument document;
    const TiXmlElement* root = VfsParseXmlRoot(path, &document, "Translates");
    if (!root)
        return false;
    for (const TiXmlElement* w = root->FirstChildElement("Word"); w; w = w->NextSiblingElement("Word"))
    {
        const TiXmlElement* title = w->FirstChildElement("title");
        const TiXmlElement* value = w->FirstChildElement("value");
        const char* titleText = title ? title->GetText() : nullptr;
        const char* valueText = value ? value->GetText() : nullptr;
        // GetText gives null for an element without text, and a std::string must not be built from
        // null, so incomplete entries are skipped.
        if (!titleText || !valueText || titleText[0] == '\0' || valueText[0] == '\0')
            continue;
        // The map keeps copies, because the element texts die with the document on return.
        m_words[titleText] = valueText;
    }
    return true;
}

std::wstring CTranslateTable::GetText(const std::string& word) const
{
    auto it = m_words.find(word);
    if (it == m_words.end())
        return std::wstring();
    std::wstring out;
    Utf8ToWide(it->second, &out);
    return out;
}

std::string CTranslateTable::GetAnsiText(const std::string& word) const
{
    auto it = m_words.find(word);
    if (it == m_words.end())
        return std::string();
    std::string out;
    Utf8ToAnsi(it->second, &out);
    return out;
}
