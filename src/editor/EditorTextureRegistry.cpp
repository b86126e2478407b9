/*
 * Keeps the loaded textures in a vector in the order added and finds them by linear search. Add
 * answers for the engine reference it is given whether it stores or refuses the texture, and
 * Clear, which the destructor also runs, gives back the stored ones.
 */
#include "editor/EditorTextureRegistry.h"

#include "shell/GameFolderPath.h"
#include "engine/EngineRef.h"

#include <algorithm>

namespace
{
void ReleaseTexture(TEngineTexture* texture)
{
    if (!texture)
        return;
    EngineRef engine;
    if (engine)
        engine->Texture_Release(texture, 0);
}
} // namespace

EditorTextureRegistry::~EditorTextureRegistry() { Clear(); }

std::string EditorTextureRegistry::Add(const std::string& name, const std::string& path, TEngineTexture* texture)
{
    // Both paths are compared as keys, while the record keeps the path as it was given.
    const std::string file = GameFileKey(path);
    for (const EditorTextureRecord& record : m_Records)
    {
        const char* refusal = nullptr;
        // The earliest conflicting record decides the message: with A on x.png and B on y.png,
        // adding B on x.png is refused for its path, because A is met first.
        if (record.name == name)
            refusal = "Такое имя текстуры уже существует!";
        else if (GameFileKey(record.path) == file)
            refusal = "Текстура по такому пути уже загружена!";
        if (refusal)
        {
            ReleaseTexture(texture);
            EngineLog("Editor: the texture %s (%s) is refused: %s", name.c_str(), path.c_str(),
                      record.name == name ? "the name is taken" : "that file is loaded already");
            return refusal;
        }
    }
    m_Records.push_back({name, path, texture});
    return std::string();
}

// The result points into the vector, so a later Add or Clear can leave it dangling.
const EditorTextureRecord* EditorTextureRegistry::Find(const std::string& name) const
{
    for (const EditorTextureRecord& record : m_Records)
        if (record.name == name)
            return &record;
    return nullptr;
}

const EditorTextureRecord* EditorTextureRegistry::FindByTexture(const TEngineTexture* texture) const
{
    if (!texture)
        return nullptr;
    for (const EditorTextureRecord& record : m_Records)
        if (record.texture == texture)
            return &record;
    return nullptr;
}

std::vector<std::string> EditorTextureRegistry::SortedNames() const
{
    std::vector<std::string> names;
    for (const EditorTextureRecord& record : m_Records)
        names.push_back(record.name);
    std::sort(names.begin(), names.end());
    return names;
}

void EditorTextureRegistry::Clear()
{
    // Records hold plain pointers, so clearing the vector alone would not give the references
    // back.
    for (EditorTextureRecord& record : m_Records)
        ReleaseTexture(record.texture);
    m_Records.clear();
}
