// IMatch3Board: what a match-3 chip asks of the board it stands on. Both match-3 games implement
// it; a chip reaches it through the running game when that game uses the board layout.
#pragma once

class CMatch3WorldObject;

class IMatch3Board
{
public:
    // True while no fall or gather is under way: an accepted chip may delete itself.
    virtual bool IsBoardSettled() const = 0;
    // The dying chip: the board drops every pointer it keeps to it (selection, hover, swap).
    virtual void ForgetChip(CMatch3WorldObject* chip) = 0;

protected:
    ~IMatch3Board() = default;
};
