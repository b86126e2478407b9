/*
 * Keeps the particle kinds and hands out emitters as integer handles that are duplicates of loaded
 * templates. Declarations must be read first; creating an emitter then looks up its kind, loads
 * the effect file on first use and duplicates the template. m_handed is the gate: the public calls
 * that take a handle act only on members of that set, so templates and grouped emitters cannot be
 * reached through them. An emitter leaves the set by being destroyed or by moving to a group,
 * which UpdateAll advances and empties as its emitters stop. Drawing a single emitter and drawing
 * a group both end in Draw, which changes the emitter's placement for the call and restores it.
 */
#include "media/CParticleManager.h"

#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/engSceneView.h"
#include "media/CCursorWake.h"
#include "media/MP_Device_WRAP.h"
#include "platform/PathResolver.h"
#include "platform/PlatformLog.h"
#include "platform/WholeFileRead.h"
#include "shell/CVfs.h"
#include "shell/ShellHelpers.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

CParticleManager g_ParticleManager;
std::string g_ParticleEffectFolder;

namespace
{
const char* const kSnowKind = "001-snow";

// The whole file through the virtual file system, else from the disk.
bool ReadEffectFile(const std::string& path, std::string* bytes)
{
    uint32_t size = 0;
    if (char* buffer = VfsLoadFile(path.c_str(), &size))
    {
        // The bytes are copied out first, because the buffer belongs to the virtual file system
        // and goes back to it on the next line.
        bytes->assign(buffer, size);
        g_Vfs->FreeFile(&buffer);
        return true;
    }
    // Effect files are the size of what the file system hands out (under 4 GiB).
    return ReadWholeFile(ResolvePath(path), UINT32_MAX - 1u, true, bytes) == EWholeFileRead::kRead;
}

// The last backslash wins even when a slash follows it: "a/b\c/d" gives "a/b". A slash counts only
// in a path without backslashes, and a path with neither gives an empty folder.
std::string FolderOf(const std::string& path)
{
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos)
        cut = path.rfind('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}
} // namespace

// Only the address of the global wake is taken here, so it does not matter which of the two
// globals is constructed first.
CParticleManager::CParticleManager() : m_wake(&g_CursorWake) {}

// The engine may be gone at exit: the run time drops its atlases without releasing their
// textures (ReleaseDevice releases them while the engine lives).
CParticleManager::~CParticleManager() = default;

bool CParticleManager::LoadDeclarations(Engine* engine)
{
    // The device is made even when the file could not be read; the result speaks for the file
    // alone.
    const bool read = ReadDeclarationsFile(kDeclarationsPath);
    if (engine)
        CreateDevice(engine);
    return read;
}

void CParticleManager::CreateDevice(Engine* engine)
{
    // The run time lets go of the old device before it is deleted, so it never holds a pointer to
    // a dead one. ReleaseDevice keeps the same order.
    m_runtime.SetDevice(nullptr);
    m_device.reset();
    m_engine = engine;
    if (!engine)
        return;
    m_device = std::make_unique<MP_Device_WRAP>(engine->System_GetNumber(ENGINE_SCREEN_WIDTH),
                                                engine->System_GetNumber(ENGINE_SCREEN_HEIGHT), engine);
    m_runtime.SetDevice(m_device.get());
}

void CParticleManager::ReleaseDevice()
{
    m_runtime.SetDevice(nullptr);
    m_device.reset();
    m_engine = nullptr;
}

bool CParticleManager::ReadDeclarationsFile(const char* path)
{
    // Cleared before reading, so a failed read leaves no kinds. Pointers given out earlier by
    // FindDeclaration and FindLinkedEmitters are invalid from here on.
    m_declarations.clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path).Root("magic_particles"), nullptr))
        return false;
    const TiXmlElement* root = doc.RootElement();
    const TiXmlElement* array = root->FirstChildElement();
    // A root without a leading "array" element counts as a file that was read and declares
    // nothing.
    if (!array || std::string(array->Value()) != "array")
        return true;
    for (const TiXmlElement* item = array->FirstChildElement("particle"); item;
         item = item->NextSiblingElement("particle"))
    {
        TParticleDecl decl;
        decl.name = XmlGetChildText(item, "name");
        decl.dir = XmlGetChildText(item, "dir");
        // A kind needs both a name and a file; an entry lacking either is skipped without failing
        // the read.
        if (decl.name.empty() || decl.dir.empty())
            continue;
        decl.loop = XmlReadInt(item, "loop", 1) != 0;
        decl.needLevel = XmlReadInt(item, "need_level", 2);
        decl.type = XmlReadInt(item, "type", 0);
        decl.hideOnActiveHint = XmlReadInt(item, "hide_on_active_hint", 0) != 0;
        if (const TiXmlElement* control = item->FirstChildElement("param_control"))
            for (const TiXmlElement* check = control->FirstChildElement("status_check"); check;
                 check = check->NextSiblingElement("status_check"))
            {
                TParticleStatusLink link;
                const char* name = check->Attribute("name");
                link.control = name ? name : "";
                for (const TiXmlElement* param = check->FirstChildElement("param"); param;
                     param = param->NextSiblingElement("param"))
                    if (const char* text = param->GetText())
                        link.params.push_back(text);
                // Every status check is stored under key 0, so with several the last one stays.
                decl.links[0] = link;
            }
        // A repeated kind name replaces the earlier entry.
        m_declarations[decl.name] = decl;
    }
    return true;
}

const TParticleDecl* CParticleManager::FindDeclaration(const char* name) const
{
    if (!name || !*name)
        return nullptr;
    auto it = m_declarations.find(name);
    if (it == m_declarations.end())
        return nullptr;
    const TParticleDecl& decl = it->second;
    TParticleProfileSettings profile;
    // Without a current profile there is nothing to filter by: the kind is available.
    if (!m_profileSource || !m_profileSource(&profile))
        return &decl;
    bool available = true;
    switch (decl.type)
    {
    case 0:
        // A kind passes when its level is at least the profile's difficulty: level 2 passes at 0,
        // 1 and 2, while level 1 is filtered out at 2. The custom difficulty 3 lets all levels
        // through.
        available = profile.difficulty == 3 || decl.needLevel >= profile.difficulty;
        break;
    case 1:
        available = profile.sparklesOnActiveAreas;
        break;
    case 2:
        available = profile.sparklesOnHiddenObjects;
        break;
    case 3:
        available = profile.specialEffects;
        break;
    default:
        break;
    }
    return available ? &decl : nullptr;
}

int CParticleManager::GetKindNeedLevel(const char* name) const
{
    const TParticleDecl* decl = FindDeclaration(name);
    return decl ? decl->needLevel : -1;
}

int CParticleManager::LoadEffectFile(const TParticleDecl& decl)
{
    // Failures are remembered by file path, so a bad file is neither read nor logged again, even
    // for another kind that names it, until DestroyAll clears the set.
    if (m_failedFiles.count(decl.dir))
        return -1;
    std::string bytes;
    if (!ReadEffectFile(decl.dir, &bytes))
    {
        PlatformLogError("particles: the effect file %s of the kind %s is missing", decl.dir.c_str(), decl.name.c_str());
        m_failedFiles.insert(decl.dir);
        return -1;
    }
    // The folder is set around both the load and the atlas refresh, and cleared before the result
    // is checked, so a failed load does not leave it behind.
    g_ParticleEffectFolder = FolderOf(decl.dir);
    std::string error;
    const int handle = m_runtime.LoadFromMemory(bytes.data(), bytes.size(), &error);
    m_runtime.RefreshAtlases();
    g_ParticleEffectFolder.clear();
    if (handle == -1)
    {
        PlatformLogError("particles: the effect file %s of the kind %s is broken: %s", decl.dir.c_str(),
                         decl.name.c_str(), error.c_str());
        m_failedFiles.insert(decl.dir);
        return -1;
    }
    // The template is left stopped with the kind's loop mode already applied, ready to be
    // duplicated.
    m_runtime.SetState(handle, 0);
    m_runtime.SetLoopMode(handle, decl.loop);
    return handle;
}

int CParticleManager::CreateEmitter(const char* kindName)
{
    // The profile filter is applied on each call, so a template that is already loaded does not
    // make a filtered kind available.
    const TParticleDecl* decl = FindDeclaration(kindName);
    if (!decl)
        return -1;
    int templ = -1;
    auto it = m_templates.find(decl->name);
    if (it != m_templates.end())
        templ = it->second;
    else
    {
        templ = LoadEffectFile(*decl);
        if (templ == -1)
            return -1;
        // The template's handle is kept apart from m_handed, so a caller cannot destroy it through
        // DestroyEmitter.
        m_templates[decl->name] = templ;
    }
    const int handle = m_runtime.Duplicate(templ);
    if (handle == -1)
        return -1;
    m_handed.insert(handle);
    m_emitterKinds[handle] = decl->name;
    auto link = decl->links.find(0);
    // The handle is already registered when the hook runs, so calls the hook makes on it are
    // accepted.
    if (link != decl->links.end() && m_attach)
        m_attach(handle, link->second);
    if (decl->name == kSnowKind && m_wake)
        m_wake->AddEmitter(handle);
    return handle;
}

// The first user loads a template of its own, apart from those in m_templates, and later users
// duplicate it and raise the count. These emitters get no entry in m_emitterKinds, hence no status
// link and no cursor wake.
int CParticleManager::CreateSharedEmitter(const char* kindName)
{
    if (!kindName)
        return -1;
    int handle = -1;
    auto shared = m_sharedTemplates.find(kindName);
    if (shared != m_sharedTemplates.end())
    {
        handle = m_runtime.Duplicate(shared->second.second);
        if (handle == -1)
            return -1;
        // Counted only after the duplicate succeeded, so a failed call does not keep the template
        // alive.
        ++shared->second.first;
    }
    else
    {
        auto it = m_declarations.find(kindName);
        if (it == m_declarations.end())
            return -1;
        const int templ = LoadEffectFile(it->second);
        if (templ == -1)
            return -1;
        handle = m_runtime.Duplicate(templ);
        if (handle == -1)
        {
            // No entry refers to the new template yet, so it must be deleted here or nothing would
            // ever release it.
            m_runtime.Delete(templ);
            return -1;
        }
        m_sharedTemplates[kindName] = {1, templ};
    }
    m_handed.insert(handle);
    m_sharedNames[handle] = kindName;
    return handle;
}

// Fills the same map that CreateEmitter looks in, so a later CreateEmitter of this kind only has
// to duplicate.
void CParticleManager::PreloadEffect(const char* kindName)
{
    if (!kindName || m_templates.count(kindName))
        return;
    auto it = m_declarations.find(kindName);
    if (it == m_declarations.end())
        return;
    const int templ = LoadEffectFile(it->second);
    if (templ != -1)
        m_templates[kindName] = templ;
}

// Its kind's status link and the cursor wake let the emitter go.
void CParticleManager::ForgetKind(int h)
{
    // Emitters from CreateSharedEmitter have no entry here and pass through untouched.
    auto kind = m_emitterKinds.find(h);
    if (kind != m_emitterKinds.end())
    {
        // Looked up in the map directly and not through FindDeclaration: a profile changed since
        // the emitter was made must not stop the detach.
        auto decl = m_declarations.find(kind->second);
        if (decl != m_declarations.end() && m_detach)
        {
            auto link = decl->second.links.find(0);
            if (link != decl->second.links.end())
                m_detach(h, link->second.control);
        }
        // Called for every kind, not just the snow one; the wake ignores a handle it does not
        // hold.
        if (m_wake)
            m_wake->RemoveEmitter(h);
        m_emitterKinds.erase(kind);
    }
}

void CParticleManager::DestroyEmitter(int* handle)
{
    if (!handle || *handle == -1)
        return;
    const int h = *handle;
    *handle = -1;
    // A handle this layer did not hand out (a template, a stale copy) is left alone.
    if (!m_handed.erase(h))
        return;
    // The links are undone while the emitter still exists, so the detach hook does not get a
    // handle that is already deleted.
    ForgetKind(h);
    m_runtime.Delete(h);
    auto shared = m_sharedNames.find(h);
    if (shared != m_sharedNames.end())
    {
        // Each shared emitter gives back one use. With two users the count goes 2, 1, 0, and the
        // template is deleted with the second.
        auto entry = m_sharedTemplates.find(shared->second);
        if (entry != m_sharedTemplates.end() && --entry->second.first <= 0)
        {
            m_runtime.Delete(entry->second.second);
            m_sharedTemplates.erase(entry);
        }
        m_sharedNames.erase(shared);
    }
}

void CParticleManager::DestroyAll()
{
    while (!m_handed.empty())
    {
        // A copy, since DestroyEmitter writes -1 through its argument and erases the element from
        // the set. Each pass removes one handle, which ends the loop.
        int h = *m_handed.begin();
        DestroyEmitter(&h);
    }
    for (auto& [key, handles] : m_groups)
        for (int h : handles)
            m_runtime.Delete(h);
    m_groups.clear();
    for (auto& [name, templ] : m_templates)
        m_runtime.Delete(templ);
    m_templates.clear();
    // Files that failed before get a new attempt after this.
    m_failedFiles.clear();
}

void CParticleManager::StartEmitter(int handle)
{
    if (m_handed.count(handle))
        m_runtime.SetState(handle, 1);
}

void CParticleManager::StopEmitter(int handle, bool immediately)
{
    if (!m_handed.count(handle))
        return;
    const int state = m_runtime.GetState(handle);
    // Only a running (1) or interrupted (2) emitter is changed; setting 2 on a stopped one would
    // make it count as active again.
    if (state == 1 || state == 2)
        m_runtime.SetState(handle, immediately ? 0 : 2);
}

bool CParticleManager::IsEmitterActive(int handle) const
{
    if (!m_handed.count(handle))
        return false;
    const int state = m_runtime.GetState(handle);
    return state == 1 || state == 2;
}

void CParticleManager::UpdateEmitter(float dt, int handle)
{
    if (!m_handed.count(handle))
        return;
    // Seconds become milliseconds: 0.016 gives 16. While the window is inactive the run time is
    // still called, with 0.
    const double ms = WindowActive() ? static_cast<double>(dt) * 1000.0 : 0.0;
    m_runtime.Update(handle, ms);
}

void CParticleManager::UpdateAll(float dt)
{
    const double ms = WindowActive() ? static_cast<double>(dt) * 1000.0 : 0.0;
    for (auto& [key, handles] : m_groups)
        for (size_t i = 0; i < handles.size();)
        {
            const int h = handles[i];
            if (h != -1)
                m_runtime.Update(h, ms);
            // Read after the update, so an emitter that stops in this step is deleted in the same
            // call.
            const int state = m_runtime.GetState(h);
            if (h == -1 || (state != 1 && state != 2))
            {
                m_runtime.Delete(h);
                handles.erase(handles.begin() + static_cast<std::ptrdiff_t>(i));
                // The erase moved the next handle into slot i, so the index stays; advancing it
                // would skip that emitter.
                continue;
            }
            ++i;
        }
}

void CParticleManager::ReleaseToGroup(int handle, int group)
{
    if (!m_handed.count(handle))
        return;
    // A stopped emitter stays stopped, and the next UpdateAll deletes it; any other is interrupted
    // to let its live particles finish.
    if (m_runtime.GetState(handle) != 0)
        m_runtime.SetState(handle, 2);
    // The group owns it from now on: its kind's links and the cursor wake let it go.
    int h = handle;
    ForgetKind(h);
    // From here a copy of the handle kept by the former owner has no effect in the calls that
    // check m_handed.
    m_handed.erase(h);
    m_groups[group].push_back(h);
}

void CParticleManager::RenderGroup(int group)
{
    auto it = m_groups.find(group);
    if (it == m_groups.end())
        return;
    // The full cap of 255 leaves the particles' alpha as it is.
    const int cap = 255;
    for (int h : it->second)
    {
        if (!m_runtime.Exists(h))
            continue;
        // Goes straight to Draw, because RenderEmitter would refuse a handle that has left
        // m_handed.
        Draw(h, &cap, true);
    }
}

size_t CParticleManager::GroupSize(int group) const
{
    auto it = m_groups.find(group);
    return it == m_groups.end() ? 0 : it->second.size();
}

void CParticleManager::SetEmitterPosition(int handle, const engVector& position, bool withoutTail)
{
    if (!m_handed.count(handle))
        return;
    if (!withoutTail)
    {
        m_runtime.SetPositionWithTail(handle, position.x, position.y);
        return;
    }
    const int mode = m_runtime.GetPositionMode(handle);
    // Mode 1 is needed only for this move, so the emitter's own mode is read first and put back
    // afterwards.
    m_runtime.SetPositionMode(handle, 1);
    m_runtime.SetPosition(handle, position.x, position.y);
    m_runtime.SetPositionMode(handle, mode);
}

void CParticleManager::GetEmitterPosition(int handle, engVector* out) const
{
    if (!out || !m_handed.count(handle))
        return;
    m_runtime.GetPosition(handle, &out->x, &out->y);
}

void CParticleManager::RenderEmitter(int handle, const int* alphaCap, bool sceneToScreen)
{
    if (m_handed.count(handle))
        Draw(handle, alphaCap, sceneToScreen);
}

// The clip is copied, so the caller's structure need not outlive the call.
void CParticleManager::SetEmitterClip(const TWindowClip* clip)
{
    m_clipped = clip != nullptr;
    if (clip)
        m_clip = *clip;
}

void CParticleManager::Draw(int handle, const int* alphaCap, bool sceneToScreen)
{
    // An empty clip shows nothing; the engine would keep the clip it has.
    if (m_clipped && (m_clip.width <= 0 || m_clip.height <= 0))
        return;
    if (m_clipped && m_engine)
        m_engine->Gfx_SetClipRect(m_clip.x, m_clip.y, m_clip.width, m_clip.height);
    engVector pos;
    m_runtime.GetPosition(handle, &pos.x, &pos.y);
    engVector draw = pos;
    if (sceneToScreen)
        CurrentSceneView().SceneToScreen(draw, pos);
    // Position, position mode and scale are changed for this one draw and restored below, so the
    // owner and the next update see the emitter as it was.
    const int mode = m_runtime.GetPositionMode(handle);
    m_runtime.SetPositionMode(handle, 1);
    m_runtime.SetPosition(handle, draw.x, draw.y);
    const bool halve = g_GameParams.target_iphone;
    const float scale = m_runtime.GetScale(handle);
    // Halved for the draw and restored from the saved value: 1.2 is drawn at 0.6 and then set back
    // to 1.2.
    if (halve)
        m_runtime.SetScale(handle, scale * 0.5f);
    m_runtime.Render(handle, alphaCap);
    if (halve)
        m_runtime.SetScale(handle, scale);
    // The position goes back while mode 1 is still set, the mode in which it was moved away;
    // restoring the mode first would make the two moves unequal.
    m_runtime.SetPosition(handle, pos.x, pos.y);
    m_runtime.SetPositionMode(handle, mode);
    if (m_clipped && m_engine)
        m_engine->Gfx_SetClipRect(0, 0, m_engine->System_GetNumber(ENGINE_SCREEN_WIDTH),
                                  m_engine->System_GetNumber(ENGINE_SCREEN_HEIGHT));
}

void CParticleManager::SetEmitterDirection(int handle, float degrees)
{
    if (m_handed.count(handle))
        m_runtime.SetDirection(handle, degrees);
}

void CParticleManager::SetScale(int handle, float scale)
{
    if (m_handed.count(handle))
        m_runtime.SetScale(handle, scale);
}

// A handle that was not handed out reports the neutral scale 1.
float CParticleManager::GetScale(int handle) const
{
    return m_handed.count(handle) ? m_runtime.GetScale(handle) : 1.0f;
}

void CParticleManager::SetLoopMode(int handle, bool loop)
{
    if (m_handed.count(handle))
        m_runtime.SetLoopMode(handle, loop);
}

bool CParticleManager::GetLoopMode(int handle) const
{
    return m_handed.count(handle) && m_runtime.GetLoopMode(handle);
}

void CParticleManager::SetDiagramFactor(int handle, int diagram, float factor)
{
    if (!m_handed.count(handle))
        return;
    const int types = m_runtime.GetParticlesTypeCount(handle);
    // Types on which the diagram is not enabled are passed over and keep their factor.
    for (int i = 0; i < types; ++i)
        if (m_runtime.IsDiagramEnabled(handle, i, diagram))
            m_runtime.SetDiagramFactor(handle, i, diagram, factor);
}

bool CParticleManager::SetEmitterImageFromSprite(int handle, CSprite* sprite)
{
    if (!m_handed.count(handle) || !sprite || !m_engine)
        return false;
    TEngineTexture* texture = sprite->GetTexture();
    if (!texture)
        return false;
    const int w = m_engine->Texture_Width(&texture, false);
    const int h = m_engine->Texture_Height(&texture, false);
    if (w <= 0 || h <= 0)
        return false;
    const uint32_t* pixels = m_engine->Texture_LockPixels(texture, true, 0, 0, 0, 0);
    if (!pixels)
        return false;
    // One byte per pixel; the sizes are widened before multiplying so that the product is not
    // computed in int.
    std::vector<uint8_t> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = (pixels[i] >> 24) != 0 ? 255 : 0;
    // The mask holds all that is needed, so the texture is unlocked before the run time gets the
    // image.
    m_engine->Texture_UnlockPixels(texture);
    return m_runtime.ChangeImage(handle, -1, w, h, mask.data(), 1);
}

// The links returned point into the declarations and last only until those are read again.
std::vector<std::pair<int, const TParticleStatusLink*>> CParticleManager::FindLinkedEmitters(const std::string& control) const
{
    std::vector<std::pair<int, const TParticleStatusLink*>> found;
    if (control.empty())
        return found;
    for (const auto& [handle, kind] : m_emitterKinds)
    {
        if (!m_handed.count(handle))
            continue;
        const TParticleDecl* decl = FindDeclaration(kind);
        // Without a declaration this is an empty iterator that must not be compared or followed,
        // so the condition below tests decl first.
        const auto link = decl ? decl->links.find(0) : std::map<int, TParticleStatusLink>::const_iterator();
        if (decl && link != decl->links.end() && link->second.control == control)
            found.emplace_back(handle, &link->second);
    }
    return found;
}

// Only stores the hooks. Emitters made earlier are not attached afterwards; FindLinkedEmitters is
// the way to find them.
void CParticleManager::SetStatusLinkHooks(ParticleStatusAttach attach, ParticleStatusDetach detach)
{
    m_attach = attach;
    m_detach = detach;
}
