// CBaseGame: the profile records of cross-game object effects, found collection parts and the
// game achievements of the "achievements" parameter.
#include "games/CBaseGame.h"

#include "games/IGameServices.h"
#include "hud/notices/CNotificationQueue.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "gui/CBaseGui.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "data/FlowNames.h"
#include "data/TGlobalObject.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveLocation.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "shell/ShellHelpers.h"
#include "shell/TextConversion.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <climits>
#include <set>

namespace
{
// The values must match what FindAchievementCondition returns, since that result is the key under
// which the conditions are stored.
enum : int
{
    kAchievementEnd = 0,
    kAchievementAttentiveness = 2,
    kAchievementFindsAll = 4,
    kAchievementSpeed = 5,
};

// The find notice's picture: a control that takes sprites by name (a text box) does so; any
// other gets the sprite of that name from the scene's object sprites.
void ShowPicture(CBaseGui* picture, const std::string& spriteName)
{
    if (!picture || picture->SetSpriteByName(spriteName))
        return;
    // An empty name, or one without a sprite, leaves the picture as it was.
    if (CSprite* sprite = spriteName.empty() ? nullptr : g_WorldObjectRegistry.FindSprite(spriteName))
    {
        // A control laid out without a picture has no frame selected yet.
        picture->SetSprite(sprite);
        picture->SelectTrack(0);
    }
}

int ReadInt(const std::string& text)
{
    return static_cast<int>(engParseInteger(text, 10, INT_MIN, INT_MAX).value);
}
} // namespace

// Changes the current save in memory only; writing it out is left to a later SaveGame. Without a
// current save the call does nothing.
void AddActivatedObjectForGame(int game, const std::string& objectName)
{
    if (TSaveLocation* save = CurrentSaveLocation())
        save->m_ActivatedObjects[game].insert(objectName);
}

void AddAcceptedObjectForGame(int game, const std::string& objectName)
{
    if (TSaveLocation* save = CurrentSaveLocation())
        save->m_AcceptedObjects[game].insert(objectName);
}

// Keeps a pair for each object: first counts the calls without a count, second holds the last
// count given. Calls with 0, 0 and 5 lead to (1, 0), (2, 0) and (2, 5); a first call with 5 gives
// (0, 5).
void AddIteratedObjectForGame(int game, const std::string& objectName, int count)
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!save)
        return;
    auto& objects = save->m_IteratedObjects[game];
    auto it = objects.find(objectName);
    if (it == objects.end())
    {
        objects[objectName] = count < 1 ? std::make_pair(1, 0) : std::make_pair(0, count);
        return;
    }
    if (count < 1)
        ++it->second.first;
    else
        it->second.second = count;
}

void CBaseGame::FoundCollectionPart(const TGlobalObject* global, const THidingObjectDesc* part)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !global || !part)
        return;
    // A reference into the save, so the size compared further down already includes the new part.
    // A part found before ends the method without sound or dialog.
    std::set<std::string>& parts = profile->m_SaveLocation.m_FoundGlobalObjects[global->name];
    if (!parts.insert(part->name).second)
        return;
    CBaseGui* dialog = GuiGameLink().FindGameGui("find_global_obj_dialog");
    if (dialog)
    {
        if (CBaseGui* text = dialog->FindChild("rich_text_congratulation"))
            text->SetText(g_LocalizationTable.GetText("congratulation"));
    }
    // With five parts in the collection, the first four finds show the part's own notice and the
    // fifth shows the notice for the whole collection.
    if (parts.size() != global->parts.size())
    {
        g_SoundManager.Play("find_global_object", false);
        if (dialog)
        {
            std::wstring wide;
            // The part's text is stored as UTF-8 and only converted, while the collection's text
            // below is a key for the localization table.
            Utf8ToWide(part->global_desc, &wide);
            if (CBaseGui* text = dialog->FindChild("rich_text_desc"))
                text->SetText(wide);
            ShowPicture(dialog->FindChild("Data_Spt"), part->sprite_desc);
            if (auto* open = dynamic_cast<CXDialog*>(dialog))
                open->OpenDialog();
        }
    }
    else
    {
        g_SoundManager.Play("find_global_object_full", false);
        if (dialog)
        {
            if (CBaseGui* text = dialog->FindChild("rich_text_desc"))
                text->SetText(g_LocalizationTable.GetText(global->desc.c_str()));
            ShowPicture(dialog->FindChild("Data_Spt"), global->sprite);
            profile->m_SaveLocation.m_Score += global->scores;
            profile->m_Score += global->scores;
            GameServices().SetObjectBonus(global->scores);
            profile->SaveGame();
            if (auto* open = dynamic_cast<CXDialog*>(dialog))
                open->OpenDialog();
        }
    }
    // The found part was added to the save above, so it is written out even when the screen has no
    // dialog.
    profile->SaveGame();
}

// Reads pieces of the form kind$param#value%name, where $param may be left out. For a known kind,
// param 120 and value 50 are stored as the pair ("120", "50") with the name as its value; without
// a param the pair is ("", "50"). Pieces that do not fit are skipped.
void CBaseGame::ParseAchievementConditions(std::string text)
{
    m_AchievementConditions.clear();
    std::vector<std::string> pieces;
    SplitString(pieces, text, "|");
    const std::set<std::string> items(pieces.begin(), pieces.end());
    for (const std::string& item : items)
    {
        const size_t percent = item.find('%');
        const size_t hash = item.find('#');
        if (percent == std::string::npos || hash == std::string::npos || hash > percent)
            continue;
        const size_t dollar = item.find('$');
        // A dollar sign after the hash belongs to the value or the name, so it does not start a
        // param.
        const bool hasParam = dollar != std::string::npos && dollar < hash;
        const std::string kindName = item.substr(0, hasParam ? dollar : hash);
        const int kind = FindAchievementCondition(kindName);
        if (kind < 0)
            continue;
        const std::string param = hasParam ? item.substr(dollar + 1, hash - dollar - 1) : std::string();
        const std::string value = item.substr(hash + 1, percent - hash - 1);
        m_AchievementConditions[kind][std::make_pair(param, value)] = item.substr(percent + 1);
    }
}

// Returns true only if an achievement was given and its notice posted. Cases that find nothing
// leave the name empty, which GiveAchievement turns into false.
bool CBaseGame::CheckGameAchievements(int kind)
{
    const auto conditions = m_AchievementConditions.find(kind);
    if (conditions == m_AchievementConditions.end())
        return GiveAchievement(std::string(), 0);
    std::string chosen;
    switch (kind)
    {
    case kAchievementEnd:
        // One assisted find rules this achievement out. Only the first stored condition is used.
        if (m_AssistedFinds <= 0 && !conditions->second.empty())
            chosen = conditions->second.begin()->second;
        break;
    case kAchievementAttentiveness:
    {
        int best = INT_MIN;
        for (const auto& [key, name] : conditions->second)
        {
            const int threshold = ReadInt(key.first);
            // Picks the highest threshold that was reached: with 3, 5 and 10 and seven quick
            // finds, the one for 5 is chosen. The test for an empty name lets the first reached
            // threshold in whatever its value.
            if (threshold <= m_QuickFinds && (chosen.empty() || threshold > best))
            {
                best = threshold;
                chosen = name;
            }
        }
        break;
    }
    // Unlike the other kinds, this one can give several achievements in one call, so it calls
    // GiveAchievement itself and returns from inside the case.
    case kAchievementFindsAll:
    {
        TSaveLocation* save = CurrentSaveLocation();
        std::set<std::string> awardedGroups;
        bool any = false;
        for (const auto& [key, name] : conditions->second)
        {
            const std::string& group = key.second;
            // Each group is awarded once per call at most; later conditions of the same group are
            // passed over.
            if (awardedGroups.count(group))
                continue;
            int found = 0;
            const auto own = m_FoundCounts.find(group);
            if (own != m_FoundCounts.end())
                found += own->second;
            if (save)
            {
                const auto saved = save->m_CountsByNameA.find(group);
                if (saved != save->m_CountsByNameA.end())
                    found += saved->second;
            }
            // The sum must equal the threshold exactly: 4 finds in this game and 6 in the save
            // satisfy 10, but not 9.
            if (ReadInt(key.first) == found)
            {
                awardedGroups.insert(group);
                // The call stands to the left of the "or", so it still runs when an earlier
                // achievement has already set any.
                any = GiveAchievement(name, 0) || any;
            }
        }
        return any;
    }
    case kAchievementSpeed:
    {
        if (m_AssistedFinds > 0)
            break;
        float candidate = 10000.0f;
        for (const auto& [key, name] : conditions->second)
        {
            const float limit = engParseFloat(key.first).value;
            const float value = engParseFloat(key.second).value;
            // Looks for the tightest limit that still covers the game time: at 50 seconds a limit
            // of 60 replaces one of 120, if both pass the check below. The start value keeps
            // limits of 10000 and more out.
            if (limit < m_GameTime || !(limit < candidate))
                continue;
            // The value is a percentage bound on the time used against itself.
            if (value <= 0.0f || m_GameTime / value * 100.0f > value)
                continue;
            candidate = limit;
            chosen = name;
        }
        break;
    }
    default:
        break;
    }
    return GiveAchievement(chosen, 0);
}

// A name that RegisterAchievement turns down changes nothing here. Once registered, it enters the
// given set and the save, even if the missing entry then prevents the notice and makes the result
// false.
bool CBaseGame::GiveAchievement(const std::string& name, int)
{
    IGameServices& services = GameServices();
    if (name.empty() || !services.RegisterAchievement(name))
        return false;
    m_GivenAchievements.insert(name);
    // Copies the count kept by the services into the save, so it must follow the registration; the
    // profile is not written out here.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->m_SaveLocation.m_Achievements[name] = services.GetAchievementCount(name);
    if (!services.HasAchievementEntry(name))
        return false;
    g_NotificationQueue.PostAchievement(name);
    g_SoundManager.Play("get_achi", false);
    return true;
}
