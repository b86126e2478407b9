/*
 * Builds the level records in two steps, the list file for order and flags and then one level file
 * per entry, and answers questions about their order. A record is identified by its address, so
 * callers must pass a pointer into the list; a copy with equal fields is not found. LoadLevelList
 * empties the list before it reads, while ReadEntries only appends. Resources are a separate step:
 * LoadLevelResources builds them for one record and ReleaseLevelResources drops them.
 */
#include "map/CLevelList.h"

#include "data/XmlDocuments.h"
#include "data/XmlListReading.h"
#include "data/XmlSource.h"
#include "shell/CResourceManager.h"

#include <tinyxml.h>

CLevelList g_Levels;

namespace
{
const char* const kListElements[] = {"Level", nullptr};
const char* const kEntryElements[] = {"name", "n", "mini_game", "level", nullptr};

// The whole number of an optional child; absent gives 0, a bad number false.
bool OptionalNumber(const TiXmlElement* item, const char* name, const char* source, int* out)
{
    std::string text;
    *out = 0;
    // An absent child short-circuits to true and keeps the 0 set above; only a child that is
    // present gets parsed, so only that can fail.
    return !ReadChildText(item, name, &text) || ReadWholeNumber(text, source, name, out);
}
} // namespace

bool CLevelList::LoadLevelList(const char* path)
{
    Clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), "[lists] %s: the level list cannot be read"))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "Levels");
    if (!root)
    {
        LogListProblem(path, "the level list has no root \"Levels\"");
        return false;
    }
    ReadEntries(root, path);
    return true;
}

void CLevelList::ReadEntries(const TiXmlElement* root, const char* source)
{
    if (!root)
        return;
    LogUnknownChildren(root, kListElements, source);
    for (const TiXmlElement* item = root->FirstChildElement("Level"); item; item = item->NextSiblingElement("Level"))
    {
        LogUnknownChildren(item, kEntryElements, source);
        std::string file;
        std::string number;
        if (!ReadChildText(item, "name", &file) || !ReadChildText(item, "n", &number))
        {
            LogListProblem(source, "a level without \"name\" or \"n\" is left out");
            continue;
        }
        TLevelDesc level;
        int miniGame = 0;
        int flag = 0;
        if (!ReadWholeNumber(number, source, "n", &level.n) || !OptionalNumber(item, "mini_game", source, &miniGame) ||
            !OptionalNumber(item, "level", source, &flag))
        {
            LogListProblem(source, "the level \"" + file + "\" is left out");
            continue;
        }
        level.mini_game = miniGame != 0;
        // Any nonzero number is stored as 1, so a 5 in the file becomes 1.
        level.level = flag != 0 ? 1 : 0;
        if (!level.LoadLevelDesc(file.c_str()))
        {
            LogListProblem(source, "the level \"" + file + "\" is left out");
            continue;
        }
        // Growing the vector can move the records, so pointers into the list must be taken after
        // the last entry is added.
        m_Levels.push_back(std::move(level));
    }
}

int CLevelList::GetLevelIndex(const TLevelDesc* level, bool skipMiniGames) const
{
    if (!level)
        return -1;
    int miniGames = 0;
    for (size_t i = 0; i < m_Levels.size(); ++i)
    {
        if (m_Levels[i].mini_game)
            ++miniGames;
        // miniGames already counts this record. For an ordinary, a mini-game and an ordinary level
        // in that order, skipping gives 0, 0 and 1.
        if (&m_Levels[i] == level)
            return static_cast<int>(i) - (skipMiniGames ? miniGames : 0);
    }
    return -1;
}

TLevelDesc* CLevelList::FindNextLevel(const TLevelDesc* level, int group)
{
    size_t i = 0;
    while (i < m_Levels.size() && &m_Levels[i] != level)
        ++i;
    if (!level || i == m_Levels.size())
        return nullptr;
    for (size_t next = i + 1; next < m_Levels.size(); ++next)
    {
        // With group 2, ordinary levels whose n is 2 are passed over as well as mini-game levels
        // of other groups.
        if (group == -1 || (m_Levels[next].mini_game && m_Levels[next].n == group))
            return &m_Levels[next];
    }
    return nullptr;
}

TLevelDesc* CLevelList::GetFirstLevel()
{
    return m_Levels.empty() ? nullptr : &m_Levels.front();
}

void CLevelList::CollectMiniGameLevels(std::vector<TLevelDesc*>* out)
{
    if (!out)
        return;
    out->clear();
    for (TLevelDesc& level : m_Levels)
    {
        if (level.mini_game)
            out->push_back(&level);
    }
}

void CLevelList::LoadLevelResources(TLevelDesc* level, bool loadMap)
{
    if (!level)
        return;
    // Dropping the old group first means the new one is built after it is gone; the assignment
    // alone would build the new one while the old one still exists.
    level->resources.reset();
    level->resources = std::make_unique<CResourceManager>(level->Resources.empty() ? nullptr : level->Resources.c_str());
    if (loadMap && !level->Map.empty())
        LoadSceneFile(level->Map.c_str(), nullptr, nullptr);
    level->time_left = level->GameTime;
}

void CLevelList::ReleaseLevelResources(TLevelDesc* level)
{
    if (level)
        level->resources.reset();
}

void CLevelList::Clear()
{
    // This points into the vector, so it must not outlive the records.
    m_CurrentLevel = nullptr;
    m_Levels.clear();
}
