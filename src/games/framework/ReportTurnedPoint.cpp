#include "games/framework/ReportTurnedPoint.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"

engVector ReportTurnedOpaquePoint(CTemplateMiniGame& game, const TSpriteStates& element)
{
    engVector place;
    element.GetAbsolutePosition(place);
    place = game.m_Puzzle.field_data.position + place;
    engVector at = place;
    // The pick turns the pointer back by the angle: the drawn point is the unturned one turned on.
    if (ReportOpaqueGridPoint(game.HitSprite(element), place, &at))
        at = CTemplateMiniGame::RotatePointAround(place, at, -element.angle);
    return at;
}
