#include "games/hidden/CTutorialManager.h"

#include "shell/CEventDispatcher.h"
#include "data/XmlDocuments.h"

CTutorialManager g_TutorialManager;

bool CTutorialManager::Load(const char* path)
{
    THintBehavior behavior;
    if (!LoadRecordFile(path, "hint_behavior", &behavior))
        return false;
    m_HintBehavior = behavior;
    m_Loaded = true;
    return true;
}

void CTutorialManager::Update(float)
{
    g_EventDispatcher.Send(EVENT_KIND_GAME, 6, reinterpret_cast<uintptr_t>(this));
}
