// The concept-art viewer: the opened pictures of the concept-art extras one at a time with a
// counter, and a button that saves the shown picture into the player's documents (after the
// confirmation dialog when the layout names one). Game thread only.
#pragma once

#include "extras/screen/CExtraViewerCtrl.h"

class CExtraConceptArtCtrl : public CExtraViewerCtrl
{
public:
    CExtraConceptArtCtrl();
    CBaseGui* CreateCopy() const override { return new CExtraConceptArtCtrl(*this); }
    // The viewer's children, then "save_concept_confirm_dialog_name" of the current screen.
    void Init() override;
    // Opens the confirmation, or saves at once without one.
    void OnSaveClicked();

protected:
    void OnAction() override { OnSaveClicked(); }
    void OnConfirmed() override;
};
