/*
 * Reads the achievement rules and mini-game groups from XML and decides which rules hold. Game
 * events reach the manager through the dispatcher; the handlers update records in the current
 * profile's save location or working counters in the manager, then call CheckRules with a rule
 * type. CheckRules tests the rules of that type through IsRuleMet and passes the ones that hold to
 * Grant, which hands the name to the running game or, without one, to AwardAchievement. A posted
 * popup leads back here through OnAchievementPosted, which checks the get-all rule. Init has to
 * run first, because it loads the rules and subscribes the game events.
 */
#include "extras/CAchievementManager.h"

#include "extras/CAchievementTable.h"
#include "extras/IAchievementHost.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "data/TGame.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

CAchievementManager g_AchievementManager;

namespace
{
constexpr const char* kRulesFile = "Data/Scripts/Game/Achievements/achievements_desc.xml";

struct TTypeName
{
    const char* name;
    int type;
};

// The keys must be in upper case, because GetTypeByName upper-cases the file's text before the
// lookup; a key with a small letter would not be found. The spelling is part of the file format
// too: a rules file has to say MILTI where the key does.
constexpr TTypeName kTypeNames[] = {
    {"MILTI_HIDDEN_FINISHED_WITHOUT_HINTS", MILTI_HIDDEN_FINISHED_WITHOUT_HINTS},
    {"HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME", HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME},
    {"MULTI_HIDDEN_FINISHED_WITH_TIME", MULTI_HIDDEN_FINISHED_WITH_TIME},
    {"MULTI_HIDDEN_FINISHED_WITH_TIME_EACH", MULTI_HIDDEN_FINISHED_WITH_TIME_EACH},
    {"MULTI_MINIGAME_FINISHED_WITHOUT_SKIP", MULTI_MINIGAME_FINISHED_WITHOUT_SKIP},
    {"MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO", MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO},
    {"MINIGAME_FINISHED_WITH_TIME", MINIGAME_FINISHED_WITH_TIME},
    {"MULTI_MINIGAME_FINISHED_WITH_TIME_EACH", MULTI_MINIGAME_FINISHED_WITH_TIME_EACH},
    {"MULTI_MINIGAME_FINISHED_WITHOUT_HELP", MULTI_MINIGAME_FINISHED_WITHOUT_HELP},
    {"SPEND_FIRST_RESOURCE_WITH_TYPE", SPEND_FIRST_RESOURCE_WITH_TYPE},
    {"GET_ALL_ACHIEVEMENTS", GET_ALL_ACHIEVEMENTS},
    {"EAT_GET_RESOURCE", EAT_GET_RESOURCE},
    {"EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN", EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN},
    {"EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME", EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME},
    {"EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT", EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT},
};

// Parameters a rule of the type needs (index: type); fewer and it is never granted.
constexpr int kNeededParams[] = {0, 1, 2, 2, 2, 1, 1, 1, 2, 1, 1, 0, 1, 1, 0, 1};

// True when the parameter of a numeric rule reads as a number (else it counts as 0).
bool IsNumber(const std::string& text)
{
    // The parsed value is dropped here. IsRuleMet reads the text again with engLeadingInt, so this
    // test serves the log and does not change a rule.
    return engParseInteger(text, 10, INT32_MIN, INT32_MAX).digits;
}

// The parameters of the type that are numbers: every one but the resource names of 10 and 12.
bool IsNumericParam(int type, size_t index)
{
    if (type == SPEND_FIRST_RESOURCE_WITH_TYPE)
        return false;
    // For EAT_GET_RESOURCE, index 0 is the resource name and index 1 the optional total that must
    // be held.
    if (type == EAT_GET_RESOURCE)
        return index == 1;
    return true;
}

// The one log line of a rules file that cannot be read, with its name.
constexpr const char* kUnreadableRules =
    "Achievements: the rules file \"%s\" cannot be read; no achievement is granted by rules";

// The arguments go on to a printf-style format, so a std::string has to be passed as c_str() and a
// size_t cast to match %d, as the callers do.
template <class... Args>
void Log(const char* format, Args... args)
{
    EngineLog(format, args...);
}

// Sets a flag and nothing more; OnHiddenFinished turns it into the scene's stored flag. The
// listener is the `this` given at subscription, so the cast is valid only for subscriptions made
// by the manager itself.
void OnHintClicked(uintptr_t, void* listener)
{
    static_cast<CAchievementManager*>(listener)->hint_used = true;
}

// The skip is only noted here. OnMiniGameFinished adds it to the record's m_ValueA, so a skip
// pressed several times in one game counts once.
void OnSkipClicked(uintptr_t, void* listener)
{
    static_cast<CAchievementManager*>(listener)->skip_pressed = true;
}

// Unlike a skip, a click on the information button goes straight into the record: each click adds
// one to m_ValueB, and the without-help rule accepts only records where that is zero.
void OnInfoClicked(uintptr_t, void* listener)
{
    auto* manager = static_cast<CAchievementManager*>(listener);
    CProfile* profile = CurrentProfile();
    const int game = AchievementHost().MiniWindowGame();
    if (!profile || game < 0 || g_SavingDisabled)
        return;
    // MiniGameRecord may create the record at this point, and gives null for a game that keeps
    // none.
    if (TAchievementGameRecord* record = manager->MiniGameRecord(profile->m_SaveLocation, game))
        ++record->m_ValueB;
}

// Turns a member function without parameters into the plain function pointer that the dispatcher
// takes. The handler is a template argument, so each one gets its own function and no extra state
// has to travel with the event.
template <void (CAchievementManager::*Handler)()>
void Deliver(uintptr_t, void* listener)
{
    (static_cast<CAchievementManager*>(listener)->*Handler)();
}
} // namespace

CAchievementManager::CAchievementManager()
{
    for (const TTypeName& entry : kTypeNames)
        typeNames[entry.name] = entry.type;
}

CAchievementManager::~CAchievementManager()
{
    // The dispatcher was given the raw `this`, so the subscriptions must go before the object
    // does. After Shutdown the flag is false and the dispatcher is not touched again.
    if (m_Subscribed)
        g_EventDispatcher.RemoveListener(this);
}

// The rules are read on each call, but the subscriptions are made only while m_Subscribed is
// false, so a repeated call does not register the handlers a second time. A rules file that cannot
// be read does not stop the subscription.
void CAchievementManager::Init()
{
    LoadDescriptions(kRulesFile);
    if (m_Subscribed)
        return;
    struct TSubscription
    {
        int id;
        EventCallback callback;
    };
    const TSubscription subscriptions[] = {
        {GAME_EVENT_HIDDEN_STARTED, &Deliver<&CAchievementManager::OnHiddenStarted>},
        {GAME_EVENT_HIDDEN_FINISHED, &Deliver<&CAchievementManager::OnHiddenFinished>},
        {GAME_EVENT_HIDDEN_LEFT, &Deliver<&CAchievementManager::OnHiddenLeft>},
        {GAME_EVENT_OBJECT_FOUND, &Deliver<&CAchievementManager::OnObjectFound>},
        {GAME_EVENT_MISS_CLICK, &Deliver<&CAchievementManager::OnMissClick>},
        {GAME_EVENT_MINI_GAME_STARTED, &Deliver<&CAchievementManager::OnMiniGameStarted>},
        {GAME_EVENT_MINI_GAME_FINISHED, &Deliver<&CAchievementManager::OnMiniGameFinished>},
        {GAME_EVENT_MINI_WINDOW_CLOSING, &Deliver<&CAchievementManager::OnMiniGameClosed>},
        {GAME_EVENT_RESOURCE_SPENT, &Deliver<&CAchievementManager::OnResourceSpent>},
    };
    // The last argument, false, keeps these subscriptions from being tied to a scene; the button
    // subscriptions further down pass true.
    for (const TSubscription& s : subscriptions)
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, s.id, EVENT_ANY_SOURCE, this, s.callback, false);
    m_Subscribed = true;
}

bool CAchievementManager::LoadDescriptions(const char* path)
{
    // Cleared before the read, so a failed load leaves no rules instead of the previous ones.
    rules.clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), kUnreadableRules))
        return false;
    ReadDescriptions(doc, path);
    return true;
}

bool CAchievementManager::LoadDescriptionsFromText(const char* text, size_t length, const char* name)
{
    rules.clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::Text(text, length, name), kUnreadableRules))
        return false;
    ReadDescriptions(doc, name);
    return true;
}

// Appends to `rules` and `groups`, so the callers empty the rules first. A bad item is logged and
// passed over without stopping the rest; only a wrong root ends the reading.
void CAchievementManager::ReadDescriptions(const TiXmlDocument& doc, const char* path)
{
    const TiXmlElement* root = CheckedRoot(doc, "achievements_desc");
    if (!root)
    {
        Log("Achievements: the rules file \"%s\" has no root \"achievements_desc\"; no rules", path);
        return;
    }
    for (const TiXmlElement* item = root->FirstChildElement("achievement"); item;
         item = item->NextSiblingElement("achievement"))
    {
        const char* name = item->Attribute("name");
        if (!name)
        {
            Log("Achievements: a rule of \"%s\" (line %d) has no name; it is skipped", path, item->Row());
            continue;
        }
        const char* typeName = item->Attribute("type");
        // Zero stands for both a missing type attribute and a name the map does not hold, so one
        // test covers the two cases.
        const int type = typeName ? GetTypeByName(typeName) : 0;
        if (type == 0)
        {
            Log("Achievements: the rule \"%s\" has the unknown type \"%s\"; it is skipped", name,
                typeName ? typeName : "");
            continue;
        }
        TAchievementRule rule;
        rule.name = name;
        rule.type = type;
        // A param element without text is kept as an empty string. Dropping it would move the
        // later parameters one place forward, and IsRuleMet reads them by position.
        for (const TiXmlElement* param = item->FirstChildElement("param"); param;
             param = param->NextSiblingElement("param"))
            rule.params.push_back(param->GetText() ? param->GetText() : "");
        // The short rule still goes into the list. CheckRules and IsRuleMet compare with the same
        // table and pass over it, though HasRule reports its type as present. For example,
        // HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME needs 2 parameters, so a rule with just the count is
        // logged here and not tested later.
        if (static_cast<int>(rule.params.size()) < kNeededParams[type])
            Log("Achievements: the rule \"%s\" has %d of its %d parameters; it is never granted", name,
                static_cast<int>(rule.params.size()), kNeededParams[type]);
        for (size_t i = 0; i < rule.params.size(); ++i)
        {
            if (IsNumericParam(type, i) && !IsNumber(rule.params[i]))
                Log("Achievements: parameter %d \"%s\" of the rule \"%s\" is not a number; it counts as 0",
                    static_cast<int>(i + 1), rule.params[i].c_str(), name);
        }
        rules.push_back(std::move(rule));
    }
    // The groups are optional; without this element each mini-game keeps a record of its own.
    if (const TiXmlElement* list = root->FirstChildElement("minigame_groups"))
    {
        for (const TiXmlElement* item = list->FirstChildElement("minigame_group"); item;
             item = item->NextSiblingElement("minigame_group"))
        {
            const TiXmlElement* id = item->FirstChildElement("group_id");
            // Zero means no usable id, whether the element is absent, empty or reads as 0, which
            // is why a group cannot have the id 0.
            const int groupId = id && id->GetText() ? engLeadingInt(id->GetText()) : 0;
            if (groupId == 0)
            {
                Log("Achievements: a mini-game group of \"%s\" (line %d) has no group_id; it is skipped", path,
                    item->Row());
                continue;
            }
            TMiniGameGroup group;
            group.group_id = groupId;
            for (const TiXmlElement* member = item->FirstChildElement("minigame_n"); member;
                 member = member->NextSiblingElement("minigame_n"))
            {
                // An empty member is left out. A group that ends up with no members is stored, but
                // FindGroupOf cannot return it.
                if (member->GetText())
                    group.members.push_back(engLeadingInt(member->GetText()));
            }
            groups.push_back(std::move(group));
        }
    }
}

int CAchievementManager::GetTypeByName(const std::string& name) const
{
    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto found = typeNames.find(upper);
    return found == typeNames.end() ? 0 : found->second;
}

// Scenes and mini-games share this one clock. OnHiddenStarted and OnMiniGameStarted set it back to
// zero, so its value is the time since the latest of those resets.
void CAchievementManager::Update(float dt)
{
    clock += dt;
}

// Removes the button subscriptions along with the game events, since all use the same listener.
// Clearing the flag lets a later Init subscribe again.
void CAchievementManager::Shutdown()
{
    g_EventDispatcher.RemoveListener(this);
    m_Subscribed = false;
}

// The handlers use this as a gate before they record or check. With saving disabled it reports
// false for every type, which switches those branches off without a test of their own.
bool CAchievementManager::HasRule(int type) const
{
    if (g_SavingDisabled)
        return false;
    return std::any_of(rules.begin(), rules.end(), [type](const TAchievementRule& rule) { return rule.type == type; });
}

// A grant can post a popup, and a posted popup arrives here. The flag breaks that circle for the
// get-all rule: its own popup comes back while the flag is set and returns at once.
void CAchievementManager::OnAchievementPosted()
{
    if (m_CheckingGetAll || !HasRule(GET_ALL_ACHIEVEMENTS))
        return;
    m_CheckingGetAll = true;
    CheckRules(GET_ALL_ACHIEVEMENTS);
    m_CheckingGetAll = false;
}

void CAchievementManager::CheckRules(int type)
{
    CProfile* profile = CurrentProfile();
    // The range test also protects the lookup in kNeededParams, which has entries for 0 to 15
    // only.
    if (g_SavingDisabled || !profile || type <= 0 || type > EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT)
        return;
    // The rules are copied: a grant may post a popup whose handler checks other rules.
    const std::vector<TAchievementRule> checked = rules;
    std::vector<std::string> granted;
    for (const TAchievementRule& rule : checked)
    {
        if (rule.type != type || static_cast<int>(rule.params.size()) < kNeededParams[type])
            continue;
        // Several rules may name the same entry as alternatives. Once one of them has granted it,
        // the others are passed over in this check without being tested.
        if (std::find(granted.begin(), granted.end(), rule.name) != granted.end())
            continue;
        // Fetched again for each rule, because a grant runs other code and the current profile may
        // not be the same afterwards.
        profile = CurrentProfile();
        if (!profile)
            return;
        if (IsRuleMet(rule, profile->m_SaveLocation))
        {
            granted.push_back(rule.name);
            Grant(rule.name);
        }
        // Only the first get-all rule counts.
        if (type == GET_ALL_ACHIEVEMENTS)
            break;
    }
}

// A game index of zero or more means that a game is running, and the award is then left to the
// host. Otherwise the manager does the whole award itself.
void CAchievementManager::Grant(const std::string& name)
{
    IAchievementHost& host = AchievementHost();
    if (host.RunningGame() >= 0)
        host.GiveAchievement(name);
    else
        AwardAchievement(name);
}

// The order matters: the table is asked first, so a repeated grant changes nothing in the profile,
// and the count is stored before the popup is posted, because the get-all check started by the
// popup reads m_Achievements.
bool CAchievementManager::AwardAchievement(const std::string& name)
{
    if (!g_AchievementTable.RegisterAchievement(name))
        return false;
    if (CProfile* profile = CurrentProfile())
        profile->m_SaveLocation.m_Achievements[name] = g_AchievementTable.GetAchievementCount(name);
    // A name without a table entry stops here, after its count has been stored, with no popup or
    // sound and false as the result.
    if (!g_AchievementTable.FindAchievement(name))
        return false;
    AchievementHost().PostAchievementPopup(name);
    g_SoundManager.Play("get_achi", false);
    return true;
}

// Tests one rule without changing the save. The counting rules with records go by what the profile
// holds over many games, while the object-time, spent and received rules read the manager's
// working fields, which are filled only around the matching event.
bool CAchievementManager::IsRuleMet(const TAchievementRule& rule, const TSaveLocation& save)
{
    // Repeated from CheckRules because this method is public and the cases below index params[0]
    // without a test of their own.
    if (rule.type <= 0 || rule.type > EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT ||
        static_cast<int>(rule.params.size()) < kNeededParams[rule.type])
        return false;
    IAchievementHost& host = AchievementHost();
    // The first parameter is mostly a count and the second a time limit in seconds. For the
    // resource rules n is computed from a name and not used.
    const int n = rule.params.empty() ? 0 : engLeadingInt(rule.params[0]);
    const float t = rule.params.size() > 1 ? static_cast<float>(engLeadingInt(rule.params[1])) : 0.0f;
    // Looks up the running game's record but does not create one, unlike SceneCountRecord, so
    // testing a rule leaves the save as it was.
    const auto countRecord = [&]() -> const TAchievementGameCount* {
        const int game = host.RunningGame();
        if (game < 0)
            return nullptr;
        for (const TAchievementGameCount& record : save.m_AchievementGameCounts)
            if (record.m_Game == game)
                return &record;
        return nullptr;
    };
    switch (rule.type)
    {
    // Counts games finished without a hint (flag 0) in any order; they need not follow each other.
    case MILTI_HIDDEN_FINISHED_WITHOUT_HINTS:
        return std::count_if(save.m_AchievementGameFlags.begin(), save.m_AchievementGameFlags.end(),
                             [](const TAchievementGameFlag& r) { return r.m_Flag == 0; }) >= n;
    case HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME:
    {
        // A signed 64-bit count keeps start + n - 1 from overflowing for a large n, and the
        // comparison from mixing signed and unsigned values.
        const int64_t count = static_cast<int64_t>(find_intervals.size());
        if (count == 0)
            return false;
        if (n <= 1)
            return true;
        // Slides a window of n finds over the list. The interval at `start` belongs to the time
        // before the window and is left out. With finds at 3, 7, 12 and 14 seconds the intervals
        // are 0, 4, 5, 2; for n = 3 and t = 8 the first window gives 4 + 5 = 9, the second 5 + 2 =
        // 7, and the rule holds.
        for (int64_t start = 0; start + n - 1 < count; ++start)
        {
            double sum = 0.0;
            for (int64_t i = start + 1; i <= start + n - 1; ++i)
                sum += find_intervals[static_cast<size_t>(i)];
            if (sum <= t)
                return true;
        }
        return false;
    }
    case MULTI_HIDDEN_FINISHED_WITH_TIME:
    {
        // Without a positive count, one finished scene is enough, however long it took.
        if (n <= 0)
            return !save.m_AchievementGameValues.empty();
        int run = 0;
        for (const TAchievementGameValue& record : save.m_AchievementGameValues)
        {
            // The scenes must follow each other in record order. With n = 2, t = 60 and times 50,
            // 70, 40, 55 the run goes 1, 0, 1, 2 and the rule holds at the last one.
            run = record.m_Value <= t ? run + 1 : 0;
            if (run >= n)
                return true;
        }
        return false;
    }
    // Same records and limit as the case before, but a slow scene between two fast ones does not
    // matter: 50, 70, 40, 55 with t = 60 counts 3.
    case MULTI_HIDDEN_FINISHED_WITH_TIME_EACH:
        return std::count_if(save.m_AchievementGameValues.begin(), save.m_AchievementGameValues.end(),
                             [t](const TAchievementGameValue& r) { return r.m_Value <= t; }) >= n;
    case MULTI_MINIGAME_FINISHED_WITHOUT_SKIP:
    {
        int run = 0;
        int longest = 0;
        for (const TAchievementGameRecord& record : save.m_AchievementGameRecords)
        {
            // A skipped game or an unfinished group sets the run back to zero, so an incomplete
            // group between two clean records splits them.
            run = IsClean(record) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest >= n;
    }
    case MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO:
        return std::count_if(save.m_AchievementGameRecords.begin(), save.m_AchievementGameRecords.end(),
                             [this](const TAchievementGameRecord& r) { return IsClean(r); }) >= n;
    // The limit is the first parameter here, n, since this type has no count. It looks at the mini
    // window's current game only, and for a grouped game at the time summed over the group.
    case MINIGAME_FINISHED_WITH_TIME:
    {
        const int game = host.MiniWindowGame();
        if (game < 0)
            return false;
        const TMiniGameGroup* group = FindGroupOf(game);
        const int key = group ? group->group_id : game;
        for (const TAchievementGameRecord& record : save.m_AchievementGameRecords)
        {
            // A group id may equal some game's index, so the flag has to match as well as the
            // number. The first match decides, even when it fails the limit.
            if (record.m_Game == key && record.m_Flag == (group != nullptr))
                return IsClean(record) && record.m_FloatValue <= static_cast<float>(n);
        }
        return false;
    }
    case MULTI_MINIGAME_FINISHED_WITH_TIME_EACH:
        return std::count_if(save.m_AchievementGameRecords.begin(), save.m_AchievementGameRecords.end(),
                             [&](const TAchievementGameRecord& r) {
                                 // A group's record holds the sum of its members' times, so it is
                                 // not counted until the group is complete; a half-finished group
                                 // would otherwise look fast.
                                 return r.m_ValueA <= 0 && r.m_FloatValue <= t && (!r.m_Flag || IsGroupComplete(r));
                             }) >= n;
    case MULTI_MINIGAME_FINISHED_WITHOUT_HELP:
        return std::count_if(save.m_AchievementGameRecords.begin(), save.m_AchievementGameRecords.end(),
                             [&](const TAchievementGameRecord& r) {
                                 return r.m_ValueA <= 0 && r.m_ValueB <= 0 && (!r.m_Flag || IsGroupComplete(r));
                             }) >= n;
    case SPEND_FIRST_RESOURCE_WITH_TYPE:
        return std::find(spent_resources.begin(), spent_resources.end(), rule.params[0]) != spent_resources.end();
    case GET_ALL_ACHIEVEMENTS:
        for (const TAchievementEntry& entry : g_AchievementTable.m_Entries)
        {
            // The rule's own entry is left out, since it is not awarded until this rule holds and
            // would otherwise block itself.
            if (entry.name != rule.name && !save.m_Achievements.count(entry.name))
                return false;
        }
        return true;
    case EAT_GET_RESOURCE:
        if (host.RunningGame() < 0 || received_resource.empty() || received_resource != rule.params[0])
            return false;
        // The total is an optional second parameter. With "gold" alone any receipt of gold is
        // enough; with "gold" and 100 the save must also hold at least 100.
        return rule.params.size() < 2 || save.GetResourceTotal(received_resource) >= engLeadingInt(rule.params[1]);
    case EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN:
    {
        if (host.RunningGame() < 0)
            return false;
        // Sums over all recorded games, not just the running one. Slot 1 holds the finds made
        // without a helper game; the wider type leaves room for the sum.
        int64_t found = 0;
        for (const TAchievementGameCount& record : save.m_AchievementGameCounts)
            found += record.m_Values[1];
        return found >= n;
    }
    case EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME:
    {
        const TAchievementGameCount* record = countRecord();
        // A record must exist, so a scene in which nothing was counted does not pass. Slot 1 at
        // zero means that no object was found outside a helper game.
        return record && record->m_Values[1] == 0;
    }
    case EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT:
    {
        const TAchievementGameCount* record = countRecord();
        // Slot 0 counts the miss-clicks. The limit is inclusive: with n = 3, three misses pass and
        // four fail.
        return record && record->m_Values[0] <= n;
    }
    default:
        return false;
    }
}

TAchievementGameCount* CAchievementManager::SceneCountRecord(TSaveLocation& save)
{
    IAchievementHost& host = AchievementHost();
    const int game = host.RunningGame();
    if (game < 0)
        return nullptr;
    for (TAchievementGameCount& record : save.m_AchievementGameCounts)
        if (record.m_Game == game)
            return &record;
    const TGame* desc = host.FindGame(game);
    if (!desc || !host.HasFindList(*desc))
        return nullptr;
    TAchievementGameCount record;
    record.m_Game = game;
    save.m_AchievementGameCounts.push_back(record);
    // The pointer leads into the vector, so it is good only until the vector grows or is replaced.
    // Callers use it at once and do not store it.
    return &save.m_AchievementGameCounts.back();
}

TAchievementGameRecord* CAchievementManager::MiniGameRecord(TSaveLocation& save, int game)
{
    const TGame* desc = AchievementHost().FindGame(game);
    if (!desc || !desc->show_reset_info)
        return nullptr;
    // Games of these types keep no record, so their skips, times and information clicks are not
    // counted.
    switch (desc->game_type)
    {
    case 18:
    case 29:
    case 145:
    case 146:
    case 153:
    case 2000:
        return nullptr;
    default:
        break;
    }
    // All members of a group share one record under the group's id. m_Flag tells such a record
    // from that of a single game with the same number, so key and flag are set and compared
    // together.
    const TMiniGameGroup* group = FindGroupOf(game);
    const int key = group ? group->group_id : game;
    for (TAchievementGameRecord& record : save.m_AchievementGameRecords)
        if (record.m_Game == key && record.m_Flag == (group != nullptr))
            return &record;
    TAchievementGameRecord record;
    record.m_Game = key;
    record.m_Flag = group != nullptr;
    save.m_AchievementGameRecords.push_back(record);
    return &save.m_AchievementGameRecords.back();
}

// When a game is listed in several groups, the first one in file order wins.
const TMiniGameGroup* CAchievementManager::FindGroupOf(int game) const
{
    for (const TMiniGameGroup& group : groups)
    {
        if (std::find(group.members.begin(), group.members.end(), game) != group.members.end())
            return &group;
    }
    return nullptr;
}

// Complete means that each member is in the record's m_List. With members 4 and 7, a list holding
// just 4 gives false; once 7 is added it gives true. A record whose group is no longer among the
// loaded ones is not complete.
bool CAchievementManager::IsGroupComplete(const TAchievementGameRecord& record) const
{
    if (!record.m_Flag)
        return false;
    for (const TMiniGameGroup& group : groups)
    {
        if (group.group_id != record.m_Game)
            continue;
        for (int member : group.members)
        {
            if (std::find(record.m_List.begin(), record.m_List.end(), member) == record.m_List.end())
                return false;
        }
        return true;
    }
    return false;
}

bool CAchievementManager::IsClean(const TAchievementGameRecord& record) const
{
    return record.m_ValueA == 0 && (!record.m_Flag || IsGroupComplete(record));
}

void CAchievementManager::SubscribeHintButton(bool on)
{
    CBaseGui* button = g_RightMenu ? g_RightMenu->FindChild("ButtonHint") : nullptr;
    if (!button)
        return;
    // The control's address serves as the event source, so only clicks on this button arrive.
    // Unsubscribing needs the same address, and so has to happen while the button still exists.
    const auto source = reinterpret_cast<uintptr_t>(button);
    if (on)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, source, this, &OnHintClicked, true);
    else
        g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, source, this, &OnHintClicked);
}

void CAchievementManager::SubscribeMiniGameButtons(bool on)
{
    IAchievementHost& host = AchievementHost();
    const std::pair<const char*, EventCallback> buttons[] = {{"SkipMiniWindowBtn", &OnSkipClicked},
                                                             {"MiniGameInfo", &OnInfoClicked}};
    for (const auto& [name, callback] : buttons)
    {
        CBaseGui* control = host.FindGameGui(name);
        // A mini-game may lack either button; the other one is still handled.
        if (!control)
            continue;
        const auto source = reinterpret_cast<uintptr_t>(control);
        if (on)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, source, this, callback, true);
        else
            g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, source, this, callback);
    }
}

void OpenAchievementsDialog()
{
    CBaseGui* control = g_GuiManager.FindControl(g_GuiManager.currentScreen, "achievements_dialog");
    // dynamic_cast gives null for a null pointer as well as for another kind of control, so a
    // screen without the dialog is covered too.
    if (auto* dialog = dynamic_cast<CXDialog*>(control))
        dialog->OpenDialog();
}
