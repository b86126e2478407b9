/*
 * Builds the answer as one string, the game's own numbers first and then an entry per element in
 * list order, joining `head` and `tail` unchanged, so each must bring its own leading space.
 */
#include "games/mini/layered/LayeredGamesReport.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/framework/MiniGameReport.h"
#include "games/mini/layered/CLayeredMiniGame.h"

#include <cmath>
#include <cstdio>

std::string ReportLayeredGame(CLayeredMiniGame& game, const char* kind, bool busyOffIdle, const std::string& head,
                              const std::function<std::array<long, 4>(TSpriteStates&)>& columns, const std::string& tail)
{
    const bool busy = !game.IsStartDelayOver() || (busyOffIdle && game.m_Phase != CLayeredMiniGame::kIdle);
    std::string out = std::string("kind=") + kind + " layer=" + std::to_string(game.m_Layer) +
                      " phase=" + std::to_string(game.m_Phase) + " busy=" + (busy ? "1" : "0") + head;
    std::vector<TSpriteStates>& elements = game.Elements();
    out += " count=" + std::to_string(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        // The middle of its first look.
        const engVector at =
            ReportSpriteMiddle(e.statesSprites.empty() ? nullptr : e.statesSprites.front(), game.PlaceOf(e));
        const bool inLayer = game.m_Pieces.layerMap == ELayerMap::None || game.InCurrentLayer(&e);
        const bool onStart = e.position == e.startPosition;
        // An empty function would throw when called, so it is tested first.
        const std::array<long, 4> told = columns ? columns(e) : std::array<long, 4>{0, 0, 0, 0};
        char entry[224];
        // Both angles go out in milliradians, which makes them comparable: `angle` is in radians
        // and `need_angle` in degrees, so 1.5708 and 90 both print 1571. An entry longer than the
        // buffer would be cut, not written past its end.
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%ld,%ld,%d,%d,%d,%ld,%ld,%d,%ld,%ld,%ld,%ld", static_cast<int>(i),
                      static_cast<int>(i), e.id, e.mutex, std::lround(at.x), std::lround(at.y), e.currentState, inLayer ? 1 : 0,
                      onStart ? 1 : 0, std::lround(e.angle * 1000.0f),
                      std::lround(static_cast<float>(e.need_angle) * CLayeredMiniGame::kDegree * 1000.0f), e.paint, told[0],
                      told[1], told[2], told[3]);
        out += entry;
    }
    return out + tail;
}
