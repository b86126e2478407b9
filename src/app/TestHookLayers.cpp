/*
 * Describes a layered picture game as one line of text: first the kind, layer, phase and busy
 * flag, then a fixed-shape entry for each element. The game's class decides the kind word and what
 * the last four numbers of an entry mean. Positions are given as the middle of the element's
 * picture, which the helpers work out from the first sprite's anchor and region size.
 */
#include "app/TestHookLayers.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"

#include <cmath>
#include <cstdio>

namespace
{
// The middle of the element's first look placed at `at` (design).
engVector LookMiddle(const TSpriteStates& e, const engVector& at)
{
    // With no first sprite there is no size to work from, so the given point itself is returned.
    CSprite* sprite = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
    if (!sprite)
        return at;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // Taking the anchor off gives the region's left top corner, and half the size leads to the
    // middle: at.x 300, anchor 20 and width 100 give 330.
    return engVector(at.x - ax + sprite->GetRegionWidth() * 0.5f, at.y - ay + sprite->GetRegionHeight() * 0.5f);
}

long Milli(float radians)
{
    // Thousandths keep the angle a whole number in the text: 0.5 radians becomes 500.
    return std::lround(radians * 1000.0f);
}

int Cell(float value, float size)
{
    // Rounds to the nearest cell, so a piece slightly off its place still counts there: 130 / 64
    // gives 2. A zero size gives 0 instead of a division by zero.
    return size != 0.0f ? static_cast<int>(std::lround(value / size)) : 0;
}
} // namespace

std::string AnswerLayers(CBaseGame* played)
{
    // The cast also gives null for a null pointer, so no game and another kind of game get the
    // same answer.
    auto* game = dynamic_cast<CLayeredMiniGame*>(played);
    if (!game)
        return "count=0";
    auto* swaps = dynamic_cast<CCollectLayers*>(game);
    auto* wheels = dynamic_cast<CCollectLayers2*>(game);
    auto* slots = dynamic_cast<CCollectLayers3*>(game);
    auto* rows = dynamic_cast<CCollectLayers4*>(game);
    auto* popup = dynamic_cast<CCollectLayers5*>(game);
    auto* flying = dynamic_cast<CCollectLayers6*>(game);
    auto* jump = dynamic_cast<CCollectLayers7*>(game);
    // "jump" is the fallback word for a layered game that matches none of the six casts before it.
    const char* kind = swaps ? "swaps" : wheels ? "wheels" : slots ? "slots" : rows ? "rows" : popup ? "popup" : flying ? "flying" : "jump";
    // For popup and flying games the phase is left out of this test, so only the start delay makes
    // them busy.
    const bool busy = !game->IsStartDelayOver() || (!popup && !flying && game->m_Phase != CLayeredMiniGame::kIdle);
    std::string out = std::string("kind=") + kind + " layer=" + std::to_string(game->m_Layer) +
                      " phase=" + std::to_string(game->m_Phase) + " busy=" + (busy ? "1" : "0");
    if (wheels) {
        std::string found;
        for (int c : wheels->m_Found) {
            if (!found.empty())
                found += '+';
            found += std::to_string(c);
        }
        // A dash stands in for an empty list, so the word keeps a value; found 3 and 5 read "3+5".
        out += " found=" + (found.empty() ? std::string("-") : found);
    }
    const engVector origin = game->m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = game->Elements();
    out += " count=" + std::to_string(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        TSpriteStates& e = elements[i];
        const engVector at = LookMiddle(e, game->PlaceOf(e));
        const bool inLayer = game->m_Pieces.layerMap == ELayerMap::None || game->InCurrentLayer(&e);
        const bool onStart = e.position == e.startPosition;
        // Their meaning depends on the kind, and those a kind does not set stay 0, so each entry
        // has the same number of fields.
        long a = 0, b = 0, c = 0, d = 0;
        if (swaps) {
            // need_position is relative to the field, so the origin is added before the middle is
            // taken.
            const engVector goal = LookMiddle(e, e.need_position + origin);
            a = std::lround(goal.x);
            b = std::lround(goal.y);
            c = e.position == e.need_position ? 1 : 0;
        } else if (wheels) {
            a = CCollectLayers2::PictureCount(e);
            b = e.vector_int.empty() ? 0 : e.vector_int.front();
        } else if (slots) {
            a = e.vector_int.empty() ? 0 : e.vector_int.front();
        } else if (rows && rows->Grid()) {
            const engVector zero = rows->GetCellPosition(0, 0);
            if (CCollectLayers4::IsPiece(e)) {
                // The cell comes from the distance to cell 0,0, divided by the grid's cell size.
                a = Cell(e.position.x - zero.x, rows->Grid()->rect.x2);
                b = Cell(e.position.y - zero.y, rows->Grid()->rect.y2);
                // -1 marks a piece without points, which 0 could not do, being a possible
                // coordinate.
                c = e.Points.empty() ? -1 : static_cast<long>(e.Points.front().x);
                d = e.Points.empty() ? -1 : static_cast<long>(e.Points.front().y);
            } else if (CCollectLayers4::IsButton(e)) {
                a = static_cast<long>(e.need_position.x);
                b = static_cast<long>(e.need_position.y);
                c = e.accept_good_state ? 1 : 0;
            }
        } else if (popup) {
            a = popup->RiserOf(e).rising ? 1 : 0;
            b = std::lround(e.position.y);
        } else if (flying) {
            a = std::lround(flying->ScaleOf(e) * 1000.0f);
            b = e.visible ? 1 : 0;
            c = flying->FlyerOf(e).flying ? 1 : 0;
        }
        char entry[224];
        // The index appears twice, in the word's name and as its first value. need_angle is
        // multiplied by kDegree first, so that both angles go out in thousandths of a radian.
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%d,%ld,%ld,%d,%d,%d,%ld,%ld,%d,%ld,%ld,%ld,%ld", static_cast<int>(i),
                      static_cast<int>(i), e.id, e.mutex, std::lround(at.x), std::lround(at.y), e.currentState, inLayer ? 1 : 0,
                      onStart ? 1 : 0, Milli(e.angle), Milli(static_cast<float>(e.need_angle) * CLayeredMiniGame::kDegree),
                      e.paint, a, b, c, d);
        out += entry;
    }
    if (jump) {
        out += " items=" + std::to_string(jump->m_Items.size());
        int k = 0;
        for (const CCollectLayers7::TItem& item : jump->m_Items) {
            char entry[64];
            // Item positions are relative to the field, like need_position, so the origin is added
            // here too.
            std::snprintf(entry, sizeof entry, " i%d=%ld,%ld", k++, std::lround(origin.x + item.position.x),
                          std::lround(origin.y + item.position.y));
            out += entry;
        }
    }
    return out;
}
