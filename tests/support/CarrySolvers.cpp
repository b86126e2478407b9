/*
 * Solves the key game with clicks, working only from the "steps" answer. The solver loops: it
 * waits until the key is ready, reads the board afresh, makes the first move still missing and
 * waits until a later answer shows its effect. Pieces come before depths and the test button comes
 * last, because a stage is reached only when the one before it finds nothing to do. The played
 * count taken at the start lets every wait notice the end of the game, which the top of the loop
 * turns into success.
 */
#include "support/CarrySolvers.h"

#include <cstdlib>
#include <vector>

namespace
{
// One reading of the answer. Nothing updates it after a click, so pointers into its lists serve
// only the move they were picked for.
struct TKeyBoard
{
    struct TSlot
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
        // needDepth and needPaint are what the slot wants; depth and piece are what it has now,
        // piece being compared with the pieces' ids.
        int depth = 0, needDepth = 0, needPaint = 0, piece = 0;
    };
    struct TPiece
    {
        int id = 0;
        float x = 0.0f, y = 0.0f;
        int paint = 0;
        // Where a click picks the piece up, which may differ from x and y, the place that is lined
        // up with a slot's.
        float cx = 0.0f, cy = 0.0f;
    };
    struct TSelector
    {
        int id = 0;
        float cx = 0.0f, cy = 0.0f;
        int brush = 0, paint = 0;
    };
    std::vector<TSlot> slots;
    std::vector<TPiece> pieces;
    std::vector<TSelector> selectors;
    float buttonX = -1.0f, buttonY = -1.0f;
};

// A row whose field count is not exactly the expected one is dropped without a word, so a list can
// be shorter than its count in the answer.
TKeyBoard ReadKey(const TSolverAnswer& steps)
{
    TKeyBoard board;
    const auto row = [&](const char* prefix, int i) { return SplitAnswerField(steps.Text(AnswerKey(prefix, i)), ','); };
    const auto n = [](const std::string& text) { return std::atoi(text.c_str()); };
    // The braces fill the struct in the order its fields are declared, so the row's order and the
    // struct's have to change together.
    for (int i = 0; i < steps.Int("slots"); ++i)
        if (const std::vector<std::string> s = row("s", i); s.size() == 7)
            board.slots.push_back({n(s[0]), AnswerNumber(s[1]), AnswerNumber(s[2]), n(s[3]), static_cast<int>(AnswerNumber(s[4])),
                                   static_cast<int>(AnswerNumber(s[5])), n(s[6])});
    for (int i = 0; i < steps.Int("pieces"); ++i)
        if (const std::vector<std::string> p = row("p", i); p.size() == 6)
            board.pieces.push_back({n(p[0]), AnswerNumber(p[1]), AnswerNumber(p[2]), n(p[3]), AnswerNumber(p[4]), AnswerNumber(p[5])});
    for (int i = 0; i < steps.Int("selectors"); ++i)
        if (const std::vector<std::string> e = row("e", i); e.size() == 6)
            board.selectors.push_back({n(e[0]), AnswerNumber(e[1]), AnswerNumber(e[2]), n(e[3]), n(e[4])});
    const std::vector<std::string> button = SplitAnswerField(steps.Text("button"), ',');
    if (button.size() == 2)
    {
        board.buttonX = AnswerNumber(button[0]);
        board.buttonY = AnswerNumber(button[1]);
    }
    return board;
}
} // namespace

// Per slot, the piece of the wanted "paint" picked up and put down where its picture covers the
// slot's exactly (the pointer moved by the slot's offset from the piece); then per slot the
// selector of its wanted depth; then the test button. Each move is chosen on the key as it is
// now (a restored key starts with its slots empty), for at most 40 moves.
bool SolveMakeTheKey(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto ended = [&] { return GameEnded(game, played); };
    // The end of the game satisfies every step, so a win in the middle of one is not reported as a
    // failure.
    const auto wait = [&](const std::string& step, const std::function<bool(const TSolverAnswer&)>& done) {
        return WaitFor(game, step, [&] { return ended() || done(game.Ask("steps")); }, why);
    };
    for (int move = 0; move < 40; ++move)
    {
        if (!wait("the key ready", [](const TSolverAnswer& s) { return s.Int("ready") == 1; }))
            return false;
        if (ended())
            return true;
        const TSolverAnswer steps = game.Ask("steps");
        const TKeyBoard board = ReadKey(steps);
        const TKeyBoard::TSlot* slot = nullptr;
        const TKeyBoard::TPiece* piece = nullptr;
        // The test on slot keeps the first match in list order; a match already lying in its slot
        // is passed over.
        for (const TKeyBoard::TSlot& s : board.slots)
            for (const TKeyBoard::TPiece& p : board.pieces)
                if (!slot && p.paint == s.needPaint && s.piece != p.id)
                {
                    slot = &s;
                    piece = &p;
                }
        if (slot)
        {
            const int slotId = slot->id;
            const int pieceId = piece->id;
            game.Click(piece->cx, piece->cy);
            if (!wait("piece " + std::to_string(pieceId) + " picked up", [&](const TSolverAnswer& s) { return s.Int("held") == pieceId; }))
                return false;
            // With the piece at 100,50, its click point at 110,60 and the slot at 300,80, the
            // second click goes to 310,90.
            game.Click(piece->cx + slot->x - piece->x, piece->cy + slot->y - piece->y);
            if (!wait("piece " + std::to_string(pieceId) + " into slot " + std::to_string(slotId), [&](const TSolverAnswer& s) {
                    // Each poll builds a new board, so the slot is found again by its id.
                    for (const TKeyBoard::TSlot& now : ReadKey(s).slots)
                        if (now.id == slotId)
                            return now.piece == pieceId && s.Int("ready") == 1;
                    return false;
                }))
                return false;
            continue;
        }
        const TKeyBoard::TSelector* selector = nullptr;
        // A selector's brush is the id of the slot it serves and its paint is the depth it sets;
        // selectors for a depth already reached are ignored.
        for (const TKeyBoard::TSlot& s : board.slots)
            for (const TKeyBoard::TSelector& e : board.selectors)
                if (!selector && e.brush == s.id && e.paint == s.needDepth && s.depth != s.needDepth)
                    selector = &e;
        if (selector)
        {
            const int slotId = selector->brush;
            const int depth = selector->paint;
            game.Click(selector->cx, selector->cy);
            if (!wait("slot " + std::to_string(slotId) + " at depth " + std::to_string(depth), [&](const TSolverAnswer& s) {
                    for (const TKeyBoard::TSlot& now : ReadKey(s).slots)
                        if (now.id == slotId)
                            return now.depth == depth;
                    return false;
                }))
                return false;
            continue;
        }
        // Nothing is left to move or set here, so a key that still cannot be tested ends the
        // attempt instead of repeating the same pass.
        if (steps.Int("testable") != 1)
        {
            *why = game.Failure("every slot filled with a piece the key wants");
            return false;
        }
        game.Click(board.buttonX, board.buttonY);
        if (!wait("the key tested", [](const TSolverAnswer& s) { return s.Int("phase") != 6; }))
            return false;
    }
    *why = game.Failure("the key made within 40 moves");
    return false;
}
