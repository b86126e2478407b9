#include "hud/CNotificationQueue.h"

CNotificationQueue g_NotificationQueue;

CNotificationQueue::~CNotificationQueue() = default;

void CNotificationQueue::Start()
{
    m_Started = true;
}

void CNotificationQueue::Update(float)
{
    // Without notice dialogs a posted notice has nowhere to be shown; it waits.
}

void CNotificationQueue::PostResource(const std::string& name, int count)
{
    m_Pending.push_back(TNotification{name, count});
}

void CNotificationQueue::PostAchievement(const std::string& name)
{
    m_Pending.push_back(TNotification{name, 0});
}
