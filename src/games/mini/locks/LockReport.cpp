/*
 * Turns an element's place on the field into the "x:y" text of a click point, either directly or,
 * through ClickMiddle, appended to a report column.
 */
#include "games/mini/locks/LockReport.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"

std::string ReportClickPoint(CTemplateMiniGame& game, int index)
{
    const TSpriteStates* e = game.ElementAt(index);
    // An index without an element still gives two numbers.
    if (!e)
        return "-1:-1";
    engVector at;
    e->GetAbsolutePosition(at);
    const engVector click = ReportSpriteMiddle(game.HitSprite(*e), game.m_Puzzle.field_data.position + at);
    return ReportNumber(click.x) + ':' + ReportNumber(click.y);
}

TReportColumn ClickMiddle()
{
    return {[](std::string& out, char, CTemplateMiniGame& game, int index, const TSpriteStates&) {
        out += ReportClickPoint(game, index);
    }};
}
