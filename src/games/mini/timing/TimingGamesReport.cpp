#include "games/mini/timing/TimingGamesReport.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"

#include <cmath>
#include <cstdio>

std::string ReportTimingGame(CTemplateMiniGame& game, const char* kind, int phase, int level,
                             const std::function<void(TSpriteStates&, const engVector& at, TTimingPiece*)>& piece)
{
    const engVector origin = game.m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game.Elements();
    std::string out = std::string(" kind=") + kind + " phase=" + std::to_string(phase) +
                      " ready=" + (game.IsStartDelayOver() ? "1" : "0") + " level=" + std::to_string(level);
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        const engVector at = origin + e.position;
        const engVector click = ReportSpriteMiddle(game.HitSprite(e), at);
        TTimingPiece told;
        told.low = origin;
        told.high = origin;
        piece(e, at, &told);
        char entry[256];
        std::snprintf(entry, sizeof entry, " e%zu=%zu,%d,%d,%c,%ld,%ld,%ld,%ld,%d,%d,%d,%d,%d,%ld,%ld,%ld,%ld,%s", i, i, e.id,
                      e.mutex, told.role, std::lround(click.x), std::lround(click.y), std::lround(at.x), std::lround(at.y),
                      e.currentState, e.visible ? 1 : 0, e.sequence, e.first_state, told.running ? 1 : 0,
                      std::lround(told.low.x), std::lround(told.low.y), std::lround(told.high.x), std::lround(told.high.y),
                      ReportJoin(e.vector_int).c_str());
        out += entry;
    }
    return "count=" + std::to_string(elements.size()) + out;
}
