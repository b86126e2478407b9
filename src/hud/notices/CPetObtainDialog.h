// The notice of an obtained pet (template "PetObtainDialog"): the pet's text in "text_desc" and
// its icon in "icon", from "Data/Gui/Dialogs/Pet_Obtain_Dialog/dialog_params.xml" (root
// "Dialog_params", "pets"/"pet"); the child button "BtnShowDialogPets" hides every notice and
// opens "PetsDialog" of the play screen. Game thread only.
#pragma once

#include "hud/notices/CNoticePopup.h"

#include <map>
#include <string>

class CPetObtainDialog : public CNoticePopup
{
public:
    struct PetInfo
    {
        std::string textToken;
        std::string icon;
    };
    using PetTable = std::map<std::string, PetInfo>;

    CPetObtainDialog() = default;
    CPetObtainDialog(const CPetObtainDialog& other) = default;
    CPetObtainDialog& operator=(const CPetObtainDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CPetObtainDialog(*this); }
    CNoticePopup* CloneAs(const std::string& newName) override;
    // The dialog's keys; the pet table from its file while it is empty (logged when it cannot
    // be read).
    void Init() override;
    // Nothing unless a pet name is set and the pet table holds pets.
    void OpenDialog() override;
    // The pet name is emptied: a reopened popup without a new name stays closed.
    void CloseNow(int result) override;
    bool IsButtonPress(float x, float y) override;

    void SetPetName(const std::string& name) { petName = name; }

    // As CUniversalAchievementDialog::ParseItems, for "pet" entries keyed by "pet_name".
    static bool ParsePets(const std::string& xml, PetTable* out);
    static PetTable& Pets();

    std::string petName;

private:
    static void OnShowPets(uintptr_t source, void* listener);
};
