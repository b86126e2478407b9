/*
 * Loads the hint behaviour document, sends one game event per Update and looks up the current
 * tutorial step. Load sets the index of each block to -1, and GetCurrentStep passes over blocks
 * whose index lies outside their steps.
 */
#include "games/hidden/CTutorialManager.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "data/XmlDocuments.h"

CTutorialManager g_TutorialManager;

bool CTutorialManager::Load(const char* path)
{
    // Read into a local first, so a failed load leaves the earlier document and its indexes
    // untouched.
    THintBehavior behavior;
    if (!LoadRecordFile(path, "hint_behavior", &behavior))
        return false;
    m_HintBehavior = behavior;
    m_CurrentIndexes.assign(m_HintBehavior.Blocks.size(), -1);
    m_Loaded = true;
    return true;
}

void CTutorialManager::Update(float)
{
    g_EventDispatcher.Send(EVENT_KIND_GAME, 6, reinterpret_cast<uintptr_t>(this));
}

TStepHint* CTutorialManager::GetCurrentStep()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !profile->m_Settings.tutorial_on)
        return nullptr;
    for (size_t block = 0; block < m_HintBehavior.Blocks.size() && block < m_CurrentIndexes.size(); ++block)
    {
        std::vector<TStepHint>& steps = m_HintBehavior.Blocks[block].steps;
        const int index = m_CurrentIndexes[block];
        if (index >= 0 && static_cast<size_t>(index) < steps.size())
            return &steps[static_cast<size_t>(index)];
    }
    return nullptr;
}
