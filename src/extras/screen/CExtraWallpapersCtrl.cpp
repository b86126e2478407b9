/*
 * Puts a confirmation step in front of SetExtraAsWallpaper: the action click opens the dialog when
 * Init found one, and otherwise sets the wallpaper directly.
 */
#include "extras/screen/CExtraWallpapersCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasSaving.h"
#include "gui/CXDialog.h"

CExtraWallpapersCtrl::CExtraWallpapersCtrl()
    : CExtraViewerCtrl(TViewerKind{ET_WALLPAPERS, false, "btn_set_wallpaper_name", true})
{
}

void CExtraWallpapersCtrl::Init()
{
    CExtraViewerCtrl::Init();
    FindConfirmDialog("set_wallpaper_confirm_dialog_name");
}

void CExtraWallpapersCtrl::OnSetClicked()
{
    if (confirmDialog)
        confirmDialog->OpenDialog();
    else
        SetExtraAsWallpaper(current, resources);
}

void CExtraWallpapersCtrl::OnConfirmed()
{
    // Takes `current` as it is when the dialog closes, not as it was at the click.
    SetExtraAsWallpaper(current, resources);
}
