#include "support/CupsSolvers.h"

#include "support/TMovesPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace cups_solvers {
namespace {

constexpr int kGuessing = 0;

struct TCup
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
};

struct TCups
{
    bool open = false;
    bool ready = false;
    bool solved = false;
    bool busy = false;
    int phase = -1;
    int piece = -1;
    int need = 0;
    std::vector<TCup> cups;
};

TCups ReadCups(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("cups");
    TCups cups;
    cups.open = answer.Int("open") == 1;
    cups.ready = answer.Int("ready") == 1;
    cups.solved = answer.Int("solved") == 1;
    cups.busy = answer.Int("busy") == 1;
    cups.phase = answer.Int("phase");
    cups.piece = answer.Int("piece");
    cups.need = answer.Int("need");
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() >= 3)
            cups.cups.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2])});
    }
    return cups;
}

} // namespace
} // namespace cups_solvers

// The cups (type 136): once the shuffle ends, a click on the cup the piece went with; again
// after each show, until the run of right guesses wins.
bool SolveCups(IGameController& game, std::string* why)
{
    using namespace cups_solvers;
    TMovesPlayer player;
    player.what = "the cups";
    player.most = std::max(12, 2 * ReadCups(game).need + 4);
    player.look = [&] {
        const TCups cups = ReadCups(game);
        return TMovesBoard{cups.open && cups.ready && cups.phase == kGuessing && !cups.busy, cups.solved};
    };
    player.next = [&]() -> std::vector<std::pair<float, float>> {
        const TCups cups = ReadCups(game);
        for (const TCup& cup : cups.cups)
            if (cup.index == cups.piece)
                return {{cup.cx, cup.cy}};
        return {};
    };
    return player.Play(game, why);
}
