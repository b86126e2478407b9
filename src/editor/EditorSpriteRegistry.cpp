/*
 * Keeps the sprites in a map keyed by name, with a side list for records pushed out by a rename.
 * Add refuses a taken name, whereas Rename gives the name to the newcomer and parks the old
 * holder, so sprite pointers handed out earlier stay valid until Clear. A mapped record's name
 * must equal its key, because Rename finds the entry through it.
 */
#include "editor/EditorSpriteRegistry.h"

#include "engine/CSprite.h"

EditorSpriteRegistry::EditorSpriteRegistry() = default;

EditorSpriteRegistry::~EditorSpriteRegistry() { Clear(); }

CSprite* EditorSpriteRegistry::Add(const std::string& name, const std::string& textureName,
                                   std::unique_ptr<CSprite> sprite)
{
    if (!sprite || name.empty() || m_Records.count(name))
        return nullptr;
    auto record = std::make_unique<EditorSpriteRecord>();
    record->name = name;
    record->textureName = textureName;
    record->sprite = std::move(sprite);
    // Taken before the record is moved into the map, after which the local pointer is null.
    CSprite* stored = record->sprite.get();
    m_Records.emplace(name, std::move(record));
    return stored;
}

CSprite* EditorSpriteRegistry::FindSprite(const std::string& name) const
{
    const EditorSpriteRecord* record = FindRecord(name);
    return record ? record->sprite.get() : nullptr;
}

EditorSpriteRecord* EditorSpriteRegistry::FindRecord(const std::string& name) const
{
    const auto it = m_Records.find(name);
    return it == m_Records.end() ? nullptr : it->second.get();
}

void EditorSpriteRegistry::Rename(EditorSpriteRecord& record, const std::string& newName)
{
    if (newName.empty() || newName == record.name)
        return;
    const auto old = m_Records.find(record.name);
    // A parked record keeps its old name, which may now belong to another record, so the address
    // is compared as well.
    if (old == m_Records.end() || old->second.get() != &record)
        return;
    std::unique_ptr<EditorSpriteRecord> moved = std::move(old->second);
    m_Records.erase(old);
    // emplace does not overwrite an existing key, so the old holder must leave first. Renaming "a"
    // to "b" when "b" exists parks the old "b" and leaves one entry, "b", holding the former "a".
    if (const auto taken = m_Records.find(newName); taken != m_Records.end())
    {
        m_Unnamed.push_back(std::move(taken->second));
        m_Records.erase(taken);
    }
    moved->name = newName;
    m_Records.emplace(newName, std::move(moved));
}

std::vector<std::string> EditorSpriteRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, record] : m_Records)
        names.push_back(name);
    return names;
}

bool EditorSpriteRegistry::Owns(const CSprite* sprite) const
{
    if (!sprite)
        return false;
    for (const auto& [name, record] : m_Records)
        if (record->sprite.get() == sprite)
            return true;
    for (const auto& record : m_Unnamed)
        if (record->sprite.get() == sprite)
            return true;
    return false;
}

void EditorSpriteRegistry::Clear()
{
    m_Records.clear();
    m_Unnamed.clear();
}
