#include "support/ExhibitionSolvers.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
struct TExhibit
{
    int id = 0;
    int stage = 0;
    float x = 0.0f, y = 0.0f;   // where it stands (design)
    float cx = 0.0f, cy = 0.0f; // where a click reaches it
    float nx = 0.0f, ny = 0.0f; // its own place (design)
    bool Placed() const { return std::fabs(x - nx) < 0.5f && std::fabs(y - ny) < 0.5f; }
};

std::vector<TExhibit> ReadExhibits(const TSolverAnswer& steps)
{
    std::vector<TExhibit> exhibits;
    for (int i = 0; i < steps.Int("exhibits"); ++i)
        if (const std::vector<std::string> x = SplitAnswerField(steps.Text(AnswerKey("x", i)), ','); x.size() == 8)
            exhibits.push_back({std::atoi(x[0].c_str()), std::atoi(x[1].c_str()), AnswerNumber(x[2]), AnswerNumber(x[3]),
                                AnswerNumber(x[4]), AnswerNumber(x[5]), AnswerNumber(x[6]), AnswerNumber(x[7])});
    return exhibits;
}
} // namespace

// Each move chosen on the room as it is now: the first exhibit of the stage off its own place
// is clicked, then the point that puts it there is clicked (the pointer moved by the offset
// from where it stands to its place); the stage's glides are waited for. At most 40 moves.
bool SolveExhibition(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("steps")); }, why);
    };
    for (int move = 0; move < 40; ++move)
    {
        if (!wait("the exhibition ready", [](const TSolverAnswer& s) { return s.Int("ready") == 1 || s.Int("phase") == 10; }))
            return false;
        if (ended())
            return true;
        const TSolverAnswer steps = game.Ask("steps");
        if (steps.Int("phase") == 10)
            return wait("the end of the exhibition", [](const TSolverAnswer&) { return false; });
        const int stage = steps.Int("stage");
        const std::vector<TExhibit> exhibits = ReadExhibits(steps);
        const TExhibit* next = nullptr;
        for (const TExhibit& e : exhibits)
            if (!next && e.stage == stage && !e.Placed())
                next = &e;
        if (!next)
        {
            *why = game.Failure("an exhibit of stage " + std::to_string(stage) + " off its place");
            return false;
        }
        const TExhibit e = *next;
        game.Click(e.cx, e.cy);
        if (!wait("exhibit " + std::to_string(e.id) + " picked up", [&](const TSolverAnswer& s) { return s.Int("held") == e.id; }))
            return false;
        game.Click(e.cx + e.nx - e.x, e.cy + e.ny - e.y);
        if (!wait("exhibit " + std::to_string(e.id) + " on its place", [&](const TSolverAnswer& s) {
                if (s.Int("held") != 0)
                    return false;
                // The stage's end: its exhibits glide on from their places.
                if (s.Int("stage") != stage || s.Int("phase") == 10)
                    return true;
                for (const TExhibit& now : ReadExhibits(s))
                    if (now.id == e.id)
                        return now.Placed();
                return false;
            }))
            return false;
    }
    *why = game.Failure("the end of the exhibition within 40 moves");
    return false;
}
