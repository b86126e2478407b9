/*
 * Plays two timing games by polling the hook's "timing" answer and pressing once a moving element
 * is well inside its target. Each solver runs a bounded number of rounds: wait until the game
 * takes a press or has ended, read a fresh board, choose the element and its target, put the
 * pointer in place, then poll again until the moment comes and press. Only the played count is
 * kept between rounds, so a press that missed shows up in the next board and is tried again.
 * Failures found here write their reason through why, which must not be null.
 */
#include "support/TimingSolvers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace timing_solvers {
namespace {

// An element of the played timing game, as the hook's "timing" answer gives it.
struct TTimingElement
{
    int id = 0;
    // The number other rows refer to it by: a button's sequence and a token's zones hold mutexes,
    // not ids.
    int mutex = 0;
    // The solvers look for 't' tokens, 'b' buttons, 'r' the runner and 'z' its zone; '-' stands
    // for an empty column.
    char role = '-';
    float x = 0.0f; // where a click reaches it
    float y = 0.0f;
    float px = 0.0f; // its position
    float py = 0.0f;
    bool visible = false;
    int sequence = 0;
    // A token belongs in the zone whose first equals its own.
    int first = 0;
    bool running = false;
    float lx = 0.0f; // its target
    float ly = 0.0f;
    float hx = 0.0f;
    float hy = 0.0f;
    std::vector<int> zones;
};

struct TTimingBoard
{
    // A snapshot that does not follow the game; pointers into elements last only as long as this
    // board.
    TSolverAnswer answer;
    std::vector<TTimingElement> elements;
    int Int(const char* key) const { return answer.Int(key); }
    // Passes over hidden elements, unlike Token and RightZone, which take them too.
    const TTimingElement* Find(char role) const
    {
        for (const TTimingElement& e : elements)
            if (e.role == role && e.visible)
                return &e;
        return nullptr;
    }
};

TTimingBoard Board(IGameController& game)
{
    TTimingBoard board;
    board.answer = game.Ask("timing");
    for (int i = 0; i < board.answer.Int("count"); ++i)
    {
        const std::vector<std::string> f = SplitAnswerField(board.answer.Text(AnswerKey("e", i)), ',');
        // Column 17 is the last one read below, so a shorter row is dropped whole and the board
        // may hold fewer elements than count says.
        if (f.size() < 18)
            continue;
        const auto n = [&](size_t k) { return std::atoi(f[k].c_str()); };
        TTimingElement e;
        e.id = n(1);
        e.mutex = n(2);
        e.role = f[3].empty() ? '-' : f[3][0];
        e.x = static_cast<float>(n(4));
        e.y = static_cast<float>(n(5));
        e.px = static_cast<float>(n(6));
        e.py = static_cast<float>(n(7));
        e.visible = n(9) == 1;
        e.sequence = n(10);
        e.first = n(11);
        e.running = n(12) == 1;
        e.lx = static_cast<float>(n(13));
        e.ly = static_cast<float>(n(14));
        e.hx = static_cast<float>(n(15));
        e.hy = static_cast<float>(n(16));
        // Zones come joined by '+', so "4+7" gives 4 and 7; a '-' has to be skipped, or atoi would
        // turn it into mutex 0.
        for (const std::string& part : SplitAnswerField(f[17], '+'))
            if (part != "-")
                e.zones.push_back(std::atoi(part.c_str()));
        board.elements.push_back(e);
    }
    return board;
}

// Clicks where the pointer already stands, so callers move it first.
void Press(IGameController& game)
{
    game.Button(true);
    game.Settle();
    game.Button(false);
    game.Settle();
}

// The zone of the token's own number among its zones; null when it has none.
const TTimingElement* RightZone(const TTimingBoard& board, const TTimingElement& token)
{
    for (int mutex : token.zones)
        for (const TTimingElement& e : board.elements)
            if (e.mutex == mutex && e.first == token.first)
                return &e;
    return nullptr;
}

// Finds a token again by mutex, since every Board call builds new elements and an older pointer
// would keep showing the old position.
const TTimingElement* Token(const TTimingBoard& board, int mutex)
{
    for (const TTimingElement& e : board.elements)
        if (e.role == 't' && e.mutex == mutex)
            return &e;
    return nullptr;
}

} // namespace
} // namespace timing_solvers

using namespace timing_solvers;

bool SolveCatchNumber(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // A round spends at most one press. A token stopped outside its zone needs two, one to set it
    // off and one to stop it, and both count towards the forty.
    for (int round = 0; round < 40; ++round)
    {
        if (!WaitFor(game, "the numbers taking clicks", [&] { return GameEnded(game, played) || Board(game).Int("ready") == 1; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TTimingBoard board = Board(game);
        if (std::none_of(board.elements.begin(), board.elements.end(), [](const TTimingElement& e) { return e.role == 't'; }))
        {
            *why = "the numbers game shows no token";
            return false;
        }
        const TTimingElement* todo = nullptr;
        const TTimingElement* zone = nullptr;
        for (const TTimingElement& e : board.elements)
        {
            if (e.role != 't' || todo)
                continue;
            const TTimingElement* right = RightZone(board, e);
            if (!right)
            {
                *why = "token " + std::to_string(e.id) + " has no zone of its number";
                return false;
            }
            // A running token is still to do even while inside its zone; a stopped one is done
            // only from ly up to, but not including, hy.
            if (e.running || e.py < right->ly || e.py >= right->hy)
            {
                todo = &e;
                zone = right;
            }
        }
        if (!todo)
            return WaitFor(game, "the end of the numbers with every token stopped", [&] { return GameEnded(game, played); }, why);
        const TTimingElement token = *todo;
        const TTimingElement right = *zone;
        const TTimingElement* button = nullptr;
        for (const TTimingElement& e : board.elements)
            if (e.role == 'b' && e.sequence == token.mutex)
                button = &e;
        if (!button)
        {
            *why = "token " + std::to_string(token.id) + " has no button";
            return false;
        }
        // The pointer goes onto the button before the wait, so the press can follow at once when
        // the token is in place.
        game.MoveTo(button->x, button->y);
        game.Settle();
        if (!token.running)
        {
            // Stopped in the wrong place: off again.
            Press(game);
            continue;
        }
        // Keeps the press off the edges, as the token moves on between the reading and the press:
        // a zone from 100 to 200 gives a margin of 30, so only 130 up to 170 will do.
        const float margin = (right.hy - right.ly) * 0.3f;
        const std::string step = "token " + std::to_string(token.id) + " in the zone of its number";
        if (!WaitFor(game, step, [&] {
                if (GameEnded(game, played))
                    return true;
                // This board is read anew at each poll and hides the round's own; the zone's edges
                // stay as copied above.
                const TTimingBoard board = Board(game);
                const TTimingElement* now = Token(board, token.mutex);
                return now && now->py >= right.ly + margin && now->py < right.hy - margin;
            }, why))
            return false;
        Press(game);
    }
    if (GameEnded(game, played))
        return true;
    *why = "the numbers still run after forty presses";
    return false;
}

bool SolveCatchRunner(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    for (int round = 0; round < 60; ++round)
    {
        if (!WaitFor(game, "the runner game in play", [&] { return GameEnded(game, played) || Board(game).Int("phase") == 0; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const TTimingBoard board = Board(game);
        const TTimingElement* runner = board.Find('r');
        if (!runner)
        {
            *why = "level " + std::to_string(board.Int("level")) + " has no runner";
            return false;
        }
        // For "runner2" the runner's own row carries the target rectangle; otherwise the visible
        // 'z' element does.
        const bool second = board.answer.Text("kind") == "runner2";
        const TTimingElement* zone = second ? runner : board.Find('z');
        if (!zone)
        {
            *why = "level " + std::to_string(board.Int("level")) + " has no zone";
            return false;
        }
        // The middle of the target, on the runner's line.
        const float cx = (zone->lx + zone->hx) / 2.0f;
        const float cy = second ? (zone->ly + zone->hy) / 2.0f : runner->y;
        // How close counts as the middle: a zone 100 wide allows 15, while one 20 wide would allow
        // 3 and is raised to 6.
        const float near = second ? 10.0f : std::max(6.0f, (zone->hx - zone->lx) * 0.15f);
        const int level = board.Int("level");
        game.MoveTo(cx, cy);
        game.Settle();
        const std::string step = "the runner of level " + std::to_string(level) + " at the middle of its target";
        if (!WaitFor(game, step, [&] {
                if (GameEnded(game, played))
                    return true;
                const TTimingBoard now = Board(game);
                const TTimingElement* r = now.Find('r');
                // The phase is tested again because play may stop during the wait; no press is
                // made then.
                return r && now.Int("phase") == 0 && std::hypot(r->x - cx, r->y - cy) < near;
            }, why))
            return false;
        Press(game);
    }
    if (GameEnded(game, played))
        return true;
    *why = "the runner game did not end after sixty presses";
    return false;
}
