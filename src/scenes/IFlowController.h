// IFlowController: the game-flow controller as the layers below flow/ see it. A scene hands it
// out and the HUD keeps it for the links the program installs (IInventoryGame); nothing below
// flow/ calls it. CGameControlCenter is its one implementation.
#pragma once

class IFlowController
{
protected:
    IFlowController() = default;
    ~IFlowController() = default;
};
