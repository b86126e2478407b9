// CMechanismDialog ("MechanismDialog"): the mechanism sheets, the twin of CDossierDialog over a
// file of root "Data" with items "Mechanism"; "BTN_MECHANISM" opens the notebook's mechanism
// section on the card of the sheet's name. Game thread only.
#pragma once

#include "journal/CDossierDialog.h"

class CMechanismDialog : public CDossierDialog
{
public:
    CMechanismDialog();
    CBaseGui* CreateCopy() const override { return new CMechanismDialog(*this); }

    bool HasMechanism(const std::string& sheetName) const { return HasDossier(sheetName); }
    void ShowMechanism(const std::string& sheetName) { ShowDossier(sheetName); }
};
