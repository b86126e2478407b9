#include "media/CParticleManager.h"

#include "shell/ShellHelpers.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

CParticleManager g_ParticleManager;

namespace
{
const char* const kDeclarationsPath = "Data/Scripts/Particles/magic.xml";
}

bool CParticleManager::LoadDeclarations()
{
    return LoadDeclarationsFrom(kDeclarationsPath);
}

bool CParticleManager::LoadDeclarationsFrom(const char* path)
{
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "magic_particles");
    if (!root)
        return false;
    const TiXmlElement* array = root->FirstChildElement();
    if (!array || std::string(array->Value()) != "array")
        return true;
    for (const TiXmlElement* item = array->FirstChildElement("particle"); item;
         item = item->NextSiblingElement("particle"))
    {
        TParticleKindDecl decl;
        decl.name = XmlGetChildText(item, "name");
        decl.dir = XmlGetChildText(item, "dir");
        if (decl.name.empty() || decl.dir.empty())
            continue;
        decl.loop = XmlReadInt(item, "loop", 1) != 0;
        decl.needLevel = XmlReadInt(item, "need_level", 2);
        decl.type = XmlReadInt(item, "type", 0);
        decl.hideOnActiveHint = XmlReadInt(item, "hide_on_active_hint", 0) != 0;
        m_kinds[decl.name] = decl;
    }
    return true;
}

const TParticleKindDecl* CParticleManager::FindDeclaration(const std::string& name) const
{
    auto it = m_kinds.find(name);
    return it == m_kinds.end() ? nullptr : &it->second;
}

TParticleEmitter* CParticleManager::Find(int handle)
{
    auto it = m_emitters.find(handle);
    return it == m_emitters.end() ? nullptr : &it->second;
}

int CParticleManager::CreateEmitter(const char* kindName)
{
    const TParticleKindDecl* kind = kindName ? FindDeclaration(kindName) : nullptr;
    if (!kind)
        return -1;
    TParticleEmitter emitter;
    emitter.kind = kind;
    emitter.loop = kind->loop;
    int handle = m_nextHandle++;
    m_emitters[handle] = emitter;
    return handle;
}

void CParticleManager::DestroyEmitter(int* handle)
{
    if (!handle)
        return;
    if (*handle != -1)
        m_emitters.erase(*handle);
    *handle = -1;
}

void CParticleManager::DestroyAll()
{
    m_emitters.clear();
}

void CParticleManager::UpdateAll(float dt)
{
    if (!updatesEnabled)
        return;
    for (auto& entry : m_emitters)
        UpdateEmitter(dt, entry.first);
}

void CParticleManager::UpdateEmitter(float dt, int handle)
{
    if (TParticleEmitter* emitter = Find(handle))
        if (emitter->active)
            emitter->time += dt;
}

void CParticleManager::StartEmitter(int handle)
{
    if (TParticleEmitter* emitter = Find(handle))
    {
        emitter->active = true;
        emitter->time = 0.0f;
    }
}

void CParticleManager::StopEmitter(int handle, int)
{
    if (TParticleEmitter* emitter = Find(handle))
        emitter->active = false;
}

void CParticleManager::SetLoopMode(int handle, bool loop)
{
    if (TParticleEmitter* emitter = Find(handle))
        emitter->loop = loop;
}

void CParticleManager::SetEmitterPosition(int handle, const engVector& pos, bool)
{
    if (TParticleEmitter* emitter = Find(handle))
        emitter->position = pos;
}

bool CParticleManager::IsEmitterActive(int handle) const
{
    auto it = m_emitters.find(handle);
    return it != m_emitters.end() && it->second.active;
}

void CParticleManager::SetScale(int handle, float scale)
{
    if (TParticleEmitter* emitter = Find(handle))
        emitter->scale = scale;
}

void CParticleManager::RenderEmitter(int, bool, bool)
{
    // Drawing needs the effect run time; until it exists emitters draw nothing.
}
