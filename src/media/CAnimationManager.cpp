/*
 * Turns names from an XML list into running part sequences in two lazy stages: Declared parses a
 * description at the first lookup, and AcquireByName builds the CResourceManager at the first use.
 * Create ties both to a play state, after which Play, Update and Render find everything through
 * the id. Update and Render work between LoadState and SaveState because the part animations hold
 * only one position at a time. Instances, states and queued draws keep plain pointers into the
 * maps, so UnloadAll drops those holders before the declarations.
 */
#include "media/CAnimationManager.h"

#include "shell/ShellHelpers.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CFrameAnimation.h"
#include "engine/EngineRef.h"

#include <tinyxml.h>

#include <cstdarg>
#include <cstdio>

CAnimationManager g_AnimationManager;
bool g_AnimationUnloadSwitch = false;

namespace
{
const char* const kDeclarationsPath = "data/Scripts/Animations/Animations.xml";


// The description file: a "Resource" with a "path" and its named parts.
bool ReadDescription(const std::string& path, TAnimationDecl* decl)
{
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path.c_str()).Root("Animation"), nullptr))
        return false;
    const TiXmlElement* resource = doc.RootElement()->FirstChildElement("Resource");
    const char* script = resource ? resource->Attribute("path") : nullptr;
    if (!script || !*script)
        return false;
    decl->resourcePath = script;
    for (const TiXmlElement* part = resource->FirstChildElement("part"); part;
         part = part->NextSiblingElement("part"))
    {
        // Unnamed parts are skipped, so a part index counts named parts only: with the names "a",
        // none and "b", the part "b" gets index 1.
        std::string name = XmlGetChildText(part, "name");
        if (!name.empty())
            decl->parts.push_back(name);
    }
    return !decl->parts.empty();
}

// Advances the part by dt; its wrap flag is cleared first so that it tells this step only
// (the part leaves it alone while a start delay runs).
void StepPart(CFrameAnimation* anim, float dt)
{
    anim->looped = false;
    anim->Update(dt);
}

// Forward: wrapped to frame 0 in this step, or stopped on the last frame; reverse: on frame 0.
bool PartEnded(const CFrameAnimation* anim, bool forward)
{
    if (!forward)
        return anim->currentFrame == 0;
    // With 8 frames, a part that stopped on frame 7 has ended, while one still playing on frame 7
    // has not.
    return (anim->looped && anim->currentFrame == 0) ||
           (anim->currentFrame == anim->frameCount - 1 && !anim->playing);
}

int WithReverseBit(int mode, bool forward)
{
    // Only the reverse bit changes; the other bits pass through, among them the loop bit that
    // Update tests.
    return forward ? (mode & ~CFrameAnimation::kModeReverse) : (mode | CFrameAnimation::kModeReverse);
}
} // namespace

CAnimationManager::CAnimationManager() : m_path(kDeclarationsPath) {}

CAnimationManager::~CAnimationManager()
{
    // TAnimationDecl does not free its resources itself, so letting the maps destroy their entries
    // would leak them.
    UnloadAll();
}

bool CAnimationManager::LoadDeclarations()
{
    return LoadDeclarationsFrom(m_path.c_str());
}

bool CAnimationManager::LoadDeclarationsFrom(const char* path)
{
    // Emptied before the read, so after a failed read the registry holds no declarations and ids
    // handed out earlier are unknown.
    UnloadAll();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), "Can't read animation declarations '%s'."))
        return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root)
        return false;
    // Only the names and paths now: a description is read when its name is first asked for.
    for (const TiXmlElement* item = root->FirstChildElement("Animation"); item;
         item = item->NextSiblingElement("Animation"))
    {
        std::string name = XmlGetChildText(item, "name");
        // The set takes its copy before the next line moves the name away; a name declared twice
        // stands here once but keeps both paths in the list.
        m_unread.insert(name);
        m_descriptionPaths.emplace_back(std::move(name), XmlGetChildText(item, "path"));
    }
    return true;
}

TAnimationDecl* CAnimationManager::Declared(const std::string& name)
{
    // erase returns 1 only at the first lookup of a declared name, so a description that fails is
    // tried and logged once; later lookups go straight to the map and yield null.
    if (m_unread.erase(name))
        for (const auto& [declaredName, description] : m_descriptionPaths)
        {
            if (declaredName != name)
                continue;
            // Each try gets a fresh record, since ReadDescription may have stored resourcePath
            // before it returned false.
            TAnimationDecl decl;
            decl.name = name;
            if (ReadDescription(description, &decl))
            {
                m_declarations.emplace(name, std::move(decl));
                break;
            }
            EngineLog("Animation '%s': description '%s' can't be read or names no part.", name.c_str(),
                description.c_str());
        }
    auto it = m_declarations.find(name);
    // Map entries do not move when others are added, so this pointer stays good until UnloadAll
    // clears the map.
    return it == m_declarations.end() ? nullptr : &it->second;
}

const TAnimationDecl* CAnimationManager::FindDeclaration(const std::string& name)
{
    return Declared(name);
}

CFrameAnimation* CAnimationManager::PartOf(TAnimationDecl* decl, int part) const
{
    // Never loads anything: until AcquireByName has created the resources, and again after
    // UnloadDeclaration, every index yields null. The range check lets callers ask for the index
    // after the last part.
    if (!decl || !decl->resources || part < 0 || part >= static_cast<int>(decl->parts.size()))
        return nullptr;
    return decl->resources->ObtainAnimation(decl->parts[part].c_str());
}

TAnimationDecl* CAnimationManager::AcquireByName(const char* name)
{
    TAnimationDecl* declared = name ? Declared(name) : nullptr;
    if (!declared)
        return nullptr;
    TAnimationDecl& decl = *declared;
    // Resources may still be loaded with a count of 0, when the last user left without unloading;
    // they are then reused and the count goes from 0 to 1.
    if (decl.resources)
    {
        ++decl.useCount;
        return &decl;
    }
    decl.resources = new CResourceManager(decl.resourcePath.c_str());
    for (const std::string& part : decl.parts)
    {
        CFrameAnimation* anim = decl.resources->ObtainAnimation(part.c_str());
        if (!anim)
        {
            EngineLog("Animation '%s': part '%s' is not declared in '%s'.", decl.name.c_str(), part.c_str(),
                decl.resourcePath.c_str());
            continue;
        }
        anim->StartPlayback();
        // Each part found overwrites the frame rectangle, so the last one sets the size that
        // Render and DrawQueued use for every part: widths 64 then 128 leave 128.
        decl.frameX = anim->regionX;
        decl.frameY = anim->regionY;
        decl.frameWidth = anim->regionW;
        decl.frameHeight = anim->regionH;
    }
    // The count becomes 1 even if no part was found; Create then fails on the missing first part
    // and gives the use back.
    decl.useCount = 1;
    return &decl;
}

TAnimPlayState* CAnimationManager::GetOrCreatePlayState(const StateKey& key)
{
    auto found = m_states.find(key);
    if (found != m_states.end())
        return &found->second;
    // The key holds a const pointer only for lookup; Create builds it from a declaration that is
    // not const, so the cast is valid there.
    TAnimationDecl* decl = const_cast<TAnimationDecl*>(std::get<2>(key));
    CFrameAnimation* first = PartOf(decl, 0);
    if (!first)
        return nullptr;
    // Playback starts before the copy below, so that the new state takes the time, frame and delay
    // of a freshly started part.
    first->StartPlayback();
    TAnimPlayState state;
    state.owner = this;
    state.declaration = decl;
    state.time = first->time;
    state.frame = first->currentFrame;
    state.delay = first->delayLeft;
    state.part = (first->mode & CFrameAnimation::kModeReverse) ? static_cast<int>(decl->parts.size()) - 1 : 0;
    // The address of the map entry is kept in TAnimInstance::state and stays valid until
    // RemoveInstance or UnloadAll erases the entry.
    return &m_states.emplace(key, state).first->second;
}

CFrameAnimation* CAnimationManager::GetAnimationByKey(const StateKey& key)
{
    auto found = m_states.find(key);
    if (found == m_states.end())
        return nullptr;
    return PartOf(found->second.declaration, found->second.part);
}

int CAnimationManager::Create(const char* name)
{
    if (!name || !*name)
        return -1;
    int id = m_nextId;
    TAnimationDecl* decl = AcquireByName(name);
    if (!decl)
        return -1;
    TAnimPlayState* state = GetOrCreatePlayState(StateKey(this, id, decl));
    if (!state)
    {
        // Gives back the use taken by AcquireByName; the resources stay loaded for a later call.
        --decl->useCount;
        return -1;
    }
    TAnimInstance instance;
    instance.state = state;
    instance.owner = this;
    instance.id = id;
    instance.declaration = decl;
    m_instances[id] = instance;
    // The id is used up only on success. UnloadAll does not reset the counter, so an id from
    // before a reload does not name a newer instance.
    ++m_nextId;
    return id;
}

TAnimInstance* CAnimationManager::GetInstance(int id)
{
    auto it = m_instances.find(id);
    return it == m_instances.end() ? nullptr : &it->second;
}

void CAnimationManager::LoadState(TAnimPlayState* state)
{
    // The declaration's part is this instance's even when that part cannot be had, so that
    // nothing of another instance's part is advanced or drawn in its place.
    state->declaration->currentPart = state->part;
    state->declaration->forward = state->forward;
    CFrameAnimation* anim = PartOf(state->declaration, state->part);
    if (!anim)
        return;
    // The shared part may have been stopped while another instance used it. It is started before
    // the three assignments below, because starting it sets the time, frame and delay that they
    // must restore.
    if (state->playing && !anim->playing)
        anim->StartPlayback();
    anim->time = state->time;
    anim->ShowFrame(state->frame);
    anim->delayLeft = state->delay;
}

void CAnimationManager::SaveState(TAnimPlayState* state)
{
    // The part is read back from the declaration because Update may have moved on: a state loaded
    // with part 0 can be saved with part 1.
    state->part = state->declaration->currentPart;
    if (CFrameAnimation* anim = PartOf(state->declaration, state->part))
    {
        state->time = anim->time;
        state->frame = anim->currentFrame;
        state->delay = anim->delayLeft;
    }
    state->forward = state->declaration->forward;
}

bool CAnimationManager::Play(int id, bool onlyIfStopped, bool force, bool restart)
{
    TAnimInstance* instance = GetInstance(id);
    if (!instance)
        return false;
    TAnimPlayState* state = instance->state;
    TAnimationDecl* decl = instance->declaration;
    if (!PartOf(decl, state->part))
        return false;
    if (!force)
    {
        // Without force, onlyIfStopped true starts a stopped instance and refuses a playing one;
        // false accepts only an instance that is already playing.
        if (onlyIfStopped && state->playing)
            return false;
        if (!onlyIfStopped && !state->playing)
            return false;
    }
    // This resets only the shared declaration and parts. The instance's own position lies in its
    // state, which the next LoadState puts back, so without force or restart it carries on from
    // its saved part and frame.
    decl->currentPart = 0;
    for (size_t i = 0; i < decl->parts.size(); ++i)
        if (CFrameAnimation* anim = PartOf(decl, static_cast<int>(i)))
            anim->ShowFrame(0);
    state->playing = true;
    if (force)
    {
        state->part = 0;
        state->frame = 0;
    }
    if (restart)
    {
        // currentPart was set to 0 above, so the state returns to the first part; its frame is
        // reset only by force.
        state->part = decl->currentPart;
        state->time = 0.0f;
        state->delay = 1.0f;
        if (CFrameAnimation* first = PartOf(decl, 0))
        {
            first->time = 0.0f;
            first->delayLeft = 1.0f;
        }
    }
    return true;
}

void CAnimationManager::Update(int id, float dt)
{
    TAnimInstance* instance = GetInstance(id);
    // An early return here leaves sequenceEnded as the previous Update set it, whichever instance
    // that was for.
    if (!instance || !instance->state->playing)
        return;
    TAnimPlayState* state = instance->state;
    TAnimationDecl* decl = instance->declaration;
    LoadState(state);
    sequenceEnded = false;
    CFrameAnimation* anim = PartOf(decl, decl->currentPart);
    if (!anim)
        return;
    // The direction belongs to the play state, so it is written into the shared part's mode before
    // each step.
    anim->SetPlayMode(WithReverseBit(anim->mode, decl->forward), false);
    StepPart(anim, dt);
    if (!PartEnded(anim, decl->forward))
    {
        sequenceEnded = !anim->playing;
    }
    else if (decl->currentPart + 1 < static_cast<int>(decl->parts.size()))
    {
        // Time and mode are read before StartPlayback touches the next part, and the time is
        // carried over negated: 0.02 becomes -0.02.
        float leftover = anim->time;
        int mode = anim->mode;
        ++decl->currentPart;
        if (CFrameAnimation* next = PartOf(decl, decl->currentPart))
        {
            next->StartPlayback();
            next->SetPlayMode(WithReverseBit(mode, decl->forward), false);
            next->time = -leftover;
        }
    }
    else
    {
        sequenceEnded = true;
        CFrameAnimation* first = PartOf(decl, 0);
        // The loop bit of the first part decides for the whole sequence; the modes of later parts
        // are not asked.
        if (first && (first->mode & CFrameAnimation::kModeLoop))
        {
            // In a declaration with one part, first and anim are the same object, so its time must
            // be read before StartPlayback.
            float leftover = anim->time;
            decl->currentPart = 0;
            first->StartPlayback();
            first->SetPlayMode(WithReverseBit(first->mode, decl->forward), false);
            first->time = -leftover;
            StepPart(first, dt);
            first->SetStartDelay(first->delayMin, first->delayMax);
        }
    }
    SaveState(state);
}

void CAnimationManager::UpdateInstance(float dt, TSceneAnimationRecord* record)
{
    TAnimationDecl* animation = Decl(record);
    // Works straight on the declaration's current part, with no instance or play state, and leaves
    // sequenceEnded alone.
    CFrameAnimation* anim = PartOf(animation, animation ? animation->currentPart : 0);
    if (!anim)
        return;
    StepPart(anim, dt);
    if (!PartEnded(anim, animation->forward))
        return;
    // PartOf yields null past the last part, and also for a next part that cannot be had; in both
    // cases currentPart stays where it is.
    if (CFrameAnimation* next = PartOf(animation, animation->currentPart + 1))
    {
        ++animation->currentPart;
        next->StartPlayback();
    }
}

void CAnimationManager::DrawQueued()
{
    // The queue is read but not emptied here. An entry whose declaration has been unloaded finds
    // no part and is skipped.
    for (const TQueuedAnimationDraw& entry : drawQueue)
    {
        TAnimationDecl* decl = entry.animation;
        CFrameAnimation* anim = PartOf(decl, decl ? decl->currentPart : 0);
        if (!anim)
            continue;
        // Size and colour belong to the shared part, so they are saved and put back around the
        // draw for its other users.
        const float savedW = anim->regionW;
        const float savedH = anim->regionH;
        const uint32_t savedColor = anim->GetColor();
        anim->ShowFramePart(0.0f, 0.0f, decl->frameWidth, decl->frameHeight);
        anim->SetVertexColor(entry.color);
        anim->DrawTransformed(entry.x, entry.y, entry.rotation, entry.scale, entry.scale);
        anim->ShowFramePart(0.0f, 0.0f, savedW, savedH);
        anim->SetVertexColor(savedColor);
    }
}

void CAnimationManager::UpdateAll(float dt)
{
    // The middle element of the key is the instance id; the state stored beside it is not used, as
    // Update looks the id up among the instances.
    for (auto& entry : m_selfRunning)
        Update(std::get<1>(entry.first), dt);
}

void CAnimationManager::RenderAll()
{
    for (auto& entry : m_selfRunning)
        Render(std::get<1>(entry.first), 0.0f, 0.0f, 0.0f, nullptr, nullptr);
}

void CAnimationManager::Render(int id, float x, float y, float rotation, const float* scale, const int* alpha)
{
    TAnimInstance* instance = GetInstance(id);
    if (!instance || !instance->state->playing || (alpha && *alpha == 0))
        return;
    TAnimPlayState* state = instance->state;
    TAnimationDecl* decl = instance->declaration;
    LoadState(state);
    CFrameAnimation* anim = PartOf(decl, decl->currentPart);
    if (anim)
    {
        float savedW = anim->regionW;
        float savedH = anim->regionH;
        anim->ShowFramePart(0.0f, 0.0f, decl->frameWidth, decl->frameHeight);
        // Alpha fills the top byte over white: 128 gives 0x80FFFFFF. Only the low 8 bits count, so
        // values should stay within 0 to 255.
        uint32_t color = alpha ? ((static_cast<uint32_t>(*alpha) & 0xFFu) << 24) | 0xFFFFFFu : 0xFFFFFFFFu;
        anim->SetVertexColor(color);
        float s = scale ? *scale : g_SceneCamera.scale;
        anim->DrawTransformed(x, y, rotation, s, s);
        anim->ShowFramePart(0.0f, 0.0f, savedW, savedH);
    }
    SaveState(state);
}

void CAnimationManager::Stop(int id)
{
    if (TAnimInstance* instance = GetInstance(id))
    {
        // Only the state changes, not the shared parts. Update and Render then skip the instance
        // until Play sets playing again.
        instance->state->part = 0;
        instance->state->frame = 0;
        instance->state->playing = false;
    }
}

void CAnimationManager::Restart(int id)
{
    TAnimInstance* instance = GetInstance(id);
    if (!instance)
        return;
    // The playing flag is left as it was, so a stopped instance goes back to the start but still
    // needs Play.
    instance->state->part = 0;
    instance->state->frame = 0;
    if (CFrameAnimation* first = PartOf(instance->declaration, 0))
    {
        first->StartPlayback();
        instance->state->time = first->time;
        instance->state->delay = first->delayLeft;
    }
}

void CAnimationManager::SetLooping(int id, bool loop)
{
    TAnimInstance* instance = GetInstance(id);
    if (!instance)
        return;
    // The parts are shared, so this changes the mode for every instance of the declaration.
    for (size_t i = 0; i < instance->declaration->parts.size(); ++i)
        if (CFrameAnimation* anim = PartOf(instance->declaration, static_cast<int>(i)))
            anim->SetPlayMode(loop ? CFrameAnimation::kModeLoop : 0, true);
}

void CAnimationManager::ShowLastFrame(int id)
{
    TAnimInstance* instance = GetInstance(id);
    if (!instance || !instance->state->playing || instance->declaration->parts.empty())
        return;
    int last = static_cast<int>(instance->declaration->parts.size()) - 1;
    // playing stays true, so Render goes on drawing the instance. With three parts, the state
    // moves to part 2.
    instance->state->part = last;
    if (CFrameAnimation* anim = PartOf(instance->declaration, last))
    {
        anim->ShowFrame(anim->frameCount - 1);
        instance->state->frame = anim->currentFrame;
    }
}

bool CAnimationManager::IsPlaying(int id) const
{
    auto it = m_instances.find(id);
    if (it == m_instances.end())
        return false;
    // Asks the part animation's own flag rather than state->playing; a part that cannot be had
    // counts as not playing.
    CFrameAnimation* anim = PartOf(it->second.declaration, it->second.state->part);
    return anim && anim->playing;
}

bool CAnimationManager::IsFinished(int id) const
{
    auto it = m_instances.find(id);
    if (it == m_instances.end())
        return true;
    const TAnimationDecl* decl = it->second.declaration;
    int last = static_cast<int>(decl->parts.size()) - 1;
    if (it->second.state->part != last)
        return false;
    CFrameAnimation* anim = PartOf(it->second.declaration, last);
    // On the last part, finished means stopped, missing or on the last frame: of 8 frames, frame 6
    // while playing gives false and frame 7 gives true.
    return !(anim && anim->playing && anim->currentFrame != anim->frameCount - 1);
}

CFrameAnimation* CAnimationManager::GetCurrentAnimation(int id, TAnimationDecl** declaration)
{
    // Cleared first, so that an unknown id does not leave an old pointer with the caller.
    if (declaration)
        *declaration = nullptr;
    TAnimInstance* instance = GetInstance(id);
    if (!instance)
        return nullptr;
    if (declaration)
        *declaration = instance->declaration;
    return PartOf(instance->declaration, instance->state->part);
}

CFrameAnimation* CAnimationManager::GetPartAnimation(const char* name, int part)
{
    // May read the description, but does not load resources, so the result is null until something
    // has acquired the declaration.
    return name ? PartOf(Declared(name), part) : nullptr;
}

CFrameAnimation* CAnimationManager::GetAnimationByName(const char* name)
{
    TAnimationDecl* decl = name ? Declared(name) : nullptr;
    // currentPart is whatever the last load, step or SetRecordCurrentPart left there, not the part
    // of a particular instance.
    return decl ? PartOf(decl, decl->currentPart) : nullptr;
}

void CAnimationManager::RemoveInstance(int id)
{
    auto it = m_instances.find(id);
    if (it == m_instances.end())
        return;
    // The state goes first because its key needs the declaration held by the instance. useCount is
    // not touched here; Destroy lowers it.
    m_states.erase(StateKey(this, id, it->second.declaration));
    m_instances.erase(it);
}

void CAnimationManager::UnloadDeclaration(TAnimationDecl* decl)
{
    delete decl->resources;
    // The null makes PartOf refuse the declaration and lets the next AcquireByName load it again.
    decl->resources = nullptr;
}

void CAnimationManager::Destroy(int* id, bool unload)
{
    if (!id || *id == -1)
        return;
    auto it = m_instances.find(*id);
    if (it != m_instances.end())
    {
        TAnimationDecl* decl = it->second.declaration;
        --decl->useCount;
        std::vector<int> others;
        if ((unload || g_AnimationUnloadSwitch) && decl->useCount < 1 && decl->resources)
        {
            // Collected before UnloadDeclaration, which nulls the pointer compared here, and
            // removed after the loop, since erasing inside it would invalidate the iterator.
            for (auto& entry : m_instances)
                if (entry.first != *id && entry.second.declaration->resources == decl->resources)
                    others.push_back(entry.first);
            UnloadDeclaration(decl);
        }
        RemoveInstance(*id);
        for (int other : others)
            RemoveInstance(other);
    }
    *id = -1;
}

void CAnimationManager::UnloadAll()
{
    // Everything that points at declarations goes first, then their resources, then the
    // declarations themselves. On an empty registry this does nothing, so the destructor may
    // follow an earlier call.
    drawQueue.clear();
    m_instances.clear();
    m_states.clear();
    m_selfRunning.clear();
    for (auto& entry : m_declarations)
        UnloadDeclaration(&entry.second);
    m_declarations.clear();
    m_descriptionPaths.clear();
    m_unread.clear();
}
