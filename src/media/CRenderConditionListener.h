// Objects that hold device resources and must give them up around a device change; the
// device callbacks walk the list of live videos in order.
#pragma once

#include <vector>

class CRenderConditionListener
{
public:
    virtual ~CRenderConditionListener() = default;
    virtual void ReleaseDeviceResources() = 0;
    virtual void RestoreDeviceResources() = 0;
};

// Every live video clip adds itself here and removes itself when destroyed.
extern std::vector<CRenderConditionListener*> g_LiveVideos;
