#include "support/TurningSolvers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace turning_solvers {
namespace {

constexpr float kPi = 3.14159265f;
// The pointer circles a grabbed mirror this far from its middle, in steps of this many degrees.
constexpr float kSweepRadius = 100.0f;
constexpr int kSweepStep = 2;
constexpr int kPhaseTurning = 2;
constexpr int kPhaseWinDelay = 9;

struct TLaserPiece
{
    int index = -1;
    bool mirror = false;
    float cx = 0.0f;
    float cy = 0.0f;
    float px = 0.0f;
    float py = 0.0f;
};

struct TLaserBoard
{
    int phase = 0;
    int lit = 0;
    int segments = 0;
    std::vector<int> met;
    std::vector<TLaserPiece> pieces;

    // The mirrors the beam reaches first (the way on down the beam), then the lit targets.
    int Score() const { return static_cast<int>(std::set<int>(met.begin(), met.end()).size()) * 100 + lit; }
    const TLaserPiece* Piece(int index) const
    {
        for (const TLaserPiece& p : pieces)
            if (p.index == index)
                return &p;
        return nullptr;
    }
};

TLaserBoard Read(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("laser");
    TLaserBoard board;
    board.phase = answer.Int("phase");
    board.lit = answer.Int("lit");
    board.segments = answer.Int("segments");
    for (const std::string& part : SplitAnswerField(answer.Text("met"), '+'))
        if (part != "-" && !part.empty())
            board.met.push_back(std::atoi(part.c_str()));
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 8)
            continue;
        TLaserPiece piece;
        piece.index = std::atoi(f[0].c_str());
        piece.mirror = f[1] == "m";
        piece.cx = AnswerNumber(f[2]);
        piece.cy = AnswerNumber(f[3]);
        piece.px = AnswerNumber(f[4]);
        piece.py = AnswerNumber(f[5]);
        board.pieces.push_back(piece);
    }
    return board;
}

// The middle of the longest run of the best score.
int BestStep(const std::vector<int>& scores)
{
    int best = 0;
    for (int s : scores)
        best = std::max(best, s);
    int bestStart = 0;
    int bestLength = 0;
    for (size_t i = 0; i < scores.size();) {
        if (scores[i] != best) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < scores.size() && scores[j] == best)
            ++j;
        if (static_cast<int>(j - i) > bestLength) {
            bestStart = static_cast<int>(i);
            bestLength = static_cast<int>(j - i);
        }
        i = j;
    }
    return bestStart + bestLength / 2;
}

} // namespace
} // namespace turning_solvers

// The laser (type 183): the mirror that sends the beam's last piece is grabbed and circled with
// the pointer, which turns it by the pointer's angle; it is let go where the beam reached the
// most mirrors and then lit the most targets, mirror after mirror down the beam, until every
// target is lit and the win's two seconds have passed.
bool SolveLaser(IGameController& game, std::string* why)
{
    using namespace turning_solvers;
    const int played = game.State().Int("played");
    if (!WaitFor(game, "the laser's beam", [&] { return GameEnded(game, played) || Read(game).segments > 0; }, why))
        return false;
    for (int round = 0; round < 12; ++round) {
        if (GameEnded(game, played))
            return true;
        TLaserBoard board = Read(game);
        if (board.phase >= kPhaseWinDelay)
            return WaitFor(game, "the laser won after its delay", [&] { return GameEnded(game, played); }, why);
        if (board.met.empty()) {
            *why = game.Failure("the laser's beam meeting a mirror");
            return false;
        }
        const TLaserPiece* mirror = board.Piece(board.met.back());
        if (!mirror) {
            *why = game.Failure("the laser's mirror " + std::to_string(board.met.back()) + " in the answer");
            return false;
        }
        const TLaserPiece held = *mirror;
        const int before = board.Score();
        game.MoveTo(held.px, held.py);
        game.Settle();
        game.Button(true);
        if (!WaitFor(game, "mirror " + std::to_string(held.index) + " grabbed",
                     [&] { return GameEnded(game, played) || Read(game).phase == kPhaseTurning; }, why))
            return false;
        const auto pointAt = [&](int step) {
            const float a = static_cast<float>(step * kSweepStep) * kPi / 180.0f;
            game.MoveTo(held.cx + kSweepRadius * std::cos(a), held.cy + kSweepRadius * std::sin(a));
            game.Settle();
        };
        std::vector<int> scores;
        bool won = false;
        for (int step = 0; step < 360 / kSweepStep && !won; ++step) {
            pointAt(step);
            const TLaserBoard now = Read(game);
            scores.push_back(now.Score());
            won = now.phase >= kPhaseWinDelay;
        }
        if (!won) {
            // The turn the best score came at, or one beside it when the game took a step's
            // pointer a frame late.
            const int best = BestStep(scores);
            for (int delta : {0, 1, -1, 2, -2, 3, -3}) {
                pointAt(best + delta);
                if (Read(game).Score() == scores[static_cast<size_t>(best)])
                    break;
            }
        }
        game.Button(false);
        game.Settle();
        if (!WaitFor(game, "mirror " + std::to_string(held.index) + " let go",
                     [&] { return GameEnded(game, played) || Read(game).phase != kPhaseTurning; }, why))
            return false;
        if (!won && Read(game).Score() <= before) {
            std::string seen;
            for (int s : scores)
                seen += std::to_string(s) + " ";
            *why = game.Failure("turning mirror " + std::to_string(held.index) + " bringing the beam further (scores " + seen +
                                "; now " + game.Ask("laser").Text("met") + ")");
            return false;
        }
    }
    *why = game.Failure("the end of the laser within 12 mirrors turned");
    return false;
}
