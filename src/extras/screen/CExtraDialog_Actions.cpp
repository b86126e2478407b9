// The extras screen's actions: the wallpaper and the picture saved after their confirmations,
// the replays of the scene, mini-game and mosaic pages, and the bonus chapter.
#include "extras/screen/CExtraDialog.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasReplay.h"
#include "extras/ExtrasSaving.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"

namespace
{
constexpr int kMosaicGameId = 999;

// The current profile's ".extra" companion; null without either.
CProfile* Companion()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? g_ProfileManager.FindExtraProfile(profile->m_Name) : nullptr;
}

// Gives null both when the current screen has no control of that name and when the control is not
// a CXDialog. The callers treat null as "no confirmation in this layout" and act at once.
CXDialog* CurrentScreenDialog(const char* dialogName)
{
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, dialogName));
}
} // namespace

void CExtraDialog::OnSetClicked()
{
    // The picture is used by its position in currentIndex, which other pages also set, so a click
    // outside the wallpapers page has to be dropped here.
    if (currentKind != ET_WALLPAPERS)
        return;
    if (CXDialog* confirm = CurrentScreenDialog("set_wallpaper_confirm_dialog"))
        confirm->OpenDialog();
    else
        SetCurrentAsWallpaper();
}

void CExtraDialog::OnSaveClicked()
{
    if (currentKind != ET_CONCEPT_ART)
        return;
    if (CXDialog* confirm = CurrentScreenDialog("save_concept_confirm_dialog"))
        confirm->OpenDialog();
    else
        SaveCurrentConcept();
}

void CExtraDialog::SetCurrentAsWallpaper()
{
    SetExtraAsWallpaper(currentIndex, resources);
}

// Works on currentIndex, a position in the group as last sorted and not an element id, so it
// relies on ShowElement having set it for the concept art page.
void CExtraDialog::SaveCurrentConcept()
{
    SaveExtraImageToDocuments(currentIndex, resources);
}

void CExtraDialog::StartReplay(int kind, int position)
{
    TExtraGroup* group = ExtraStateGroup(kind);
    // The mosaic page never goes through ShowElement, so currentIndex says nothing about it. Its
    // game is found by id among the group's elements, and the position argument is ignored.
    TExtraElement* element = kind == ET_MOSAIC_IMAGE ? ExtraElementById(group, kMosaicGameId)
                                                     : ExtraElementAt(group, position);
    // The screen adds no return dialogs and does not remember the element.
    if (element)
        StartExtraReplay(*element, kind == ET_FREE_SEARCH ? kReplayHiddenObject : kReplayMiniGame, true);
}

void CExtraDialog::PlayCurrent()
{
    switch (currentKind)
    {
    case ET_EXTRA_GAMEPLAY:
        if (!Companion())
            break;
        // A finished chapter is restarted only through the dialog on the menu screen. If that
        // dialog is not found, the click does nothing.
        if (IsBonusChapterFinished())
        {
            if (auto* restart =
                    dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_MENU, "restart_game_confirm_dialog_extra")))
                restart->OpenDialog();
        }
        else
            StartBonusChapter();
        break;
    case ET_FREE_SEARCH:
    case ET_PUZZLES:
    case ET_MOSAIC_IMAGE:
        StartReplay(currentKind, currentIndex);
        break;
    default:
        break;
    }
}

void CExtraDialog::StartBonusChapter()
{
    // The gameplay page shows element 0, so currentIndex is normally 0 here.
    TExtraElement* element = ExtraElementAt(ExtraStateGroup(ET_EXTRA_GAMEPLAY), currentIndex);
    CProfile* companion = Companion();
    if (!element || !companion)
        return;
    // A finished chapter shows its closing dialogs again instead.
    if (IsBonusChapterFinished())
        g_ExtrasManager.QueueGameEndDialogs(companion);
    else if (element->GetParam("location"))
        StartExtraBonusChapter(*element);
}

void CExtraDialog::RestartBonusChapter()
{
    if (!g_ProfileManager.GetCurrentProfile())
        return;
    // Has to come before the start: StartBonusChapter asks IsBonusChapterFinished, and while the
    // chapter still counts as finished it would queue the closing dialogs instead of starting.
    RestartBonusChapterProfile();
    StartBonusChapter();
}
