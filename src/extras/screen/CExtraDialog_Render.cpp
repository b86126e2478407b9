// The extras screen's drawing: the dialog, the shown group's own sprites, text boxes and
// listed controls, the music panels, the page movie and the blender last; the picture child
// clipped to its frame.
#include "extras/screen/CExtraDialog.h"

#include "extras/CExtrasManager.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "engine/engDrawHelpers.h"
#include "gui/CLayeredMovie.h"
#include "gui/CTextBox.h"

#include <cstdint>

void CExtraDialog::OnChildUpdated(CBaseGui* child)
{
    CXDialog::OnChildUpdated(child);
    if (child && child == image)
        ClipToExtraFrame(imageFrame);
}

void CExtraDialog::OnAnimationEnd(CBaseGui* child)
{
    CXDialog::OnAnimationEnd(child);
    if (child && child == image)
        ResetClipToWindow();
}

void CExtraDialog::DrawElements()
{
    TExtraGroup* group = ExtraStateGroup(currentKind);
    if (!group || !group->enabled)
        return;
    const uint32_t white = (static_cast<uint32_t>(GetAlpha() & 0xFF) << 24) | 0xFFFFFFu;
    for (size_t i = 0; i < group->elements.size(); ++i)
    {
        TExtraElement& element = group->elements[i];
        // The shown element is the one at the current position (the positions change when the
        // opened elements are sorted first, so its id is not the index).
        if (group->render_selected_element_only && static_cast<int>(i) != currentIndex)
            continue;
        for (TExtraSprite& sprite : element.sprites)
            if (CSprite* drawn = ResolveExtraSprite(sprite, element.opened, resources))
                DrawSpriteTinted(drawn, pos.x + sprite.x, pos.y + sprite.y, 0.0f, 1.0f, 1.0f, white);
        const std::string* hideText = element.GetParam("disabled_textbox_render");
        if (element.opened || !hideText || *hideText != "0")
            for (CTextBox* box : element.text_boxes)
                if (box)
                    box->Render();
        for (const std::string& controlName : element.gui_ctrl)
            if (CBaseGui* control = FindDescendantByName(controlName))
                control->Render();
    }
}

void CExtraDialog::Render()
{
    CXDialog::Render();
    DrawElements();
    for (CBaseGui* panel : music.panels)
        if (panel->IsEnabled() && panel->IsVisible())
        {
            const engVector saved = panel->pos;
            panel->MoveTo(saved.x + pos.x, saved.y + pos.y);
            panel->Render();
            panel->MoveTo(saved.x, saved.y);
        }
    if (pageMovie)
    {
        const engVector origin(0.0f, 0.0f);
        CLayeredMovie::Render(pageMovie, &origin, nullptr);
    }
    CBlackBlender::Render();
}
