// CAllToInventoryGame: a hidden-object scene (game type 25) that counts as done only when every
// found object went to the inventory: while an object still offers "ToInventory", or a flight
// to the inventory is under way, the game reports neither won nor finished. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

class CAllToInventoryGame : public CFindObject
{
public:
    CAllToInventoryGame() = default;
    ~CAllToInventoryGame() override = default;

    // Nothing while a modal dialog is open; else the scene game's step with the rule above.
    int Update(float dt) override;
    // True when an object of this game offers "ToInventory" in its current state.
    bool HasToInventoryObject() const;
};
