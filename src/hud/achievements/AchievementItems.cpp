/*
 * Turns the achievement table and the current profile's record into the entries a dialog shows,
 * and draws, hit-tests and describes single entries for it. CollectEarnedAchievements yields
 * pointers into the table, and SelectAchievementItems compares them by address with the table's
 * own entries, so both have to work on the same table. Those pointers stay good only while the
 * table's vector is not reallocated. Nothing is stored here between calls.
 */
#include "hud/achievements/AchievementItems.h"

#include "extras/CAchievementTable.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "gui/CToolTip.h"

#include <algorithm>
#include <set>

namespace
{
bool Contains(const std::vector<TAchievementEntry*>& list, const TAchievementEntry* entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}
} // namespace

void SelectAchievementItems(std::vector<TAchievementEntry>& table, const std::vector<TAchievementEntry*>& earned,
                            std::vector<TAchievementItem>* groupItems, std::vector<TAchievementItem>* pageItems)
{
    groupItems->clear();
    pageItems->clear();
    // A group is settled when its first entry is met and its later members are skipped, so groups
    // keep the order of their first appearance in the table.
    std::set<int> handled;
    for (TAchievementEntry& entry : table)
    {
        // The table logged these when it read them.
        if (entry.group < -1)
            continue;
        if (entry.group == -1)
        {
            pageItems->push_back({&entry, Contains(earned, &entry)});
            continue;
        }
        if (!handled.insert(entry.group).second)
            continue;
        // With degrees 1, 2 and 3, of which 1 and 2 are earned, best ends at 2; with none earned
        // best stays null and lowest gives 1. Between equal degrees the entry listed first wins,
        // since both comparisons are strict.
        TAchievementEntry* lowest = &entry;
        TAchievementEntry* best = Contains(earned, &entry) ? &entry : nullptr;
        for (TAchievementEntry& other : table)
        {
            if (&other == &entry || other.group != entry.group)
                continue;
            // Both tests for every member: an earned member of a low degree still counts as
            // earned.
            if (other.degree < lowest->degree)
                lowest = &other;
            if (Contains(earned, &other) && (!best || best->degree < other.degree))
                best = &other;
        }
        groupItems->push_back(best ? TAchievementItem{best, true} : TAchievementItem{lowest, false});
    }
}

std::vector<TAchievementEntry*> CollectEarnedAchievements()
{
    g_AchievementTable.SyncCountsFromProfile();
    std::vector<TAchievementEntry*> earned;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return earned;
    // Recorded names that the table does not know are dropped.
    for (const auto& [name, count] : profile->m_SaveLocation.m_Achievements)
        if (TAchievementEntry* entry = g_AchievementTable.FindAchievement(name))
            earned.push_back(entry);
    return earned;
}

bool AchievementUnderPoint(const TAchievementEntry& entry, float x, float y)
{
    const CSprite* sprite = entry.spriteMask ? entry.spriteMask : entry.sprite;
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // An entry at x 100 with anchor 20 has its left edge at 80, so a point at 90 gives local x 10.
    const engVector local(x - (entry.position.x - ax), y - (entry.position.y - ay));
    // The texture's mask reaches past the sprite's region; a point outside the picture misses.
    if (local.x < 0.0f || local.y < 0.0f || local.x >= sprite->GetRegionWidth() || local.y >= sprite->GetRegionHeight())
        return false;
    return IsSpriteRegionPixelOpaque(sprite, local);
}

void DrawAchievementSprite(CSprite* sprite, const engVector& at, OptionalColor color)
{
    if (sprite)
        DrawSpriteTinted(sprite, at.x, at.y, 0.0f, 1.0f, 0.0f, color);
}

void ShowAchievementToolTip(CToolTip* toolTip, const TAchievementEntry* entry, const engVector& mouse)
{
    if (!toolTip)
        return;
    // Hidden first, so a null entry leaves no tip from the previous call on the screen.
    toolTip->SetVisible(false);
    if (!entry)
        return;
    toolTip->SetVisible(true);
    toolTip->SetDeltaH(entry->deltaH);
    toolTip->MoveTo(mouse.x + 40.0f, mouse.y + 40.0f);
    toolTip->SetTitleText(entry->descName);
    toolTip->SetDescText(entry->desc);
    toolTip->SetExtraText(FormatCount(entry->textParts, entry->count));
}
