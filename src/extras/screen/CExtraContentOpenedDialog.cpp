/*
 * Fills the notice from an extras element. Init registers a filler with the extras manager; the
 * filler passes the element to SetElement, which writes the text and swaps the picture's sprite.
 */
#include "extras/screen/CExtraContentOpenedDialog.h"

#include "extras/CExtrasManager.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "engine/CSprite.h"
#include "gui/CInterface.h"
#include "shell/CLocalizationTable.h"

void CExtraContentOpenedDialog::Init()
{
    CXDialog::Init();
    // The filler captures nothing and works on the dialog it is given, so it keeps no pointer to
    // this object; a dialog of another class is left unfilled.
    g_ExtrasManager.SetNoticeFiller([](CXDialog& dialog, const TExtraElement& element) {
        if (auto* notice = dynamic_cast<CExtraContentOpenedDialog*>(&dialog))
            notice->SetElement(element);
    });
}

void CExtraContentOpenedDialog::SetElement(const TExtraElement& element)
{
    if (CBaseGui* text = FindDescendantByName("text_desc"))
    {
        const std::string* token = element.GetParam("on_enable_dialog_text");
        text->SetText(token ? g_LocalizationTable.GetText(token->c_str()) : std::wstring());
    }
    CBaseGui* picture = FindDescendantByName("screen_image");
    CInterface* child = GetChildInterface();
    if (!picture || !child || !child->resources || element.image_spt_name.empty())
        return;
    CSprite* sprite = ObtainExtraSprite(child->resources, element.image_spt_name, "The extras notice");
    if (!sprite)
        return;
    // The centre is taken with the old size and the corner worked out with the new one: x 100 and
    // width 200 give centre 200, so a sprite 120 wide goes to x 140.
    const float cx = picture->pos.x + static_cast<float>(picture->width) / 2.0f;
    const float cy = picture->pos.y + static_cast<float>(picture->height) / 2.0f;
    picture->SetSprite(sprite);
    picture->currentTrack = picture->GetTrackCount() > 0 ? 0 : -1;
    picture->currentFrame = picture->GetTrackCount() > 0 ? 0 : -1;
    picture->MoveTo(cx - static_cast<float>(picture->width) / 2.0f, cy - static_cast<float>(picture->height) / 2.0f);
}
