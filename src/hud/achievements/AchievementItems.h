// The items the achievements dialogs show in paged form: one representative of each group and
// the achievements of no group, each with its earned flag, in the order of the achievement
// table (never pointer order). Shared by both achievements dialogs.
#pragma once

#include "engine/engDrawHelpers.h"

#include <vector>

class CSprite;
class CToolTip;
struct TAchievementEntry;
struct engVector;

struct TAchievementItem
{
    TAchievementEntry* entry = nullptr;
    bool earned = false;
};

// The items of `table`, an entry counting as earned when `earned` holds it: a group shows its highest earned degree as earned,
// or, while none is earned, its lowest degree as not earned, whatever order the group's members
// are listed in; an entry of group -1 becomes one page; an entry of an unknown group (below -1)
// is left out.
void SelectAchievementItems(std::vector<TAchievementEntry>& table, const std::vector<TAchievementEntry*>& earned,
                            std::vector<TAchievementItem>* groupItems, std::vector<TAchievementItem>* pageItems);
// The entries of the current profile's achievement record found in the table, in record order
// (by name), after the table's counts were taken from the profile; empty without a profile.
std::vector<TAchievementEntry*> CollectEarnedAchievements();
// True when the entry's mask sprite, or failing that its sprite, is opaque at the design point
// (the sprite's top-left corner being the entry's position minus the sprite's anchor).
bool AchievementUnderPoint(const TAchievementEntry& entry, float x, float y);
// Draws the sprite at the design point (DrawSpriteTinted, unrotated, unscaled), in that colour
// when one is given; nothing without a sprite.
void DrawAchievementSprite(CSprite* sprite, const engVector& at, OptionalColor color = std::nullopt);
// The dialogs' tool tip: hidden, or, with an entry under the pointer, shown beside it with the
// entry's name, text and count.
void ShowAchievementToolTip(CToolTip* toolTip, const TAchievementEntry* entry, const engVector& mouse);
