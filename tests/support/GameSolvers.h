// Solvers by game type: each plays a running game to its end through its input, with the
// clicks a player would make, from the game's own data of where its targets are. A controller
// hands the solver that data and that input, either for a game inside the test program on the
// null backends or for the real program in its window (through the test hook and the real
// pointer), so that one solver serves both.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A field (a picture) of the game, in design units.
struct TSolverField
{
    int index = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Something still to be found: a design point where a click hits it and the field it lies in.
struct TSolverTarget
{
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    int field = 0;
};

class IGameController
{
public:
    virtual ~IGameController() = default;
    virtual std::vector<TSolverField> Fields() = 0;
    // What is still to be found, now.
    virtual std::vector<TSolverTarget> Targets() = 0;
    // A player's click at a design point.
    virtual void Click(float x, float y) = 0;
    // Lets the game run until `done` holds; false (with `step` kept for the report) when it
    // does not within the controller's limit.
    virtual bool WaitUntil(const std::string& step, const std::function<bool()>& done) = 0;
    // The game reported its end.
    virtual bool Finished() = 0;
};

// True when the game was played to its end; otherwise `why` says which step failed.
using GameSolver = bool (*)(IGameController& game, std::string* why);

// The solver of the game type; null when none is registered.
GameSolver FindGameSolver(int gameType);
// The game types that have a solver, in table order.
std::vector<int> SolvedGameTypes();
