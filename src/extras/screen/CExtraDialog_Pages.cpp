// The extras screen's pages: switching, filling the picture pages, one element at a time, the
// arrows and the picture fitted to its frame.
#include "extras/screen/CExtraDialog.h"

#include "extras/CExtrasManager.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CCheckBox.h"

#include <cstdio>

namespace
{
// Null is accepted here and in the helpers below, so a layout may leave out a button, title or
// counter without each page having to check for it.
void Show(CBaseGui* control, bool show)
{
    if (control)
        control->SetVisible(show);
}

void Enable(CBaseGui* control, bool enabled)
{
    if (control)
        control->SetEnabled(enabled);
}

void ShowAndEnable(CBaseGui* control, bool on)
{
    Show(control, on);
    Enable(control, on);
}

void SetCount(CBaseGui* counter, int shown, int total)
{
    if (!counter)
        return;
    // Two ints take at most 11 characters each, which with the separator and the terminator makes
    // 26, so the text is not cut.
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", shown, total);
    counter->SetText(std::string(text));
}
} // namespace

void CExtraDialog::ShowTitle(const char* title, bool show)
{
    Show(FindChild(title), show);
}

void CExtraDialog::SetTabChecked(const char* tab)
{
    // A tab that is missing or is not a check box is skipped, as the cast gives null for both.
    if (auto* box = dynamic_cast<CCheckBox*>(FindChild(tab)))
        box->SetChecked(true);
}

// Hides everything first and then shows one page. The order matters because the pages share the
// arrows, the counters and the picture: a hide call made after the show call would switch off what
// the new page has just turned on. Asking for the page already shown does nothing, so this cannot
// be used to refill it.
void CExtraDialog::SwitchPage(int kind)
{
    if (kind == currentKind)
        return;
    // Set before any page is filled, because ShowElement picks the action button, the counter and
    // the group from currentKind.
    currentKind = kind;
    ShowImage("");
    ShowTitle("title_extra_gameplay", false);
    Show(btnPlayGameplay, false);
    Enable(btnPlayGameplay, false);
    // Also hides all four counters, including the one of the objects page, which has no hide call
    // of its own in this list.
    ShowWallpapersPage(false);
    ShowConceptArtPage(false);
    ShowMusicPage(false);
    ShowFreeSearchPage(false);
    ShowPuzzlesPage(false);
    ShowMosaicPage(false);
    ShowTitle("title_object", false);
    Show(btnLeft, false);
    Show(btnRight, false);
    switch (kind)
    {
    case ET_EXTRA_GAMEPLAY: ShowGameplayPage(true); break;
    case ET_WALLPAPERS: ShowWallpapersPage(true); break;
    case ET_CONCEPT_ART: ShowConceptArtPage(true); break;
    case ET_MUSIC: ShowMusicPage(true); break;
    case ET_FREE_SEARCH: ShowFreeSearchPage(true); break;
    case ET_PUZZLES: ShowPuzzlesPage(true); break;
    case ET_MOSAIC_IMAGE: ShowMosaicPage(true); break;
    case ET_OBJECTS: ShowObjectsPage(true); break;
    default: break;
    }
    ReportExtras("page=%d", kind);
}

// Expects currentKind to be this kind already, since ShowElement works from it. A disabled group
// shows its disabled picture, an enabled one its first element, and an enabled but empty one the
// group's enabled picture. The left arrow stays disabled because the page starts at position 0.
void CExtraDialog::FillPicturePage(int kind, bool sort)
{
    TExtraGroup* group = ExtraStateGroup(kind);
    Enable(btnLeft, false);
    Enable(btnRight, false);
    if (!group)
        return;
    if (!group->enabled)
        ShowImage(group->disabled_image_spt_name);
    else if (!group->elements.empty())
    {
        // Sorting moves elements to other positions, so it must come before ShowElement turns
        // position 0 into the current one.
        if (sort)
            g_ExtrasManager.SortOpenedFirst(kind);
        ShowElement(0);
    }
    else
        ShowImage(group->enabled_image_spt_name);
    const int count = static_cast<int>(group->elements.size());
    // The replay pages need a second element for the right arrow; the others an enabled group.
    const bool replays = kind == ET_FREE_SEARCH || kind == ET_PUZZLES;
    // With one element, a replay page keeps the arrow disabled while the wallpapers page enables
    // it; ShowNext then returns without moving, because 1 >= 1.
    Enable(btnRight, group->enabled && (!replays || count >= 2));
}

void CExtraDialog::ShowGameplayPage(bool show)
{
    ShowTitle("title_extra_gameplay", show);
    Show(btnPlayGameplay, show);
    Enable(btnPlayGameplay, false);
    if (!show)
        return;
    TExtraGroup* group = ExtraStateGroup(ET_EXTRA_GAMEPLAY);
    if (group)
    {
        if (!group->enabled)
            ShowImage(group->disabled_image_spt_name);
        else if (!group->elements.empty())
            ShowElement(0);
        else
            ShowImage(group->enabled_image_spt_name);
        // Has the last word over the state ShowElement gave the button, and also covers the
        // branches that show no element.
        Enable(btnPlayGameplay, group->IsOpenedAt(0));
    }
    SetTabChecked("btn_extra_gameplay");
}

void CExtraDialog::ShowWallpapersPage(bool show)
{
    ShowTitle("title_wallpapers", show);
    Show(btnLeft, show);
    Show(btnRight, show);
    Show(btnSet, show);
    Enable(btnSet, false);
    if (!show)
    {
        // All the counters are hidden, not just this page's, which lets SwitchPage clear them
        // whichever page was open.
        for (CBaseGui* counter : {wallpapersCount, conceptCount, mosaicCount, objectsCount})
            Show(counter, false);
        return;
    }
    const TExtraGroup* group = ExtraStateGroup(ET_WALLPAPERS);
    // The counter is only made visible here; its text comes from ShowElement, called through
    // FillPicturePage.
    Show(wallpapersCount, group && group->enabled);
    FillPicturePage(ET_WALLPAPERS, true);
    SetTabChecked("btn_wallpapers");
}

void CExtraDialog::ShowConceptArtPage(bool show)
{
    ShowTitle("title_concept_art", show);
    Show(btnLeft, show);
    Show(btnRight, show);
    Show(btnSave, show);
    Enable(btnSave, false);
    if (!show)
    {
        for (CBaseGui* counter : {wallpapersCount, conceptCount, mosaicCount, objectsCount})
            Show(counter, false);
        return;
    }
    const TExtraGroup* group = ExtraStateGroup(ET_CONCEPT_ART);
    Show(conceptCount, group && group->enabled);
    FillPicturePage(ET_CONCEPT_ART, true);
    SetTabChecked("btn_concept_art");
}

void CExtraDialog::ShowFreeSearchPage(bool show)
{
    ShowTitle("title_free_search", show);
    Show(btnLeft, show);
    Show(btnRight, show);
    Show(btnPlayFreeSearch, show);
    Enable(btnPlayFreeSearch, false);
    if (!show)
        return;
    FillPicturePage(ET_FREE_SEARCH, true);
    SetTabChecked("btn_free_search");
}

void CExtraDialog::ShowPuzzlesPage(bool show)
{
    ShowTitle("title_puzzles", show);
    Show(btnLeft, show);
    Show(btnRight, show);
    Show(btnPlayPuzzle, show);
    Enable(btnPlayPuzzle, false);
    if (!show)
        return;
    FillPicturePage(ET_PUZZLES, true);
    SetTabChecked("btn_puzzles");
}

void CExtraDialog::ShowObjectsPage(bool show)
{
    ShowTitle("title_object", show);
    Show(btnLeft, show);
    Show(btnRight, show);
    if (!show)
        return;
    const TExtraGroup* group = ExtraStateGroup(ET_OBJECTS);
    Show(objectsCount, group && group->enabled);
    FillPicturePage(ET_OBJECTS, true);
    SetTabChecked("btn_objects");
}

// Unlike the other picture pages, this one shows a single group picture and no arrows. Either the
// progress counter or the play button appears, depending on how many pieces are opened.
void CExtraDialog::ShowMosaicPage(bool show)
{
    ShowTitle("title_mosaic_image", show);
    Show(btnPlayMosaic, false);
    Enable(btnPlayMosaic, false);
    if (!show)
    {
        Show(mosaicCount, false);
        return;
    }
    if (TExtraGroup* group = ExtraStateGroup(ET_MOSAIC_IMAGE))
    {
        if (group->enabled)
        {
            ShowImage(group->enabled_image_spt_name);
            const int opened = group->CountOpened();
            // One element is not counted as a piece, as the game's own element, which StartReplay
            // finds by id, is in the same group. With 10 elements and 4 opened the counter reads
            // "4 / 9"; at 9 opened the play button takes its place.
            const int pieces = static_cast<int>(group->elements.size()) - 1;
            if (mosaicCount && opened < pieces)
            {
                Show(mosaicCount, true);
                SetCount(mosaicCount, opened, pieces);
            }
            else
                ShowAndEnable(btnPlayMosaic, true);
        }
        else
            ShowImage(group->disabled_image_spt_name);
    }
    SetTabChecked("btn_mosaic_image");
}

// Moves the page to the element at this position in the group's present order. A closed element
// can still be browsed to: it shows its disabled picture and leaves the action button disabled.
// The music and mosaic pages have no current element, so they return at the default case.
void CExtraDialog::ShowElement(int index)
{
    CBaseGui* action = nullptr;
    CBaseGui* counter = nullptr;
    switch (currentKind)
    {
    case ET_EXTRA_GAMEPLAY: action = btnPlayGameplay; break;
    case ET_WALLPAPERS: action = btnSet; counter = wallpapersCount; break;
    case ET_CONCEPT_ART: action = btnSave; counter = conceptCount; break;
    case ET_FREE_SEARCH: action = btnPlayFreeSearch; break;
    case ET_PUZZLES: action = btnPlayPuzzle; break;
    case ET_OBJECTS: counter = objectsCount; break;
    default: return;
    }
    TExtraGroup* group = ExtraStateGroup(currentKind);
    TExtraElement* element = ExtraElementAt(group, index);
    // Checked before currentIndex is written, so a position outside the group leaves the current
    // element as it was.
    if (!element)
        return;
    currentIndex = index;
    ShowImage(element->opened ? element->spt_name : element->spt_name_disabled);
    Enable(action, element->opened);
    // Positions start at 0 but the player sees them from 1: index 0 of 12 reads "1 / 12".
    SetCount(counter, index + 1, static_cast<int>(group->elements.size()));
    ReportExtras("page=%d index=%d id=%d opened=%d", currentKind, index, element->id, element->opened ? 1 : 0);
}

void CExtraDialog::ShowPrevious()
{
    if (currentKind == ET_EXTRA_GAMEPLAY || currentKind == ET_MUSIC || currentKind == ET_MOSAIC_IMAGE)
        return;
    const int p = currentIndex - 1;
    if (p < 0)
        return;
    ShowElement(p);
    Enable(btnRight, true);
    // Going from 1 to 0 gives p = 0, so the left arrow goes off at the first element. The right
    // one can go on without a check, because the element just left lies after this one.
    Enable(btnLeft, p >= 1);
}

void CExtraDialog::ShowNext()
{
    if (currentKind == ET_EXTRA_GAMEPLAY || currentKind == ET_MUSIC || currentKind == ET_MOSAIC_IMAGE)
        return;
    const TExtraGroup* group = ExtraStateGroup(currentKind);
    if (!group)
        return;
    const int count = static_cast<int>(group->elements.size());
    const int n = currentIndex + 1;
    if (n >= count)
        return;
    ShowElement(n);
    Enable(btnLeft, true);
    // With 5 elements, going from 3 to 4 gives 4 < 4, so the right arrow goes off at the last one.
    Enable(btnRight, n < count - 1);
}

void CExtraDialog::ShowImage(const std::string& spriteName)
{
    if (!image || !resources)
        return;
    CSprite* sprite = ObtainExtraSprite(resources, spriteName, "The extras screen");
    if (!sprite)
    {
        // Without a sprite the frame is emptied, so the picture of the previous element or page
        // does not stay on screen.
        image->ClearAnimations();
        return;
    }
    // Always fitted against the stored home rectangle and not the control's present one, so
    // fitting one picture does not affect the next.
    PlaceFitted(image, sprite, imageFrame);
}
