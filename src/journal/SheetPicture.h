// Shared by the close-up and collection dialogs of the journal: a child control made to show
// one sprite (a single track, the frame and size of the sprite's region, the anchor at the
// corner), and the current profile's test of held resources.
#pragma once

#include <string>

class CBaseGui;
class CSprite;

// Nothing for a null control or sprite. The control keeps its own copy of the sprite, which
// stays valid only while the sprite's texture group lives: clear the control before the group.
void ShowSheetPicture(CBaseGui* control, const CSprite* sprite);
// True when the current profile holds more than 0 of the named resource; false without one.
bool ProfileHoldsResource(const std::string& name);
