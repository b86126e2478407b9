// The notification queue: the notices posted (obtained resources, achievements), kept in
// order. Nothing shows or removes them: there are no notice dialogs, so they wait in the queue.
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

    // Marks the queue started; it subscribes to nothing.
    void Start();
    // Does nothing; posted notices stay pending.
    void Update(float dt);
    void PostResource(const std::string& name, int count);
    // An awarded achievement waits in the queue like the other notices (count 0).
    void PostAchievement(const std::string& name);

    std::deque<TNotification> m_Pending;
    bool m_Started = false;
};

extern CNotificationQueue g_NotificationQueue;
