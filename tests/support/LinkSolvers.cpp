#include "support/LinkSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace link_solvers {
namespace {

std::vector<std::vector<std::string>> ReadRows(const TSolverAnswer& answer, const char* prefix)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < answer.Int("count"); ++i)
        rows.push_back(SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ','));
    return rows;
}

int Number(const std::string& text)
{
    return std::atoi(text.c_str());
}

bool WaitForPresses(IGameController& game, const char* question, const std::string& what, std::string* why)
{
    return WaitFor(game, what + " to take presses", [&] { return game.Finished() || game.Ask(question).Int("open") == 1; }, why);
}

// A point of the connected points as the hook tells it.
struct TLinkPoint
{
    int index = -1;
    int mutex = 0;
    int look = 0;
    float x = 0.0f;
    float y = 0.0f;
    int first = -1;
};

std::vector<TLinkPoint> ReadLinkPoints(const TSolverAnswer& answer)
{
    std::vector<TLinkPoint> points;
    for (const std::vector<std::string>& f : ReadRows(answer, "e"))
        if (f.size() >= 7)
            points.push_back({Number(f[0]), Number(f[1]), Number(f[2]), AnswerNumber(f[3]), AnswerNumber(f[4]), Number(f[5])});
    return points;
}

} // namespace
} // namespace link_solvers

bool SolveLinkPoints(IGameController& game, std::string* why)
{
    using namespace link_solvers;
    if (!WaitForPresses(game, "links", "the points", why))
        return false;
    for (int press = 0; press < 400; ++press) {
        if (game.Finished())
            return true;
        const TSolverAnswer answer = game.Ask("links");
        if (answer.Int("phase") == 10)
            break;
        const std::vector<TLinkPoint> points = ReadLinkPoints(answer);
        const int start = answer.Int("start");
        const int last = answer.Int("last");
        int mutex = 0;
        for (const TLinkPoint& p : points)
            if (p.index == start)
                mutex = p.mutex;
        const TLinkPoint* next = nullptr;
        for (const TLinkPoint& p : points)
            if (!next && p.mutex == mutex && p.first == last && p.index != last)
                next = &p;
        if (!next) {
            *why = game.Failure("a point linking on from point " + std::to_string(last));
            return false;
        }
        game.Click(next->x, next->y);
        const std::string step = "point " + std::to_string(next->index) + " linked after point " + std::to_string(last);
        if (!WaitFor(game, step, [&] {
                if (game.Finished())
                    return true;
                const TSolverAnswer now = game.Ask("links");
                return now.Int("last") != last || now.Int("phase") == 10;
            }, why))
            return false;
    }
    return WaitFor(game, "the points won", [&] { return game.Finished(); }, why);
}
