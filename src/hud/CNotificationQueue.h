// The notification queue: notices (achievements, obtained resources) shown one after the
// other in their dialogs. First version: the queue of posted notices; showing them joins
// with the notice dialogs.
#pragma once

#include <deque>
#include <string>

struct TNotification
{
    std::string name;
    int count = 0;
};

class CNotificationQueue
{
public:
    CNotificationQueue() = default;
    ~CNotificationQueue();

    // Subscribes the queue to the event dispatcher.
    void Start();
    void Update(float dt);
    void PostResource(const std::string& name, int count);

    std::deque<TNotification> m_Pending;
    bool m_Started = false;
};

extern CNotificationQueue g_NotificationQueue;
