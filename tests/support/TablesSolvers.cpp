#include "support/TablesSolvers.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace tables_solvers {
namespace {

constexpr float kPi = 3.14159265f;

float Wrapped(float angle)
{
    float a = std::fmod(angle, 2.0f * kPi);
    if (a < 0.0f)
        a += 2.0f * kPi;
    return a;
}

// The smaller angle between two directions.
float Apart(float a, float b)
{
    const float d = std::fabs(Wrapped(a) - Wrapped(b));
    return std::fmin(d, 2.0f * kPi - d);
}

struct TPiece
{
    int id = 0;
    float angle = 0.0f;
    int pair = 1;
};

struct TPairWheels
{
    int state = 0;
    bool open = false;
    bool playable = false;
    float meet = 0.0f;
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    std::vector<TPiece> onB;
    std::vector<TPiece> onA;
};

TPairWheels ReadPairWheels(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pairwheels");
    TPairWheels board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.playable = answer.Int("playable") == 1;
    board.meet = AnswerNumber(answer.Text("meet")) / 1000.0f;
    const auto wheel = [&](const char* key, float& x, float& y) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(key), ',');
        if (f.size() >= 3) {
            x = AnswerNumber(f[1]);
            y = AnswerNumber(f[2]);
        }
    };
    wheel("a", board.ax, board.ay);
    wheel("b", board.bx, board.by);
    const auto pieces = [&](const char* prefix, const char* count, std::vector<TPiece>& out) {
        for (int i = 0; i < answer.Int(count); ++i) {
            const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey(prefix, i)), ',');
            if (f.size() >= 3)
                out.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]) / 1000.0f, std::atoi(f[2].c_str())});
        }
    };
    pieces("pb", "bcount", board.onB);
    pieces("pa", "acount", board.onA);
    return board;
}

// The last piece at the meeting angle once its wheel has turned by `turn`; null for none.
const TPiece* LastAtMeeting(const std::vector<TPiece>& pieces, float turn, float meet)
{
    const TPiece* last = nullptr;
    for (const TPiece& p : pieces)
        if (Apart(p.angle + turn, meet) < 0.034f)
            last = &p;
    return last;
}

// The clicks ('A' or 'B') after which a pair not yet done meets, found over the sixteen quarter
// positions; false with none.
bool PlanPair(const TPairWheels& board, std::string* clicks)
{
    struct TNode
    {
        int a = 0; // quarters wheel A has gone forward
        int b = 0; // quarters wheel B has gone back
        std::string path;
    };
    std::vector<TNode> queue{{0, 0, ""}};
    std::vector<bool> seen(16, false);
    seen[0] = true;
    for (size_t at = 0; at < queue.size(); ++at) {
        const TNode node = queue[at];
        if (!node.path.empty()) {
            const TPiece* b = LastAtMeeting(board.onB, -static_cast<float>(node.b) * kPi / 2.0f, board.meet);
            const TPiece* c = LastAtMeeting(board.onA, static_cast<float>(node.a) * kPi / 2.0f, board.meet);
            if (b && c && c->id == b->id + 10 && b->pair != 3) {
                *clicks = node.path;
                return true;
            }
        }
        for (const char wheel : {'A', 'B'}) {
            TNode next{(node.a + (wheel == 'A' ? 1 : 2)) % 4, (node.b + 1) % 4, node.path + wheel};
            if (!seen[static_cast<size_t>(next.a * 4 + next.b)]) {
                seen[static_cast<size_t>(next.a * 4 + next.b)] = true;
                queue.push_back(next);
            }
        }
    }
    return false;
}

} // namespace
} // namespace tables_solvers

// The pair wheels (type 222): for the next pair not yet done, the fewest clicks on the wheels'
// hubs that bring both its pieces to the meeting angle, each once the last turn and slide have
// ended, until four pairs are done.
bool SolveRotationAround14(IGameController& game, std::string* why)
{
    using namespace tables_solvers;
    const int played = game.State().Int("played");
    const auto idle = [&] {
        const TPairWheels board = ReadPairWheels(game);
        return board.open && board.state == 0;
    };
    for (int move = 0; move < 60; ++move) {
        if (!WaitFor(game, "the pair wheels taking a click", [&] { return GameEnded(game, played) || idle(); }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TPairWheels board = ReadPairWheels(game);
        if (!board.playable) {
            *why = "the pair wheels have no wheels to play";
            return false;
        }
        std::string clicks;
        if (!PlanPair(board, &clicks))
            break;
        const bool onA = clicks.front() == 'A';
        game.Click(onA ? board.ax : board.bx, onA ? board.ay : board.by);
        if (!WaitFor(game, std::string("wheel ") + clicks.front() + " turning",
                     [&] { return GameEnded(game, played) || ReadPairWheels(game).state != 0; }, why))
            return false;
    }
    return WaitFor(game, "the four pairs done and won", [&] { return GameEnded(game, played); }, why);
}
