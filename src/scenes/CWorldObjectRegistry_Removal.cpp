// Taking objects out of play: at once, queued with "KILL_OBJECT", queued silently, released with
// an exit effect, and the clean-ups of games, fields and the catalogue.
#include "scenes/CWorldObjectRegistry.h"

#include "scenes/CWorldObject.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/WorldObjectNames.h"
#include "shell/CResourceManager.h"

#include <algorithm>

namespace
{
bool AddOnce(std::vector<CWorldObject*>& list, CWorldObject* object)
{
    if (std::find(list.begin(), list.end(), object) != list.end())
        return false;
    list.push_back(object);
    return true;
}
} // namespace

void CWorldObjectRegistry::RemoveObject(CWorldObject* object)
{
    if (!object)
        return;
    for (auto& field : m_Fields)
    {
        if (field.second.Take(object))
            break;
    }
    // Only objects the registry owns are queued: it destroys what it queues.
    if (m_Owned.count(object))
        AddOnce(m_KillQueue, object);
}

void CWorldObjectRegistry::ReleaseObject(CWorldObject* object, bool now)
{
    if (!object)
        return;
    if (now)
    {
        RemoveObject(object);
        return;
    }
    object->OnRemove();
    // OnRemove may have removed (or even destroyed) it already.
    if (!m_Owned.count(object))
        return;
    if (std::find(m_KillQueue.begin(), m_KillQueue.end(), object) == m_KillQueue.end())
        AddOnce(m_ReleasedObjects, object);
    for (auto& field : m_Fields)
    {
        if (field.second.Take(object))
            break;
    }
}

void CWorldObjectRegistry::DeleteObjectLater(CWorldObject* object)
{
    if (object && m_Owned.count(object))
        AddOnce(m_DeleteLaterQueue, object);
}

void CWorldObjectRegistry::ClearBrokenLinks()
{
    for (auto& field : m_Fields)
    {
        for (CWorldObject* object : field.second.m_Objects)
        {
            if (object->linkedObject && !IsRegistered(object->linkedObject))
                object->linkedObject = nullptr;
        }
    }
}

void CWorldObjectRegistry::DeleteObject(CWorldObject*& object)
{
    if (object && IsRegistered(object))
    {
        DestroyObject(object);
        object = nullptr;
    }
    ClearBrokenLinks();
}

void CWorldObjectRegistry::ReleaseGameObjects(IRunningGame* game)
{
    IWorldObjectHost& host = WorldObjectHost();
    if (game && host.IsKeptForSceneSwitch(game))
        return;
    if (CWorldObject* dragged = host.DraggedObject())
    {
        const TObjectField* field = FindFieldOfObject(dragged);
        if (field && field->m_OwnerGame == game)
            host.DropDraggedObject();
    }
    while (TObjectField* field = GetGameField(game))
    {
        const int id = field->m_Id;
        host.CancelPendingAction(game);
        // Destructors may reach back into the registry: take one object at a time.
        for (;;)
        {
            field = FindField(id);
            if (!field || field->m_Objects.empty())
                break;
            DestroyObject(field->m_Objects.front());
        }
        m_Fields.erase(id);
    }
    ClearBrokenLinks();
}

void CWorldObjectRegistry::ReleaseAllFields()
{
    std::vector<CWorldObject*> objects;
    SnapshotObjects(nullptr, objects);
    for (CWorldObject* object : objects)
    {
        if (m_Owned.count(object))
            object->FinishPendingActions();
    }
    objects.clear();
    SnapshotObjects(nullptr, objects);
    for (CWorldObject* object : objects)
        DestroyObject(object);
    // Objects that destructors put into fields meanwhile go the same way.
    for (;;)
    {
        objects.clear();
        SnapshotObjects(nullptr, objects);
        if (objects.empty())
            break;
        for (CWorldObject* object : objects)
            DestroyObject(object);
    }
    m_Fields.clear();
    m_NextFieldId = 0;
}

void CWorldObjectRegistry::DropAllFields()
{
    for (auto& field : m_Fields)
    {
        for (CWorldObject* object : field.second.m_Objects)
        {
            // The caller keeps these objects; the registry no longer owns them.
            m_Owned.erase(object);
            m_AliveObjects.erase(object);
        }
    }
    m_Fields.clear();
}

void CWorldObjectRegistry::FinishGameActions(IRunningGame* game)
{
    TObjectField* field = GetGameField(game);
    if (!field)
        return;
    const int id = field->m_Id;
    const std::vector<CWorldObject*> objects = field->m_Objects;
    for (CWorldObject* object : objects)
    {
        field = FindField(id);
        if (field && field->Holds(object))
            object->FinishPendingActions();
    }
}

void CWorldObjectRegistry::DeleteFadedObjects()
{
    std::vector<CWorldObject*> faded;
    CollectFadingObjects(faded);
    for (CWorldObject* object : faded)
    {
        CWorldObject* target = object;
        if (m_Owned.count(target))
            DeleteObject(target);
    }
}

void CWorldObjectRegistry::QueueObjectsNamedIn(const std::map<std::string, std::set<std::string>>& names)
{
    std::vector<CWorldObject*> objects;
    SnapshotObjects(nullptr, objects);
    for (CWorldObject* object : objects)
    {
        const std::string name = object->GetName();
        for (const auto& entry : names)
        {
            if (entry.second.count(name))
            {
                RemoveObject(object);
                break;
            }
        }
    }
}

bool CWorldObjectRegistry::FinishPendingRemovals()
{
    bool changed = false;
    for (auto field = m_Fields.rbegin(); field != m_Fields.rend(); ++field)
    {
        for (CWorldObject* object : field->second.m_Objects)
        {
            const int mode = object->GetCurrentMode();
            if ((mode == ACTION_WAIT_TIME || mode == ACTION_WAIT_TIME_WITH_HINT) && object->waitTimer != -142.0f)
            {
                object->waitTimer = -142.0f;
                changed = true;
            }
        }
    }
    if (!m_ReleasedObjects.empty())
        changed = true;
    for (CWorldObject* object : m_ReleasedObjects)
        AddOnce(m_KillQueue, object);
    return changed;
}

void CWorldObjectRegistry::ReleaseObjectData()
{
    // Queued objects still point at their descriptions: they go (silently) before the catalogue.
    std::vector<CWorldObject*> queued = m_KillQueue;
    queued.insert(queued.end(), m_DeleteLaterQueue.begin(), m_DeleteLaterQueue.end());
    queued.insert(queued.end(), m_ReleasedObjects.begin(), m_ReleasedObjects.end());
    for (CWorldObject* object : queued)
    {
        if (!IsRegistered(object))
            DestroyObject(object);
    }
    m_LocationSprites.reset();
    ClearDescriptions();
    m_ReleasedObjects.clear();
    m_KillQueue.clear();
    m_DeleteLaterQueue.clear();
    m_InstrumentSprites.reset();
    m_LocationObjectsPath.clear();
}
