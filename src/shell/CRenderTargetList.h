// The off-screen render targets that several parts of the game draw into, held by name,
// each with a sprite over its whole texture to draw the result back. Most are declared in
// "Data/Scripts/System/RenderTargets/RTList.xml" and made at start-up; others are made on
// demand. Restore frees and makes every target again after the graphics device returns.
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
};

class CRenderTargetList
{
public:
    CRenderTargetList() = default;
    ~CRenderTargetList();
    CRenderTargetList(const CRenderTargetList&) = delete;
    CRenderTargetList& operator=(const CRenderTargetList&) = delete;

    bool Load();
    // Makes the targets of a list file (items that cannot be made are skipped); false when
    // the file cannot be read or has no root "Targets".
    bool LoadFile(const char* path);
    // The entry, valid until it is removed; null for a null or unknown name.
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
