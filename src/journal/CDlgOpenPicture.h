// CDlgOpenPicture: a plain close-up picture over the game that any click closes; the
// "translate_arrow" animation stands in for the cursor while it is the top dialog. Its
// picture and look come from its layout. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

class CDlgOpenPicture : public CXDialog, public CBlackBlender
{
public:
    CDlgOpenPicture() { renderPriority = 50; }
    ~CDlgOpenPicture() override;
    // A copy has no arrow of its own until its Init.
    CDlgOpenPicture(const CDlgOpenPicture& other) : CXDialog(other), CBlackBlender(other) {}
    CDlgOpenPicture& operator=(const CDlgOpenPicture&) = delete;

    CBaseGui* CreateCopy() const override { return new CDlgOpenPicture(*this); }
    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // Always closes with result 1.
    void CloseNow(int result) override;
    void ReleaseResources() override;

private:
    int arrow = -1;
    // As in the dossier: the click that opened the picture does not close it.
    int framesShown = 0;
    bool pressSeen = false;
};
