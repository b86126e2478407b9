/*
 * Finishes three gathering games with one pattern: wait until the board is at rest, read a fresh
 * snapshot from the hook, choose something still undone, click it and wait until a later snapshot
 * shows the effect. No plan is carried from one move to the next, so play can go on from a
 * half-finished board. Pointers to pieces point into the current move's snapshot and must not
 * outlive it. Each wait also ends when the played game ends, and a pass that starts with the game
 * ended returns true. The move limits stop a board that makes no progress from looping forever.
 */
#include "support/GatherSolvers.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
// An element as the "pieces" answer tells it: where a click reaches it, its role, look and
// group, and whether the game counts it done.
struct TPiece
{
    int index = -1;
    // Tells the roles apart: 1 is a cover, 10 an object to click, 410 the next-page button.
    int mutex = 0;
    float x = 0.0f;
    float y = 0.0f;
    // In the covers game 1 is the look that gets clicked; a cover counts as open at 3, an object
    // as picked from 2 up.
    int state = 0;
    bool done = false;
    int sequence = 0;
};

struct TBoard
{
    bool busy = true;
    std::vector<TPiece> pieces;
};

TBoard Board(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pieces");
    TBoard board;
    board.busy = answer.Int("busy") != 0;
    for (int i = 0; i < answer.Int("count"); ++i)
    {
        const std::vector<std::string> row = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        // Field 10 is the last one read, but a row must have all 13 to count; a shorter one is
        // left out of the board.
        if (row.size() < 13)
            continue;
        // For example "4,7,10,200,150,0,0,0,1,0,2,0,0" becomes element 4 with role 10, clicked at
        // (200, 150), look 1, not done, group 2.
        board.pieces.push_back({std::atoi(row[0].c_str()), std::atoi(row[2].c_str()), AnswerNumber(row[3]), AnswerNumber(row[4]),
                                std::atoi(row[8].c_str()), row[9] == "1", std::atoi(row[10].c_str())});
    }
    return board;
}
} // namespace

bool SolveFindSameObjects(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TBoard&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(Board(game)); }, why);
    };
    const auto lookOf = [](const TBoard& board, int index) {
        for (const TPiece& p : board.pieces)
            if (p.index == index)
                return p.state;
        // An element missing from the answer matches neither wait below (3, or 2 and up), so the
        // wait goes on.
        return -1;
    };
    // One move opens one cover or picks one whole group, and the wait for the win needs a move
    // too: 6 covers and 5 groups take 12.
    for (int move = 0; move < 40; ++move)
    {
        // The wait succeeds at rest as well as at the end of the game, so ended() is asked again
        // to tell the two apart; after a failed wait `why` is already set.
        if (!wait("the groups at rest", [](const TBoard& b) { return !b.busy; }) || ended())
            return ended();
        const TBoard board = Board(game);
        const TPiece* cover = nullptr;
        const TPiece* object = nullptr;
        for (const TPiece& p : board.pieces)
        {
            if (!cover && p.mutex == 1 && p.state == 1)
                cover = &p;
            if (!object && p.mutex == 10 && p.state == 1)
                object = &p;
        }
        // Covers come before objects: no group is picked while a closed cover is left on the
        // board.
        if (cover)
        {
            const int index = cover->index;
            game.Click(cover->x, cover->y);
            if (!wait("cover " + std::to_string(index) + " open", [&](const TBoard& b) { return lookOf(b, index) == 3; }))
                return false;
            continue;
        }
        if (!object)
        {
            // The condition is never true by itself, so only the end of the game can finish this
            // wait.
            if (!wait("the last group landed and the game won", [](const TBoard&) { return false; }))
                return false;
            return true;
        }
        // The first object with look 1 decides the group; the loop below picks it and the others
        // of its sequence from the same snapshot, without waiting for rest between clicks.
        const int group = object->sequence;
        for (const TPiece& p : board.pieces)
        {
            if (p.mutex != 10 || p.sequence != group || p.state != 1)
                continue;
            const int index = p.index;
            game.Click(p.x, p.y);
            if (!wait("object " + std::to_string(index) + " picked", [&](const TBoard& b) { return lookOf(b, index) >= 2; }))
                return false;
        }
    }
    *why = game.Failure("every group on its places within 40 moves");
    return false;
}

namespace
{
struct TPanelBoard
{
    TBoard board;
    int phase = 0;
    int page = 0;
    int pages = 0;
    int open = 0;
    // Per item: its element index, its slot's panel id, its page index.
    struct TItem
    {
        int index, panel, page;
    };
    std::vector<TItem> items;
};

// Asks for "pieces" twice: Board reads the elements, the second answer gives the panel words and
// the item rows "index,panel,page".
TPanelBoard PanelBoard(IGameController& game)
{
    TPanelBoard out;
    out.board = Board(game);
    const TSolverAnswer answer = game.Ask("pieces");
    out.phase = answer.Int("phase");
    out.page = answer.Int("page");
    out.pages = answer.Int("pages");
    out.open = answer.Int("open");
    for (int i = 0; i < answer.Int("items"); ++i)
        if (const std::vector<std::string> f = SplitAnswerField(answer.Text(AnswerKey("i", i)), ','); f.size() == 3)
            out.items.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), std::atoi(f[2].c_str())});
    return out;
}

// The pointer is into the board passed in, so that board must be a named object that lives as long
// as the result is used.
const TPiece* ByIndex(const TBoard& board, int index)
{
    for (const TPiece& p : board.pieces)
        if (p.index == index)
            return &p;
    return nullptr;
}
} // namespace

bool SolveFindSameObjects2(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TPanelBoard&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(PanelBoard(game)); }, why);
    };
    for (int move = 0; move < 80; ++move)
    {
        if (!wait("the panels at rest", [](const TPanelBoard& b) { return !b.board.busy; }) || ended())
            return ended();
        const TPanelBoard now = PanelBoard(game);
        // Phase 10 has nothing left to click, phase 0 has no panel open, and the other phases are
        // played as an open panel.
        if (now.phase == 10)
            return wait("the game won", [](const TPanelBoard&) { return false; });
        if (now.phase == 0)
        {
            const TPiece* object = nullptr;
            for (const TPiece& p : now.board.pieces)
                if (!object && p.mutex == 10 && !p.done)
                    object = &p;
            if (!object)
            {
                *why = game.Failure("an object not done while the game is not solved");
                return false;
            }
            const int index = object->index;
            game.Click(object->x, object->y);
            if (!wait("object " + std::to_string(index) + " opens its panel", [](const TPanelBoard& b) { return b.phase == 5; }))
                return false;
            continue;
        }
        // A panel is open: one of its items, on its page.
        const TPanelBoard::TItem* item = nullptr;
        for (const TPanelBoard::TItem& i : now.items)
        {
            const TPiece* p = ByIndex(now.board, i.index);
            // An item qualifies when it is not done, belongs to the open panel and has a page; a
            // negative page rules it out.
            if (!item && p && !p->done && i.panel == now.open && i.page >= 0)
                item = &i;
        }
        if (!item)
        {
            *why = game.Failure("an item left for the open panel " + std::to_string(now.open));
            return false;
        }
        // One page turn per move: the next pass chooses the item again and compares pages afresh,
        // so the bar may need several turns to reach it.
        if (item->page != now.page)
        {
            const TPiece* on = nullptr;
            for (const TPiece& p : now.board.pieces)
                if (p.mutex == 410)
                    on = &p;
            if (!on)
            {
                *why = game.Failure("a next-page button");
                return false;
            }
            // Any change of page will do, so a bar that wraps from its last page to its first
            // counts as turned.
            const int from = now.page;
            game.Click(on->x, on->y);
            if (!wait("the bar turned on from page " + std::to_string(from), [&](const TPanelBoard& b) { return b.page != from; }))
                return false;
            continue;
        }
        // Not null here: the item was chosen only because ByIndex found its element in this same
        // snapshot.
        const TPiece* p = ByIndex(now.board, item->index);
        const int index = item->index;
        game.Click(p->x, p->y);
        if (!wait("item " + std::to_string(index) + " into its slot", [&](const TPanelBoard& b) {
                const TPiece* q = ByIndex(b.board, index);
                return q && q->done;
            }))
            return false;
    }
    *why = game.Failure("every panel filled within 80 moves");
    return false;
}

namespace
{
struct TSocketPiece
{
    int index = -1;
    // (cx, cy) is where a click takes the piece, (x, y) where it stands and (nx, ny) its own
    // place.
    float cx = 0.0f, cy = 0.0f, x = 0.0f, y = 0.0f, nx = 0.0f, ny = 0.0f;
    // Exact comparison works because both sides are parsed from the answer's text: equal texts
    // give equal numbers.
    bool Home() const { return x == nx && y == ny; }
};

std::vector<TSocketPiece> SocketPieces(const TSolverAnswer& answer)
{
    std::vector<TSocketPiece> pieces;
    for (const auto& [key, value] : answer.values)
    {
        const std::vector<std::string> f = SplitAnswerField(value, ',');
        // The six fields matter as much as the letter: "phase" also starts with 'p', but its
        // single number keeps it out. Keys come in text order, so p10 stands before p2.
        if (key.size() > 1 && key[0] == 'p' && f.size() == 6)
            pieces.push_back({std::atoi(key.c_str() + 1), AnswerNumber(f[0]), AnswerNumber(f[1]), AnswerNumber(f[2]), AnswerNumber(f[3]),
                              AnswerNumber(f[4]), AnswerNumber(f[5])});
    }
    return pieces;
}
} // namespace

bool SolveLinkedObjects(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("sockets")); }, why);
    };
    // Used twice, before a piece is chosen and after it is put down, so no move starts while
    // another is under way.
    const auto at_rest = [](const TSolverAnswer& a) { return a.Int("ready") == 1 && a.Int("phase") == 0; };
    for (int move = 0; move < 30; ++move)
    {
        if (!wait("the sockets at rest", at_rest) || ended())
            return ended();
        const std::vector<TSocketPiece> pieces = SocketPieces(game.Ask("sockets"));
        const TSocketPiece* piece = nullptr;
        for (const TSocketPiece& p : pieces)
            if (!piece && !p.Home())
                piece = &p;
        if (!piece)
            return wait("the game won", [](const TSolverAnswer&) { return false; });
        // A piece on this one's place goes home first, dropped where this one stands.
        const TSocketPiece* moved = piece;
        // The click point is shifted by the way the piece has to go, which keeps its offset from
        // the piece's position: with cx 120, x 100 and nx 300 the drop is at 320.
        float toX = piece->cx + piece->nx - piece->x;
        float toY = piece->cy + piece->ny - piece->y;
        for (const TSocketPiece& q : pieces)
            if (q.index != piece->index && q.x == piece->nx && q.y == piece->ny)
            {
                moved = &q;
                toX = piece->cx;
                toY = piece->cy;
            }
        const int index = moved->index;
        game.Click(moved->cx, moved->cy);
        // The second click is sent only once the game names this piece as moving; before that it
        // would not be a drop.
        if (!wait("piece " + std::to_string(index) + " picked up", [&](const TSolverAnswer& a) { return a.Int("moving") == index; }))
            return false;
        game.Click(toX, toY);
        if (!wait("piece " + std::to_string(index) + " put down", at_rest))
            return false;
    }
    *why = game.Failure("every piece on its place within 30 moves");
    return false;
}
