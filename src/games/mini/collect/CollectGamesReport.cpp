#include "games/mini/collect/CollectGamesReport.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"

#include <cmath>
#include <cstdio>

std::string ReportCollectGame(CTemplateMiniGame& game, const std::string& words, int phase, bool ready,
                              const std::function<void(TSpriteStates&, const engVector& origin, TCollectPiece*)>& piece)
{
    const engVector origin = game.m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game.Elements();
    std::string out;
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        engVector at;
        e.GetAbsolutePosition(at);
        at += origin;
        const engVector click = ReportSpriteMiddle(game.HitSprite(e), at);
        TCollectPiece told;
        told.target = origin + e.need_position;
        piece(e, origin, &told);
        const int v0 = e.vector_int.size() > 0 ? e.vector_int[0] : 0;
        const int v1 = e.vector_int.size() > 1 ? e.vector_int[1] : 0;
        char entry[256];
        std::snprintf(entry, sizeof entry, " e%zu=%zu,%d,%d,%c,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%d",
                      i, i, e.id, e.mutex, told.role, std::lround(click.x), std::lround(click.y), std::lround(at.x),
                      std::lround(at.y), std::lround(told.target.x), std::lround(told.target.y), std::lround(e.angle * 1000.0f),
                      e.paint, e.first_angle, e.need_angle, v0, v1, e.currentState, e.visible ? 1 : 0, e.sequence,
                      told.travel, told.right ? 1 : 0, std::lround(e.min_length), e.parent);
        out += entry;
    }
    return "count=" + std::to_string(elements.size()) + words + " phase=" + std::to_string(phase) +
           " ready=" + (ready ? "1" : "0") + out;
}
