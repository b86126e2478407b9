/*
 * Opening zeroes the clock, Update counts only fully open time and closes at the limit, and Render
 * draws the picture after the rest.
 */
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
    // Restores the dialog-relative place; otherwise the offset would add up from frame to frame.
    picture->MoveTo(at.x, at.y);
}

void CGlobalObjectFindDialog::OpenDialog()
{
    // A second part found while the notice shows starts its time anew.
    shownFor = 0.0f;
    CXDialog::OpenDialog();
}

void CGlobalObjectFindDialog::Update(float dt)
{
    CXDialog::Update(dt);
    if (state != kOpen)
        return;
    shownFor += dt;
    if (shownFor >= kShownSeconds)
        CloseNow(1);
}
