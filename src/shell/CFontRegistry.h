// The font registry: the font names used in the data mapped to BMFont XML files through
// "Data/Scripts/fonts/fonts.xml", each font loaded on first use and kept until the registry
// is destroyed at shut-down. A name that is no entry is tried as the path of a font file.
// Look-ups are hashed and a name found nowhere is remembered, so drawing with it each frame
// costs one hash look-up and reads no file.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class CBitmapFont;

struct TFontEntry
{
    std::string name;
    std::string path;
    CBitmapFont* font = nullptr; // owned, made on first use

    // The font, made on the first call (a broken file is logged then).
    CBitmapFont* GetFont();
};

class CFontRegistry
{
public:
    CFontRegistry() = default;
    ~CFontRegistry();
    CFontRegistry(const CFontRegistry&) = delete;
    CFontRegistry& operator=(const CFontRegistry&) = delete;

    // Reads the registry file; false when it cannot be read or has no root "fonts". Adds
    // its entries to those already held and forgets the names remembered as missing.
    bool Load();
    bool LoadFile(const std::string& path);
    // The first entry whose name or path equals the text; otherwise a readable font file
    // of that path becomes a new entry. Null for an empty text or an unreadable file; such
    // a text is not tried again until the next LoadFile, and not logged: callers go on to
    // the resource manager's fonts. An entry whose file cannot be read, does not parse or
    // has an unreadable page is logged once, when its font is first made.
    CBitmapFont* Find(std::string_view nameOrPath);

    const std::list<TFontEntry*>& Entries() const { return m_entries; }

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void AddEntry(TFontEntry* entry);

    std::list<TFontEntry*> m_entries;
    // Every entry under its name and its path; the first entry holding a text keeps it.
    std::unordered_map<std::string, TFontEntry*, TextHash, std::equal_to<>> m_index;
    std::unordered_set<std::string, TextHash, std::equal_to<>> m_missing;
    std::string m_path;
};

// Creates the registry and reads its file on the first call; later calls answer it.
CFontRegistry* CreateFontRegistry();
// Deletes the registry with every font it loaded.
void DestroyFontRegistry();
// CFontRegistry::Find on the registry; null while there is none.
CBitmapFont* FindFont(std::string_view nameOrPath);
