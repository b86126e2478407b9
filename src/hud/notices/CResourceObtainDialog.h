// The notice of an obtained in-game resource (template "ResourceObtainDialog"): how many were
// obtained, are held and are left to find ("%NUM%", "%CURRENT_NUM%", "%TOTAL%", "%LEFT%" in
// the texts of "text_desc" and "resource_count"), an icon, and optionally the button
// "BtnShowDialogShop" or "BtnShowDialogPets", which hides every notice and opens a dialog of
// the play screen. The descriptions come from
// "Data/Gui/Dialogs/Resource_Obtain_Dialog/dialog_params.xml", the totals from the game
// parameter "resource_count". Game thread only.
#pragma once

#include "engine/engVector.h"
#include "hud/notices/CNoticePopup.h"

#include <map>
#include <string>

struct TResourceObtainDesc
{
    std::string textToken;
    std::string font;
    std::string icon;
    std::string openDialog;
    std::string showButton;
    engVector textPos;
    std::string countTextToken;
};

class CResourceObtainDialog : public CNoticePopup
{
public:
    using DescTable = std::map<std::string, TResourceObtainDesc>;

    CResourceObtainDialog() = default;
    CResourceObtainDialog(const CResourceObtainDialog& other) = default;
    CResourceObtainDialog& operator=(const CResourceObtainDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CResourceObtainDialog(*this); }
    CNoticePopup* CloneAs(const std::string& newName) override;
    // The dialog's keys; the two tables while they are empty (a file that cannot be read is
    // logged).
    void Init() override;
    // Nothing unless a resource name is set and the description table holds entries. A
    // resource without a description is logged and shows the template's texts, no button.
    void OpenDialog() override;

    void SetResource(const std::string& resourceName, int resourceCount);

    // The document's descriptions into `out`; `defaultTextPos` is the text position of an entry
    // without "text_pos". False, `out` untouched, for a document that does not parse.
    static bool ParseDescs(const std::string& xml, const engVector& defaultTextPos, DescTable* out);
    static DescTable& Descs();
    static std::map<std::string, int>& Totals();
    // The text with "%NUM%", "%TOTAL%", "%LEFT%" and "%CURRENT_NUM%" replaced for this count
    // of the resource (the current profile's counts; TOTAL and LEFT empty when unknown).
    static std::wstring ReplaceCounts(std::wstring text, const std::string& resourceName, int resourceCount);

    std::string resourceName;
    int count = 0;

private:
    static void OnShowButtonPressed(uintptr_t source, void* listener);
};
