// Solvers by game type: each plays a running game to its end through its input, with the
// clicks and drags a player would make, from the game's own data of where its targets are. A
// controller hands the solver that data (the test hook's answers, src/app/TestHook.h) and that
// input, either for the program inside the test on the null backends or for the real program
// in its window (through the hook and the real pointer), so that one solver serves both.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One answer of the hook: its words "key=value"; empty when no answer came.
struct TSolverAnswer
{
    std::map<std::string, std::string> values;
    static TSolverAnswer Parse(const std::string& words);
    bool Has(const std::string& key) const { return values.count(key) != 0; }
    int Int(const std::string& key) const;
    std::string Text(const std::string& key) const;
};

// A field (a picture) of the game, on the design screen (1024 x 768).
struct TSolverField
{
    int index = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Something the find list still asks for: a design point on it and the field it lies in.
struct TSolverTarget
{
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    int field = 0;
};

// An object of the played game as a scripted player reads it.
struct TSolverObject
{
    std::string name;
    int state = 0;
    std::string mode;               // the current state's action ("" for none)
    std::vector<std::string> items; // the inventory items the state takes
    bool listed = false;            // the find list asks for it
    bool visible = false;
};

// Where a click reaches an object of the scene or an inventory element, on the design screen.
struct TSolverPoint
{
    bool found = false;
    bool visible = false;
    bool hit = false; // a click there reaches it now
    bool busy = false; // a click is refused now (the object changes its look, its window opens)
    int state = -1;
    float x = 0.0f;
    float y = 0.0f;
};

class IGameController
{
public:
    virtual ~IGameController() = default;
    // The hook's answer to "KIND ARGUMENT".
    virtual TSolverAnswer Ask(const std::string& kind, const std::string& argument = std::string()) = 0;
    // The pointer to a design point; the left button pressed or released where it is.
    virtual void MoveTo(float x, float y) = 0;
    virtual void Button(bool down) = 0;
    // Lets the game run until `done` holds, with `poke` between the looks; false when it does
    // not within the controller's limit (Failure then names `step`).
    virtual bool WaitUntil(const std::string& step, const std::function<bool()>& done,
                           const std::function<void()>& poke = nullptr) = 0;
    // Lets the game run a moment (a few frames), so that input sent is taken and drawn.
    virtual void Settle() = 0;
    // The newest line the game reported, "" where there is none.
    virtual std::string LastReport() = 0;
    // Told when a solver starts on the played game of that number and type.
    virtual void Solving(int /*game*/, int /*type*/) {}
    // Told when the solver of a sub-game failed (`why`): true when the controller ended that
    // game another way (its window's skip) and the walk may go on. Tests fail instead.
    virtual bool PassUnsolved(const std::string& /*why*/) { return false; }

    // Built on the above.
    std::vector<TSolverField> Fields();
    std::vector<TSolverTarget> Targets();
    std::vector<TSolverObject> Objects();
    TSolverPoint Object(const std::string& name);
    TSolverPoint Item(const std::string& name);
    TSolverAnswer State() { return Ask("state"); }
    // A press and release at a design point; a press, moves in small steps and a release.
    void Click(float x, float y);
    void Drag(float fromX, float fromY, float toX, float toY);
    // The played game is won or finished, or another game (or none) is played than `game`.
    bool Finished();
    // "STEP did not happen (the game's last report: ...)".
    std::string Failure(const std::string& step);
};

// True when the game was played to its end; otherwise `why` names the step that failed.
using GameSolver = bool (*)(IGameController& game, std::string* why);

// The solver of the game type; null when none is registered.
GameSolver FindGameSolver(int gameType);
// Plays the game played now to its end with the solver of its type (false, naming the game
// and its type, when the type has none).
bool SolvePlayedGame(IGameController& game, std::string* why);
// The game played as `played` (the state's "played") has ended: won, finished, or another game
// (or none) is played now.
bool GameEnded(IGameController& game, int played);
// The controller's wait (with `poke` between the looks); when it fails, `why` says which step
// did not happen.
bool WaitFor(IGameController& game, const std::string& step, const std::function<bool()>& done, std::string* why);
bool WaitFor(IGameController& game, const std::string& step, const std::function<bool()>& done,
             const std::function<void()>& poke, std::string* why);
// Plays the game played as `played` move by move until it ends, at most `most` moves: each once
// `rest` has waited for the game to take it (false: `why` says what did not happen), made by
// `move`, which answers nothing to go on, or the solver's answer. Past the last, `why` says
// "the end of the WHAT within MOST UNIT" did not happen.
bool PlayMoves(IGameController& game, int played, const std::string& what, int most, const char* unit, std::string* why,
               const std::function<bool()>& rest, const std::function<std::optional<bool>()>& move);
// Brings a thing held on toward its mark: `left()` is the signed way still to go, done when
// its size is below `near` (or `ended()`). Before each hold `aim(left)` puts the pointer on
// what moves it that sign's way (false: nothing does); the button is then held for at most
// half the way left, looked at every two frames, and let go: the real program's answers come
// frames apart, so a thing held until a look finds it there runs past its mark. False when a
// hold moves nothing, nothing pushes it its way, or a hold carries it away from its mark.
bool HoldInSteps(IGameController& game, const std::function<float()>& left, float near,
                 const std::function<bool(float)>& aim, const std::function<bool()>& ended);
// The fields of a hook answer's value split at `by` (empty fields kept, none after the last).
std::vector<std::string> SplitAnswerField(const std::string& text, char by);
// A number of a hook answer (0 for no number).
float AnswerNumber(const std::string& text);
// The integers of a hook answer's value split at `by`; none for "-" or "".
std::vector<int> AnswerInts(const std::string& text, char by);
// The key of an answer's numbered field, e.g. "e3".
std::string AnswerKey(const char* prefix, int index);
// In the word search played now, that many of the words still asked for found (fewer when it
// ends first).
bool FindWordsOfWordSearch(IGameController& game, int words, std::string* why);
// The game types that have a solver, in table order.
std::vector<int> SolvedGameTypes();

// One pass over what stands between the player and the scene, as a player clears it: an object
// prompt closed by a click beside it, a title card, a tutorial note (the tutorial ended by its
// box first), a conversation or a comic by its button, and the map between games by the place numbered `mapPlace` (none when negative).
// True when something was clicked.
bool PassFlowScreens(IGameController& game, int mapPlace = -1);
// Pans the scene until a point of the object shows where a click reaches it; false when none does.
bool PanToObject(IGameController& game, const std::string& name);
