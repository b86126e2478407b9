// IFlowResources: the resources of the location that the game-flow controller has open, as its
// parts see them (the pictures of windows, maps and the skip bar come from there). The
// controller implements it; the parts do not own the manager.
#pragma once

class CResourceManager;

class IFlowResources
{
public:
    // The open location's resource manager (its "Resources" script); null when none is open.
    virtual CResourceManager* LocationResources() const = 0;

protected:
    IFlowResources() = default;
    ~IFlowResources() = default;
};
