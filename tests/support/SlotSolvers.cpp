/*
 * Plays two games by repeating a wait for rest, a fresh reading and one move, with PlayMoves given
 * the rest and move steps. Reading turns the hook's answer into plain structs, choosing a move
 * works on those alone without touching the game, and the solver then carries the move out and
 * waits for its end. Since a move is chosen from the current state, no plan is kept between moves.
 */
#include "support/SlotSolvers.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace slot_solvers {
namespace {

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

std::vector<std::string> Fields(const TSolverAnswer& answer, const char* prefix, int k)
{
    return SplitAnswerField(answer.Text(AnswerKey(prefix, k)), ',');
}

// --- The web of slots.

struct TWebPiece
{
    int index = -1;
    int colour = -1;
    TPoint click;
};

struct TWebSlot
{
    int id = -1;
    TPoint at;
    // Index of the piece seated here; below 0 the slot is free.
    int occupant = -1;
};

struct TWeb
{
    bool open = false;
    bool solved = false;
    int action = 0;
    int held = -1;
    std::vector<TWebPiece> pieces;
    std::vector<TWebSlot> slots;

    const TWebPiece* Piece(int index) const
    {
        for (const TWebPiece& p : pieces)
            if (p.index == index)
                return &p;
        return nullptr;
    }
    // An empty slot is not wrong, as no piece is found for it. A true result also proves that
    // Piece(s.occupant) is not null, which ChooseWebMove relies on when it reads the colour.
    bool Wrong(const TWebSlot& s) const
    {
        const TWebPiece* p = Piece(s.occupant);
        return p && p->colour != s.id;
    }
};

TWeb ReadWeb(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("web");
    TWeb web;
    web.open = answer.Int("open") == 1;
    web.solved = answer.Int("solved") == 1;
    web.action = answer.Int("action");
    // A missing field becomes -1, because the waits below take a value under 0 as nothing in hand.
    web.held = answer.Has("held") ? answer.Int("held") : -1;
    for (int i = 0; i < answer.Int("pieces"); ++i) {
        const std::vector<std::string> f = Fields(answer, "p", i);
        if (f.size() == 4)
            web.pieces.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), {AnswerNumber(f[2]), AnswerNumber(f[3])}});
    }
    for (int k = 0; k < answer.Int("slots"); ++k) {
        const std::vector<std::string> f = Fields(answer, "s", k);
        if (f.size() == 4)
            web.slots.push_back({std::atoi(f[0].c_str()), {AnswerNumber(f[1]), AnswerNumber(f[2])}, std::atoi(f[3].c_str())});
    }
    return web;
}

struct TWebMove
{
    int piece = -1;
    // Position in TWeb::slots, not the slot's id.
    int slot = -1;
};

// A wrong piece onto a free slot of its colour; else a wrong piece whose slot another wrong
// piece wants moved aside onto any free slot (its own slot then takes that one); with nothing
// wrong, some seated piece onto a free slot, so that the put-down judges the web.
std::optional<TWebMove> ChooseWebMove(const TWeb& web)
{
    std::vector<int> free;
    for (size_t k = 0; k < web.slots.size(); ++k)
        if (web.slots[k].occupant < 0)
            free.push_back(static_cast<int>(k));
    if (free.empty())
        return std::nullopt;
    // Moves that seat a piece for good come first: the piece's colour must equal the free slot's
    // id.
    for (const TWebSlot& s : web.slots) {
        if (!web.Wrong(s))
            continue;
        for (const int f : free)
            if (web.slots[static_cast<size_t>(f)].id == web.Piece(s.occupant)->colour)
                return TWebMove{s.occupant, f};
    }
    // Remembers the first wrong piece, for the case where no other wrong piece wants its slot.
    int aside = -1;
    for (const TWebSlot& s : web.slots) {
        if (!web.Wrong(s))
            continue;
        if (aside < 0)
            aside = s.occupant;
        // Breaks a swap. Say slots 1 and 2 hold colours 2 and 1, and slot 3 is free: colour 2 goes
        // aside to slot 3, colour 1 then fits the freed slot 1, and colour 2 the freed slot 2,
        // three moves in all.
        for (const TWebSlot& other : web.slots)
            if (&other != &s && web.Wrong(other) && web.Piece(other.occupant)->colour == s.id)
                return TWebMove{s.occupant, free.front()};
    }
    if (aside >= 0)
        return TWebMove{aside, free.front()};
    for (const TWebSlot& s : web.slots)
        if (web.Piece(s.occupant))
            return TWebMove{s.occupant, free.front()};
    return std::nullopt;
}

// --- The garden door.

struct TGardenElement
{
    int index = -1;
    // Numbers under 100 are pieces or pictures; 100 + n marks the slot for number n.
    int mutex = -1;
    bool shown = false;
    TPoint click;
};

struct TGarden
{
    bool open = false;
    bool solved = false;
    int phase = 0;
    int held = -1;
    int max = 0;
    std::vector<int> want;
    std::vector<TGardenElement> elements;

    int Shown(int n) const
    {
        int count = 0;
        for (const TGardenElement& e : elements)
            count += e.shown && e.mutex == n ? 1 : 0;
        return count;
    }
    bool HasHidden(int n) const
    {
        for (const TGardenElement& e : elements)
            if (!e.shown && e.mutex == n)
                return true;
        return false;
    }
    // A negative x means there is no point to press, so such a slot is passed over.
    const TGardenElement* SlotOf(int n) const
    {
        for (const TGardenElement& e : elements)
            if (e.mutex == 100 + n && e.click.x >= 0.0f)
                return &e;
        return nullptr;
    }
    // The number's shown count wanted, -1 for one no entry of "points" names.
    int Want(int n) const { return n >= 0 && static_cast<size_t>(n) < want.size() && n < max ? want[static_cast<size_t>(n)] : -1; }
};

TGarden ReadGarden(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("garden");
    TGarden garden;
    garden.open = answer.Int("open") == 1;
    garden.solved = answer.Int("solved") == 1;
    garden.phase = answer.Int("phase");
    garden.held = answer.Has("held") ? answer.Int("held") : -1;
    garden.max = answer.Int("max");
    garden.want = AnswerInts(answer.Text("want"), '+');
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> f = Fields(answer, "e", i);
        if (f.size() == 5)
            garden.elements.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), f[2] == "1",
                                       {AnswerNumber(f[3]), AnswerNumber(f[4])}});
    }
    return garden;
}

struct TGardenMove
{
    TPoint from;
    TPoint to;
};

// A shown piece or picture its number has too many of onto a slot whose picture is wanting
// and still hidden; with none, any shown piece let go where it lies (it flies back, and the end
// of the flight judges the door).
std::optional<TGardenMove> ChooseGardenMove(const TGarden& garden)
{
    // Numbers short of their count that can really be filled: a hidden picture and a slot to drop
    // on are both needed, so SlotOf is not null for them further down.
    std::vector<int> wanting;
    for (int n = 1; n < 100; ++n)
        if (garden.Want(n) > garden.Shown(n) && garden.HasHidden(n) && garden.SlotOf(n))
            wanting.push_back(n);
    for (const TGardenElement& e : garden.elements) {
        // Skips what must stay. With wanted counts 0, 2, 1 for numbers 0, 1, 2, and one piece of
        // number 1 and two of number 2 shown, a piece of number 2 is spare and goes to slot 101. A
        // number without an entry wants -1, so a shown piece of it is spare too.
        if (!e.shown || e.mutex < 0 || e.mutex >= 100 || e.click.x < 0.0f || garden.Shown(e.mutex) <= garden.Want(e.mutex))
            continue;
        for (const int n : wanting)
            if (n != e.mutex)
                return TGardenMove{e.click, garden.SlotOf(n)->click};
    }
    for (const TGardenElement& e : garden.elements)
        if (e.shown && e.mutex >= 0 && e.mutex < 100 && e.click.x >= 0.0f)
            return TGardenMove{e.click, e.click};
    return std::nullopt;
}

// Waits until the played game has ended or its answer, read by `read`, holds `done`.
template <class T>
bool WaitOn(IGameController& game, int played, T (*read)(IGameController&), const std::string& step,
            const std::function<bool(const T&)>& done, std::string* why)
{
    // GameEnded is asked first, so an ended game finishes the wait without reading the board
    // again; otherwise each check takes a new reading.
    return WaitFor(game, step, [&] { return GameEnded(game, played) || done(read(game)); }, why);
}

} // namespace
} // namespace slot_solvers

bool SolveColorWeb(IGameController& game, std::string* why)
{
    using namespace slot_solvers;
    const int played = game.State().Int("played");
    // Taking std::function here turns the lambdas below into the exact type WaitOn needs to deduce
    // T; a bare lambda passed straight to WaitOn would not compile.
    const auto wait = [&](const std::string& step, const std::function<bool(const TWeb&)>& done) {
        return WaitOn(game, played, ReadWeb, step, done, why);
    };
    const auto rest = [&] {
        // A running action also ends this wait, although the web takes no press then: the move
        // step must get its turn to wait out the win effect.
        return wait("the web taking a press", [](const TWeb& w) { return w.action != 0 || (w.open && w.held < 0); });
    };
    const auto move = [&]() -> std::optional<bool> {
        const TWeb web = ReadWeb(game);
        // The condition is constantly false, so this wait succeeds only by the game ending.
        if (web.action != 0)
            return wait("the end of the web's win effect", [](const TWeb&) { return false; });
        const std::optional<TWebMove> next = ChooseWebMove(web);
        if (!next) {
            *why = game.Failure("a free slot to carry a piece of the web to");
            return false;
        }
        const TWebPiece* piece = web.Piece(next->piece);
        const TWebSlot& slot = web.slots[static_cast<size_t>(next->slot)];
        if (!piece || piece->click.x < 0.0f) {
            *why = game.Failure("a press point on the web's piece " + std::to_string(next->piece));
            return false;
        }
        const int index = piece->index;
        game.Click(piece->click.x, piece->click.y);
        // Asks for this very piece: another one picked up by the click does not satisfy the wait.
        // The slot is clicked after this, as the put-down needs the piece in hand.
        if (!wait("the web's piece " + std::to_string(index) + " picked up", [&](const TWeb& w) { return w.held == index; }))
            return false;
        game.Click(slot.at.x, slot.at.y);
        if (!wait("the web's piece " + std::to_string(index) + " put down", [](const TWeb& w) { return w.held < 0; }))
            return false;
        // An empty result is neither success nor failure: the move is done and play can go on.
        return std::nullopt;
    };
    return PlayMoves(game, played, "web of slots", 64, "moves", why, rest, move);
}

bool SolveDoorGarden(IGameController& game, std::string* why)
{
    using namespace slot_solvers;
    const int played = game.State().Int("played");
    const auto wait = [&](const std::string& step, const std::function<bool(const TGarden&)>& done) {
        return WaitOn(game, played, ReadGarden, step, done, why);
    };
    const auto rest = [&] {
        return wait("the garden door taking a drag",
                    [](const TGarden& g) { return g.open && g.phase == 0 && g.held < 0; });
    };
    const auto move = [&]() -> std::optional<bool> {
        const std::optional<TGardenMove> next = ChooseGardenMove(ReadGarden(game));
        if (!next) {
            *why = game.Failure("a piece of the garden door to drag");
            return false;
        }
        game.Drag(next->from.x, next->from.y, next->to.x, next->to.y);
        // Waits out the flight as well as the release, so the next choice does not count pieces
        // while they are still moving.
        if (!wait("the garden door's drop ended", [](const TGarden& g) { return g.phase == 0 && g.held < 0; }))
            return false;
        return std::nullopt;
    };
    // The limit of 64 drags bounds a door that does not get solved.
    return PlayMoves(game, played, "garden door", 64, "drags", why, rest, move);
}
