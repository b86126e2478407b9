// The off-screen render targets that several parts of the game draw into, held by name,
// each with a sprite over its whole texture to draw the result back. Most are declared in
// "Data/Scripts/System/RenderTargets/RTList.xml" at start-up and made when first asked for
// (the menu draws into none of them); others are made on demand. Restore frees and makes
// every target made so far again after the graphics device returns.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CSprite;
struct TEngineRenderTarget;

struct TRenderTargetInfo
{
    int32_t width = 0;
    int32_t height = 0;
    TEngineRenderTarget* target = nullptr;
    CSprite* sprite = nullptr; // owned; region (0, 0, width, height)
    bool displayFormat = false; // the display's own pixel format, else 32-bit ARGB
    bool declared = false;      // listed, not asked for yet: no target or sprite
};

class CRenderTargetList
{
public:
    CRenderTargetList() = default;
    ~CRenderTargetList();
    CRenderTargetList(const CRenderTargetList&) = delete;
    CRenderTargetList& operator=(const CRenderTargetList&) = delete;

    bool Load();
    // Declares the targets of a list file, each made on its first Find (a Find that cannot
    // make it gives null); false when the file cannot be read or has no root "Targets".
    bool LoadFile(const char* path);
    // The entry, valid until it is removed, its target made if it was only declared; null for
    // a null or unknown name, or a declared target that cannot be made now.
    TRenderTargetInfo* Find(const char* name);
    // The existing entry of that name whatever its size, else a new target; null when it
    // cannot be made.
    TRenderTargetInfo* Create(const char* name, int width, int height, bool displayFormat);
    // Frees and forgets an entry of this list; anything else is ignored.
    void Remove(TRenderTargetInfo* info);
    // Frees every target and sprite; the entries stay with null target and sprite.
    void ReleaseAll();
    // Frees and makes again every target (all with a depth buffer) and its sprite.
    void Restore();

    size_t Count() const { return m_targets.size(); }

private:
    static void FreeEntry(TRenderTargetInfo& info);
    static bool MakeEntry(TRenderTargetInfo& info, bool depthBuffer);

    std::map<std::string, TRenderTargetInfo> m_targets;
};

// The program's render-target list.
extern CRenderTargetList g_RenderTargetList;
