/*
 * Puts a sprite's region on a control at the region's own size, and tells whether the current
 * profile holds a resource.
 */
#include "journal/SheetPicture.h"

#include "data/TSaveLocation.h"
#include "engine/CSprite.h"
#include "gui/CBaseGui.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"

void ShowSheetPicture(CBaseGui* control, const CSprite* sprite)
{
    if (!control || !sprite)
        return;
    // Not SetSprite: its virtual release would unregister the child.
    const int x = static_cast<int>(sprite->regionX);
    const int y = static_cast<int>(sprite->regionY);
    const int w = static_cast<int>(sprite->regionW);
    const int h = static_cast<int>(sprite->regionH);
    control->ClearAnimations();
    TAnimFrame frame(*sprite);
    // The anchor is set on the frame's own sprite before the frame is added, leaving the caller's
    // sprite unchanged.
    if (CSprite* copy = frame.sprite())
        copy->SetAnchor(0.0f, 0.0f);
    control->AddAnimation(frame, nullptr);
    control->SelectTrack(0);
    control->frameX = x;
    control->frameY = y;
    control->SetSize(w, h);
    control->SetFramesTextureRect(x, y, w, h);
}

bool ProfileHoldsResource(const std::string& name)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // No profile means the resource is not held; the count must be above zero.
    return profile && profile->m_SaveLocation.GetResourceCount(name) > 0;
}
