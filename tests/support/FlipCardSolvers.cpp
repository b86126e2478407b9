/*
 * Plays a board of two-sided tiles to its end by search rather than by a stored solution. Each
 * round waits until the board rests, reads it into a TBoard, and tries every set of clickable
 * tiles on a table of sides, without touching the game. One tile is then clicked and its turn
 * awaited. The next round starts from a new reading, so no plan is carried over from one click to
 * the next.
 */
#include "support/FlipCardSolvers.h"

#include <bit>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{
// The index is the tile's own number in the answer, not its position in the board's vector; linked
// holds such indexes too.
struct TTile
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    bool clickable = false;
    int side = 0;
    // Item numbers by side, so side must be 0 or 1; the list at side is the one counted.
    std::vector<int> items[2];
    std::vector<int> linked;
};

struct TBoard
{
    bool ready = false;
    // Item number to how many of it must show.
    std::map<int, int> targets;
    std::vector<TTile> tiles;
};

// A dash or an empty text gives an empty list; "3+5" split by '+' gives 3 and 5.
std::vector<int> Numbers(const std::string& text, char by)
{
    std::vector<int> out;
    if (text == "-" || text.empty())
        return out;
    for (const std::string& piece : SplitAnswerField(text, by))
        out.push_back(std::atoi(piece.c_str()));
    return out;
}

TBoard Board(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("tiles");
    TBoard board;
    board.ready = answer.Int("open") != 0 && answer.Int("busy") == 0 && answer.Int("phase") == 0;
    const std::string targets = answer.Text("targets");
    if (targets != "-")
        for (const std::string& pair : SplitAnswerField(targets, '+')) {
            const std::vector<int> v = Numbers(pair, ':');
            // "7:2" asks for two of item 7; an entry that is not a pair is left out.
            if (v.size() == 2)
                board.targets[v[0]] = v[1];
        }
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(answer.Text(AnswerKey("t", i)), ',');
        if (row.size() < 9)
            continue;
        TTile tile;
        tile.index = std::atoi(row[0].c_str());
        tile.x = AnswerNumber(row[1]);
        tile.y = AnswerNumber(row[2]);
        tile.clickable = row[4] == "1";
        tile.side = std::atoi(row[5].c_str());
        tile.items[0] = Numbers(row[6], '+');
        tile.items[1] = Numbers(row[7], '+');
        tile.linked = Numbers(row[8], '+');
        board.tiles.push_back(tile);
    }
    return board;
}

// Needs an entry in sides for each tile on the board, since at() throws without one. Items that
// have no target do not affect the result.
bool CountsRight(const TBoard& board, const std::map<int, int>& sides)
{
    std::map<int, int> counts;
    for (const TTile& tile : board.tiles)
        for (const int item : tile.items[sides.at(tile.index)])
            ++counts[item];
    for (const auto& [item, count] : board.targets) {
        const auto found = counts.find(item);
        if (found == counts.end() || found->second != count)
            return false;
    }
    return true;
}

// The clickable tiles (positions in board.tiles) whose clicks together make the counts right,
// the fewest; false when none do.
bool FindClicks(const TBoard& board, std::vector<size_t>* clicks)
{
    std::vector<size_t> clickable;
    for (size_t k = 0; k < board.tiles.size(); ++k)
        if (board.tiles[k].clickable)
            clickable.push_back(k);
    // Sixteen tiles mean at most 65536 masks, each with its own table of sides; beyond that the
    // search gives up and leaves clicks as it was.
    if (clickable.size() > 16)
        return false;
    bool found = false;
    unsigned best = 0;
    for (unsigned mask = 0; mask < (1u << clickable.size()); ++mask) {
        // A mask with as many clicks as the best is passed over, so the lowest mask among the
        // fewest stays. Mask 0 comes first: counts already right give true with no clicks.
        if (found && std::popcount(mask) >= std::popcount(best))
            continue;
        std::map<int, int> sides;
        for (const TTile& tile : board.tiles)
            sides[tile.index] = tile.side;
        // Flips are XORs, so the order of clicks does not matter and a second click on a tile
        // would cancel the first. One bit per tile is therefore enough, and any click of the set
        // may be played first.
        for (size_t b = 0; b < clickable.size(); ++b)
            if (mask & (1u << b)) {
                const TTile& tile = board.tiles[clickable[b]];
                sides[tile.index] ^= 1;
                for (const int linked : tile.linked)
                    if (sides.count(linked))
                        sides[linked] ^= 1;
            }
        if (CountsRight(board, sides)) {
            found = true;
            best = mask;
        }
    }
    // With nothing found best is still 0 and the list ends empty, so the return value alone tells
    // this from a board already right.
    clicks->clear();
    for (size_t b = 0; b < clickable.size(); ++b)
        if (best & (1u << b))
            clicks->push_back(clickable[b]);
    return found;
}
} // namespace

bool SolveTwoSidedTiles(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    // Also true when the game has ended, so GameEnded is asked before the board is used again.
    const auto wait = [&](const std::string& step, const std::function<bool()>& done) {
        if (game.WaitUntil(step, [&] { return GameEnded(game, played) || done(); }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    for (int round = 0; round < 40; ++round) {
        if (!wait("the tiles taking a click", [&] { return Board(game).ready; }))
            return false;
        if (GameEnded(game, played))
            return true;
        const TBoard board = Board(game);
        std::vector<size_t> clicks;
        if (!FindClicks(board, &clicks)) {
            *why = "no clicks of the tiles bring every count right";
            return false;
        }
        // The counts already right but no turn has told the game yet: a tile turned and back.
        size_t next = 0;
        // Just the first click is played: from a plan of tiles 2 and 5, tile 2 is clicked and the
        // next round finds what remains.
        if (!clicks.empty())
            next = clicks.front();
        else {
            bool any = false;
            for (size_t k = 0; k < board.tiles.size() && !any; ++k)
                if (board.tiles[k].clickable) {
                    next = k;
                    any = true;
                }
            if (!any) {
                *why = "no tile to click";
                return false;
            }
        }
        const TTile& tile = board.tiles[next];
        // Kept from before the click, to be compared with later readings, where the tile is found
        // by index.
        const int index = tile.index;
        const int side = tile.side;
        game.Click(tile.x, tile.y);
        if (!wait("tile " + std::to_string(index) + " turned", [&] {
                const TBoard now = Board(game);
                for (const TTile& t : now.tiles)
                    if (t.index == index)
                        return t.side != side && now.ready;
                return false;
            }))
            return false;
    }
    *why = game.Failure("the end of the two-sided tiles within 40 turns");
    return false;
}
