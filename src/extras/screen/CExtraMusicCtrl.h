// The music extras as a control: a track panel per element of the music group in the
// control's child screen, one track at a time with the background music paused, each track
// saved into the player's documents after the confirmation "save_music_confirm_dialog".
// Game thread only.
#pragma once

#include "extras/screen/CExtraTrackPlayer.h"
#include "extras/screen/ExtraPictureFit.h"
#include "gui/CBaseGui.h"

class CResourceManager;
class CXDialog;

class CExtraMusicCtrl : public CBaseGui
{
public:
    CExtraMusicCtrl() = default;
    ~CExtraMusicCtrl() override;
    CExtraMusicCtrl(const CExtraMusicCtrl& other);
    CExtraMusicCtrl& operator=(const CExtraMusicCtrl&) = delete;
    CBaseGui* CreateCopy() const override { return new CExtraMusicCtrl(*this); }

    // The resources, the picture of "main_image_ctrl_name", the save confirmation.
    void Init() override;
    // The panels cloned from the child "music_element_panel"; a disabled group shows its
    // disabled picture instead. Not passed to the children.
    void FillContent(int value) override;
    // Stops the track (background music back in) and destroys the panels.
    void ClearContent(int value) override;
    void UpdateInput(float dt) override;
    // The panels go before the child screen that lists them.
    void ReleaseResources() override;

    void PlayTrack(CBaseGui* button);
    void StopTrack(CBaseGui* button);
    void UpdateProgress();
    // Remembers the button and opens the confirmation with the target path, or saves at once.
    void OnSaveClicked(CBaseGui* button);

    CResourceManager* resources = nullptr;
    CBaseGui* picture = nullptr;
    TExtraFrame frame;
    CXDialog* confirmDialog = nullptr;
    CExtraTrackPlayer player;

private:
    CExtraTrackPlayer::TClicks Clicks();
};
