// The constant name tables that the game flow, the map and the base game read: a name's
// position in its table is its number. Names compare exactly (case-sensitive).
#pragma once

#include <string>

// The screens that stand around a game, named in a description's "game_behavior".
enum : int
{
    FLOW_STEP_DIALOG_BEFORE = 0,
    FLOW_STEP_COMICS = 1,
    FLOW_STEP_COMICS_GLOBAL = 2,
    FLOW_STEP_GLOBAL_MAP = 3,
    FLOW_STEP_GAME = 4,
    FLOW_STEP_DIALOG_AFTER = 5,
    FLOW_STEP_DIALOG_AFTER_GLOBAL = 6,
    FLOW_STEP_COUNT = 7,
};
extern const char* const FlowStepNames[FLOW_STEP_COUNT];

// The condition kinds of a sub-location's enabling conditions: "subloc", "game", "sub",
// "window", "finish_window", "min_emotion", "max_emotion".
constexpr int SUBLOCATION_CONDITION_COUNT = 7;
extern const char* const SubLocationConditionNames[SUBLOCATION_CONDITION_COUNT];

// The base game's condition kinds of its "promts" ("time", "find", "count") and of its
// "achievements" ("end", "find", "attentiveness", "false_clicks", "finds_all", "speed").
constexpr int PROMPT_CONDITION_COUNT = 3;
extern const char* const PromptConditionNames[PROMPT_CONDITION_COUNT];
constexpr int ACHIEVEMENT_CONDITION_COUNT = 6;
extern const char* const AchievementConditionNames[ACHIEVEMENT_CONDITION_COUNT];

// The position of the name in the table; -1 when it is not there.
int FindFlowStep(const std::string& name);
int FindSubLocationCondition(const std::string& name);
int FindPromptCondition(const std::string& name);
int FindAchievementCondition(const std::string& name);
