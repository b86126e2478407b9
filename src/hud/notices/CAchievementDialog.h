// The notice of an earned achievement (template "achiev_dialog"): the record's name, description
// and count line in the children "rich_text_name", "rich_text_desc" and "rich_text_extra", its
// icon in "icon"; the child button "ShowAchievementsDialogBtn" hides every notice and opens the
// achievements dialog. It stays fully opaque and takes its button's input even over modal
// dialogs. Game thread only.
#pragma once

#include "hud/notices/CNoticePopup.h"

struct TAchievementEntry;

class CAchievementDialog : public CNoticePopup
{
public:
    CAchievementDialog() = default;
    CAchievementDialog(const CAchievementDialog& other) = default;
    CAchievementDialog& operator=(const CAchievementDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CAchievementDialog(*this); }
    CNoticePopup* CloneAs(const std::string& newName) override;
    // Alpha 255; with a modal dialog open, its own input pass first; then the notice's update.
    void Update(float dt) override;
    // Elapsed time 0, the button's click subscribed, then the dialog opens.
    void OpenDialog() override;
    bool IsButtonPress(float x, float y) override;

    // The texts and the icon of the record; nothing for null. The count line is the record's
    // "text_parts" with its award count (FormatCount: one integer conversion at most).
    void SetAchievement(const TAchievementEntry* record);

    std::string achievementName; // the record shown, for tests and logs
};
