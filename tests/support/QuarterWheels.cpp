/*
 * Turns the test hook's text answers into the two-wheel board the solvers read, and plans their
 * clicks by a breadth-first search over quarter positions counted from where the wheels stand now.
 */
#include "support/QuarterWheels.h"

#include <vector>

void ReadQuarterWheels(const TSolverAnswer& answer, TQuarterWheels& board)
{
    board.state = answer.Int("state");
    board.open = answer.Int("open") == 1 && answer.Int("ready") == 1;
    board.playable = answer.Int("playable") == 1;
    AnswerPoint(answer, "a", 1, board.ax, board.ay);
    AnswerPoint(answer, "b", 1, board.bx, board.by);
}

void AnswerPoint(const TSolverAnswer& answer, const char* key, size_t from, float& x, float& y)
{
    const std::vector<std::string> f = SplitAnswerField(answer.Text(key), ',');
    // With from 1 the text needs three fields; a shorter one leaves both coordinates untouched.
    if (f.size() >= from + 2) {
        x = AnswerNumber(f[from]);
        y = AnswerNumber(f[from + 1]);
    }
}

bool PlanQuarterClicks(const std::function<void(char wheel, int& a, int& b)>& click,
                       const std::function<bool(int a, int b)>& meets, std::string* clicks)
{
    struct TNode
    {
        int a = 0;
        int b = 0;
        std::string path;
    };
    std::vector<TNode> queue{{0, 0, ""}};
    std::vector<bool> seen(16, false);
    seen[0] = true;
    for (size_t at = 0; at < queue.size(); ++at) {
        // Copied, since the push_back below may move the queue's storage.
        const TNode node = queue[at];
        if (meets(node.a, node.b)) {
            *clicks = node.path;
            return true;
        }
        for (const char wheel : {'A', 'B'}) {
            TNode next{node.a, node.b, node.path + wheel};
            click(wheel, next.a, next.b);
            // Needs click to keep both quarters within 0 to 3: a 2 and b 3 give slot 11 of 16.
            if (!seen[static_cast<size_t>(next.a * 4 + next.b)]) {
                seen[static_cast<size_t>(next.a * 4 + next.b)] = true;
                queue.push_back(next);
            }
        }
    }
    return false;
}
