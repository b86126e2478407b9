#include "extras/CAchievementManager.h"

#include "shell/CEventDispatcher.h"
#include "data/XmlDocuments.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"

#include <tinyxml.h>

CAchievementManager g_AchievementManager;

namespace
{
constexpr int kSceneCreatedEvent = 23;

void OnGameEvent(uintptr_t, void*) {}
} // namespace

CAchievementManager::~CAchievementManager() = default;

bool CAchievementManager::Init()
{
    TiXmlDocument doc;
    if (!LoadXmlDocument("Data/Scripts/Game/Achievements/achievements_desc.xml", &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "achievements_desc");
    if (!root)
        return false;
    m_RuleCount = 0;
    for (const TiXmlElement* item = root->FirstChildElement(); item; item = item->NextSiblingElement())
        ++m_RuleCount;
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, kSceneCreatedEvent, EVENT_ANY_SOURCE, this, OnGameEvent, false);
    m_Subscribed = true;
    return true;
}

void CAchievementManager::Update(float) {}

void CAchievementManager::Shutdown()
{
    if (m_Subscribed)
        g_EventDispatcher.RemoveListener(this);
    m_Subscribed = false;
}

void OpenAchievementsDialog()
{
    CBaseGui* control = g_GuiManager.FindControl(g_GuiManager.currentScreen, "achievements_dialog");
    if (auto* dialog = dynamic_cast<CXDialog*>(control))
        dialog->OpenDialog();
}
