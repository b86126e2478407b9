/*
 * Plays the connected points, the joined figure and the notepad, one press at a time. Each round
 * reads the hook's answer afresh, chooses the press from it and waits until a new answer shows its
 * effect, so the next choice never rests on a stale state. The two point games end when the game
 * reports itself finished. The notepad is done at its last page, or in a window once the end check
 * on the "played" count passes.
 */
#include "support/LinkSolvers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace link_solvers {
namespace {

// Gives a row for each entry up to "count", short or empty ones included, so callers check the
// size before they index into a row.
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

// A finished game satisfies the wait too, since it may not open to presses again; callers check
// for that themselves.
bool WaitForPresses(IGameController& game, const char* question, const std::string& what, std::string* why)
{
    return WaitFor(game, what + " to take presses", [&] { return game.Finished() || game.Ask(question).Int("open") == 1; }, why);
}

// A point of the connected points as the hook tells it.
struct TLinkPoint
{
    int index = -1;
    // Points with the same mutex belong to the same figure.
    int mutex = 0;
    int look = 0;
    float x = 0.0f;
    float y = 0.0f;
    // The index of the point this one follows on from.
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

// The start point tells which figure is in play, and the next press goes to the point of that
// figure whose first is the point reached last. With last 3, that is the point with first 3.
bool SolveLinkPoints(IGameController& game, std::string* why)
{
    using namespace link_solvers;
    if (!WaitForPresses(game, "links", "the points", why))
        return false;
    for (int press = 0; press < 400; ++press) {
        if (game.Finished())
            return true;
        const TSolverAnswer answer = game.Ask("links");
        // Phase 10 means that no more presses are needed; what remains is the wait for the win
        // after the loop.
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
        // A point that names itself is passed over: the wait after the click needs last to change.
        for (const TLinkPoint& p : points)
            if (!next && p.mutex == mutex && p.first == last && p.index != last)
                next = &p;
        if (!next) {
            *why = game.Failure("a point linking on from point " + std::to_string(last));
            return false;
        }
        game.Click(next->x, next->y);
        const std::string step = "point " + std::to_string(next->index) + " linked after point " + std::to_string(last);
        // Taken means that last moved on from its value before the click, or that the drawing
        // ended. Testing last alone could miss a closing press that changes only the phase.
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

namespace link_solvers {
namespace {

// A star has two numbers: the lines refer to it by number, while index finds the same star again
// in a later reading.
struct TFigureStar
{
    int index = -1;
    // Looks 1 and 2 take a press, 3 and 5 are selected or joined, and 4 is the error look.
    int look = 0;
    float x = 0.0f;
    float y = 0.0f;
    int number = -1;
};

struct TFigureLine
{
    int first = 0;
    int second = 0;
    // The star this line still waits for, or -1 when it waits for none.
    int opens = -1;
    bool shown = false;
};

struct TFigure
{
    bool solved = false;
    std::vector<TFigureStar> stars;
    std::vector<TFigureLine> lines;
    // Null for a number no star has. The pointer leads into stars, so the figure must outlive it.
    const TFigureStar* Star(int number) const
    {
        for (const TFigureStar& s : stars)
            if (s.number == number)
                return &s;
        return nullptr;
    }
};

TFigure ReadFigure(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("figure");
    TFigure f;
    f.solved = answer.Int("solved") == 1;
    // Stars numbered -1 are left out, so a line's end can never resolve to one.
    for (const std::vector<std::string>& r : ReadRows(answer, "p"))
        if (r.size() >= 5 && Number(r[4]) != -1)
            f.stars.push_back({Number(r[0]), Number(r[1]), AnswerNumber(r[2]), AnswerNumber(r[3]), Number(r[4])});
    // The lines have a count of their own, "pieces", so ReadRows, which goes by "count", does not
    // fit them.
    for (int k = 0; k < answer.Int("pieces"); ++k) {
        const std::vector<std::string> r = SplitAnswerField(answer.Text(AnswerKey("s", k)), ',');
        if (r.size() >= 4)
            f.lines.push_back({Number(r[0]), Number(r[1]), Number(r[2]), r[3] == "1"});
    }
    return f;
}

// Accepts the null that Star() gives for an unknown number, as Pressable does, so a line with a
// missing end is passed over.
bool SelectedOrJoined(const TFigureStar* s)
{
    return s && (s->look == 3 || s->look == 5);
}

bool Pressable(const TFigureStar* s)
{
    return s && (s->look == 1 || s->look == 2);
}

} // namespace
} // namespace link_solvers

bool SolveLinkFigure(IGameController& game, std::string* why)
{
    using namespace link_solvers;
    for (int press = 0; press < 100; ++press) {
        if (game.Finished())
            return true;
        const TFigure figure = ReadFigure(game);
        if (figure.solved)
            break;
        // A star beside a selected or joined one across a hidden line that no opened star
        // waits for.
        const TFigureStar* next = nullptr;
        // Either end may be the lit one. For a hidden line from 2 to 5 with star 2 at look 3 and
        // star 5 at look 1, star 5 is pressed; a line with both ends lit or neither gives no
        // press.
        for (const TFigureLine& line : figure.lines) {
            if (next || line.shown || line.opens != -1)
                continue;
            const TFigureStar* a = figure.Star(line.first);
            const TFigureStar* b = figure.Star(line.second);
            if (SelectedOrJoined(a) && Pressable(b))
                next = b;
            else if (SelectedOrJoined(b) && Pressable(a))
                next = a;
        }
        if (!next) {
            // A star in its error look turns back first.
            bool waiting = false;
            for (const TFigureStar& s : figure.stars)
                waiting = waiting || s.look == 4;
            // Once no star is in error the figure is read again, at the cost of one of the 100
            // rounds. If the wait fails, the failure below is reported.
            if (waiting && WaitFor(game, "the stars out of their error look", [&] {
                    for (const TFigureStar& s : ReadFigure(game).stars)
                        if (s.look == 4)
                            return false;
                    return true;
                }, why))
                continue;
            *why = game.Failure("a star that a press joins to a lit one");
            return false;
        }
        const int index = next->index;
        // The pointer is moved over the star and the game runs on before the click, so the press
        // lands on a star already under the pointer.
        game.MoveTo(next->x, next->y);
        game.Settle();
        game.Click(next->x, next->y);
        const std::string step = "star " + std::to_string(next->number) + " joined";
        if (!WaitFor(game, step, [&] {
                if (game.Finished())
                    return true;
                // The error look counts as an answer too: the press was taken but refused, and the
                // next round deals with it. The star is looked up by index because each reading
                // builds new stars.
                for (const TFigureStar& s : ReadFigure(game).stars)
                    if (s.index == index)
                        return s.look == 5 || s.look == 4;
                return false;
            }, why))
            return false;
    }
    return WaitFor(game, "the figure won", [&] { return game.Finished(); }, why);
}

namespace link_solvers {
namespace {

struct TNotePad
{
    int page = 0;
    int pages = 0;
    bool nextShown = false;
    float nextX = 0.0f;
    float nextY = 0.0f;
};

// The "next" button is the row with 2 in its second field. Without such a row nextShown stays
// false, and the solver reports the button as lacking.
TNotePad ReadNotePad(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("notepad");
    TNotePad pad;
    pad.page = answer.Int("page");
    pad.pages = answer.Int("pages");
    for (const std::vector<std::string>& b : ReadRows(answer, "b"))
        if (b.size() >= 6 && Number(b[1]) == 2) {
            pad.nextShown = Number(b[2]) == 1 && Number(b[3]) != 3;
            pad.nextX = AnswerNumber(b[4]);
            pad.nextY = AnswerNumber(b[5]);
        }
    return pad;
}

// A mini window's button that a click reaches at a place of its own (a play screen loaded
// without a window holds the buttons at the origin).
bool InWindow(IGameController& game)
{
    // Either button will do as a sign of the window, but it must be both reachable and away from
    // the origin.
    for (const char* control : {"CloseMiniWindowBtn", "SkipMiniWindowBtn"}) {
        const TSolverAnswer button = game.Ask("control", control);
        if (button.Int("hit") == 1 && (button.Int("x") != 0 || button.Int("y") != 0))
            return true;
    }
    return false;
}

} // namespace
} // namespace link_solvers

bool SolveNotePad(IGameController& game, std::string* why)
{
    using namespace link_solvers;
    const int played = game.State().Int("played");
    if (!WaitForPresses(game, "notepad", "the notepad", why))
        return false;
    for (int turn = 0; turn < 50; ++turn) {
        const TNotePad pad = ReadNotePad(game);
        if (pad.pages <= 0) {
            *why = game.Failure("a page of the notepad");
            return false;
        }
        // Pages count from 0: of 4 pages the last is 3.
        if (pad.page >= pad.pages - 1)
            break;
        if (!pad.nextShown) {
            *why = game.Failure("the notepad's next button before its last page");
            return false;
        }
        game.Click(pad.nextX, pad.nextY);
        // The step's name counts pages from 1, so leaving page 0 is told as page 2 turned to.
        if (!WaitFor(game, "page " + std::to_string(pad.page + 2) + " turned to", [&] { return ReadNotePad(game).page != pad.page; },
                     why))
            return false;
    }
    // The loop can also run out of turns. Fifty turns lead from page 0 to page 50, so up to 51
    // pages pass here.
    if (ReadNotePad(game).page < ReadNotePad(game).pages - 1) {
        *why = game.Failure("the notepad's last page within 50 turns");
        return false;
    }
    // Every page read; alone, played. In a window the flow counts it ended once it is left by
    // the window's skip button.
    if (!InWindow(game))
        return true;
    // InWindow may have been satisfied by the close button alone, so the skip button is awaited by
    // itself.
    if (!WaitFor(game, "the skip button of the notepad's window",
                 [&] {
                     const TSolverAnswer skip = game.Ask("control", "SkipMiniWindowBtn");
                     return skip.Int("hit") == 1 && (skip.Int("x") != 0 || skip.Int("y") != 0);
                 },
                 why))
        return false;
    // The click goes to sx and sy, while x and y served only to tell a placed button from one at
    // the origin.
    const TSolverAnswer skip = game.Ask("control", "SkipMiniWindowBtn");
    game.Click(static_cast<float>(skip.Int("sx")), static_cast<float>(skip.Int("sy")));
    return WaitFor(game, "the notepad left", [&] { return GameEnded(game, played); }, why);
}
