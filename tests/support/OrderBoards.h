// What the solvers of the boards whose pieces stand in an order share: the answer's opening
// words, its order ("+"-joined indices, "-" for none) and its rows of fields ("e0", "e1", ...),
// and the search for the first move of the shortest run that puts every piece on its goal.
#pragma once

#include "support/GameSolvers.h"

#include <cstddef>
#include <map>
#include <queue>
#include <string>
#include <vector>

// The words every such board answers with.
struct TBoardHead
{
    bool open = false;
    bool solved = false;
    int phase = 0;
};

void ReadBoardHead(const TSolverAnswer& answer, TBoardHead& head);
// The indices under `key`; none for "-".
std::vector<int> AnswerOrder(const TSolverAnswer& answer, const std::string& key);
// The rows "e0", "e1", ... ("count" of them) split at ','; those of fewer than `fields` are left out.
std::vector<std::vector<std::string>> AnswerRows(const TSolverAnswer& answer, size_t fields);

// Breadth first from `start` over the states `move(state, k, next)` makes (k below `moves`; false
// where move k does not apply), each remembering the move it was first reached by: the first move
// of the shortest run to a state `home` takes. -1 when `start` is home already, or when none is
// found before `most` states are known.
template <class TState, class TMove, class THome>
int FirstMoveHome(const TState& start, size_t moves, size_t most, TMove move, THome home)
{
    if (home(start))
        return -1;
    std::map<TState, int> first;
    std::queue<TState> open;
    first[start] = -1;
    open.push(start);
    while (!open.empty() && first.size() < most) {
        const TState state = open.front();
        open.pop();
        for (size_t k = 0; k < moves; ++k) {
            TState next;
            if (!move(state, k, next) || first.count(next))
                continue;
            const int m = first[state] < 0 ? static_cast<int>(k) : first[state];
            first[next] = m;
            if (home(next))
                return m;
            open.push(next);
        }
    }
    return -1;
}

// For pieces in an order, `at[i]` the piece resting on spot i: every spot holds the piece whose
// goal is that spot's place, `order[i]` naming the piece (as a spot it started on) on spot i.
template <class TPiece>
bool OrderHome(const std::vector<const TPiece*>& at, const std::vector<int>& order)
{
    for (size_t i = 0; i < at.size(); ++i) {
        const TPiece& p = *at[static_cast<size_t>(order[i])];
        if (p.nx != at[i]->x || p.ny != at[i]->y)
            return false;
    }
    return true;
}

// A piece of such a board: its index, where a press takes it, where it stands and its goal.
struct TOrderPiece
{
    int index = -1;
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
};

// The piece of a row's first seven fields.
TOrderPiece ReadOrderPiece(const std::vector<std::string>& f);

// The order 0, 1, ..., n - 1.
std::vector<int> FirstOrder(size_t n);

// The element of `list` whose `index` is `index`; null for none.
template <class T>
const T* ByIndex(const std::vector<T>& list, int index)
{
    for (const T& e : list)
        if (e.index == index)
            return &e;
    return nullptr;
}
