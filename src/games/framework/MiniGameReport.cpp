/*
 * Describes a mini-game's cells or elements as one line of text: a head with the count and kind,
 * then an entry for each. Spaces part the entries and commas the values, so lists within a value
 * use plus signs and colons. Element places are the field's position plus the element's own. Click
 * points are found by testing the sprite for opacity there, and a fixed fallback is written when
 * no opaque point turns up.
 */
#include "games/framework/MiniGameReport.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/framework/CPuzzleGame.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string ReportNumber(float value)
{
    char text[32];
    // Six significant digits without trailing zeros: 12.50 is written 12.5 and 1234567 is
    // 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string ReportPoints(const std::vector<engVector>& points)
{
    std::string out;
    for (const engVector& p : points) {
        if (!out.empty())
            out += '+';
        out += ReportNumber(p.x);
        out += ':';
        out += ReportNumber(p.y);
    }
    // The points (1, 2) and (3.5, 4) give "1:2+3.5:4"; the dash keeps an empty list from leaving
    // an empty value.
    return out.empty() ? "-" : out;
}

std::string ReportJoin(const std::vector<long>& values)
{
    std::string out;
    for (long v : values) {
        if (!out.empty())
            out += '+';
        out += std::to_string(v);
    }
    return out.empty() ? std::string("-") : out;
}

std::string ReportJoin(const std::vector<int>& values)
{
    return ReportJoin(std::vector<long>(values.begin(), values.end()));
}

engVector ReportSpriteMiddle(const CSprite* sprite, const engVector& at)
{
    if (!sprite)
        return at;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // `at` is where the anchor falls. With `at` (100, 100), anchor (10, 20) and a region of 40 x
    // 60, the corner is (90, 80) and the middle (110, 110).
    return engVector(at.x - ax + sprite->GetRegionWidth() * 0.5f, at.y - ay + sprite->GetRegionHeight() * 0.5f);
}

namespace
{
// The opaque point of the grid points (i, j) / grid, from `first` to `last` on both axes, over
// the sprite placed at `place`, nearest the sprite's middle.
bool NearestOpaqueGridPoint(CSprite* sprite, const engVector& place, int grid, int first, int last, engVector* out)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    // The place is the anchor's, so taking the anchor off gives the corner from which the grid is
    // measured.
    const engVector corner = place - engVector(ax, ay);
    const engVector middle = corner + engVector(w / 2.0f, h / 2.0f);
    const float g = static_cast<float>(grid);
    bool found = false;
    float best = 0.0f;
    for (int i = first; i <= last; ++i)
        for (int j = first; j <= last; ++j) {
            const engVector point = corner + engVector(w * static_cast<float>(i) / g, h * static_cast<float>(j) / g);
            if (!CTemplateMiniGame::IsOpaqueAt(sprite, place, point))
                continue;
            const float distance = (point - middle).Length();
            // The strict comparison keeps the earlier of two equally near points, the one further
            // left, or the upper one in the same column. `out` is written only on a find, so
            // callers can fill it with their fallback first.
            if (!found || distance < best) {
                found = true;
                best = distance;
                *out = point;
            }
        }
    return found;
}
} // namespace

bool ReportOpaqueGridPoint(CSprite* sprite, const engVector& place, engVector* out)
{
    constexpr int kGrid = 12;
    // Points 1 to 11 of 12 leave out the sprite's border, where a rounded click could fall
    // outside. A null sprite ends here, before its anchor is asked for.
    return sprite && NearestOpaqueGridPoint(sprite, place, kGrid, 1, kGrid - 1, out);
}

std::string ReportClickPoint(CTemplateMiniGame& game, const TSpriteStates& element)
{
    const engVector place = game.m_Puzzle.field_data.position + element.position;
    // Falls back to the element's place, so this text alone does not tell whether an opaque point
    // was found.
    engVector click = place;
    ReportOpaqueGridPoint(game.HitSprite(element), place, &click);
    return ReportNumber(click.x) + "," + ReportNumber(click.y);
}

std::string ReportOpaqueClickPoint(CTemplateMiniGame& game, const TSpriteStates& element)
{
    // Here the fallback is -1,-1, which does tell that there is no opaque point.
    engVector click(-1.0f, -1.0f);
    ReportOpaqueGridPoint(game.HitSprite(element), game.m_Puzzle.field_data.position + element.position, &click);
    return ReportNumber(click.x) + "," + ReportNumber(click.y);
}

bool ReportOpaqueDownPoint(CSprite* sprite, const engVector& place, engVector* out)
{
    if (!sprite)
        return false;
    const float h = sprite->GetRegionHeight();
    int first = -1;
    int last = -1;
    // Looks straight down from the place, one unit at a time: a height of 20.5 tests offsets 0 to
    // 20.
    for (int d = 0; d < static_cast<int>(h) + 1; ++d) {
        const engVector point(place.x, place.y + static_cast<float>(d));
        const bool opaque = CTemplateMiniGame::IsOpaqueAt(sprite, place, point);
        if (opaque && first < 0)
            first = d;
        if (opaque)
            last = d;
        // Only the first opaque run counts. Without this stop, a gap further down could lie
        // between `first` and `last`, and their middle might fall into it.
        if (!opaque && first >= 0)
            break;
    }
    if (first >= 0) {
        *out = engVector(place.x, place.y + 0.5f * static_cast<float>(first + last));
        return true;
    }
    // Nothing opaque below the place, as with a sprite anchored off its drawn part: the whole
    // sprite is searched, its border included.
    constexpr int kGrid = 15;
    return NearestOpaqueGridPoint(sprite, place, kGrid, 0, kGrid, out);
}

std::string ReportCells(CPuzzleGame& game, const std::wstring* letters)
{
    const TMiniGameField& field = game.m_Puzzle.field_data;
    const int n = CFieldMiniGame::CellsPerSide(field);
    std::string out;
    int count = 0;
    // Guards the divisions by n; without cells per side the report is only the head, with a count
    // of 0.
    if (n > 0) {
        const float w = static_cast<float>(field.width / n);
        const float h = static_cast<float>(field.height / n);
        for (const auto& [key, cell] : game.m_Cells) {
            // The key is column, then row: (2, 1) with 4 cells per side is index 6. The half added
            // below puts the point in the cell's middle.
            const int index = key.second * n + key.first;
            const float x = field.position.x + w * (static_cast<float>(key.first) + 0.5f);
            const float y = field.position.y + h * (static_cast<float>(key.second) + 0.5f);
            char entry[96];
            std::snprintf(entry, sizeof entry, " c%d=%d,%d,%ld,%ld", count++, index, cell.piece, SaturateCast<long>(std::round(x)),
                          SaturateCast<long>(std::round(y)));
            out += entry;
            if (letters) {
                // A cell past the end of the letters reports 0. The letter is written as its
                // number, so the narrow text needs no conversion of wide characters.
                const uint32_t letter = index < static_cast<int>(letters->size())
                                            ? static_cast<uint32_t>((*letters)[static_cast<size_t>(index)])
                                            : 0u;
                std::snprintf(entry, sizeof entry, ",%u", letter);
                out += entry;
            }
        }
    }
    return "count=" + std::to_string(count) + " n=" + std::to_string(n) + " kind=" + (letters ? "words" : "puzzle") + out;
}

std::string ReportTemplateElements(CTemplateMiniGame& game, const char* kind, const std::string& extra)
{
    const engVector origin = game.m_Puzzle.field_data.position;
    std::string out;
    int count = 0;
    for (TSpriteStates& element : game.Elements()) {
        // Stays -1,-1 when no opaque point is found, while the place itself is reported beside it.
        engVector point(-1.0f, -1.0f);
        const engVector place = origin + element.position;
        ReportOpaqueDownPoint(game.HitSprite(element), place, &point);
        // A ring's positions and the one it shows.
        const int steps = std::max(element.angles, 1);
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%ld,%ld,%ld,%ld,%d,%d,%d", count, count, element.id, element.mode,
                      SaturateCast<long>(std::round(point.x)), SaturateCast<long>(std::round(point.y)), SaturateCast<long>(std::round(place.x)), SaturateCast<long>(std::round(place.y)), steps,
                      AngleStepIndex(element.angle, steps), element.need_delta_first_angle);
        out += entry;
        ++count;
    }
    return "count=" + std::to_string(count) + " kind=" + kind + out + extra;
}

// Each entry joins what the element itself holds with what the game's callback tells about the
// piece. The callback must not be empty, since calling an empty std::function throws.
std::string ReportAssemblyGame(CTemplateMiniGame& game, const char* kind, bool busy, int level, int phase,
                               const std::function<void(TSpriteStates&, TAssemblyPiece*)>& piece, const std::string& extra)
{
    const engVector origin = game.m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game.Elements();
    std::string out;
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        engVector click(-1.0f, -1.0f);
        // A hidden element keeps -1,-1, as its sprite is not searched for a point to click.
        if (e.visible)
            ReportOpaqueGridPoint(game.HitSprite(e), origin + e.position, &click);
        TAssemblyPiece told;
        // Filled in before the callback, so a game that leaves it alone reports the element's own
        // position.
        told.at = e.position;
        piece(e, &told);
        std::string links;
        for (int id : e.vector_int) {
            if (!links.empty())
                links += '+';
            links += std::to_string(id);
        }
        // The parent's id is written only if an element with that id exists, else -1.
        const TSpriteStates* partner = game.GetElementById(e.parent);
        char entry[200];
        std::snprintf(entry, sizeof entry, " e%zu=%zu,%d,%d,%ld,%ld,%s,%s,%d,%d,%d,%d,", i, i, e.id, e.mutex,
                      SaturateCast<long>(std::round(click.x)), SaturateCast<long>(std::round(click.y)), ReportNumber(told.at.x).c_str(),
                      ReportNumber(told.at.y).c_str(), told.right ? 1 : 0, e.currentState, e.visible ? 1 : 0,
                      partner ? partner->id : -1);
        // The links and places can be of any length, so they are appended as strings instead of
        // going through the fixed buffer, which would cut them off.
        out += entry + (links.empty() ? std::string("-") : links) + "," + ReportPoints(told.places);
    }
    return "count=" + std::to_string(elements.size()) + " kind=" + kind + " busy=" + (busy ? "1" : "0") +
           " level=" + std::to_string(level) + " phase=" + std::to_string(phase) + out + extra;
}
