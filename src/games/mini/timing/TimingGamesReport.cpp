/*
 * Declares the element rows that timing games share in their reports. The game's callback fills a
 * TTimingPiece for an element, and small functions turn it into the text of each column.
 */
#include "games/mini/timing/TimingGamesReport.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"

#include <cmath>
#include <string>
#include <utility>

namespace
{
std::string Rounded(const engVector& point)
{
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}
} // namespace

TReportSheet& DeclareTimingElements(TReportSheet& sheet, CTemplateMiniGame& game, const char* kind, TTimingPieceOf piece)
{
    using namespace report;
    const auto at = [&game](const TSpriteStates& e) { return game.m_Puzzle.field_data.position + e.position; };
    // Both ends of the way start at the field's origin, so a piece the callback leaves alone still
    // has defined values. The game is held by reference and must outlive these functions.
    const auto told = [&game, at, piece = std::move(piece)](const TSpriteStates& e) {
        TTimingPiece result;
        result.low = result.high = game.m_Puzzle.field_data.position;
        piece(e, at(e), &result);
        return result;
    };
    const auto role = [told](int, const TSpriteStates& e) { return std::string(1, told(e).role); };
    // This is the middle of the sprite that takes the hit, which can differ from the element's
    // place told below.
    const auto click = [&game, at](int, const TSpriteStates& e) { return Rounded(ReportSpriteMiddle(game.HitSprite(e), at(e))); };
    const auto place = [at](int, const TSpriteStates& e) { return Rounded(at(e)); };
    const auto way = [told](int, const TSpriteStates& e) {
        const TTimingPiece p = told(e);
        // A running piece between (120, 300) and (480, 300) reads "1,120,300,480,300".
        return std::string(p.running ? "1," : "0,") + Rounded(p.low) + "," + Rounded(p.high);
    };
    const auto ties = [](int, const TSpriteStates& e) { return ReportJoin(e.vector_int); };
    return sheet.Kind(kind).Ready().Rows(
        "e", nullptr,
        {Index(), Id(), Mutex(), Of(role), Of(click), Of(place), Look(), Shown(), Field(&TSpriteStates::sequence),
         Field(&TSpriteStates::first_state), Of(way), Of(ties)});
}
