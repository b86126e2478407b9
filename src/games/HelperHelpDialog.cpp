/*
 * Finds the dialog on the play screen, swaps in the helper's picture and then opens it, so the
 * picture is in place before the dialog shows.
 */
#include "games/HelperHelpDialog.h"

#include "engine/CSprite.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CResourceManager.h"

void OpenHelperHelpDialog(const char* pictureName)
{
    auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, kHelperHelpDialog));
    if (!dialog)
        return;
    const CInterface* screen = dialog->GetChildInterface();
    CSprite* picture = screen && screen->resources ? screen->resources->ObtainSprite(pictureName) : nullptr;
    CBaseGui* background = dialog->FindChild("MainBackGround");
    CBaseGui* image = dialog->FindChild("MainImage");
    // All three are needed to place the picture; otherwise the image keeps its former look and the
    // dialog still opens.
    if (picture && background && image)
    {
        image->SetSprite(picture);
        // A place laid out without a look has no frame to show yet.
        image->SelectTrack(0);
        image->guiAnimOffset = TFloatPair();
        const engVector at = background->GetPos();
        // Centres by half sizes: a background at x 100, 400 wide, with a picture 200 wide gives
        // 100 + 200 - 100 = 200.
        image->MoveTo(at.x + static_cast<float>(background->width) / 2.0f - picture->GetRegionWidth() / 2.0f,
                      at.y + static_cast<float>(background->height) / 2.0f - picture->GetRegionHeight() / 2.0f);
    }
    dialog->OpenDialog();
}
