/*
 * Holds one map of descriptors per resource kind and serves objects from them by name. The Obtain
 * methods look up a descriptor and let it make or return its object. For raw files, textures,
 * sounds, music and streams an unknown name is loaded first and registered through InsertDesc only
 * on success, so a failed load leaves no entry. The maps own the descriptors: the code here frees
 * and then deletes each one it takes out.
 */
#include "shell/CResourceManager.h"

#include "shell/CStringTable.h"
#include "shell/ResourceScriptParser.h"
#include "engine/Engine.h"

CResourceManager* g_MainResources = nullptr;

namespace
{
// Sound handles are 32-bit numbers stored in a descriptor's pointer field. A value put in by
// HandleFrom comes back unchanged, and a null handle becomes 0, the result for failure.
uint32_t HandleValue(void* handle)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

void* HandleFrom(uint32_t value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

bool IsUsableName(const char* name)
{
    return name && name[0] != '\0';
}
} // namespace

// The maps must have their full count and the engine must be acquired before the script is read,
// because LoadScript already indexes m_kinds.
CResourceManager::CResourceManager(const char* scriptPath)
    : m_kinds(RES_KIND_COUNT), m_engine(AcquireEngine(ENGINE_VERSION))
{
    LoadScript(scriptPath);
}

// The descriptors go first, so the engine is still held while they free what it made.
CResourceManager::~CResourceManager()
{
    ReleaseAll();
    if (m_engine)
        m_engine->System_DropReference();
}

// Adds to what is already held; only ReloadScript releases first. Since the script entries are
// dropped at the end, a later call can read the same file again.
void CResourceManager::LoadScript(const char* path)
{
    if (!path)
        return;
    ParseResourceScript(this, nullptr, path);
    // Script entries only guard against double includes while a script is read.
    KindMap& scripts = m_kinds[RES_KIND_SCRIPT];
    for (auto& [name, desc] : scripts)
    {
        desc->Free();
        delete desc;
    }
    scripts.clear();
}

// Objects handed out earlier are gone after this and have to be asked for again. The path must not
// point into a descriptor of this manager, which is deleted before the path is read.
void CResourceManager::ReloadScript(const char* path)
{
    ReleaseAll();
    LoadScript(path);
}

void CResourceManager::ReleaseAll()
{
    for (KindMap& map : m_kinds)
    {
        for (auto& [name, desc] : map)
        {
            desc->Free();
            delete desc;
        }
        map.clear();
    }
}

// Goes through the kinds in ascending order. After a failure the objects made so far stay loaded
// and the rest are not tried.
bool CResourceManager::LoadGroup(int group)
{
    for (int kind = 0; kind < RES_KIND_COUNT; ++kind)
    {
        for (auto& [name, desc] : m_kinds[kind])
        {
            if (group != 0 && desc->group != group)
                continue;
            // Textures answer through their handle: opening one counts as making it.
            bool made;
            // GetTextureRef returns the address of the texture pointer, so the test is on the
            // pointer found there.
            if (kind == RES_KIND_TEXTURE)
                made = *static_cast<RTexture*>(desc)->GetTextureRef(this) != nullptr;
            else
                made = desc->Get(this) != nullptr;
            if (!made)
                return false;
        }
    }
    return true;
}

// The descriptors stay in their maps, so the next Obtain call makes the object again. Pointers and
// handles obtained before are stale.
void CResourceManager::FreeGroup(int group)
{
    for (KindMap& map : m_kinds)
    {
        for (auto& [name, desc] : map)
        {
            if (group == 0 || desc->group == group)
                desc->Free();
        }
    }
}

void* CResourceManager::ObtainRawFile(const char* name, int group)
{
    // A registered name ends here even when its object cannot be made; it is not then tried as a
    // file name. The group argument counts only for a new name.
    if (ResDesc* desc = LookupDesc(RES_KIND_RAW, name))
        return desc->Get(this);
    if (!IsUsableName(name) || !m_engine)
        return nullptr;
    void* data = m_engine->Resource_ReadFile(name, nullptr);
    if (!data)
        return nullptr;
    // The name serves as both key and file name, so the file can be found again after FreeGroup.
    // The handle is filled in before the insertion, so the next lookup finds the object already
    // loaded.
    auto* desc = new RResource();
    desc->SetName(name);
    desc->fileName = ResFieldText(name);
    desc->group = group;
    desc->handle = data;
    InsertDesc(RES_KIND_RAW, desc);
    return data;
}

TEngineTexture* CResourceManager::ObtainTexture(const char* name, int group)
{
    if (ResDesc* desc = LookupDesc(RES_KIND_TEXTURE, name))
        return *static_cast<RTexture*>(desc)->GetTextureRef(this);
    if (!IsUsableName(name) || !m_engine)
        return nullptr;
    TEngineTexture* texture = m_engine->Texture_Open(name, 0, false);
    if (!texture)
        return nullptr;
    // A texture sits in the descriptor's own texture field, not in handle, which is why it is read
    // through GetTextureRef.
    auto* desc = new RTexture();
    desc->SetName(name);
    desc->fileName = ResFieldText(name);
    desc->group = group;
    desc->texture = texture;
    InsertDesc(RES_KIND_TEXTURE, desc);
    return texture;
}

uint32_t CResourceManager::ObtainSoundEffect(const char* name, int group)
{
    // A registered sound that cannot be made gives a null handle and so 0, the same result as a
    // failed load below.
    if (ResDesc* desc = LookupDesc(RES_KIND_SOUND, name))
        return HandleValue(desc->Get(this));
    if (!IsUsableName(name) || !m_engine)
        return 0;
    const uint32_t effect = m_engine->Sound_LoadEffect(name, 0);
    if (effect == 0)
        return 0;
    auto* desc = new REffect();
    desc->SetName(name);
    desc->fileName = ResFieldText(name);
    desc->group = group;
    desc->handle = HandleFrom(effect);
    InsertDesc(RES_KIND_SOUND, desc);
    return effect;
}

// Each kind has its own map, so one file name can be registered as music, as a sound effect and as
// a stream at the same time, each with its own handle.
uint32_t CResourceManager::ObtainMusic(const char* name, int group)
{
    if (ResDesc* desc = LookupDesc(RES_KIND_MUSIC, name))
        return HandleValue(desc->Get(this));
    if (!IsUsableName(name) || !m_engine)
        return 0;
    // No amplification now; the descriptor's 50 applies when it is loaded again.
    const uint32_t music = m_engine->Sound_LoadMusic(name, 0);
    if (music == 0)
        return 0;
    auto* desc = new RMusic();
    desc->SetName(name);
    desc->fileName = ResFieldText(name);
    desc->group = group;
    desc->handle = HandleFrom(music);
    InsertDesc(RES_KIND_MUSIC, desc);
    return music;
}

uint32_t CResourceManager::ObtainStream(const char* name, int group)
{
    if (ResDesc* desc = LookupDesc(RES_KIND_STREAM, name))
        return HandleValue(desc->Get(this));
    if (!IsUsableName(name) || !m_engine)
        return 0;
    const uint32_t stream = m_engine->Sound_OpenStream(name, 0);
    if (stream == 0)
        return 0;
    auto* desc = new RStream();
    desc->SetName(name);
    desc->fileName = ResFieldText(name);
    desc->group = group;
    desc->handle = HandleFrom(stream);
    InsertDesc(RES_KIND_STREAM, desc);
    return stream;
}

// From here to ObtainDistortionMesh nothing is loaded by file name: a null name, an undeclared one
// and an object that cannot be made all give null, and no entry is added.
TEngineRenderTarget* CResourceManager::ObtainTarget(const char* name)
{
    ResDesc* desc = LookupDesc(RES_KIND_TARGET, name);
    return desc ? static_cast<TEngineRenderTarget*>(desc->Get(this)) : nullptr;
}

CSprite* CResourceManager::ObtainSprite(const char* name)
{
    ResDesc* desc = LookupDesc(RES_KIND_SPRITE, name);
    return desc ? static_cast<CSprite*>(desc->Get(this)) : nullptr;
}

CFrameAnimation* CResourceManager::ObtainAnimation(const char* name)
{
    ResDesc* desc = LookupDesc(RES_KIND_ANIMATION, name);
    return desc ? static_cast<CFrameAnimation*>(desc->Get(this)) : nullptr;
}

CEngineFont* CResourceManager::ObtainFont(const char* name)
{
    ResDesc* desc = LookupDesc(RES_KIND_FONT, name);
    return desc ? static_cast<CEngineFont*>(desc->Get(this)) : nullptr;
}

CSpriteParticleSystem* CResourceManager::ObtainParticleSystem(const char* name)
{
    ResDesc* desc = LookupDesc(RES_KIND_PARTICLE, name);
    return desc ? static_cast<CSpriteParticleSystem*>(desc->Get(this)) : nullptr;
}

CWarpMesh* CResourceManager::ObtainDistortionMesh(const char* name)
{
    ResDesc* desc = LookupDesc(RES_KIND_DISTORTION, name);
    return desc ? static_cast<CWarpMesh*>(desc->Get(this)) : nullptr;
}

// Needs no engine and has no failed load: every usable name that is not registered gets a table
// and an entry.
CStringTable* CResourceManager::ObtainStringTable(const char* name, int group)
{
    if (ResDesc* desc = LookupDesc(RES_KIND_STRINGTABLE, name))
        return static_cast<CStringTable*>(desc->Get(this));
    if (!IsUsableName(name))
        return nullptr;
    auto* table = new CStringTable(name);
    auto* desc = new RStringTable();
    desc->SetName(name);
    desc->fileName = ResFieldText(name);
    desc->group = group;
    desc->handle = table;
    InsertDesc(RES_KIND_STRINGTABLE, desc);
    return table;
}

// Goes from the sprite to its texture's name and from there to that texture's file, without
// opening either. The text belongs to the texture descriptor and is valid only until that is
// replaced or deleted.
const char* CResourceManager::GetSpriteTextureFile(const char* name)
{
    auto* sprite = static_cast<RSprite*>(LookupDesc(RES_KIND_SPRITE, name));
    if (!sprite)
        return nullptr;
    auto* texture = static_cast<RTexture*>(LookupDesc(RES_KIND_TEXTURE, sprite->textureName.c_str()));
    return texture ? texture->fileName.c_str() : nullptr;
}

// The descriptor's type is not checked against the kind, yet the Obtain methods cast by kind
// alone, so the caller must pass a matching pair. After this call the descriptor may already be
// deleted.
void CResourceManager::InsertDesc(int kind, ResDesc* desc)
{
    if (!desc)
        return;
    if (kind < 0 || kind >= RES_KIND_COUNT || desc->name.empty())
    {
        desc->Free();
        delete desc;
        return;
    }
    // A new name gets a null slot here. Inserting the stored descriptor a second time must not
    // free it, hence the comparison.
    ResDesc*& slot = m_kinds[kind][desc->name];
    if (slot && slot != desc)
    {
        slot->Free();
        delete slot;
    }
    slot = desc;
}

// Finds the descriptor only; its object is not made.
ResDesc* CResourceManager::LookupDesc(int kind, const char* name) const
{
    if (!name || kind < 0 || kind >= RES_KIND_COUNT)
        return nullptr;
    const KindMap& map = m_kinds[kind];
    auto it = map.find(ResFieldText(name));
    return it != map.end() ? it->second : nullptr;
}

// Changes made through this map bypass InsertDesc: an entry erased there is neither freed nor
// deleted.
CResourceManager::KindMap* CResourceManager::GetKindMap(int kind)
{
    if (kind < 0 || kind >= RES_KIND_COUNT)
        return nullptr;
    return &m_kinds[kind];
}

// Ownership passes in both cases, so the caller must not delete the descriptor when there is no
// manager.
void AddResourceDesc(CResourceManager* manager, int kind, ResDesc* desc)
{
    if (manager)
        manager->InsertDesc(kind, desc);
    else
        delete desc;
}

ResDesc* FindResourceDesc(CResourceManager* manager, int kind, const char* name)
{
    return manager ? manager->LookupDesc(kind, name) : nullptr;
}
