// The achievement rules: the rules file (fifteen kinds of rule, each naming the table entry it
// grants) and the mini-game groups, the counters of the scene or mini-game being played, and
// the handlers of the game events that check the rules. Progress that must persist lives in
// the current profile's game state (its four achievement record lists). The table decides
// whether a grant is new; the running game or AwardAchievement does the rest.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct TAchievementGameCount;
struct TAchievementGameRecord;
struct TSaveLocation;
class TiXmlDocument;

enum EAchievementType
{
    MILTI_HIDDEN_FINISHED_WITHOUT_HINTS = 1,
    HIDDEN_FOUND_MULTI_OBJECT_WITH_TIME = 2,
    MULTI_HIDDEN_FINISHED_WITH_TIME = 3,
    MULTI_HIDDEN_FINISHED_WITH_TIME_EACH = 4,
    MULTI_MINIGAME_FINISHED_WITHOUT_SKIP = 5,
    MULTI_MINIGAME_FINISHED_WITHOUT_SKIP_NO = 6,
    MINIGAME_FINISHED_WITH_TIME = 7,
    MULTI_MINIGAME_FINISHED_WITH_TIME_EACH = 8,
    MULTI_MINIGAME_FINISHED_WITHOUT_HELP = 9,
    SPEND_FIRST_RESOURCE_WITH_TYPE = 10,
    GET_ALL_ACHIEVEMENTS = 11,
    EAT_GET_RESOURCE = 12,
    EAT_FOUND_OBJECTS_COUNT_IN_HIDDEN = 13,
    EAT_HIDDEN_FINISHED_WITH_ONLY_HELPER_GAME = 14,
    EAT_HIDDEN_FINISHED_WITH_MISSCLICK_COUNT = 15,
};

struct TAchievementRule
{
    std::string name; // the table entry it grants
    int type = 0;
    std::vector<std::string> params;
};

struct TMiniGameGroup
{
    int group_id = 0; // nonzero
    std::vector<int> members;
};

class CAchievementManager
{
public:
    CAchievementManager();
    virtual ~CAchievementManager();

    // Reads the rules file, then subscribes the game events (not scene-scoped). Once, at
    // start-up.
    void Init();
    // Empties the rules (not the groups) and reads the file: root "achievements_desc". A
    // missing or broken file, a rule without a name or of an unknown type, a bad group: a
    // line in the log, and the rest is read. False when no document was read.
    bool LoadDescriptions(const char* path);
    // The same from a text of `length` bytes (text[length] readable); `name` is for the log.
    bool LoadDescriptionsFromText(const char* text, size_t length, const char* name);
    // The type of the upper-cased name; 0 when it is not a rule type.
    int GetTypeByName(const std::string& name) const;
    // Advances the rules' clock (seconds); every frame.
    void Update(float dt);
    // Removes every subscription of the manager (shut-down).
    void Shutdown();

    // The table's popup of an achievement was shown or queued: the get-all rule is checked.
    // A grant made by that check does not check it again.
    void OnAchievementPosted();
    // Items of a state change ("name:count|..."), for the received-resource rules.
    void OnItemsHandedOver(const std::string& items);
    // Tests every rule of the type (in file order) and grants those whose condition holds.
    // Nothing while saving is disabled or without a current profile. One check grants an
    // entry at most once, however many of its rules hold.
    void CheckRules(int type);
    // Some rule has the type and saving is not disabled.
    bool HasRule(int type) const;
    // The award path without a running game: the table decides, the profile keeps the count,
    // the popup shows and the sound plays. True when the grant was new.
    bool AwardAchievement(const std::string& name);

    // Game event handlers (kind 1): 10 a find-list game starts afresh, 11 it is completed, 12 it
    // is left unfinished, 13 an object of its list was found, 15 a miss-click, 16 a game opened
    // in the mini window, 17 a skippable mini-game finished there, 18 the mini window's game
    // finished or closed, 20 a resource was spent (its name as the event's argument).
    void OnHiddenStarted();
    void OnHiddenFinished();
    void OnHiddenLeft();
    void OnObjectFound();
    void OnMissClick();
    void OnMiniGameStarted();
    void OnMiniGameFinished();
    void OnMiniGameClosed();
    void OnResourceSpent();

    // The rule's condition against the current profile's records and the counters here.
    bool IsRuleMet(const TAchievementRule& rule, const TSaveLocation& save);
    // The running game's scene counter record, made on first use; null when no game runs or
    // its description keeps no find list.
    TAchievementGameCount* SceneCountRecord(TSaveLocation& save);
    // The record of a mini-game of the current sub-location (its group's when it belongs to
    // one), made on first use; null for a game that keeps none.
    TAchievementGameRecord* MiniGameRecord(TSaveLocation& save, int game);
    // Clean: no skip and, when grouped, a complete group.
    bool IsClean(const TAchievementGameRecord& record) const;
    bool IsGroupComplete(const TAchievementGameRecord& record) const;
    const TMiniGameGroup* FindGroupOf(int game) const;

    std::map<std::string, int> typeNames;
    std::vector<TAchievementRule> rules;
    std::vector<TMiniGameGroup> groups;
    bool hint_used = false;
    bool skip_pressed = false;
    std::vector<float> find_intervals;
    float clock = 0.0f;
    float last_find_time = 0.0f;
    std::vector<std::string> spent_resources;
    std::string received_resource;
    bool in_hidden_scene = false;
    bool helper_running = false;

private:
    void ReadDescriptions(const TiXmlDocument& doc, const char* path);
    void Grant(const std::string& name);
    void SubscribeHintButton(bool on);
    void SubscribeMiniGameButtons(bool on);

    bool m_Subscribed = false;
    // The get-all rule is being checked: a popup posted by its grant does not check it again.
    bool m_CheckingGetAll = false;
};

extern CAchievementManager g_AchievementManager;

// Opens the control "achievements_dialog" of the current GUI screen, when it has one.
void OpenAchievementsDialog();
