// CAllToInventoryGame: the scene game's step, held back until every found object reached the
// inventory.
#include "games/GameFactory.h"
#include "games/hidden/variants/CAllToInventoryGame.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/WorldObjectNames.h"

int CAllToInventoryGame::Update(float dt)
{
    if (IsModalDialogOpen())
        return 0;
    const int result = CFindObject::Update(dt);
    // The flags as the base step left them; the lines below decide which of them may stand this
    // frame.
    const bool wasCompleted = m_Completed;
    const bool wasFinished = m_Finished;
    // Both are lowered before the scan, so the early return leaves the game neither completed nor
    // finished.
    m_Completed = false;
    m_Finished = false;
    if (HasToInventoryObject())
        return result;
    // Finishing waits for the last flight to end and raises m_Completed with it, even if the base
    // step set m_Finished alone.
    if (FlightsEmpty() && wasFinished)
    {
        m_Finished = true;
        m_Completed = true;
    }
    if (wasCompleted)
        m_Completed = true;
    return result;
}

bool CAllToInventoryGame::HasToInventoryObject() const
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        // The registry holds the fields of other games too.
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            if (object && object->GetCurrentMode() == ACTION_TO_INVENTORY)
                return true;
        }
    }
    return false;
}

DEFINE_GAME_CREATOR(CAllToInventoryGame)
