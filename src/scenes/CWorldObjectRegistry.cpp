/*
 * Keeps the fields, answers lookups over them and ends the life of world objects. Ownership lives
 * in m_Owned, apart from the field or queue that holds the pointer: AddObjectToField records it,
 * and DestroyObject drops it, lets Forget sweep the pointer out of the lists and then deletes.
 * Lookups walk m_Fields, a map ordered by field number, and within a field the stored order of
 * m_Objects, so both decide which match comes first. Walks that may change objects' states or
 * destroy them work on a copy from SnapshotObjects instead.
 */
#include "scenes/CWorldObjectRegistry.h"

#include "data/THidingObjectDesc.h"
#include "engine/CSprite.h"
#include "scenes/CWorldObject.h"
#include "shell/CResourceManager.h"

#include <algorithm>
#include <cmath>

CWorldObjectRegistry g_WorldObjectRegistry;

namespace
{
// Compares addresses only, so the object is not read; a pointer that is not in the list leaves it
// unchanged.
void EraseFrom(std::vector<CWorldObject*>& list, const CWorldObject* object)
{
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}
} // namespace

CWorldObjectRegistry::CWorldObjectRegistry() = default;

CWorldObjectRegistry::~CWorldObjectRegistry()
{
    // Normal play empties the fields before exit; what is left is destroyed here.
    std::vector<CWorldObject*> left;
    // The pointers are gathered first because each DestroyObject edits the fields and queues;
    // walking those directly would invalidate the iterators.
    SnapshotObjects(nullptr, left);
    for (CWorldObject* object : m_KillQueue)
        left.push_back(object);
    for (CWorldObject* object : m_DeleteLaterQueue)
        left.push_back(object);
    for (CWorldObject* object : m_ReleasedObjects)
        left.push_back(object);
    for (CWorldObject* object : left)
    {
        // An object may stand in more than one list, or go while an earlier one is destroyed.
        // m_Owned is asked before the pointer is used, so a second occurrence is passed over.
        if (m_Owned.count(object))
            DestroyObject(object);
    }
    // Comes last because destructors of world objects call ForgetListener, which works on these
    // lists.
    m_EventListeners.clear();
}

void CWorldObjectRegistry::Forget(const CWorldObject* object)
{
    for (auto& field : m_Fields)
        field.second.Take(object);
    EraseFrom(m_KillQueue, object);
    EraseFrom(m_DeleteLaterQueue, object);
    EraseFrom(m_ReleasedObjects, object);
    EraseFrom(m_CollectedObjects, object);
    EraseFrom(m_DrawOnTop, object);
    EraseFrom(m_KillInProgress, object);
    EraseFrom(m_DeleteInProgress, object);
    // Entries are blanked rather than erased, so a walk in progress over this list keeps its
    // positions and size; it has to skip null entries.
    for (auto& entry : m_LayerScratch)
    {
        if (entry.second == object)
            entry.second = nullptr;
    }
    // Blanked for the same reason as the layer list. The const_cast only matches the element type;
    // the object is not modified.
    std::replace(m_LateScratch.begin(), m_LateScratch.end(), const_cast<CWorldObject*>(object),
                 static_cast<CWorldObject*>(nullptr));
    m_AliveObjects.erase(object);
}

void CWorldObjectRegistry::DestroyObject(CWorldObject* object)
{
    // Erasing from m_Owned is both the test and the claim: a nested call for the same object, say
    // from its destructor, finds it gone and returns, so delete runs once.
    if (!object || !m_Owned.erase(object))
        return;
    // Must precede delete, so that code run by the destructor no longer finds the object in these
    // lists.
    Forget(object);
    delete object;
}

// Appends to the vector without clearing it, which lets the destructor and FindFirstObjectByDecor
// add further lists behind the result.
void CWorldObjectRegistry::SnapshotObjects(IRunningGame* game, std::vector<CWorldObject*>& out) const
{
    for (const auto& field : m_Fields)
    {
        if (game && field.second.m_OwnerGame != game)
            continue;
        out.insert(out.end(), field.second.m_Objects.begin(), field.second.m_Objects.end());
    }
}

TObjectField* CWorldObjectRegistry::AddField(const TRECT& rect, IRunningGame* owner)
{
    // Raised before use, so the first field is number 1 when counting starts from 0. The returned
    // pointer survives later additions, since map nodes do not move, and dies when its field is
    // erased.
    ++m_NextFieldId;
    TObjectField& field = m_Fields[m_NextFieldId];
    field = TObjectField();
    field.m_Rect = rect;
    field.m_Id = m_NextFieldId;
    field.m_OwnerGame = owner;
    return &field;
}

TObjectField* CWorldObjectRegistry::FindField(int id)
{
    const auto it = m_Fields.find(id);
    return it == m_Fields.end() ? nullptr : &it->second;
}

TObjectField* CWorldObjectRegistry::FindFieldAt(float x, float y, IRunningGame* game)
{
    for (auto& field : m_Fields)
    {
        if (field.second.Contains(x, y) && (!game || field.second.m_OwnerGame == game))
            return &field.second;
    }
    return nullptr;
}

// Null is compared like any other owner here: it finds a field without an owner, not just any
// field as in FindFieldAt.
TObjectField* CWorldObjectRegistry::GetGameField(IRunningGame* game)
{
    for (auto& field : m_Fields)
    {
        if (field.second.m_OwnerGame == game)
            return &field.second;
    }
    return nullptr;
}

TObjectField* CWorldObjectRegistry::GetNewestField()
{
    return FindField(m_NextFieldId);
}

bool CWorldObjectRegistry::IsInNewestField(const CWorldObject* object) const
{
    if (!object || m_Fields.empty())
        return false;
    // Uses the highest number still present, unlike GetNewestField. With fields 1, 2 and 3 added
    // and 3 removed, this tests field 2 while GetNewestField looks for 3 and gives null.
    return m_Fields.rbegin()->second.Holds(object);
}

TObjectField* CWorldObjectRegistry::FindFieldOfObject(const CWorldObject* object)
{
    if (!object)
        return nullptr;
    for (auto& field : m_Fields)
    {
        if (field.second.Holds(object))
            return &field.second;
    }
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindRegisteredObject(CWorldObject* object)
{
    return FindFieldOfObject(object) ? object : nullptr;
}

bool CWorldObjectRegistry::IsRegistered(const CWorldObject* object) const
{
    if (!object)
        return false;
    for (const auto& field : m_Fields)
    {
        if (field.second.Holds(object))
            return true;
    }
    return false;
}

// Only looks the address up, so it may be asked about a pointer whose object is already destroyed.
// An object added since the last Update is not in the set yet.
bool CWorldObjectRegistry::IsObjectAlive(const CWorldObject* object) const
{
    return object && m_AliveObjects.count(object) != 0;
}

bool CWorldObjectRegistry::ReassignFieldOwner(IRunningGame* from, IRunningGame* to)
{
    if (!from || !to)
        return false;
    if (TObjectField* field = GetGameField(from))
        field->m_OwnerGame = to;
    // True means that both arguments were given; it is also returned when `from` owns no field and
    // nothing changed.
    return true;
}

bool CWorldObjectRegistry::AddObjectToField(TObjectField* field, CWorldObject* object)
{
    // m_Owned also covers objects waiting in the queues, so an object on its way out cannot enter
    // a field again, and none is entered twice.
    if (!field || !object || m_Owned.count(object))
        return false;
    m_Owned.insert(object);
    field->m_Objects.push_back(object);
    return true;
}

CWorldObject* CWorldObjectRegistry::FindObjectByName(const std::string& name, IRunningGame* game)
{
    for (auto& field : m_Fields)
    {
        if (game && field.second.m_OwnerGame != game)
            continue;
        for (CWorldObject* object : field.second.m_Objects)
        {
            if (object->GetName() == name)
                return object;
        }
    }
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindObjectByType(const std::string& type, IRunningGame* game)
{
    if (!game)
        return nullptr;
    // Further fields of the same game are not searched; CollectObjectsByType covers them all.
    TObjectField* field = GetGameField(game);
    if (!field)
        return nullptr;
    for (CWorldObject* object : field->m_Objects)
    {
        const THidingObjectDesc* desc = object->GetDesc();
        if (desc && desc->type == type)
            return object;
    }
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindObjectByReceiverMutex(int mutex)
{
    for (auto& field : m_Fields)
    {
        for (CWorldObject* object : field.second.m_Objects)
        {
            if (object->receiverMutex == mutex)
                return object;
        }
    }
    return nullptr;
}

// Every object, fields ascending (only the game's fields when one is given), whose
// description has `text` in the member `key`; false for an empty text, the vector untouched.
bool CWorldObjectRegistry::CollectObjectsByDescText(const std::string& text, std::string THidingObjectDesc::*key,
                                                    std::vector<CWorldObject*>& out, IRunningGame* game)
{
    if (text.empty())
        return false;
    out.clear();
    for (auto& field : m_Fields)
    {
        if (game && field.second.m_OwnerGame != game)
            continue;
        for (CWorldObject* object : field.second.m_Objects)
        {
            const THidingObjectDesc* desc = object->GetDesc();
            // The member pointer picks the compared text, so one walk serves both name and type.
            // Objects without a description do not match.
            if (desc && desc->*key == text)
                out.push_back(object);
        }
    }
    return !out.empty();
}

bool CWorldObjectRegistry::CollectObjectsByName(const std::string& name, std::vector<CWorldObject*>& out,
                                                IRunningGame* game)
{
    // Compares the description's name, whereas FindObjectByName compares what the object's own
    // GetName returns.
    return CollectObjectsByDescText(name, &THidingObjectDesc::name, out, game);
}

bool CWorldObjectRegistry::CollectObjectsByType(const std::string& type, std::vector<CWorldObject*>& out,
                                                IRunningGame* game)
{
    return CollectObjectsByDescText(type, &THidingObjectDesc::type, out, game);
}

bool CWorldObjectRegistry::CollectObjectsByDesc(const THidingObjectDesc* desc, std::vector<CWorldObject*>& out)
{
    if (!desc)
        return false;
    out.clear();
    for (auto& field : m_Fields)
    {
        for (CWorldObject* object : field.second.m_Objects)
        {
            // Matches by address: an equal description held in another instance does not count.
            if (object->GetDesc() == desc)
                out.push_back(object);
        }
    }
    return !out.empty();
}

void CWorldObjectRegistry::CollectFadingObjects(std::vector<CWorldObject*>& out)
{
    out.clear();
    CollectObjectsByHideMutex(-1, out);
}

void CWorldObjectRegistry::CollectObjectsByHideMutex(int mutex, std::vector<CWorldObject*>& out)
{
    for (auto& field : m_Fields)
    {
        for (CWorldObject* object : field.second.m_Objects)
        {
            // The vector may arrive with entries from an earlier call, so each object is looked up
            // before it is appended and callers can join several mutex values without duplicates.
            if (object->hideObjectMutex == mutex && std::find(out.begin(), out.end(), object) == out.end())
                out.push_back(object);
        }
    }
}

const TGlobalObject* CWorldObjectRegistry::FindGlobalObjectOf(const CWorldObject* object) const
{
    if (!object)
        return nullptr;
    // Two steps: the object's name gives the name of its global object, and that name is then
    // searched in the list. The result points into m_GlobalObjects and is invalid once that list
    // is reloaded.
    const auto part = m_GlobalObjectOfPart.find(object->GetName());
    if (part == m_GlobalObjectOfPart.end())
        return nullptr;
    for (const TGlobalObject& global : m_GlobalObjects)
    {
        if (global.name == part->second)
            return &global;
    }
    return nullptr;
}

CSprite* CWorldObjectRegistry::FindSprite(const std::string& name)
{
    return m_LocationSprites && !name.empty() ? m_LocationSprites->ObtainSprite(name.c_str()) : nullptr;
}

CSprite* CWorldObjectRegistry::FindInstrumentSprite(const std::string& name)
{
    return m_InstrumentSprites && !name.empty() ? m_InstrumentSprites->ObtainSprite(name.c_str()) : nullptr;
}

void CWorldObjectRegistry::SetAllToLastState(IRunningGame* game)
{
    std::vector<CWorldObject*> objects;
    SnapshotObjects(game, objects);
    for (CWorldObject* object : objects)
    {
        const THidingObjectDesc* desc = object->GetDesc();
        // States count from 0, so three states give index 2. The test for an empty list keeps the
        // index from becoming -1.
        if (desc && !desc->states.empty() && m_Owned.count(object))
            object->SetCurrentState(static_cast<int>(desc->states.size()) - 1);
    }
}

CWorldObject* CWorldObjectRegistry::FindFirstObjectByDecor(bool searchable)
{
    std::vector<CWorldObject*> objects;
    SnapshotObjects(nullptr, objects);
    objects.insert(objects.end(), m_ReleasedObjects.begin(), m_ReleasedObjects.end());
    for (CWorldObject* object : objects)
    {
        const THidingObjectDesc* desc = object->GetDesc();
        // An object without a description makes the left side false, so it is found when
        // searchable is false, together with the decor. Field objects come before released ones.
        if ((desc && !desc->decor) == searchable)
            return object;
    }
    return nullptr;
}

bool CWorldObjectRegistry::CollectObjectsNear(float x, float y, float radius, float size,
                                              std::vector<CWorldObject*>& out)
{
    for (auto& field : m_Fields)
    {
        for (CWorldObject* object : field.second.m_Objects)
        {
            const THidingObjectDesc* desc = object->GetDesc();
            if (!desc || desc->decor)
                continue;
            const CSprite* sprite = object->GetMainSprite();
            const float w = sprite ? sprite->GetRegionWidth() * size : 0.0f;
            const float h = sprite ? sprite->GetRegionHeight() * size : 0.0f;
            const engVector p = object->GetPos();
            // Only the four corners are measured, with the position as the top left one. At (100,
            // 100) with a 40 by 20 region and size 0.5 they span to (120, 110); the point (125,
            // 110) with radius 5 matches through the last corner. Without a sprite all four
            // coincide with the position.
            const float cx[4] = {p.x, p.x + w, p.x, p.x + w};
            const float cy[4] = {p.y, p.y, p.y + h, p.y + h};
            for (int i = 0; i < 4; ++i)
            {
                if (std::hypot(cx[i] - x, cy[i] - y) <= radius)
                {
                    // The break keeps an object with several corners in range from being added
                    // more than once.
                    out.push_back(object);
                    break;
                }
            }
        }
    }
    // The vector is not cleared at the start, so entries the caller left in it also make this
    // true.
    return !out.empty();
}

void CWorldObjectRegistry::NoteCollected(CWorldObject* object)
{
    if (!object)
        return;
    // The effect starts on each call, while the list takes the object once.
    object->StartCollectEffect();
    if (std::find(m_CollectedObjects.begin(), m_CollectedObjects.end(), object) == m_CollectedObjects.end())
        m_CollectedObjects.push_back(object);
}

void CWorldObjectRegistry::MoveObjectToFieldAtPos(CWorldObject* object)
{
    TObjectField* from = FindFieldOfObject(object);
    if (!from)
        return;
    const engVector p = object->GetPos();
    // No game is passed, so the object may land in a field of another game. Where fields overlap,
    // the lowest number wins.
    TObjectField* to = FindFieldAt(p.x, p.y);
    if (!to)
    {
        // A position outside all fields destroys the object at once. Only the local pointer is
        // cleared, so the caller must not use its own afterwards.
        DeleteObject(object);
        return;
    }
    // Leaving early keeps the object's place in the field's order, which also decides drawing
    // within a layer.
    if (to == from)
        return;
    from->Take(object);
    // Pushed directly because the object stays in m_Owned during the move; AddObjectToField would
    // refuse it and leave it in no field.
    to->m_Objects.push_back(object);
}
