/*
 * Turns task texts into a game and a task number and keeps them as sets of tasks per game in a
 * save. Adding and removing share ParseGameTask, so both resolve a text to the same pair. The
 * overloads without a save act on the current one.
 */
#include "map/levels/GameTasks.h"

#include "data/TSaveLocation.h"
#include "profiles/CProfileManager.h"

#include <cctype>
#include <climits>
#include <cstddef>

namespace
{
// A leading decimal number after blanks, as "%d" reads it; false when there is none or it
// does not fit an int.
bool ReadNumber(const std::string& text, size_t* at, int* out)
{
    size_t i = *at;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
    {
        value = value * 10 + (text[i++] - '0');
        // Stopping here keeps value from overflowing on a long run of digits. One above INT_MAX
        // still passes, because -2147483648 needs it; the range check after the loop then rejects
        // 2147483648 without a minus.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return false;
    *out = static_cast<int>(value);
    *at = i;
    return true;
}
} // namespace

bool ParseGameTask(const std::string& text, int* game, int* task)
{
    *game = -1;
    *task = -1;
    if (text.empty())
        return false;
    size_t at = 0;
    // ReadNumber writes only on success, so a failed read leaves -1 in place: "12|3" gives 12 and
    // 3, "12" gives 12 and -1, "|3" gives -1 twice.
    if (!ReadNumber(text, &at, game))
        return true;
    if (at < text.size() && text[at] == '|')
    {
        ++at;
        ReadNumber(text, &at, task);
    }
    return true;
}

void AddGameTask(TSaveLocation& save, const std::string& text)
{
    int game = -1;
    int task = -1;
    if (!ParseGameTask(text, &game, &task))
        return;
    save.m_GameTasks[game].insert(task);
}

void DeleteGameTask(TSaveLocation& save, const std::string& text)
{
    int game = -1;
    int task = -1;
    if (!ParseGameTask(text, &game, &task))
        return;
    // Unlike operator[], find makes no empty set for an unknown game.
    auto found = save.m_GameTasks.find(game);
    if (found != save.m_GameTasks.end())
        found->second.erase(task);
}

void AddGameTask(const std::string& text)
{
    if (TSaveLocation* save = CurrentSaveLocation())
        AddGameTask(*save, text);
}

void DeleteGameTask(const std::string& text)
{
    if (TSaveLocation* save = CurrentSaveLocation())
        DeleteGameTask(*save, text);
}
