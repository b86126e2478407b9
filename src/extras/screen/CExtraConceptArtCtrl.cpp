/*
 * Saves the shown picture at once when no confirmation dialog was found, and otherwise from
 * OnConfirmed.
 */
#include "extras/screen/CExtraConceptArtCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasSaving.h"
#include "gui/CXDialog.h"

CExtraConceptArtCtrl::CExtraConceptArtCtrl()
    : CExtraViewerCtrl(TViewerKind{ET_CONCEPT_ART, false, "btn_save_concept_name", true})
{
}

void CExtraConceptArtCtrl::Init()
{
    CExtraViewerCtrl::Init();
    FindConfirmDialog("save_concept_confirm_dialog_name");
}

void CExtraConceptArtCtrl::OnSaveClicked()
{
    if (confirmDialog)
        confirmDialog->OpenDialog();
    else
        SaveExtraImageToDocuments(current, resources);
}

void CExtraConceptArtCtrl::OnConfirmed()
{
    // `current` is read again here, so it is the selection at the time of confirming that counts.
    SaveExtraImageToDocuments(current, resources);
}
