// CFindObject: the scene played forward for the player: an object advanced with the objects
// linked to it, the automatic objects run until the scene rests, and the objects still to find
// taken out when the scene is completed for the player.
#include "games/hidden/CFindObject.h"
#include "games/hidden/CFindObject_internal.h"

#include "data/TStateHidingObjDesc.h"
#include "engine/EngineRef.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/WorldObjectNames.h"

#include <set>
#include <sstream>
#include <vector>

namespace
{
// Goes depth first: linked objects advance before the object that names them. The visited set lets
// each advance once and ends cycles: if A and B link to each other, starting at A advances B, then
// A.
void AdvanceWithLinked(CFindObject* game, CWorldObject* object, std::set<const CWorldObject*>& visited)
{
    if (!object || !visited.insert(object).second)
        return;
    if (const TStateHidingObjDesc* state = object->GetCurrentStateDesc())
    {
        // The stream holds its own copy of the names, so the loop does not depend on the state
        // description while the linked objects advance.
        std::stringstream names(state->linked_objects);
        for (std::string name; std::getline(names, name, ';');)
        {
            if (name.empty())
                continue;
            AdvanceWithLinked(game, g_WorldObjectRegistry.FindObjectByName(name, game), visited);
            // Advancing a linked object may have removed this one, in which case it must not be
            // touched again.
            if (!g_WorldObjectRegistry.IsRegistered(object))
                return;
        }
    }
    game->AdvanceObject(object);
}

// A copy of the ids, because advancing an object may change the field map while the caller walks
// it; the caller looks each id up again.
std::vector<int> FieldIds()
{
    std::vector<int> ids;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        ids.push_back(id);
    return ids;
}
} // namespace

void CFindObject::AdvanceObjectWithLinked(CWorldObject* object)
{
    std::set<const CWorldObject*> visited;
    AdvanceWithLinked(this, object, visited);
}

// Repeats passes over all fields until one changes nothing, and returns whether any pass changed
// something. The step limit counts over all passes together, so objects that keep triggering each
// other cannot hold the loop forever.
bool CFindObject::AutoAdvanceSceneObjects(bool stepBetweenPasses)
{
    bool changedAny = false;
    int steps = 0;
    for (int pass = 0; pass < kMaxForwardPasses; ++pass)
    {
        bool changed = false;
        for (const int id : FieldIds())
        {
            const auto field = g_WorldObjectRegistry.m_Fields.find(id);
            if (field == g_WorldObjectRegistry.m_Fields.end())
                continue;
            // Objects an action adds wait for the next pass; removed ones are passed over.
            std::vector<CWorldObject*> objects = field->second.m_Objects;
            for (size_t i = 0; i < objects.size() && steps < kMaxForwardSteps; ++i)
            {
                CWorldObject* object = objects[i];
                if (!g_WorldObjectRegistry.IsRegistered(object))
                    continue;
                const int mode = object->GetCurrentMode();
                if (mode == ACTION_CLICK && object->IsAutoPlay())
                {
                    // Must be read before the advance, after which the object may be gone.
                    const bool rescan = stepBetweenPasses && !object->GetModeParam3().empty();
                    AdvanceObject(object);
                    changed = true;
                    ++steps;
                    if (rescan)
                    {
                        const auto again = g_WorldObjectRegistry.m_Fields.find(id);
                        if (again == g_WorldObjectRegistry.m_Fields.end())
                            break;
                        objects = again->second.m_Objects;
                        // The loop's increment wraps this round to 0, so the fresh list is walked
                        // from its start.
                        i = static_cast<size_t>(-1);
                    }
                }
                else if ((mode == ACTION_WAIT_TIME || mode == ACTION_WAIT_TIME_WITH_HINT) && object->waitTimer >= 0.0f)
                {
                    object->waitTimer = -1.0f;
                    changed = true;
                }
            }
        }
        if (!changed)
            return changedAny;
        changedAny = true;
        if (steps >= kMaxForwardSteps)
            break;
        // A short frame of 0.01 lets the scene react to this pass before the next one looks at the
        // objects.
        if (stepBetweenPasses)
        {
            Update(0.01f);
            TestIterateObjects();
        }
    }
    EngineLog("CFindObject::AutoAdvanceSceneObjects: the scene keeps moving by itself; stopped after %d passes", kMaxForwardPasses);
    return changedAny;
}

void CFindObject::RemoveFindListObjects()
{
    for (const TFindEntry& entry : CBaseGame::m_FindList)
    {
        // An entry found often enough is skipped. With 2 of 3 found, every object of that type
        // still there is released, not just one.
        const auto found = m_FoundCounts.find(entry.name);
        if (found != m_FoundCounts.end() && found->second >= entry.count)
            continue;
        for (CWorldObject* object : ObjectsOfType(this, entry.name))
            g_WorldObjectRegistry.ReleaseObject(object, true);
    }
    // Cleared only after the loop that walks it, and together with the names so that the two stay
    // in step.
    CBaseGame::m_FindList.clear();
    m_FindNames.clear();
}
