// The wallpaper viewer: the opened wallpapers one at a time with a counter, and a button that
// copies the shown one into the player's documents and makes it the desktop wallpaper (after
// the confirmation dialog when the layout names one). Game thread only.
#pragma once

#include "extras/screen/CExtraViewerCtrl.h"

class CExtraWallpapersCtrl : public CExtraViewerCtrl
{
public:
    CExtraWallpapersCtrl();
    CBaseGui* CreateCopy() const override { return new CExtraWallpapersCtrl(*this); }
    // The viewer's children, then "set_wallpaper_confirm_dialog_name" of the current screen.
    void Init() override;
    // Opens the confirmation, or sets the wallpaper at once without one.
    void OnSetClicked();

protected:
    void OnAction() override { OnSetClicked(); }
    void OnConfirmed() override;
};
