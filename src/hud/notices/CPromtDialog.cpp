#include "hud/notices/CPromtDialog.h"

#include "data/TPromt.h"
#include "gui/CText.h"
#include "shell/TextConversion.h"

namespace
{
void SetChildText(CBaseGui* dialog, const char* childName, const std::string& utf8)
{
    CBaseGui* child = dialog->FindChild(childName);
    if (!child)
        return;
    std::wstring wide;
    Utf8ToWide(utf8, &wide);
    child->SetText(wide);
}
} // namespace

void CPromtDialog::ShowPromt(CBaseGui* dialog, const TPromt& promt)
{
    if (!dialog)
        return;
    SetChildText(dialog, "desc_text", promt.text);
    SetChildText(dialog, "caption_text", promt.caption);
    // A game's prompt draws with the play screen's dialogs (the map's words go over the map).
    dialog->SetRenderOverScene(false);
    dialog->MoveTo(promt.position.x, promt.position.y);
}
