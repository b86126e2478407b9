// The font registry: the font names used in the data mapped to BMFont XML files through
// "Data/Scripts/fonts/fonts.xml", each font loaded on first use and kept until the registry
// is destroyed at shut-down. A name that is no entry is tried as the path of a font file.
#pragma once

#include <list>
#include <string>

class CBitmapFont;

struct TFontEntry
{
    std::string name;
    std::string path;
    CBitmapFont* font = nullptr; // owned, made on first use

    CBitmapFont* GetFont();
};

class CFontRegistry
{
public:
    CFontRegistry() = default;
    ~CFontRegistry();
    CFontRegistry(const CFontRegistry&) = delete;
    CFontRegistry& operator=(const CFontRegistry&) = delete;

    // Reads the registry file; false when it cannot be read or has no root "fonts".
    bool Load();
    bool LoadFile(const std::string& path);
    // The first entry whose name or path equals the text; otherwise a readable font file
    // of that path becomes a new entry. Null for an empty text or an unreadable file.
    CBitmapFont* Find(const std::string& nameOrPath);

    const std::list<TFontEntry*>& Entries() const { return m_entries; }

private:
    std::list<TFontEntry*> m_entries;
    std::string m_path;
};

// Creates the registry and reads its file on the first call; later calls answer it.
CFontRegistry* CreateFontRegistry();
// Deletes the registry with every font it loaded.
void DestroyFontRegistry();
// CFontRegistry::Find on the registry; null while there is none.
CBitmapFont* FindFont(const std::string& nameOrPath);
