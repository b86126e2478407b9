// What the laboratory and the palette need from the layers above the journal: the
// laboratory's shop list (a multi-element control of the HUD), the inventory panel, the
// palette's big mode, its tutorial flags and the brush cursors. app/ installs one at start-up;
// until then every answer is "nothing there" and every call does nothing.
#pragma once

#include <string>

class CBaseGui;
class CSprite;

class IJournalDialogLink
{
public:
    virtual ~IJournalDialogLink() = default;

    // The laboratory's list: false when the control is not a multi-element list.
    virtual bool IsElementList(CBaseGui* /*list*/) { return false; }
    virtual int ListFirstVisible(CBaseGui* /*list*/) { return 0; }
    virtual int ListCount(CBaseGui* /*list*/) { return 0; }
    virtual void ListClear(CBaseGui* /*list*/) {}
    // An element of that name with one icon entry (the sprite, the value pair (-15, 20)).
    virtual void ListAdd(CBaseGui* /*list*/, const std::string& /*name*/, CSprite* /*icon*/) {}
    // The selected element's name; empty when none is selected.
    virtual std::string ListSelected(CBaseGui* /*list*/) { return std::string(); }
    virtual void ListRemoveSelected(CBaseGui* /*list*/) {}
    virtual void ListScrollTo(CBaseGui* /*list*/, int /*first*/) {}

    // The inventory panel of the running game shows the item with its new count (added when
    // it was not in the inventory before).
    virtual void InventoryItemChanged(const std::string& /*name*/, int /*count*/, bool /*added*/) {}

    // The palette's tutorial flags: 0 a brush took paint, 1 the first paint showed.
    virtual void PaletteTutorialFlag(int /*which*/) {}
    // The cursor of that name becomes current and the running game's cursor value; its index,
    // or -1 (nothing changed) for an unknown name.
    virtual int UseCursor(const std::string& /*cursorName*/) { return -1; }
};

// The installed link (never null: a link that answers nothing until one is installed).
IJournalDialogLink& JournalDialogLink();
// Null puts the link that answers nothing back.
void SetJournalDialogLink(IJournalDialogLink* link);
