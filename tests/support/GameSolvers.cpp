#include "support/GameSolvers.h"

#include <cmath>

namespace
{
// The differences game (type 4): the mouse stays in the active picture, the one that holds
// (700, 10); each difference is clicked there, at its own offset inside its own picture.
bool SolveDifferences(IGameController& game, std::string* why)
{
    const std::vector<TSolverField> fields = game.Fields();
    const TSolverField* active = nullptr;
    for (const TSolverField& field : fields)
        if (field.Contains(700.0f, 10.0f))
            active = &field;
    if (!active)
    {
        *why = "no picture holds (700, 10)";
        return false;
    }
    for (const TSolverTarget& target : game.Targets())
    {
        const TSolverField* own = nullptr;
        for (const TSolverField& field : fields)
            if (field.index == target.field)
                own = &field;
        if (!own)
        {
            *why = target.name + " lies in no picture";
            return false;
        }
        const float x = target.x - own->left + active->left;
        const float y = target.y - own->top + active->top;
        const auto gone = [&] {
            for (const TSolverTarget& left : game.Targets())
                if (left.name == target.name)
                    return false;
            return true;
        };
        game.Click(std::round(x), std::round(y));
        if (!game.WaitUntil("the difference " + target.name + " found by a click in the active picture", gone))
        {
            *why = "a click on " + target.name + " found nothing";
            return false;
        }
    }
    if (!game.WaitUntil("the end of the differences game", [&] { return game.Finished(); }))
    {
        *why = "all differences found, but the game did not end";
        return false;
    }
    return true;
}

struct TSolverEntry
{
    int gameType;
    GameSolver solve;
};

const TSolverEntry kSolvers[] = {
    {4, &SolveDifferences},
};
} // namespace

GameSolver FindGameSolver(int gameType)
{
    for (const TSolverEntry& entry : kSolvers)
        if (entry.gameType == gameType)
            return entry.solve;
    return nullptr;
}

std::vector<int> SolvedGameTypes()
{
    std::vector<int> types;
    for (const TSolverEntry& entry : kSolvers)
        types.push_back(entry.gameType);
    return types;
}
