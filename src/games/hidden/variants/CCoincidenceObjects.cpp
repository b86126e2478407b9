// CCoincidenceObjects: the scene game with a count-down find list and its place description.
#include "games/GameFactory.h"
#include "games/hidden/variants/CCoincidenceObjects.h"

#include "gui/CBaseGui.h"
#include "shell/CLocalizationTable.h"

CCoincidenceObjects::CCoincidenceObjects()
{
    m_ListVariant = 3;
}

bool CCoincidenceObjects::Init()
{
    const bool ready = CFindObject::Init();
    // Looked up after the base Init and even when that failed. Without a HUD or such a control the
    // pointer stays null and the text is skipped, which does not change the result.
    m_PlaceDescControl = m_RightMenu ? m_RightMenu->FindDescendantByName("place_desc") : nullptr;
    if (m_PlaceDescControl)
        m_PlaceDescControl->SetText(g_LocalizationTable.GetText(m_PlaceText.c_str()));
    return ready;
}

void CCoincidenceObjects::AddListLine(THidingObjectDesc* desc, CBaseListBox* box, int count)
{
    CFindObject::AddListLine(desc, box, count);
}

DEFINE_GAME_CREATOR(CCoincidenceObjects)
