// The shared sprite cache of the world objects (sprites by name and textures by key, each
// counted), the loading and release of a description's sprites with the derived "-mask.png"
// hit masks, and the world object's sprite queries.
//
// Every object takes its own references on its description's sprites and gives exactly those
// back, so one object going never takes the sprites from under the others of its description.
#include "scenes/CWorldObject.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/WorldObjectNames.h"

#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include "shell/CResourceManager.h"
#include "shell/ResDesc.h"

#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "platform/PathResolver.h"

#include <filesystem>
#include <map>

namespace
{
struct TSpriteEntry
{
    CSprite* sprite = nullptr; // owned
    int references = 0;
};

struct TTextureEntry
{
    TEngineTexture* texture = nullptr;
    int references = 0;
    std::string fileName;
};

// Entries still held at exit stay to the process end: a sprite's destructor reaches the engine,
// which may be gone by then (ClearSharedSprites frees them while it lives).
struct TSpriteCache
{
    std::map<std::string, TSpriteEntry> sprites;
    std::map<std::string, TTextureEntry> textures;
};

TSpriteCache& Cache()
{
    static TSpriteCache cache;
    return cache;
}

// The cache entry of the texture, or end().
std::map<std::string, TTextureEntry>::iterator FindTexture(TEngineTexture* texture)
{
    auto& textures = Cache().textures;
    for (auto it = textures.begin(); it != textures.end(); ++it)
        if (it->second.texture == texture)
            return it;
    return textures.end();
}

// The first or second mask of a state: the named mask, else one derived from the sprite's file.
void LoadStateMask(std::string& maskName, CSprite*& mask, const std::string& spriteFile, engVector& anchor)
{
    if (!maskName.empty())
        LoadSharedSprite(maskName, &mask, false, nullptr);
    else if (!spriteFile.empty())
    {
        // The derived mask is optional: only a file that exists is opened, so a picture
        // without one logs nothing.
        maskName = StripExtension(spriteFile) + "-mask.png";
        std::error_code error;
        if (!std::filesystem::is_regular_file(ResolvePath(maskName), error) ||
            !LoadSharedSprite(maskName, &mask, false, nullptr))
            maskName.clear();
    }
    if (mask)
        mask->GetAnchor(anchor.x, anchor.y);
}

// One reference back; the field's pointer stays until its sprite leaves the cache (the
// clearing pass of ReleaseObjectSprites).
void GiveBack(const std::string& name, CSprite* sprite)
{
    if (sprite)
        ReleaseSharedSprite(name, &sprite);
}

void ClearIfGone(const std::string& name, CSprite*& sprite)
{
    if (sprite && SharedSpriteReferences(name) == 0)
        sprite = nullptr;
}

// Each sprite the cache loaded for the description with the name it was loaded by.
template <typename Fn>
void ForEachLoadedSprite(THidingObjectDesc* desc, Fn fn)
{
    fn(desc->sprite, desc->descSprite);
    for (TStateHidingObjDesc& state : desc->states)
    {
        fn(state.sprite, state.loadedSprite);
        fn(state.over_sprite, state.loadedOverSprite);
        fn(state.sprite_second_state, state.loadedSecondSprite);
        fn(state.mask_sprite, state.loadedMaskSprite);
        fn(state.mask_sprite_second_state, state.loadedSecondMaskSprite);
        fn(state.sprite_effect, state.loadedEffectSprite);
    }
}

bool HasTexture(const CSprite* sprite)
{
    return sprite && sprite->GetTexture();
}

CSprite* SecondSprite(const TStateHidingObjDesc* state)
{
    return state->loadedSecondSprite ? state->loadedSecondSprite : state->secondStateSprite;
}

CSprite* SecondMask(const TStateHidingObjDesc* state)
{
    return state->loadedSecondMaskSprite ? state->loadedSecondMaskSprite : state->secondStateMaskSprite;
}
} // namespace

// --- The cache ---

bool LoadSharedSprite(const std::string& name, CSprite** out, bool clipTextures, std::string* outFileName)
{
    CResourceManager* group = g_WorldObjectRegistry.m_LocationSprites.get();
    if (!group || !out || name.empty())
        return false;
    EngineRef engine;
    if (!engine)
        return false;

    auto* resource = dynamic_cast<RSprite*>(group->LookupDesc(RES_KIND_SPRITE, name.c_str()));
    const std::string key = resource ? resource->textureName : name;

    TSpriteCache& cache = Cache();
    TEngineTexture* texture = nullptr;
    bool opened = false;
    std::string fileName;
    auto cachedTexture = cache.textures.find(key);
    if (cachedTexture != cache.textures.end())
    {
        texture = cachedTexture->second.texture;
        fileName = cachedTexture->second.fileName;
    }
    else
    {
        auto* textureDesc = dynamic_cast<RTexture*>(group->LookupDesc(RES_KIND_TEXTURE, key.c_str()));
        fileName = textureDesc ? textureDesc->fileName : key;
        texture = engine->Texture_Open(fileName.c_str(), 0, false);
        opened = texture != nullptr;
    }
    if (!texture)
        return false;
    if (!opened)
        ++cachedTexture->second.references;

    auto cachedSprite = cache.sprites.find(name);
    if (cachedSprite != cache.sprites.end())
    {
        ++cachedSprite->second.references;
        *out = cachedSprite->second.sprite;
    }
    else
    {
        CSprite* sprite = nullptr;
        if (resource)
        {
            sprite = new CSprite(texture, resource->x, resource->y, resource->width, resource->height);
            sprite->SetAnchor(resource->hotX, resource->hotY);
            sprite->SetBlendMode(static_cast<uint32_t>(resource->blend));
            if (clipTextures)
            {
                sprite->SetEdgeInset(true, 0.5f);
                sprite->SetRegion(resource->x, resource->y, resource->width, resource->height);
            }
        }
        else
        {
            const float width = static_cast<float>(engine->Texture_Width(&texture, false));
            const float height = static_cast<float>(engine->Texture_Height(&texture, false));
            sprite = new CSprite(texture, 0.0f, 0.0f, width, height);
        }
        cache.sprites[name] = TSpriteEntry{sprite, 1};
        *out = sprite;
    }
    if (opened)
        cache.textures[key] = TTextureEntry{texture, 1, fileName};
    if (outFileName)
        *outFileName = fileName;
    return true;
}

void ReleaseSharedSprite(const std::string& name, CSprite** sprite)
{
    if (name.empty() || !sprite || !*sprite)
        return;
    TSpriteCache& cache = Cache();
    auto entry = cache.sprites.find(name);
    // A pointer the cache did not give out under that name (an editor's own sprite, say)
    // holds none of its references.
    if (entry == cache.sprites.end() || entry->second.sprite != *sprite)
    {
        *sprite = nullptr;
        return;
    }
    --entry->second.references;
    auto texture = FindTexture(entry->second.sprite->GetTexture());
    if (texture != cache.textures.end() && --texture->second.references <= 0)
    {
        EngineRef engine;
        if (engine)
            engine->Texture_Release(texture->second.texture, 0);
        cache.textures.erase(texture);
    }
    *sprite = nullptr;
    if (entry->second.references <= 0)
    {
        delete entry->second.sprite;
        cache.sprites.erase(entry);
    }
}

int SharedSpriteReferences(const std::string& name)
{
    auto entry = Cache().sprites.find(name);
    return entry == Cache().sprites.end() ? 0 : entry->second.references;
}

void ClearSharedSprites()
{
    TSpriteCache& cache = Cache();
    for (auto& entry : cache.sprites)
        delete entry.second.sprite;
    cache.sprites.clear();
    EngineRef engine;
    if (engine)
        for (auto& entry : cache.textures)
            engine->Texture_Release(entry.second.texture, 0);
    cache.textures.clear();
}

std::string StripExtension(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(0, dot);
}

void LoadObjectSprites(THidingObjectDesc* desc)
{
    if (!desc)
        return;
    const bool clip = desc->clip_textures;
    if (!desc->sprite.empty())
        LoadSharedSprite(desc->sprite, &desc->descSprite, clip, nullptr);
    for (TStateHidingObjDesc& state : desc->states)
    {
        std::string fileA;
        std::string fileB;
        if (!state.sprite.empty())
            LoadSharedSprite(state.sprite, &state.loadedSprite, clip, &fileA);
        if (!state.over_sprite.empty())
            LoadSharedSprite(state.over_sprite, &state.loadedOverSprite, clip, nullptr);
        if (!state.sprite_second_state.empty())
            LoadSharedSprite(state.sprite_second_state, &state.loadedSecondSprite, clip, &fileB);
        if (!state.no_sprite_mask)
        {
            LoadStateMask(state.mask_sprite, state.loadedMaskSprite, fileA, state.maskAnchor);
            LoadStateMask(state.mask_sprite_second_state, state.loadedSecondMaskSprite, fileB, state.maskAnchor);
        }
        if (!state.sprite_effect.empty())
            LoadSharedSprite(state.sprite_effect, &state.loadedEffectSprite, clip, nullptr);
    }
}

void ReleaseObjectSprites(THidingObjectDesc* desc)
{
    if (!desc)
        return;
    // First every reference goes back, then the pointers whose sprite left the cache are
    // cleared, so a sprite named by two fields is not left dangling in either.
    ForEachLoadedSprite(desc, [](const std::string& name, CSprite*& sprite) { GiveBack(name, sprite); });
    ForEachLoadedSprite(desc, [](const std::string& name, CSprite*& sprite) { ClearIfGone(name, sprite); });
}

// --- Per object ---

void CWorldObject::AcquireObjectSprites()
{
    if (!desc || spritesHeld)
        return;
    LoadObjectSprites(desc);
    spritesHeld = true;
}

void CWorldObject::ReleaseObjectSprites()
{
    if (!desc || !spritesHeld)
        return;
    ::ReleaseObjectSprites(desc);
    spritesHeld = false;
}

// --- Queries ---

CSprite* CWorldObject::GetMainSprite() const
{
    if (!desc)
        return nullptr;
    if (HasTexture(desc->maskSprite))
        return desc->maskSprite;
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->loadedSprite : nullptr;
}

CSprite* CWorldObject::GetCurrentSprite() const
{
    if (!desc)
        return nullptr;
    if (HasTexture(desc->maskSprite))
        return desc->maskSprite;
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return nullptr;
    const bool twoSprites =
        state->modeNumber == ACTION_SWAP_SPRITE_STATES || state->modeNumber == ACTION_SWAP_SPRITE_STATES_AUTO;
    if (twoSprites && !firstSpriteShown)
    {
        if (CSprite* mask = SecondMask(state))
            return mask;
        if (CSprite* second = SecondSprite(state))
            return second;
    }
    if (HasTexture(state->loadedMaskSprite))
        return state->loadedMaskSprite;
    return state->loadedSprite;
}

CSprite* CWorldObject::GetSpriteWithName(std::string* name) const
{
    if (!desc)
        return nullptr;
    if (const TStateHidingObjDesc* state = GetCurrentStateDesc())
    {
        CSprite* second = SecondSprite(state);
        if (!firstSpriteShown && second)
        {
            if (name)
                *name = state->sprite_second_state;
            return second;
        }
        if (state->loadedSprite)
        {
            if (name)
                *name = state->sprite;
            return state->loadedSprite;
        }
    }
    if (name)
        *name = desc->sprite;
    return desc->descSprite;
}

CSprite* CWorldObject::GetDragSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return nullptr;
    return state->dragSprite ? state->dragSprite : state->loadedSprite;
}

std::string CWorldObject::GetOverSpriteSound() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->over_sprite_sound : std::string();
}

CSprite* CWorldObject::GetHoverSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->loadedOverSprite : nullptr;
}

CSprite* CWorldObject::GetMaskSprite() const
{
    const TStateHidingObjDesc* state = GetCurrentStateDesc();
    return state ? state->loadedMaskSprite : nullptr;
}
