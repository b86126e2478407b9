#include "support/CardSolvers.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace
{
// A card as the "pieces" answer tells it: where a click reaches it, its kind, its look and
// whether the game counts it found.
struct TCard
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int sequence = 0;
    int state = 0;
    bool done = false;
};

struct TTable
{
    bool busy = true;
    // A card turned up shows look 3 while it turns, then its face (look 4).
    bool faceLook = false;
    std::vector<TCard> cards;
};

// The cards of the played game: "mutex" 100 for the double image and its carousel, any nonzero
// "mutex" for the memory pairs, and for the swapping pairs all but their hints (-100).
TTable Table(IGameController& game)
{
    const TSolverAnswer answer = game.Ask("pieces");
    TTable table;
    table.busy = answer.Int("busy") != 0;
    table.faceLook = answer.Text("kind") == "pairs";
    const bool swapping = answer.Text("kind") == "pairs";
    const bool anyNumbered = answer.Text("kind") == "memory" || swapping;
    for (int i = 0; i < answer.Int("count"); ++i) {
        const std::vector<std::string> row = SplitAnswerField(answer.Text(AnswerKey("e", i)), ',');
        if (row.size() < 13)
            continue;
        const int mutex = std::atoi(row[2].c_str());
        if (mutex == 0 || (!anyNumbered && mutex != 100) || (swapping && mutex == -100))
            continue;
        table.cards.push_back({std::atoi(row[0].c_str()), AnswerNumber(row[3]), AnswerNumber(row[4]), std::atoi(row[10].c_str()),
                               std::atoi(row[8].c_str()), row[9] == "1"});
    }
    return table;
}

// The card at that index of the element list; nothing when the answer has none.
std::optional<TCard> ByIndex(const TTable& table, int index)
{
    for (const TCard& card : table.cards)
        if (card.index == index)
            return card;
    return std::nullopt;
}
} // namespace

bool SolveCardPairs(IGameController& game, std::string* why)
{
    const int played = game.State().Int("played");
    const auto wait = [&](const std::string& step, const std::function<bool()>& done) {
        if (game.WaitUntil(step, [&] { return GameEnded(game, played) || done(); }))
            return true;
        *why = game.Failure(step);
        return false;
    };
    for (int round = 0; round < 60; ++round) {
        if (!wait("the cards taking a click", [&] { return !Table(game).busy; }))
            return false;
        if (GameEnded(game, played))
            return true;
        const TTable table = Table(game);
        // The first card not found that has a partner not found (none face up: the table at rest).
        const TCard* first = nullptr;
        const TCard* second = nullptr;
        for (const TCard& a : table.cards)
            for (const TCard& b : table.cards)
                if (!first && a.index != b.index && !a.done && !b.done && a.sequence == b.sequence) {
                    first = &a;
                    second = &b;
                }
        if (!first)
            return wait("the end of the card game with every pair found", [] { return false; });
        const int firstIndex = first->index;
        const int secondIndex = second->index;
        const int kind = first->sequence;
        game.Click(first->x, first->y);
        if (!wait("card " + std::to_string(firstIndex) + " turned up", [&] {
                const TTable table = Table(game);
                const std::optional<TCard> now = ByIndex(table, firstIndex);
                return now && (now->state == 3 || (table.faceLook && now->state == 4));
            }))
            return false;
        // The partner where it stands now (a carousel does not move while a card is up).
        const std::optional<TCard> partner = ByIndex(Table(game), secondIndex);
        if (!partner) {
            *why = "the partner of card " + std::to_string(firstIndex) + " is gone";
            return false;
        }
        game.Click(partner->x, partner->y);
        if (!wait("the pair of kind " + std::to_string(kind) + " found", [&] {
                const TTable now = Table(game);
                const std::optional<TCard> a = ByIndex(now, firstIndex);
                const std::optional<TCard> b = ByIndex(now, secondIndex);
                return !now.busy && a && b && a->done && b->done;
            }))
            return false;
    }
    *why = game.Failure("the end of the card game within 60 pairs");
    return false;
}
