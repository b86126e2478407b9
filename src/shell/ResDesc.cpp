/*
 * Creates the engine object behind each resource declaration when it is first asked for and keeps
 * it in the declaration until Free. Later Get calls return the same object, and a Get after Free
 * builds it again from the declared fields. Types that depend on a texture or sprite ask the
 * manager for it, so one Get can lead to another resource being obtained. Get and Free of a type
 * must agree on what the untyped handle holds, because Free casts it back without a check.
 */
#include "shell/ResDesc.h"

#include "shell/CResourceManager.h"
#include "shell/CStringTable.h"
#include "engine/CEngineFont.h"
#include "engine/CFrameAnimation.h"
#include "engine/CSprite.h"
#include "engine/CSpriteParticleSystem.h"
#include "engine/CWarpMesh.h"
#include "engine/Engine.h"

namespace
{
// Sounds are named by 32-bit numbers, which are stored in the pointer-sized handle field and never
// dereferenced. Number 0 turns into a null handle, so a failed load counts as not loaded and the
// next Get tries again.
uint32_t HandleValue(void* handle)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

void* HandleFrom(uint32_t value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

// The five settings that sprites and animations get from their declaration.
void ApplySpriteSettings(CSprite* sprite, const RSprite& d)
{
    sprite->SetVertexColor(d.color, -1);
    sprite->SetVertexDepth(d.z, -1);
    sprite->SetBlendMode(static_cast<uint32_t>(d.blend));
    sprite->SetAnchor(d.hotX, d.hotY);
    sprite->SetFlip(d.flipX, d.flipY, false);
}
} // namespace

std::string ResFieldText(const char* text)
{
    std::string s = text ? text : "";
    // Longer text is cut, not refused, so two names that differ only beyond RES_NAME_MAX become
    // equal.
    if (s.size() > RES_NAME_MAX)
        s.resize(RES_NAME_MAX);
    return s;
}

ResDesc::ResDesc() : m_engine(AcquireEngine(ENGINE_VERSION)) {}

// The handle is copied as a value and no second resource is made, so only one of the two objects
// may free it. The engine reference is different: each object acquires and drops its own.
ResDesc::ResDesc(const ResDesc& other)
    : name(other.name), group(other.group), handle(other.handle), m_engine(AcquireEngine(ENGINE_VERSION))
{
}

// The engine reference stays as it is, since this object already holds one from its construction.
// A handle held before the assignment is overwritten without being freed, so call Free first if it
// is still owned here.
ResDesc& ResDesc::operator=(const ResDesc& other)
{
    name = other.name;
    group = other.group;
    handle = other.handle;
    return *this;
}

// Gives back only the engine reference; the resource behind the handle is not released here, which
// is the task of Free.
ResDesc::~ResDesc()
{
    if (m_engine)
        m_engine->System_DropReference();
}

void* ResDesc::Get(CResourceManager* /*manager*/)
{
    return nullptr;
}

void ResDesc::SetName(const std::string& text)
{
    name = ResFieldText(text.c_str());
}

void* RScript::Get(CResourceManager* /*manager*/)
{
    return nullptr;
}

void* RResource::Get(CResourceManager* /*manager*/)
{
    if (!handle && m_engine)
        handle = m_engine->Resource_ReadFile(fileName.c_str(), nullptr);
    return handle;
}

void RResource::Free()
{
    // The handle is cleared whether or not a release was made, so a second Free does nothing and a
    // later Get reads the file again.
    if (handle && m_engine)
        m_engine->Resource_ReleaseFile(handle);
    handle = nullptr;
}

// Returns the address of the field, not the texture itself, so the result is non-null even when
// opening failed and the caller has to look at what it points to. Free nulls that same field,
// which a holder of the address then sees.
TEngineTexture** RTexture::GetTextureRef(CResourceManager* /*manager*/)
{
    if (!texture && m_engine)
        texture = m_engine->Texture_Open(fileName.c_str(), 0, mipmap);
    return &texture;
}

void RTexture::Free()
{
    if (texture && m_engine)
        m_engine->Texture_Release(texture, 0);
    texture = nullptr;
    handle = nullptr;
}

void* REffect::Get(CResourceManager* /*manager*/)
{
    if (!handle && m_engine)
        handle = HandleFrom(m_engine->Sound_LoadEffect(fileName.c_str(), 0));
    return handle;
}

void REffect::Free()
{
    if (handle && m_engine)
        m_engine->Sound_FreeEffect(HandleValue(handle));
    handle = nullptr;
}

void* RMusic::Get(CResourceManager* /*manager*/)
{
    if (!handle && m_engine)
    {
        const uint32_t music = m_engine->Sound_LoadMusic(fileName.c_str(), 0);
        // The amplification belongs to the loaded music, so it is applied again after each load,
        // and skipped when the load gave 0.
        if (music != 0)
            m_engine->Sound_SetMusicAmplify(music, amplify);
        handle = HandleFrom(music);
    }
    return handle;
}

void RMusic::Free()
{
    if (handle && m_engine)
        m_engine->Sound_FreeMusic(HandleValue(handle));
    handle = nullptr;
}

void* RStream::Get(CResourceManager* /*manager*/)
{
    if (!handle && m_engine)
        handle = HandleFrom(m_engine->Sound_OpenStream(fileName.c_str(), 0));
    return handle;
}

void RStream::Free()
{
    if (handle && m_engine)
        m_engine->Sound_CloseStream(HandleValue(handle));
    handle = nullptr;
}

void* RTarget::Get(CResourceManager* /*manager*/)
{
    // A target with a side above the limit is never created: Get then answers null, as it does
    // when the engine is absent.
    if (!handle && m_engine && width <= RES_TARGET_MAX_SIDE && height <= RES_TARGET_MAX_SIDE)
        handle = m_engine->RenderTarget_Make(width, height, zbuffer, false);
    return handle;
}

void RTarget::Free()
{
    if (handle && m_engine)
        m_engine->RenderTarget_Destroy(static_cast<TEngineRenderTarget*>(handle));
    handle = nullptr;
}

void* RSprite::Get(CResourceManager* manager)
{
    if (!handle && manager)
    {
        // The texture is looked up under this declaration's own group. Free deletes the sprite
        // alone and makes no call to give the texture back.
        TEngineTexture* texture = manager->ObtainTexture(textureName.c_str(), group);
        auto* sprite = new CSprite(texture, x, y, width, height);
        ApplySpriteSettings(sprite, *this);
        handle = sprite;
    }
    return handle;
}

void RSprite::Free()
{
    delete static_cast<CSprite*>(handle);
    handle = nullptr;
}

void* RAnimation::Get(CResourceManager* manager)
{
    if (!handle && manager)
    {
        TEngineTexture* texture = manager->ObtainTexture(textureName.c_str(), group);
        auto* animation = new CFrameAnimation(texture, frames, fps, x, y, width, height);
        // An animation passes as a CSprite here, so both types take their common settings from one
        // place; the frame timing and play mode follow separately.
        ApplySpriteSettings(animation, *this);
        animation->SetStartDelay(minDelay, maxDelay);
        animation->SetPlayMode(mode, true);
        handle = animation;
    }
    return handle;
}

void RAnimation::Free()
{
    delete static_cast<CFrameAnimation*>(handle);
    handle = nullptr;
}

void* RFont::Get(CResourceManager* /*manager*/)
{
    // Needs neither the manager nor m_engine, so a font object is made on the first call in any
    // case. The settings are applied only then; changing the declaration later has no effect until
    // Free and another Get.
    if (!handle)
    {
        auto* font = new CEngineFont(fileName.c_str(), mipmap);
        font->SetTextColor(color);
        font->SetDepth(z);
        font->SetBlending(static_cast<uint32_t>(blend));
        font->SetScale(scale);
        font->SetProportion(proportion);
        font->SetTracking(tracking);
        font->SetSpacing(spacing);
        font->SetRotation(rotation);
        handle = font;
    }
    return handle;
}

void RFont::Free()
{
    delete static_cast<CEngineFont*>(handle);
    handle = nullptr;
}

void* RParticle::Get(CResourceManager* manager)
{
    // The sprite comes from the manager by name, and Free deletes only the particle system, so the
    // sprite has to stay alive as long as the system uses it.
    if (!handle && manager)
        handle = new CSpriteParticleSystem(fileName.c_str(), manager->ObtainSprite(spriteName.c_str()));
    return handle;
}

void RParticle::Free()
{
    delete static_cast<CSpriteParticleSystem*>(handle);
    handle = nullptr;
}

void* RDistort::Get(CResourceManager* manager)
{
    // The node limit is checked before the mesh is built, so an oversized declaration allocates
    // nothing and gives null.
    if (!handle && manager && columns <= RES_MESH_MAX_NODES && rows <= RES_MESH_MAX_NODES)
    {
        auto* mesh = new CWarpMesh(columns, rows);
        mesh->AssignTexture(manager->ObtainTexture(textureName.c_str(), group));
        mesh->SetSourceRect(x, y, width, height);
        mesh->SetBlending(static_cast<uint32_t>(blend));
        mesh->ResetGrid(color, z);
        handle = mesh;
    }
    return handle;
}

void RDistort::Free()
{
    delete static_cast<CWarpMesh*>(handle);
    handle = nullptr;
}

void* RStringTable::Get(CResourceManager* /*manager*/)
{
    // A missing or malformed file still produces a table object, so the handle is set and the file
    // is not read again until Free.
    if (!handle)
        handle = new CStringTable(fileName.c_str());
    return handle;
}

void RStringTable::Free()
{
    // Texts returned by the table's GetString point into it and end with this delete.
    delete static_cast<CStringTable*>(handle);
    handle = nullptr;
}
