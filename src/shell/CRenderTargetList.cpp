/*
 * Keeps render targets and the sprites that show them in one map by name. LoadFile only records
 * sizes; Find makes a declared target on its first request, while Create makes a new one at once.
 * Restore rebuilds the entries that are no longer just declared. The engine is taken anew in each
 * call that needs it, and the map keeps an entry's address stable while others come and go.
 */
#include "shell/CRenderTargetList.h"

#include "engine/EngineRef.h"
#include "shell/CVfs.h"
#include "shell/TextRoutines.h"
#include "shell/XmlInputLimits.h"
#include "engine/CSprite.h"
#include "platform/PlatformLog.h"

#include <tinyxml.h>

CRenderTargetList g_RenderTargetList;

namespace
{
// A list file's targets are at most a large screen in each side, and all of them
// together at most four such screens, so that a broken file cannot claim gigabytes.
constexpr int kListTargetMaxSide = 4096;
// This is 67,108,864 pixels: four targets of 4096 x 4096 use it up, and a fifth of any size is
// skipped.
constexpr int64_t kListPixelBudget = int64_t(4) * kListTargetMaxSide * kListTargetMaxSide;

// A missing attribute counts as 0, which LoadFile skips as a size and reads as false for
// "Original".
int IntAttribute(const TiXmlElement* e, const char* name)
{
    const char* text = e->Attribute(name);
    return text ? ReadLeadingInt(text) : 0;
}
} // namespace

// The global list is destroyed after main has ended. If ReleaseAll ran before and nothing was made
// since, only null pointers are found here and no engine is asked for.
CRenderTargetList::~CRenderTargetList()
{
    bool anyLeft = false;
    for (const auto& [name, info] : m_targets)
        anyLeft = anyLeft || info.target || info.sprite;
    if (anyLeft)
        ReleaseAll();
}

// Clears both pointers, so freeing an entry twice does nothing more. The size, format and declared
// mark stay, because Find and Restore make the target again from them.
void CRenderTargetList::FreeEntry(TRenderTargetInfo& info)
{
    if (info.target)
    {
        EngineRef engine;
        if (engine.get())
            engine->RenderTarget_Destroy(info.target);
    }
    info.target = nullptr;
    delete info.sprite;
    info.sprite = nullptr;
}

// Overwrites both pointers, so the entry must have been freed or be new. When the engine makes no
// target, the sprite is still created with a null texture; Find frees it again after a false
// result.
bool CRenderTargetList::MakeEntry(TRenderTargetInfo& info, bool depthBuffer)
{
    EngineRef engine;
    if (!engine.get())
        return false;
    info.target = engine->RenderTarget_Make(info.width, info.height, depthBuffer, info.displayFormat);
    TEngineTexture* texture = info.target ? engine->RenderTarget_Texture(info.target) : nullptr;
    info.sprite = new CSprite(texture, 0.0f, 0.0f, static_cast<float>(info.width), static_cast<float>(info.height));
    return info.target != nullptr;
}

bool CRenderTargetList::Load()
{
    return LoadFile("Data/Scripts/System/RenderTargets/RTList.xml");
}

bool CRenderTargetList::LoadFile(const char* path)
{
    if (!path || !g_Vfs)
        return false;
    TiXmlDocument document;
    const TiXmlElement* root = VfsParseXmlRoot(path, &document, "Targets");
    if (!root)
        return false;
    // Without an engine the file still counts as read, but none of its targets is declared.
    EngineRef engine;
    if (!engine.get())
        return true;
    int64_t budget = kListPixelBudget;
    for (const TiXmlElement* item = root->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item"))
    {
        const char* name = item->Attribute("name");
        if (!name)
            continue;
        TRenderTargetInfo info;
        info.width = IntAttribute(item, "Width");
        info.height = IntAttribute(item, "Height");
        info.displayFormat = IntAttribute(item, "Original") != 0;
        if (info.width <= 0 || info.height <= 0)
            continue;
        // Widened before multiplying, since 65536 x 65536 does not fit in 32 bits. A skipped item
        // takes nothing from the budget, so a smaller one after it can still fit.
        const int64_t pixels = int64_t(info.width) * info.height;
        if (info.width > kListTargetMaxSide || info.height > kListTargetMaxSide || pixels > budget)
        {
            PlatformLogError("%s: render target %s of %d x %d is too large; skipped", path, name, info.width,
                             info.height);
            continue;
        }
        budget -= pixels;
        // Each listed target costs its pixels twice (colour and depth): made when first used.
        info.declared = true;
        // A repeated name takes the later item's values and is declared again. The entry keeps its
        // address, but its old target and sprite are gone.
        auto it = m_targets.find(name);
        if (it != m_targets.end())
        {
            FreeEntry(it->second);
            it->second = info;
        }
        else
        {
            m_targets.emplace(name, info);
        }
    }
    return true;
}

TRenderTargetInfo* CRenderTargetList::Find(const char* name)
{
    if (!name)
        return nullptr;
    auto it = m_targets.find(name);
    if (it == m_targets.end())
        return nullptr;
    TRenderTargetInfo& info = it->second;
    // The mark goes only after success. An entry without it is returned as it stands, so after
    // ReleaseAll its target and sprite can be null.
    if (info.declared)
    {
        // A listed target that cannot be made is not there for this caller; the next one
        // tries again.
        if (!MakeEntry(info, true))
        {
            FreeEntry(info);
            return nullptr;
        }
        info.declared = false;
    }
    return &info;
}

TRenderTargetInfo* CRenderTargetList::Create(const char* name, int width, int height, bool displayFormat)
{
    if (!name)
        return nullptr;
    // Find also makes a declared target here; it then comes back with the listed size and a depth
    // buffer, and the size passed in is ignored.
    if (TRenderTargetInfo* existing = Find(name))
        return existing;
    EngineRef engine;
    if (!engine.get())
        return nullptr;
    TRenderTargetInfo info;
    info.width = width;
    info.height = height;
    info.displayFormat = displayFormat;
    info.target = engine->RenderTarget_Make(width, height, false, displayFormat);
    if (!info.target)
        return nullptr;
    info.sprite = new CSprite(engine->RenderTarget_Texture(info.target), 0.0f, 0.0f, static_cast<float>(width),
                              static_cast<float>(height));
    // An entry already there holds no target or sprite, as the failed Find above freed them, so
    // overwriting it loses nothing.
    auto [it, inserted] = m_targets.try_emplace(name, info);
    // A declared target that could not be made gives its place to this one.
    if (!inserted)
        it->second = info;
    return &it->second;
}

// The pointer is only compared with the entries' addresses and not read.
void CRenderTargetList::Remove(TRenderTargetInfo* info)
{
    if (!info)
        return;
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it)
    {
        if (&it->second == info)
        {
            FreeEntry(it->second);
            m_targets.erase(it);
            return;
        }
    }
}

// The declared marks do not change, so a target that had been made comes back through Restore, not
// through Find.
void CRenderTargetList::ReleaseAll()
{
    for (auto& [name, info] : m_targets)
        FreeEntry(info);
}

// Everything is freed before the first target is made, so old and new targets do not exist side by
// side.
void CRenderTargetList::Restore()
{
    for (auto& [name, info] : m_targets)
        FreeEntry(info);
    for (auto& [name, info] : m_targets)
        if (!info.declared)
            MakeEntry(info, true);
}
