#include "support/PaletteSolvers.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace palette_solvers {
namespace {

// A part of the flower as the "pieces" answer gives it: its element index, where a click
// reaches its middle and its look.
struct TPart
{
    int index = -1;
    float x = 0.0f;
    float y = 0.0f;
    int look = 0;
};

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string word; std::getline(in, word, by);)
        out.push_back(word);
    return out;
}

std::vector<TPart> Parts(const TSolverAnswer& answer)
{
    std::vector<TPart> parts;
    for (int k = 0; answer.Has(AnswerKey("e", k)); ++k) {
        const std::vector<std::string> row = Split(answer.Text(AnswerKey("e", k)), ',');
        if (row.size() >= 9)
            parts.push_back({std::atoi(row[0].c_str()), AnswerNumber(row[3]), AnswerNumber(row[4]), std::atoi(row[8].c_str())});
    }
    return parts;
}

// Element indices joined by '+' ("-" for none).
std::vector<int> Indices(const std::string& text)
{
    std::vector<int> indices;
    for (const std::string& word : Split(text, '+'))
        if (word != "-" && !word.empty())
            indices.push_back(std::atoi(word.c_str()));
    return indices;
}

// The palette shows the brush and the paint a game's `question` names (or the brush is in hand).
bool WaitForPalette(IGameController& game, const char* question, const std::string& what, std::string* why)
{
    return WaitFor(game, what, [&] {
        const TSolverAnswer now = game.Ask(question);
        const bool inHand = now.Int("phase") == 1 || now.Int("phase") == 2;
        return game.Finished() || ((now.Int("brush_x") >= 0 || inHand) && now.Int("paint_x") >= 0);
    }, why);
}

// The current layer's parts still to paint, in the order they are to be painted: on from the
// last painted part in the layer's circular order, or the whole order when none is painted.
std::vector<int> StillToPaint(const TSolverAnswer& answer)
{
    const std::vector<int> order = Indices(answer.Text("order" + std::to_string(answer.Int("layer"))));
    const std::vector<int> painted = Indices(answer.Text("painted"));
    if (painted.empty() || order.empty())
        return order;
    size_t from = 0;
    while (from < order.size() && order[from] != painted.back())
        ++from;
    std::vector<int> left;
    for (size_t j = 1; from < order.size() && left.size() + painted.size() < order.size(); ++j)
        left.push_back(order[(from + j) % order.size()]);
    return left;
}

// The brush the game's `question` names in hand with its paint on it: a press on the brush takes
// it (or takes it up again where it was set down with that paint), a press on the paint dips it.
// A brush in hand with another paint cannot be dipped again; the game is left for that.
bool DipBrush(IGameController& game, const char* question, std::string* why)
{
    const TSolverAnswer at = game.Ask(question);
    if (at.Int("dipped") == 1)
        return true;
    const auto brush = [&] { game.Click(static_cast<float>(at.Int("brush_x")), static_cast<float>(at.Int("brush_y"))); };
    const auto dipped = [&] { return game.Finished() || game.Ask(question).Int("dipped") == 1; };
    const int phase = at.Int("phase");
    if (phase == 3 && at.Int("chosen") == 1) {
        brush();
        return WaitFor(game, "the painted brush taken up again", dipped, why);
    }
    if (phase == 2 || phase == 3) {
        *why = game.Failure("the brush in hand with another paint than the game's");
        return false;
    }
    if (phase != 1) {
        brush();
        if (!WaitFor(game, "the brush taken", [&] { return game.Finished() || game.Ask(question).Int("phase") == 1; }, why))
            return false;
    }
    game.Click(static_cast<float>(at.Int("paint_x")), static_cast<float>(at.Int("paint_y")));
    return WaitFor(game, "the brush dipped", dipped, why);
}

} // namespace
} // namespace palette_solvers

bool SolvePaintedFlower(IGameController& game, std::string* why)
{
    using namespace palette_solvers;
    constexpr int kPainted = 3;
    constexpr int kLayerDone = 5;
    if (!WaitForPalette(game, "pieces", "the flower's palette with brush 1 and paint 1", why)) {
        *why += "; the pieces:";
        for (const auto& [key, value] : game.Ask("pieces").values)
            if (key.size() < 2 || key[0] != 'e')
                *why += " " + key + "=" + value;
        return false;
    }
    for (int layer = game.Ask("pieces").Int("layer"); layer < 2 && !game.Finished(); ++layer) {
        for (int part : StillToPaint(game.Ask("pieces"))) {
            if (game.Finished())
                return true;
            if (!DipBrush(game, "pieces", why))
                return false;
            if (game.Finished())
                return true;
            const auto find = [&](const TSolverAnswer& answer) {
                for (const TPart& p : Parts(answer))
                    if (p.index == part)
                        return p;
                return TPart{};
            };
            const TPart target = find(game.Ask("pieces"));
            if (target.index < 0) {
                *why = game.Failure("part " + std::to_string(part) + " in the pieces");
                return false;
            }
            game.Click(target.x, target.y);
            if (!WaitFor(game, "part " + std::to_string(part) + " painted", [&] {
                    if (game.Finished())
                        return true;
                    const TSolverAnswer now = game.Ask("pieces");
                    const int look = find(now).look;
                    return look == kPainted || look == kLayerDone || now.Int("layer") > layer;
                }, why))
                return false;
        }
    }
    return WaitFor(game, "the flower painted", [&] { return game.Finished(); }, why);
}

bool SolvePaletteFlower(IGameController& game, std::string* why)
{
    using namespace palette_solvers;
    constexpr int kOver = 1;
    constexpr int kFinished = 3;
    const int played = game.State().Int("played");
    for (int press = 0; press < 60; ++press) {
        if (GameEnded(game, played))
            return true;
        // A restored game starts with an empty hand: the brush is dipped again.
        if (!WaitForPalette(game, "palette", "the palette flower's palette with the layer's brush and paint", why) ||
            (!GameEnded(game, played) && !DipBrush(game, "palette", why)))
            return false;
        if (!WaitFor(game, "the petals taking presses",
                     [&] { return GameEnded(game, played) || game.Ask("elements").Int("phase") == 1; }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        // The next petal of the layer's sequence; after a restore, whose painted petals take no
        // press, the first unpainted one starts the layer again.
        const TSolverAnswer answer = game.Ask("elements");
        const std::vector<int> sequence = AnswerInts(answer.Text("seq"), '+');
        const auto row = [&](const TSolverAnswer& from, int index) {
            return SplitAnswerField(from.Text(AnswerKey("e", index)), ',');
        };
        const auto mode = [&](const TSolverAnswer& from, int index) {
            const std::vector<std::string> r = row(from, index);
            return r.size() > 2 ? std::atoi(r[2].c_str()) : -1;
        };
        const size_t presses = static_cast<size_t>(std::max(0, answer.Int("presses")));
        int next = -1;
        if (presses < sequence.size() && mode(answer, sequence[presses]) != kFinished)
            next = sequence[presses];
        for (size_t k = 0; next < 0 && k < sequence.size(); ++k)
            if (mode(answer, sequence[k]) != kFinished)
                next = sequence[k];
        const std::vector<std::string> target = next >= 0 ? row(answer, next) : std::vector<std::string>{};
        if (target.size() < 5) {
            *why = game.Failure("a petal of the layer's sequence \"" + answer.Text("seq") + "\" to paint");
            return false;
        }
        game.MoveTo(AnswerNumber(target[3]), AnswerNumber(target[4]));
        const std::string lit = "petal " + std::to_string(next) + " lit under the brush";
        if (!WaitFor(game, lit, [&] {
                const TSolverAnswer now = game.Ask("elements");
                return GameEnded(game, played) || now.Int("phase") != 1 || mode(now, next) == kOver;
            }, why))
            return false;
        if (GameEnded(game, played))
            return true;
        const std::string before = answer.Text("seq") + "/" + std::to_string(presses);
        game.Button(true);
        game.Settle();
        game.Button(false);
        if (!WaitFor(game, "the press on petal " + std::to_string(next) + " taken", [&] {
                const TSolverAnswer now = game.Ask("elements");
                return GameEnded(game, played) || now.Int("phase") != 1 || now.Text("seq") + "/" + now.Text("presses") != before;
            }, why))
            return false;
    }
    return WaitFor(game, "the blue flower painted", [&] { return GameEnded(game, played); }, why);
}
