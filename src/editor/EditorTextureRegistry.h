// EditorTextureRegistry: the textures the developer loaded in the editor's texture dialog, in
// the order they were made, each under its own name and from its own file. It owns one
// reference to each texture and lets it go when it is cleared or destroyed. One per editor
// game; game thread only.
#pragma once

#include <string>
#include <vector>

struct TEngineTexture;

struct EditorTextureRecord
{
    std::string name;
    std::string path; // as chosen or typed, relative to the game's folder
    TEngineTexture* texture = nullptr;
};

class EditorTextureRegistry
{
public:
    EditorTextureRegistry() = default;
    ~EditorTextureRegistry();
    EditorTextureRegistry(const EditorTextureRegistry&) = delete;
    EditorTextureRegistry& operator=(const EditorTextureRegistry&) = delete;

    // Appends the record and takes over the texture's reference. A name already registered,
    // or a path naming a file already registered ("\" and "/" alike, letters in any case, as
    // the path resolver reads them), is refused: the texture is released and the refusal's
    // message is returned. Empty on success.
    std::string Add(const std::string& name, const std::string& path, TEngineTexture* texture);
    // Exact, case-sensitive name; null when none.
    const EditorTextureRecord* Find(const std::string& name) const;
    // The first record holding that texture; null when none (or for null).
    const EditorTextureRecord* FindByTexture(const TEngineTexture* texture) const;
    const std::vector<EditorTextureRecord>& Records() const { return m_Records; }
    // The names, sorted (the dialogs' lists sort themselves).
    std::vector<std::string> SortedNames() const;
    // Releases every texture and forgets every record.
    void Clear();

private:
    std::vector<EditorTextureRecord> m_Records;
};
