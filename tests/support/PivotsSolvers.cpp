/*
 * Reads the state of two turning puzzles from the test hook, picks one step at a time and makes it
 * with the pointer. The ring solver needs no plan: it clicks whichever ring is off its target. The
 * part solver copies the board into a small model, searches that model for a winning row of turns
 * and drags only the first of them. Both read the board again after each step, so a plan never
 * outlives the move it was made for. Success is the game itself ending, not the model saying so.
 */
#include "support/PivotsSolvers.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace pivots_solvers {
namespace {

struct TRing
{
    int index = -1;
    float x = -1.0f;
    float y = -1.0f;
    int reading = -1;
    int target = 0;
};

// An entry with fewer than six fields is dropped, so the list can be shorter than the answer's
// count. Find a ring by its index field, not by its position here.
std::vector<TRing> ReadSphere(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("sphere");
    std::vector<TRing> rings;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (f.size() < 6)
            continue;
        rings.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[2]), AnswerNumber(f[3]), std::atoi(f[4].c_str()),
                         std::atoi(f[5].c_str())});
    }
    return rings;
}

// The turning parts: parts by design centre, reach and steps; what they carry by place.
struct TPart
{
    // The game's own number for the part, matched against the board's centre. PlanTurn returns a
    // position in the parts list instead, and the two need not agree.
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int steps = 0;
    float reach = 0.0f;
};

// Signs and tokens share one type so that a turn moves both alike. For a sign, paint is the sum it
// asks for; for a token, it is what the token adds to a sum.
struct TCarried
{
    float x = 0.0f;
    float y = 0.0f;
    int paint = 0;
    bool sign = false;
    bool counts = false; // a token of mutex exactly 1000
};

struct TParts
{
    int state = -1;
    bool open = false;
    float step = 0.0f;
    int centre = -1;
    std::vector<TPart> parts;
    std::vector<TCarried> carried;
};

// Signs are stored before tokens, each in answer order. The search keeps that order through each
// turn, which lets Key leave out who stands where.
TParts ReadParts(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("parts");
    TParts board;
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.step = AnswerNumber(answer.Text("step"));
    board.centre = answer.Int("centre");
    for (int i = 0; i < answer.Int("parts"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("p", i)), ',');
        if (f.size() >= 6)
            board.parts.push_back({std::atoi(f[0].c_str()), AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[4].c_str()), AnswerNumber(f[5])});
    }
    for (int i = 0; i < answer.Int("signs"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("s", i)), ',');
        if (f.size() >= 4)
            board.carried.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[3].c_str()), true, false});
    }
    for (int i = 0; i < answer.Int("tokens"); ++i) {
        const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (f.size() >= 5)
            board.carried.push_back({AnswerNumber(f[1]), AnswerNumber(f[2]), std::atoi(f[4].c_str()), false, std::atoi(f[3].c_str()) == 1000});
    }
    return board;
}

// Brings the angle into one positive turn. With y growing downward, a point straight below the
// centre gives about 1.57 and one straight above gives -1.57, returned as about 4.71.
float AngleAbout(float cx, float cy, float x, float y)
{
    const float a = std::atan2(y - cy, x - cx);
    return a < 0.0f ? a + 6.2831855f : a;
}

bool Holds(const TPart& part, const TCarried& c)
{
    return std::hypot(c.x - part.x, c.y - part.y) < part.reach;
}

// The game's win test on places: every sign a part lies toward (within half a step from the
// centre) sees the sum of the counted tokens the part holds.
bool Won(const TParts& board, const std::vector<TCarried>& carried)
{
    // Without a centre part there are no directions to judge by, so the board counts as not won
    // and PlanTurn finds nothing.
    const TPart* centre = nullptr;
    for (const TPart& p : board.parts)
        if (p.index == board.centre)
            centre = &p;
    if (!centre)
        return false;
    for (const TPart& p : board.parts) {
        if (&p == centre)
            continue;
        // Signs never add to the sum, since ReadParts leaves their counts flag false.
        int sum = 0;
        for (const TCarried& c : carried)
            if (c.counts && Holds(p, c))
                sum += c.paint;
        const float toPart = AngleAbout(centre->x, centre->y, p.x, p.y);
        for (const TCarried& sign : carried) {
            if (!sign.sign)
                continue;
            float between = AngleAbout(centre->x, centre->y, sign.x, sign.y) - toPart;
            if (between < 0.0f)
                between += 6.2831855f;
            if (between > 6.2f)
                between = 6.2831855f - between;
            // A sign is judged only by a part it points at. With a step of 1.05, a sign 0.4 off
            // the part's direction is judged and one 0.6 off is not. If the judged sign asks for 7
            // and the part holds 5, the whole board fails.
            if (between < board.step / 2.0f && sum != sign.paint)
                return false;
        }
    }
    return true;
}

// What a part's turn of one step (`way` +1 clockwise on the screen, -1 back) does to the places.
std::vector<TCarried> Turned(const TPart& part, int way, std::vector<TCarried> carried)
{
    // The list is taken by value, so the caller's places stay as they were. With 6 steps and way 1
    // the angle is about 1.047, and a token 10 to the right of the middle goes to 5 right and 8.66
    // down. The division needs at least one step, which PlanTurn checks first.
    const float a = static_cast<float>(way) * 6.2831855f / static_cast<float>(part.steps);
    for (TCarried& c : carried)
        if (Holds(part, c)) {
            // Both offsets are taken before either coordinate is written, because the new y still
            // needs the old x.
            const float dx = c.x - part.x;
            const float dy = c.y - part.y;
            c.x = part.x + dx * std::cos(a) - dy * std::sin(a);
            c.y = part.y + dx * std::sin(a) + dy * std::cos(a);
        }
    return carried;
}

// Places are rounded to whole units so that the small float drift of repeated turns seldom makes
// an old board look new: 99.9998 and 100.0001 both become 100.
std::string Key(const std::vector<TCarried>& carried)
{
    std::string key;
    for (const TCarried& c : carried)
        key += std::to_string(static_cast<int>(std::lround(c.x))) + ":" + std::to_string(static_cast<int>(std::lround(c.y))) + ";";
    return key;
}

// The first turn (part position in board.parts, way) of the fewest that win; false for none.
bool PlanTurn(const TParts& board, size_t* part, int* way)
{
    struct TNode
    {
        std::vector<TCarried> carried;
        int firstPart;
        int firstWay;
    };
    std::map<std::string, bool> seen;
    // Boards are taken in order of turns made, and each is tested as soon as it is built, so the
    // first win found uses the fewest turns.
    std::deque<TNode> open{{board.carried, -1, 0}};
    seen[Key(board.carried)] = true;
    // The limit on distinct boards bounds the search. On failure the two outputs are left unset.
    while (!open.empty() && seen.size() < 20000) {
        const TNode node = open.front();
        open.pop_front();
        for (size_t p = 0; p < board.parts.size(); ++p) {
            if (board.parts[p].steps < 1)
                continue;
            for (int w : {1, -1}) {
                // Only a child of the starting board records its own turn; deeper boards inherit
                // it, so the winning node already carries the answer and no path has to be walked
                // back.
                TNode next{Turned(board.parts[p], w, node.carried), node.firstPart < 0 ? static_cast<int>(p) : node.firstPart,
                           node.firstPart < 0 ? w : node.firstWay};
                if (Won(board, next.carried)) {
                    *part = static_cast<size_t>(next.firstPart);
                    *way = next.firstWay;
                    return true;
                }
                if (seen.emplace(Key(next.carried), true).second)
                    open.push_back(next);
            }
        }
    }
    return false;
}

} // namespace
} // namespace pivots_solvers

// The click-turned rings (type 47): each ring off its reading is clicked, a step a click, until
// it reads its target; the release after the last click wins.
bool SolveSphere(IGameController& game, std::string* why)
{
    using namespace pivots_solvers;
    const int played = game.State().Int("played");
    // The limit counts clicks over all rings together.
    for (int click = 0; click < 100; ++click) {
        if (!WaitFor(game, "the rings taking clicks", [&] { return GameEnded(game, played) || game.Ask("sphere").Int("open") == 1; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::vector<TRing> rings = ReadSphere(game);
        const TRing* off = nullptr;
        for (const TRing& ring : rings)
            if (ring.reading != ring.target && !off)
                off = &ring;
        // With each ring at its target, clicking stops and the last wait lets the game end by
        // itself.
        if (!off)
            break;
        if (off->x < 0.0f || off->reading < 0) {
            *why = "ring " + std::to_string(off->index) + " takes no click or has no reading";
            return false;
        }
        const TRing ring = *off;
        game.Click(ring.x, ring.y);
        // Waiting for a changed reading keeps one click from being counted twice. A ring absent
        // from the answer counts as not turned yet.
        if (!WaitFor(game, "ring " + std::to_string(ring.index) + " turned", [&] {
                if (GameEnded(game, played))
                    return true;
                for (const TRing& now : ReadSphere(game))
                    if (now.index == ring.index)
                        return now.reading != ring.reading;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the rings read home and won", [&] { return GameEnded(game, played); }, why);
}

// The turning parts (type 82): the fewest one-step turns that bring every aimed sign its sum,
// found by a search over the places the turns give the tokens; each turn a drag round the
// part's middle, below it, by one step, then the settling waited for.
bool SolveTurnParts(IGameController& game, std::string* why)
{
    using namespace pivots_solvers;
    const int played = game.State().Int("played");
    // Planning starts from the real board each time, so a drag that landed differently is simply
    // planned around.
    for (int turn = 0; turn < 40; ++turn) {
        if (!WaitFor(game, "the parts taking a drag", [&] {
                if (GameEnded(game, played))
                    return true;
                const TParts b = ReadParts(game);
                return b.open && b.state == 0;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TParts board = ReadParts(game);
        size_t p = 0;
        int way = 0;
        if (!PlanTurn(board, &p, &way)) {
            *why = "the parts: no row of turns brings every sign its sum";
            return false;
        }
        const TPart& part = board.parts[p];
        constexpr float kRadius = 44.0f;
        constexpr int kMoves = 12;
        // A quarter turn from the x axis, which is straight below the middle. The pointer gets
        // there before the button goes down.
        const float start = 1.5707964f;
        const float sweep = static_cast<float>(way) * 6.2831855f / static_cast<float>(part.steps);
        game.MoveTo(part.x + kRadius * std::cos(start), part.y + kRadius * std::sin(start));
        game.Settle();
        game.Button(true);
        game.Settle();
        // The arc is walked in small pieces: for a part of 6 steps each move covers about 5
        // degrees, and the twelfth ends exactly one step from the start.
        for (int k = 1; k <= kMoves; ++k) {
            const float a = start + sweep * static_cast<float>(k) / kMoves;
            game.MoveTo(part.x + kRadius * std::cos(a), part.y + kRadius * std::sin(a));
            game.Settle();
        }
        game.Button(false);
        if (!WaitFor(game, "part " + std::to_string(part.index) + " settled", [&] {
                return GameEnded(game, played) || ReadParts(game).state == 0;
            }, why))
            return false;
    }
    return WaitFor(game, "the parts won", [&] { return GameEnded(game, played); }, why);
}
