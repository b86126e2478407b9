// IRunningGame: a running game as the layers below games/ see it. The scene world, the world
// objects and the HUD keep it, compare it and hand it back to the interfaces the layers above
// install (IWorldObjectHost, IInventoryGame); nothing below games/ calls it. CBaseGame is its
// one implementation (CBaseGame::From turns it back).
#pragma once

class IRunningGame
{
protected:
    IRunningGame() = default;
    ~IRunningGame() = default;
};
