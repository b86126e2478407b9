#include "support/PaletteSolvers.h"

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

// The brush in hand with a paint on it: a press on brush 1 takes it, a press on paint 1 dips it.
bool DipBrush(IGameController& game, std::string* why)
{
    if (game.Ask("pieces").Int("loaded") == 1)
        return true;
    const TSolverAnswer at = game.Ask("pieces");
    if (at.Int("phase") != 1) {
        game.Click(static_cast<float>(at.Int("brush_x")), static_cast<float>(at.Int("brush_y")));
        if (!WaitFor(game, "the brush taken", [&] { return game.Finished() || game.Ask("pieces").Int("phase") == 1; }, why))
            return false;
    }
    game.Click(static_cast<float>(at.Int("paint_x")), static_cast<float>(at.Int("paint_y")));
    return WaitFor(game, "the brush dipped", [&] { return game.Finished() || game.Ask("pieces").Int("loaded") == 1; }, why);
}

} // namespace
} // namespace palette_solvers

bool SolvePaintedFlower(IGameController& game, std::string* why)
{
    using namespace palette_solvers;
    constexpr int kPainted = 3;
    constexpr int kLayerDone = 5;
    if (!WaitFor(game, "the flower's palette with brush 1 and paint 1", [&] {
            const TSolverAnswer now = game.Ask("pieces");
            const bool inHand = now.Int("phase") == 1 || now.Int("phase") == 2;
            return game.Finished() ||
                   (now.Text("kind") == "flower" && (now.Int("brush_x") >= 0 || inHand) && now.Int("paint_x") >= 0);
        }, why)) {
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
            if (!DipBrush(game, why))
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
