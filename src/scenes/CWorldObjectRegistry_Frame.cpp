// The per-frame walk, the layer drawing and the hit test of the registry.
#include "scenes/CWorldObjectRegistry.h"

#include "scenes/CWorldObject.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/WorldObjectNames.h"
#include "shell/CSceneCamera.h"

#include <algorithm>
#include <climits>

namespace
{
// The layer of the objects shown inside the sub-sub-location dialog.
constexpr int kDialogLayer = 51;

void SortByLayer(std::vector<std::pair<int, CWorldObject*>>& list)
{
    // Stable: within a layer the field order and the entering order stay.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::pair<int, CWorldObject*>& a, const std::pair<int, CWorldObject*>& b) {
                         return a.first < b.first;
                     });
}
} // namespace

void CWorldObjectRegistry::Update(float dt)
{
    // 1. Every object of every field; the walk is over a copy and skips what left meanwhile.
    std::vector<int> ids;
    ids.reserve(m_Fields.size());
    for (const auto& field : m_Fields)
        ids.push_back(field.first);
    for (const int id : ids)
    {
        TObjectField* field = FindField(id);
        if (!field)
            continue;
        const std::vector<CWorldObject*> objects = field->m_Objects;
        for (CWorldObject* object : objects)
        {
            field = FindField(id);
            if (!field || !field->Holds(object))
                continue;
            object->Update(dt);
        }
    }

    // 2. The released objects play their exit effects.
    {
        const std::vector<CWorldObject*> released = m_ReleasedObjects;
        for (CWorldObject* object : released)
        {
            if (std::find(m_ReleasedObjects.begin(), m_ReleasedObjects.end(), object) != m_ReleasedObjects.end())
                object->Update(dt);
        }
    }

    // 3. The kill queue: "KILL_OBJECT" while the object still exists, then it is destroyed.
    // Objects queued while this runs wait for the next Update.
    m_KillInProgress.swap(m_KillQueue);
    m_KillQueue.clear();
    m_DeleteInProgress.swap(m_DeleteLaterQueue);
    m_DeleteLaterQueue.clear();
    while (!m_KillInProgress.empty())
    {
        CWorldObject* object = m_KillInProgress.front();
        m_KillInProgress.erase(m_KillInProgress.begin());
        m_ReleasedObjects.erase(std::remove(m_ReleasedObjects.begin(), m_ReleasedObjects.end(), object),
                                m_ReleasedObjects.end());
        // Destroyed once, with the event: not again by the delete-later queue.
        m_DeleteInProgress.erase(std::remove(m_DeleteInProgress.begin(), m_DeleteInProgress.end(), object),
                                 m_DeleteInProgress.end());
        const std::string name = object->GetName();
        SendObjectEvent(OBJECT_EVENT_KILL_OBJECT, name, std::string());
        DestroyObject(object);
    }

    // 4. The delete-later queue: destroyed when a field holds it, else only released no more.
    while (!m_DeleteInProgress.empty())
    {
        CWorldObject* object = m_DeleteInProgress.front();
        m_DeleteInProgress.erase(m_DeleteInProgress.begin());
        if (IsRegistered(object))
        {
            DeleteObject(object);
        }
        else
        {
            m_ReleasedObjects.erase(std::remove(m_ReleasedObjects.begin(), m_ReleasedObjects.end(), object),
                                    m_ReleasedObjects.end());
            // Out of every list now: the registry destroys it rather than lose it.
            if (std::find(m_KillQueue.begin(), m_KillQueue.end(), object) == m_KillQueue.end())
                DestroyObject(object);
        }
    }

    // 5. The objects alive for the next frame.
    m_AliveObjects.clear();
    for (const auto& field : m_Fields)
        m_AliveObjects.insert(field.second.m_Objects.begin(), field.second.m_Objects.end());
}

void CWorldObjectRegistry::RenderGameObjects(IRunningGame* game, const int* alphaCap)
{
    IWorldObjectHost& host = WorldObjectHost();
    const float scale = game ? host.GameScale(game) : 1.0f;
    m_LayerScratch.clear();
    m_LateScratch.clear();
    for (auto& field : m_Fields)
    {
        if (game && field.second.m_OwnerGame != game)
            continue;
        for (CWorldObject* object : field.second.m_Objects)
        {
            object->renderScale = scale;
            object->ownerGame = game;
            if (object->removePhase == 1)
            {
                m_LateScratch.push_back(object);
                continue;
            }
            if ((object->hideType == 1 && !m_ShowHideType1) || object->receiverMutex > 0 || object->hideObjectMutex > 0)
                continue;
            if (object->hideObjectMutex == -1 && object->timeSecretLast < 3.0f)
                object->alpha = (object->timeSecretLast - 0.2f) / 3.0f * 100.0f * 2.55f;
            m_LayerScratch.emplace_back(object->subObject != 0 ? kDialogLayer : object->layer, object);
        }
    }
    SortByLayer(m_LayerScratch);

    int dialogSubObject = 0;
    engVector dialogPos;
    const bool dialogOpen = host.FindOpenSubSubLocationDialog(&dialogSubObject, &dialogPos);

    // Objects destroyed by a Render call are cleared from the scratch lists (Forget).
    int previous = INT_MIN;
    size_t i = 0;
    while (i < m_LayerScratch.size())
    {
        const int layer = m_LayerScratch[i].first;
        host.RenderLayerRange(game, previous, layer);
        for (; i < m_LayerScratch.size() && m_LayerScratch[i].first == layer; ++i)
        {
            CWorldObject* object = m_LayerScratch[i].second;
            if (!object)
                continue;
            if (object->subObject != 0 && !(dialogOpen && object->subObject == dialogSubObject))
                continue;
            const float kept = object->alpha;
            const bool capped = alphaCap && object->alpha >= static_cast<float>(*alphaCap);
            if (capped)
                object->alpha = static_cast<float>(*alphaCap);
            object->Render();
            if (capped && m_Owned.count(object))
                object->alpha = kept;
        }
        previous = layer;
    }
    host.RenderLayerRange(game, previous, INT_MAX);

    // Late objects, then released ones, then those asking to be on top: each of this game only.
    for (size_t k = 0; k < m_LateScratch.size(); ++k)
    {
        CWorldObject* object = m_LateScratch[k];
        if (object && object->ownerGame == game)
            object->Render();
    }
    const std::vector<CWorldObject*> released = m_ReleasedObjects;
    for (CWorldObject* object : released)
    {
        if (m_Owned.count(object) && object->ownerGame == game)
            object->Render();
    }
    const std::vector<CWorldObject*> onTop = m_DrawOnTop;
    m_DrawOnTop.clear();
    for (CWorldObject* object : onTop)
    {
        if (m_Owned.count(object) && object->ownerGame == game)
            object->Render();
    }
}

CWorldObject* CWorldObjectRegistry::GetObjectAt(float x, float y, IRunningGame* game, bool preferSubGameObject)
{
    IWorldObjectHost& host = WorldObjectHost();
    const engVector screen(x, y);
    engVector scene;
    g_SceneCamera.ScreenToScene(scene, screen);
    TObjectField* field = FindFieldAt(scene.x, scene.y, game);
    if (!field)
        return nullptr;
    field->m_Objects.erase(std::remove(field->m_Objects.begin(), field->m_Objects.end(), nullptr),
                           field->m_Objects.end());

    int dialogSubObject = 0;
    engVector dialogPos;
    const bool dialogOpen = host.FindOpenSubSubLocationDialog(&dialogSubObject, &dialogPos);

    std::vector<std::pair<int, CWorldObject*>>& takers = m_HitScratch;
    takers.clear();
    for (CWorldObject* object : field->m_Objects)
    {
        if (!object->IsVisible() || object->kind == 1)
            continue;
        if (object->subObject != 0 && !(dialogOpen && object->subObject == dialogSubObject))
            continue;
        takers.emplace_back(object->subObject != 0 ? kDialogLayer : object->layer, object);
    }
    SortByLayer(takers);

    CWorldObject* firstHit = nullptr;
    for (auto it = takers.rbegin(); it != takers.rend(); ++it)
    {
        CWorldObject* object = it->second;
        const engVector point = object->subObject != 0 ? screen - dialogPos : scene;
        if (!object->HitTest(point.x, point.y))
            continue;
        if (!preferSubGameObject)
            return object;
        if (!firstHit)
            firstHit = object;
        if (host.IsSubGameClickObject(object))
            return object;
    }
    return firstHit;
}

void CWorldObjectRegistry::RequestDrawOnTop(CWorldObject* object)
{
    if (object && std::find(m_DrawOnTop.begin(), m_DrawOnTop.end(), object) == m_DrawOnTop.end())
        m_DrawOnTop.push_back(object);
}
