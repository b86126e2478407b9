/*
 * Fills a cloned achievement notice from a table record and wires its button. The queue calls
 * SetAchievement before OpenDialog, so texts and icon are in place when the popup opens. A click
 * hides the notices through the queue, then opens the achievements dialog.
 */
#include "hud/notices/CAchievementDialog.h"

#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "gui/CGuiManager.h"
#include "gui/CText.h"
#include "gui/GuiIds.h"
#include "hud/notices/CNotificationQueue.h"
#include "shell/CEventDispatcher.h"

namespace
{
const char* const kButtonName = "ShowAchievementsDialogBtn";

void OnShowAchievements(uintptr_t, void* listener)
{
    auto* popup = static_cast<CAchievementDialog*>(listener);
    if (popup->queue)
        popup->queue->HideAll();
    OpenAchievementsDialog();
}
} // namespace

CNoticePopup* CAchievementDialog::CloneAs(const std::string& newName)
{
    return CloneFrom(*this, newName);
}

void CAchievementDialog::Update(float dt)
{
    if (isTemplate)
        return;
    SetAlpha(255);
    // IsButtonPress reads the button's state, so this input pass has to come before
    // CNoticePopup::Update, which asks it on a left press.
    if (!g_ModalDialogs.empty())
        UpdateInput(dt);
    CNoticePopup::Update(dt);
}

void CAchievementDialog::OpenDialog()
{
    // The empty name only resets the elapsed time and leaves the icon that SetAchievement chose.
    PrepareOpening(std::string());
    if (CBaseGui* button = FindChild(kButtonName))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                    &OnShowAchievements, true);
    CXDialog::OpenDialog();
}

bool CAchievementDialog::IsButtonPress(float, float)
{
    return IsButtonEngaged(FindChild(kButtonName));
}

void CAchievementDialog::SetAchievement(const TAchievementEntry* record)
{
    if (!record)
        return;
    achievementName = record->name;
    if (CBaseGui* nameText = FindChild("rich_text_name"))
        nameText->SetText(record->descName);
    if (CBaseGui* descText = FindChild("rich_text_desc"))
    {
        descText->SetText(record->desc);
        if (auto* text = dynamic_cast<CText*>(descText); text && (text->type == 5 || text->type == 8))
            text->SetLineSpacing(record->deltaH);
    }
    // Without text parts the extra line keeps its laid-out text.
    if (!record->textParts.empty())
        if (CBaseGui* extra = FindChild("rich_text_extra"))
            extra->SetText(FormatCount(record->textParts, record->count));
    if (CBaseGui* icon = FindChild("icon"))
    {
        // A sprite already held by the record wins; otherwise its name is looked up in the popup's
        // own resources.
        const CSprite* sprite = record->spriteIcon ? record->spriteIcon : OwnSprite(record->spriteIconName);
        icon->SetSprite(sprite);
    }
}
