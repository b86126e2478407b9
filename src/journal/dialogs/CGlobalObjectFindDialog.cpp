#include "journal/dialogs/CGlobalObjectFindDialog.h"

void CGlobalObjectFindDialog::Render()
{
    CXDialog::Render();
    CBaseGui* picture = FindChild("Data_Spt");
    if (!picture)
        return;
    const engVector at = picture->GetPos();
    const engVector origin = GetPos();
    picture->MoveTo(at.x + origin.x, at.y + origin.y);
    picture->CBaseGui::Render();
    picture->MoveTo(at.x, at.y);
}
