// The game-event handlers of the achievement rules: the scene and mini-game counters and the
// checks that each event starts.
#include "extras/CAchievementManager.h"

#include "extras/IAchievementHost.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "data/TGame.h"
#include "gui/CBaseGui.h"

#include <algorithm>
#include <cctype>

namespace
{
// No game in the mini window, or one that shows its reset information.
bool MiniWindowCounts(int game)
{
    // This case returns true, so a caller that needs a real game has to test the index itself, as
    // OnMiniGameFinished does.
    if (game < 0)
        return true;
    const TGame* desc = AchievementHost().FindGame(game);
    return desc && desc->show_reset_info;
}
} // namespace

// The counters are reset before the saving test, so the scene state is right even when saving is
// disabled and nothing is recorded.
void CAchievementManager::OnHiddenStarted()
{
    clock = 0.0f;
    last_find_time = 0.0f;
    in_hidden_scene = true;
    helper_running = false;
    find_intervals.clear();
    if (g_SavingDisabled)
        return;
    if (HasRule(MILTI_HIDDEN_FINISHED_WITHOUT_HINTS))
    {
        hint_used = false;
        SubscribeHintButton(true);
    }
}

void CAchievementManager::OnHiddenLeft()
{
    if (!g_SavingDisabled && HasRule(MILTI_HIDDEN_FINISHED_WITHOUT_HINTS))
    {
        hint_used = false;
        SubscribeHintButton(false);
    }
    // From here on mini-game events count as ordinary ones and no longer as a helper's.
    // helper_running may stay set, but finds are ignored outside a scene and the next start clears
    // it.
    in_hidden_scene = false;
}

void CAchievementManager::OnObjectFound()
{
    CProfile* profile = CurrentProfile();
    if (g_SavingDisabled || !in_hidden_scene || !profile)
        return;
    // Null when no game runs or the game has no find list; the find then leaves the intervals
    // unchanged too.
    TAchievementGameCount* record = SceneCountRecord(profile->m_SaveLocation);
    if (!record)
        return;
    // Finds made while a helper game runs go to slot 2. They add no interval and do not count
    // towards the found-objects rule, and one of them is enough to make OnHiddenFinished stop
    // after the helper rule.
    if (helper_running)
    {
        ++record->m_Values[2];
        return;
    }
    ++record->m_Values[1];
    // The find is counted before the check, so the object that reaches the limit grants the rule
    // at once. `record` is not used after this, because a grant may run other handlers.
    if (HasRule(EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN))
        CheckRules(EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN);
    // The first find has no predecessor and stores 0, which keeps one entry per object. Finds at 3
    // and 7 seconds store 0 and 4.
    find_intervals.push_back(find_intervals.empty() ? 0.0f : clock - last_find_time);
    last_find_time = clock;
}

void CAchievementManager::OnMissClick()
{
    CProfile* profile = CurrentProfile();
    if (g_SavingDisabled || !in_hidden_scene || !profile)
        return;
    if (TAchievementGameCount* record = SceneCountRecord(profile->m_SaveLocation))
        ++record->m_Values[0];
}

// The helper rule is checked first because a scene with helper finds leaves early and skips the
// rest. Every way out clears in_hidden_scene, so a second report of the same completion does
// nothing.
void CAchievementManager::OnHiddenFinished()
{
    CProfile* profile = CurrentProfile();
    // The game and the flow both report a completion: the first one of the scene counts.
    if (!in_hidden_scene)
        return;
    if (!profile)
    {
        in_hidden_scene = false;
        return;
    }
    if (HasRule(EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME))
        CheckRules(EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME);
    const int game = AchievementHost().RunningGame();
    // Fetched again because the check above may have granted something and run other code.
    profile = CurrentProfile();
    if (!profile)
    {
        in_hidden_scene = false;
        return;
    }
    TSaveLocation& save = profile->m_SaveLocation;
    for (const TAchievementGameCount& record : save.m_AchievementGameCounts)
    {
        if (record.m_Game == game && game >= 0 && record.m_Values[2] > 0)
        {
            // Found with the helper's help: only the helper rule counts. The scene is over.
            in_hidden_scene = false;
            helper_running = false;
            return;
        }
    }
    if (!g_SavingDisabled)
    {
        if (HasRule(MILTI_HIDDEN_FINISHED_WITHOUT_HINTS))
        {
            const bool held = std::any_of(save.m_AchievementGameFlags.begin(), save.m_AchievementGameFlags.end(),
                                          [game](const TAchievementGameFlag& r) { return r.m_Game == game; });
            // One entry per game, and the first completion stays: replaying a scene without hints
            // does not replace an earlier 1. The entry is added before the check so that this
            // scene is counted.
            if (!held && game >= 0)
                save.m_AchievementGameFlags.push_back(TAchievementGameFlag{game, hint_used ? 1 : 0});
            CheckRules(MILTI_HIDDEN_FINISHED_WITHOUT_HINTS);
        }
        if (HasRule(HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME))
            CheckRules(HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME);
        const bool timed = HasRule(MULTI_HIDDEN_FINISHED_WITH_TIME);
        const bool timedEach = HasRule(MULTI_HIDDEN_FINISHED_WITH_TIME_EACH);
        // The profile is looked up anew instead of using `save`, since the checks in between may
        // have changed it.
        if ((timed || timedEach) && CurrentProfile())
        {
            TSaveLocation& now = CurrentProfile()->m_SaveLocation;
            const bool held = std::any_of(now.m_AchievementGameValues.begin(), now.m_AchievementGameValues.end(),
                                          [game](const TAchievementGameValue& r) { return r.m_Game == game; });
            // The clock has run since OnHiddenStarted; a helper game does not reset it, so its
            // time is included. As with the hint flags, a game's first time is the one kept.
            if (!held && game >= 0)
                now.m_AchievementGameValues.push_back(TAchievementGameValue{game, clock});
            if (timed)
                CheckRules(MULTI_HIDDEN_FINISHED_WITH_TIME);
            if (timedEach)
                CheckRules(MULTI_HIDDEN_FINISHED_WITH_TIME_EACH);
        }
        if (HasRule(EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT))
            CheckRules(EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT);
    }
    // Cleared after the checks, so mini-game events raised during them are still treated as part
    // of the scene.
    in_hidden_scene = false;
    helper_running = false;
}

void CAchievementManager::OnMiniGameStarted()
{
    // A mini-game opened inside a hidden scene is a helper. It returns before the clock reset,
    // which would otherwise spoil the scene's time and find intervals.
    if (in_hidden_scene)
    {
        helper_running = true;
        return;
    }
    if (!MiniWindowCounts(AchievementHost().MiniWindowGame()))
        return;
    skip_pressed = false;
    clock = 0.0f;
    if (HasRule(MULTI_MINIGAME_FINISHED_WITHOUT_SKIP) || HasRule(MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO))
        SubscribeMiniGameButtons(true);
}

void CAchievementManager::OnMiniGameFinished()
{
    if (in_hidden_scene)
    {
        helper_running = false;
        return;
    }
    IAchievementHost& host = AchievementHost();
    const int game = host.MiniWindowGame();
    CBaseGui* reset = host.FindGameGui("MiniGameReset");
    CProfile* profile = CurrentProfile();
    // A result is recorded only when the reset button exists, is visible and is enabled. The rules
    // below are checked either way, against the records as they stand.
    if (profile && game >= 0 && MiniWindowCounts(game) && reset && reset->IsVisible() && reset->IsEnabled())
    {
        if (TAchievementGameRecord* record = MiniGameRecord(profile->m_SaveLocation, game))
        {
            if (skip_pressed)
                ++record->m_ValueA;
            // Time adds up over visits and, for a group, over its members: games of 20 and 35
            // seconds leave 55 in the shared record.
            record->m_FloatValue += clock;
            // Counted once: the close that follows adds only the time after this.
            clock = 0.0f;
            const TMiniGameGroup* group = FindGroupOf(game);
            // Each member is listed once, however often it is finished, which is all
            // IsGroupComplete needs.
            if (group && group->group_id == record->m_Game &&
                std::find(record->m_List.begin(), record->m_List.end(), game) == record->m_List.end())
                record->m_List.push_back(game);
        }
    }
    // Relies on the five mini-game types having consecutive values, 5 to 9. A new type placed
    // between them would be checked here as well.
    for (int type = MULTI_MINIGAME_FINISHED_WITHOUT_SKIP; type <= MULTI_MINIGAME_FINISHED_WITHOUT_HELP; ++type)
    {
        if (HasRule(type))
            CheckRules(type);
    }
}

void CAchievementManager::OnMiniGameClosed()
{
    if (in_hidden_scene)
    {
        helper_running = false;
        return;
    }
    IAchievementHost& host = AchievementHost();
    const int game = host.MiniWindowGame();
    if (game >= 0)
    {
        // Leaving before the unsubscription is right here, because OnMiniGameStarted returns on
        // the same test without subscribing.
        if (!MiniWindowCounts(game))
            return;
        CProfile* profile = CurrentProfile();
        if (profile && host.MiniWindowGameCanSkip() && host.GameState(game) == 1)
        {
            // Adds the time since the last reset of the clock. After a finish recorded at 40
            // seconds the clock restarted, so a close 2 seconds later brings the total to 42 and
            // not 82.
            if (TAchievementGameRecord* record = MiniGameRecord(profile->m_SaveLocation, game))
                record->m_FloatValue += clock;
        }
    }
    if (HasRule(MULTI_MINIGAME_FINISHED_WITHOUT_SKIP) || HasRule(MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO))
        SubscribeMiniGameButtons(false);
}

void CAchievementManager::OnResourceSpent()
{
    if (!HasRule(SPEND_FIRST_RESOURCE_WITH_TYPE))
        return;
    spent_resources.clear();
    // The dispatcher's arguments are read until it gives null, so one event may name several
    // resources.
    for (unsigned i = 0; const char* argument = g_EventDispatcher.GetArgument(i); ++i)
        spent_resources.push_back(argument);
    CheckRules(SPEND_FIRST_RESOURCE_WITH_TYPE);
    // The names are valid for this one check; left in place, they would satisfy a later check that
    // no spending had caused.
    spent_resources.clear();
}

void CAchievementManager::OnItemsHandedOver(const std::string& items)
{
    if (!HasRule(EAT_GET_RESOURCE))
        return;
    std::string compact;
    for (const char c : items)
    {
        // Removes all white space, also inside a name, so a resource name that contains a space
        // does not match a rule that has the space.
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    }
    size_t start = 0;
    while (start <= compact.size())
    {
        // Without a further bar the end of the text is used, and start then passes the size and
        // ends the loop. For "gold:5|key:1" (12 characters) the bar is at 6, giving "gold:5"; the
        // next search ends at 12, giving "key:1", and start becomes 13.
        const size_t bar = std::min(compact.find('|', start), compact.size());
        const std::string item = compact.substr(start, bar - start);
        start = bar + 1;
        if (item.empty())
            continue;
        // The count after the colon is dropped, since IsRuleMet takes the total from the save. An
        // item without a colon is used whole.
        received_resource = item.substr(0, item.find(':'));
        CheckRules(EAT_GET_RESOURCE);
        // Emptied after each item, because an empty name is how IsRuleMet knows that nothing is
        // being received.
        received_resource.clear();
    }
}
