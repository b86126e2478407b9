/*
 * Carries the journal dialogs' requests over to the HUD's lists, the inventory panel, the tutorial
 * flags and the cursor table. The link keeps no state of its own: each list call casts the control
 * it is given afresh, so a null or a control of another class leads to a neutral answer or to
 * nothing being done. A caller can ask IsElementList first to tell an empty list from a wrong
 * control.
 */
#include "app/CJournalDialogsLink.h"

#include "app/CCursorTable.h"
#include "games/GamePanels.h"
#include "scenes/TTutorialEvents.h"
#include "hud/inventory/CMultiElement.h"

namespace
{
// dynamic_cast turns a null pointer into null, so callers need just one check for both a missing
// and a foreign control.
CMultiElement* AsList(CBaseGui* list) { return dynamic_cast<CMultiElement*>(list); }

CJournalDialogsLink g_Link;
} // namespace

bool CJournalDialogsLink::IsElementList(CBaseGui* list) { return AsList(list) != nullptr; }

int CJournalDialogsLink::ListFirstVisible(CBaseGui* list)
{
    CMultiElement* row = AsList(list);
    return row ? row->GetFirstVisible() : 0;
}

int CJournalDialogsLink::ListCount(CBaseGui* list)
{
    CMultiElement* row = AsList(list);
    return row ? row->GetElementCount() : 0;
}

void CJournalDialogsLink::ListClear(CBaseGui* list)
{
    if (CMultiElement* row = AsList(list))
        row->Clear();
}

void CJournalDialogsLink::ListAdd(CBaseGui* list, const std::string& name, CSprite* icon)
{
    CMultiElement* row = AsList(list);
    if (!row || !icon)
        return;
    CMultiElement::TElementIcon entry;
    entry.sprite = icon;
    entry.textOffset = engVector(-15.0f, 20.0f);
    row->AddElement(&entry, name, -1, std::string(), std::string(), 1, false, false, 0, -1);
}

std::string CJournalDialogsLink::ListSelected(CBaseGui* list)
{
    CMultiElement* row = AsList(list);
    const int index = row ? row->GetSelectedIndex() : -1;
    // Without a row the index is -1, and the test on index stops before row is dereferenced.
    return index >= 0 && index < row->GetElementCount() ? row->GetElementName(index) : std::string();
}

void CJournalDialogsLink::ListRemoveSelected(CBaseGui* list)
{
    if (CMultiElement* row = AsList(list))
        row->RemoveSelectedElement();
}

void CJournalDialogsLink::ListScrollTo(CBaseGui* list, int first)
{
    if (CMultiElement* row = AsList(list))
        row->ScrollTo(first);
}

void CJournalDialogsLink::InventoryItemChanged(const std::string& name, int count, bool added)
{
    CMultiElement* panel = FindInventoryPanel();
    if (!panel)
        return;
    // A changed count for an object the panel does not show yet also adds it, so the update is not
    // lost.
    if (added || panel->FindElementIndex(name) < 0)
        panel->AddObjectElement(name, count, -1, 0, true, -1);
    else
        panel->UpdateObjectElement(name, count, 0, true);
}

void CJournalDialogsLink::PaletteTutorialFlag(int which)
{
    if (which == 0)
        g_TutorialEvents.paletteBrushPainted = true;
    else
        g_TutorialEvents.paletteFirstPaint = true;
}

int CJournalDialogsLink::UseCursor(const std::string& cursorName)
{
    const int index = g_CursorTable.FindCursor(cursorName);
    if (index >= 0)
        g_CursorTable.SetCurrentCursor(index);
    // An unknown name leaves the current cursor alone, and the caller gets the negative index.
    return index;
}

void CJournalDialogsLink::Install() { SetJournalDialogLink(&g_Link); }

void CJournalDialogsLink::Uninstall() { SetJournalDialogLink(nullptr); }
