// CRevertXO_2: the item-placing scene game that ends on its objects (game type 157). It plays as the
// item-placing game, but it is complete one second after every scene object of this game stands
// in the last of its states (instead of after the inventory has been emptied). While it runs the
// inventory panel is shown in its override layout, with the skin the game parameter
// "set_inventory_skin" names, and the toolbar is locked with its inventory shown. The skin, the
// layout and the toolbar's lock are given back when the game goes. Game thread only.
#pragma once

#include "games/mini/scene/CRevertXO.h"

class CRevertXO_2 : public CRevertXO
{
public:
    // The inventory panel into its override layout (its skin kept); the toolbar locked with its
    // inventory shown at once.
    CRevertXO_2();
    // The panel's layout and skin and the toolbar's lock as they were before the game.
    ~CRevertXO_2() override;

    // The base's, then the panel's skin from "set_inventory_skin" (a number), when given.
    void SetParams(const std::vector<std::string>& params) override;
    // The placing ends when every object of the game stands in its last state.
    bool IsPlacingDone() override { return AreAllObjectsInLastState(); }

    // Every object in this game's fields whose description exists stands in its last state.
    bool AreAllObjectsInLastState();

    // The panel's skin before the game; 0 without a panel.
    int m_SavedSkin = 0;

private:
    bool m_HadPanel = false;
    bool m_HadToolbar = false;
    bool m_WasLocked = false;
};
