// The program's answers to the laboratory and the palette: the laboratory's "shoping" list is
// a multi-element control of the HUD, a bought artefact shows in the running game's inventory
// panel, the palette's flags go to the tutorial's event record and its brush cursors to the
// cursor table. Installed with the control classes of the layers above gui/.
#pragma once

#include "journal/dialogs/IJournalDialogLink.h"

class CJournalDialogsLink final : public IJournalDialogLink
{
public:
    bool IsElementList(CBaseGui* list) override;
    int ListFirstVisible(CBaseGui* list) override;
    int ListCount(CBaseGui* list) override;
    void ListClear(CBaseGui* list) override;
    void ListAdd(CBaseGui* list, const std::string& name, CSprite* icon) override;
    std::string ListSelected(CBaseGui* list) override;
    void ListRemoveSelected(CBaseGui* list) override;
    void ListScrollTo(CBaseGui* list, int first) override;
    void InventoryItemChanged(const std::string& name, int count, bool added) override;
    void PaletteTutorialFlag(int which) override;
    int UseCursor(const std::string& cursorName) override;

    static void Install();
    static void Uninstall();
};
