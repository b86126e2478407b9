// EditorSpriteRegistry: the sprites the developer cut from the editor's textures, by name in
// name order, each with the name of the texture it was cut from. It owns the sprites. A sprite
// whose name is taken over by a rename leaves the map but stays alive until the registry is
// cleared, since objects may still show it. One per editor game; game thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class CSprite;

struct EditorSpriteRecord
{
    std::string name;
    std::string textureName;
    std::unique_ptr<CSprite> sprite;
};

class EditorSpriteRegistry
{
public:
    EditorSpriteRegistry();
    ~EditorSpriteRegistry();
    EditorSpriteRegistry(const EditorSpriteRegistry&) = delete;
    EditorSpriteRegistry& operator=(const EditorSpriteRegistry&) = delete;

    // Stores the sprite under the name and returns it; null (the sprite deleted) for a null
    // sprite, an empty name or a name already registered.
    CSprite* Add(const std::string& name, const std::string& textureName, std::unique_ptr<CSprite> sprite);
    // Null when no sprite has the name.
    CSprite* FindSprite(const std::string& name) const;
    EditorSpriteRecord* FindRecord(const std::string& name) const;
    // When the new name is not empty, differs, and the record is registered under its name: the record takes
    // the new name, replacing any record that had it (whose sprite stays alive, unnamed).
    void Rename(EditorSpriteRecord& record, const std::string& newName);
    // In name order.
    const std::map<std::string, std::unique_ptr<EditorSpriteRecord>>& Records() const { return m_Records; }
    std::vector<std::string> Names() const;
    // True for a sprite the registry holds, named or not.
    bool Owns(const CSprite* sprite) const;
    // Deletes every sprite, named or not.
    void Clear();

private:
    std::map<std::string, std::unique_ptr<EditorSpriteRecord>> m_Records;
    std::vector<std::unique_ptr<EditorSpriteRecord>> m_Unnamed;
};
