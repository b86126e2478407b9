/*
 * Builds the rows a collecting game answers the test hook with, out of small column functions that
 * are applied to the game's elements. The callback handed in supplies what differs between the
 * games (role, target, travel, placed flag), while places, angles and looks are read from the
 * element itself. The column functions hold a reference to the game, so the game must still exist
 * whenever the sheet runs them.
 */
#include "games/mini/collect/CollectGamesReport.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>
#include <utility>

namespace
{
// "x,y" of the point, each rounded to the nearest integer.
std::string Rounded(const engVector& point)
{
    // Halves go away from zero: (2.5, -2.5) reads "3,-3".
    return std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y));
}

// A column of a number of the element.
TReportColumn Whole(long (*of)(const TSpriteStates& e))
{
    return report::Of([of](int, const TSpriteStates& e) { return std::to_string(of(e)); });
}
} // namespace

void DeclareCollectWords(TReportSheet& sheet, CTemplateMiniGame& game, const int& phase, TCollectTell tell)
{
    using namespace report;
    // Starts from the defaults and lets the callback overwrite what it knows better. It runs anew
    // for each of the four columns that ask, so the callback must give the same answer each time
    // and change nothing.
    const auto told = [&game, tell = std::move(tell)](int index, const TSpriteStates& e) {
        const engVector origin = game.m_Puzzle.field_data.position;
        TCollectPiece piece;
        piece.target = origin + e.need_position;
        tell(index, e, origin, &piece);
        return piece;
    };
    // Its absolute place (its parents' added) on the design screen.
    const auto at = [&game](const TSpriteStates& e) {
        engVector place;
        e.GetAbsolutePosition(place);
        return place + game.m_Puzzle.field_data.position;
    };
    // The order here is the order of the values in a row, so a column put in the middle shifts
    // those behind it for whoever reads the answer. The angle goes out times 1000 and rounded:
    // 1.5708 gives 1571.
    std::vector<TReportColumn> columns = {
        Index(),
        Id(),
        Mutex(),
        Of([told](int i, const TSpriteStates& e) { return std::string(1, told(i, e).role); }),
        Of([&game, at](int, const TSpriteStates& e) { return Rounded(ReportSpriteMiddle(game.HitSprite(e), at(e))); }),
        Of([at](int, const TSpriteStates& e) { return Rounded(at(e)); }),
        Of([told](int i, const TSpriteStates& e) { return Rounded(told(i, e).target); }),
        Whole([](const TSpriteStates& e) { return SaturateCast<long>(std::round(e.angle * 1000.0f)); }),
        Field(&TSpriteStates::paint),
        Field(&TSpriteStates::first_angle),
        Field(&TSpriteStates::need_angle),
        Whole([](const TSpriteStates& e) { return long{e.vector_int.size() > 0 ? e.vector_int[0] : 0}; }),
        Whole([](const TSpriteStates& e) { return long{e.vector_int.size() > 1 ? e.vector_int[1] : 0}; }),
        Look(),
        Shown(),
        Field(&TSpriteStates::sequence),
        Of([told](int i, const TSpriteStates& e) { return std::to_string(told(i, e).travel); }),
        Of([told](int i, const TSpriteStates& e) { return std::string(told(i, e).right ? "1" : "0"); }),
        Whole([](const TSpriteStates& e) { return SaturateCast<long>(std::round(e.min_length)); }),
        Field(&TSpriteStates::parent),
    };
    sheet.Int("phase", phase).Ready().Rows("e", nullptr, std::move(columns));
}
