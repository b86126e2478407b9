/*
 * Parses localisation XML into maps keyed by token hash and answers look-ups from them. Load fills
 * the normal texts, LoadForEditing the override texts, and GetText and GetStoredText ask the
 * overrides first. The editing file is held twice: by hash for look-ups and by token string for
 * Save, since a token cannot be recovered from its hash. SetText therefore changes both copies,
 * and Save writes from the second alone.
 */
#include "shell/CLocalizationTable.h"

#include "engine/EngineRef.h"
#include "shell/CVfs.h"
#include "shell/ShellHelpers.h"
#include "shell/TextConversion.h"
#include "shell/XmlInputLimits.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <tinyxml.h>

CLocalizationTable g_LocalizationTable;

namespace
{
// Folds a missing element, one without text and one with empty text into null, so callers need a
// single test.
const char* ElementText(const TiXmlElement* element)
{
    if (!element)
        return nullptr;
    const char* text = element->GetText();
    return (text && text[0] != '\0') ? text : nullptr;
}

std::wstring ToWide(const char* utf8)
{
    std::wstring out;
    Utf8ToWide(utf8 ? std::string(utf8) : std::string(), &out);
    return out;
}

// Works in one pass over the source, so the ampersand of an inserted entity is not escaped again.
// Quotes stay as they are, because Save puts the result between tags and not in an attribute.
std::string EscapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

// Restarts the shared hash state for each token, so a key does not depend on earlier calls. That
// state is a member, which is why even the look-ups are not const. The token must not be null;
// callers test it first.
uint32_t CLocalizationTable::TokenKey(const char* token)
{
    InitPathHash(m_hash);
    PathHash(m_hash, token, static_cast<int>(std::strlen(token)));
    return m_hash.value;
}

bool CLocalizationTable::ReadDocument(const char* path, TiXmlDocument* document)
{
    if (!path || !g_Vfs)
        return false;
    uint32_t size = 0;
    char* buffer = VfsLoadFile(path, &size);
    if (!buffer)
        return false;
    // Recorded only once the bytes are loaded, so a failed read keeps the previous path.
    m_lastPath = path;
    // The parse result is not reported: true means the file was read, and callers notice a broken
    // document by its lacking the root they ask for.
    ParseXmlText(document, buffer, size);
    g_Vfs->FreeFile(&buffer);
    return true;
}

void CLocalizationTable::Load(const char* path)
{
    // Only the normal texts are emptied. The overrides of an editing file survive and still win in
    // GetText.
    m_texts.clear();
    TiXmlDocument document;
    if (!ReadDocument(path, &document))
        return;
    const TiXmlElement* root = document.FirstChildElement("Localization");
    if (!root)
        return;
    for (const TiXmlElement* e = root->FirstChildElement("Element"); e; e = e->NextSiblingElement("Element"))
    {
        const char* token = ElementText(e->FirstChildElement("Token"));
        const TiXmlElement* first = e->FirstChildElement("Text");
        const char* text = ElementText(first);
        // The first text decides: when it is empty the element is dropped, even if later ones hold
        // text. Each stored list thus has at least one entry, which GetText relies on when it
        // falls back to index 0.
        if (!token || !text)
            continue;
        const uint32_t key = TokenKey(token);
        std::vector<std::wstring> variants;
        variants.push_back(ToWide(text));
        for (const TiXmlElement* t = first->NextSiblingElement("Text"); t; t = t->NextSiblingElement("Text"))
        {
            if (const char* more = ElementText(t))
                variants.push_back(ToWide(more));
        }
        // Only a warning: the later element replaces the earlier one's whole list, and the two are
        // not merged.
        if (m_texts.count(key) != 0)
            DebugTrace("Localization warning! Duplicate token: %s", token);
        m_texts[key] = std::move(variants);
    }
}

std::wstring CLocalizationTable::GetText(const char* token)
{
    if (!token)
        return std::wstring();
    const uint32_t key = TokenKey(token);
    auto o = m_overrides.find(key);
    if (o != m_overrides.end())
        return ExpandProfileName(o->second);
    auto t = m_texts.find(key);
    if (t != m_texts.end())
    {
        const std::vector<std::wstring>& variants = t->second;
        if (variants.size() == 1)
            return ExpandProfileName(variants[0]);
        // Stays 0, the first text, when no engine can be obtained for the random number.
        int index = 0;
        EngineRef engine;
        if (engine.get())
            index = engine->Random_NextInt(0, static_cast<int>(variants.size()) - 1);
        // The number comes from the engine, so it is checked before it indexes the list. With 3
        // texts, 0 to 2 pass and anything else becomes 0.
        if (index < 0 || static_cast<size_t>(index) >= variants.size())
            index = 0;
        return ExpandProfileName(variants[static_cast<size_t>(index)]);
    }
    return ToWide(token);
}

std::wstring CLocalizationTable::GetStoredText(const char* token)
{
    if (!token)
        return std::wstring();
    const uint32_t key = TokenKey(token);
    auto o = m_overrides.find(key);
    if (o != m_overrides.end())
        return o->second;
    auto t = m_texts.find(key);
    if (t != m_texts.end() && !t->second.empty())
        return t->second[0];
    return ToWide(token);
}

bool CLocalizationTable::IsEditable(const char* token)
{
    return token && m_overrides.count(TokenKey(token)) != 0;
}

bool CLocalizationTable::SetText(const char* token, const char* text)
{
    if (!token || !text)
        return false;
    // The overrides decide whether a token can be edited, so a token known only from Load is
    // refused and its texts stay unchanged.
    auto o = m_overrides.find(TokenKey(token));
    if (o == m_overrides.end())
        return false;
    o->second = ToWide(text);
    // Uses find, not the index operator, so that a token spelled differently from the file's adds
    // no new element to the saved list.
    auto e = m_editable.find(token);
    if (e != m_editable.end())
        e->second = o->second;
    return true;
}

void CLocalizationTable::LoadForEditing(const char* path)
{
    // Tokens of a file edited before must not be written into this one.
    m_overrides.clear();
    m_editable.clear();
    TiXmlDocument document;
    if (!ReadDocument(path, &document))
        return;
    const TiXmlElement* root = document.FirstChildElement("Localization");
    if (!root)
        return;
    for (const TiXmlElement* e = root->FirstChildElement("Element"); e; e = e->NextSiblingElement("Element"))
    {
        const char* token = ElementText(e->FirstChildElement("Token"));
        const char* text = ElementText(e->FirstChildElement("Text"));
        if (!token || !text)
            continue;
        const std::wstring wide = ToWide(text);
        // Both maps get the same text here. A token that occurs twice keeps its last text, without
        // a warning.
        m_overrides[TokenKey(token)] = wide;
        m_editable[token] = wide;
    }
}

bool CLocalizationTable::Save(const char* folder)
{
    if (!folder || folder[0] == '\0')
        return false;
    std::string content = "<?xml version=\"1.0\" ?>\n<Localization size=\"256\">\n";
    // The map is ordered by token, so elements come out sorted, not in the order of the loaded
    // file. Each gets a single Text, as only the first one was loaded.
    for (const auto& [token, text] : m_editable)
    {
        if (token.empty())
            continue;
        std::string utf8;
        WideToUtf8(text, &utf8);
        content += "\t<Element>\n";
        content += "\t\t<Token>" + EscapeXml(token) + "</Token>\n";
        content += "\t\t<Text>" + EscapeXml(utf8) + "</Text>\n";
        content += "\t</Element>\n";
    }
    content += "</Localization>\n";

    const std::string path = ResolvePath(std::string(folder) + "\\Localization.xml");
    // The whole document is built in memory first, so one call writes it and its result is the
    // answer.
    return WriteFileAtomically(path, content);
}
