/*
 * Holds the name tables and turns names into positions: each public finder hands its own table and
 * count to FindIn.
 */
#include "data/FlowNames.h"

// The order must follow the FLOW_STEP_ numbers: "game" stands at position 4, which is
// FLOW_STEP_GAME.
const char* const FlowStepNames[FLOW_STEP_COUNT] = {
    "dialog_before", "comics", "comics_global", "global_map", "game", "dialog_after", "dialog_after_global",
};

const char* const SubLocationConditionNames[SUBLOCATION_CONDITION_COUNT] = {
    "subloc", "game", "sub", "window", "finish_window", "min_emotion", "max_emotion",
};

const char* const PromptConditionNames[PROMPT_CONDITION_COUNT] = {"time", "find", "count"};

// A number means something only with its table: "game" is 4 among the flow steps but 1 among the
// sub-location conditions.
const char* const AchievementConditionNames[ACHIEVEMENT_CONDITION_COUNT] = {
    "end", "find", "attentiveness", "false_clicks", "finds_all", "speed",
};

namespace
{
// The count must not exceed the names listed, since a null entry cannot be compared with a
// std::string.
int FindIn(const char* const* table, int count, const std::string& name)
{
    for (int i = 0; i < count; ++i)
    {
        if (name == table[i])
            return i;
    }
    return -1;
}
} // namespace

int FindFlowStep(const std::string& name) { return FindIn(FlowStepNames, FLOW_STEP_COUNT, name); }

int FindSubLocationCondition(const std::string& name)
{
    return FindIn(SubLocationConditionNames, SUBLOCATION_CONDITION_COUNT, name);
}

int FindPromptCondition(const std::string& name) { return FindIn(PromptConditionNames, PROMPT_CONDITION_COUNT, name); }

int FindAchievementCondition(const std::string& name)
{
    return FindIn(AchievementConditionNames, ACHIEVEMENT_CONDITION_COUNT, name);
}
