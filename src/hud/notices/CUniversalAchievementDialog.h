// The general notice (template "UniversalAchievementDialog"): a new journal entry, dossier,
// mechanism, pet, mosaic piece, collection item or object, told by an item of the item table
// (the popup's "data_file", root "Dialog_params") and a number from 1 to 9 that picks the child
// button (named by the popup's parameters "btn_notepad" ... "btn_objects", or by the item's
// "button_name" for 9) and the dialog that button opens. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "hud/notices/CNoticePopup.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CUniversalAchievementDialog : public CNoticePopup
{
public:
    struct Item
    {
        std::string localizedText;
        std::string localizedTextFont;
        engVector textPos{9999.0f, 9999.0f}; // 9999, 9999: keep the laid-out place
        std::vector<std::pair<std::string, std::string>> texts; // (control name, token)
        std::string image;
        std::string type; // a resource whose count replaces "%CURRENT_NUM%"
        std::string buttonName;
        bool universal = false;
    };
    using ItemTable = std::map<std::string, Item>;

    CUniversalAchievementDialog() = default;
    ~CUniversalAchievementDialog() override;
    CUniversalAchievementDialog(const CUniversalAchievementDialog& other);
    CUniversalAchievementDialog& operator=(const CUniversalAchievementDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CUniversalAchievementDialog(*this); }
    CNoticePopup* CloneAs(const std::string& newName) override;
    // The dialog's keys; the item table from "data_file" while it is empty (a file that cannot
    // be read is logged and tried again by the next Init).
    void Init() override;
    // Nothing unless the name is set and the item table holds items: then the texts, icon and
    // button of the item and number, and the dialog opens.
    void OpenDialog() override;
    void CloseNow(int result) override;
    void ReleaseResources() override;
    void DestroyChildren() override;
    bool IsButtonPress(float x, float y) override;

    void SetContent(const std::string& itemName, int itemNumber);

    // The document's items into `out` (a later item of a name replaces the earlier one; an
    // item without a name is dropped); false, `out` untouched, for a document that does not
    // parse or has another root.
    static bool ParseItems(const std::string& xml, ItemTable* out);
    // The table shared by every universal notice.
    static ItemTable& Items();

    std::string noticeName;
    int number = 0;
    CBaseGui* button = nullptr; // the child shown as the button; null none

private:
    static void OnButtonClick(uintptr_t source, void* listener);
    void DropButton();
    std::wstring CountText(const Item& item, bool always) const;
};

// True when the item table holds an item of that name with "universal" set.
bool IsUniversalNotice(const std::string& name);
