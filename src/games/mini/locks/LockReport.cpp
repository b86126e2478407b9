#include "games/mini/locks/LockReport.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"

#include <cmath>
#include <utility>

std::string ReportClickPoint(CTemplateMiniGame& game, int index)
{
    const TSpriteStates* e = game.ElementAt(index);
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

namespace
{
// The middle of the element's hit picture placed at the point (field units), rounded: "x,y".
TReportColumn MiddleAt(engVector TSpriteStates::*point)
{
    return {[point](std::string& out, char between, CTemplateMiniGame& game, int, const TSpriteStates& e) {
        const engVector middle = ReportSpriteMiddle(game.HitSprite(e), game.m_Puzzle.field_data.position + e.*point);
        out += std::to_string(std::lround(middle.x));
        out += between;
        out += std::to_string(std::lround(middle.y));
    }};
}
} // namespace

TReportSheet& DeclarePieces(TReportSheet& sheet, const char* kind, std::function<bool()> busy,
                            TReportSheet::TFilter right)
{
    using namespace report;
    const auto counted = [right = std::move(right)](int, const TSpriteStates& e) {
        return std::string(right && right(e) ? "1" : "0");
    };
    const auto looks = [](int, const TSpriteStates& e) { return std::to_string(static_cast<int>(e.States.size())); };
    return sheet.Answer("pieces")
        .Kind(kind)
        .Flag("busy", std::move(busy))
        .Rows("e", nullptr,
              {Index(), Id(), Mutex(), MiddleAt(&TSpriteStates::position), MiddleAt(&TSpriteStates::need_position),
               Field(&TSpriteStates::frame), Look(), Of(counted), Field(&TSpriteStates::sequence),
               Field(&TSpriteStates::need_state), Of(looks)});
}
