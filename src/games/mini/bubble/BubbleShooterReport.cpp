/*
 * Adds a bubble field's readings to a report sheet as small functions that hold references to the
 * game and the field, so both must outlive the sheet's use of them. Elements are placed relative
 * to the field origin, which is added here to give screen places. The three bounds are worked out
 * anew from the elements for each reading.
 */
#include "games/mini/bubble/BubbleShooterReport.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TReportSheet.h"
#include "games/mini/bubble/CBubbleField.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The walls' inner edges and the stopper's lower edge on the design screen.
struct TFieldBounds
{
    // The limits start far outside the screen so that the first wall or stopper replaces them;
    // without one, the report shows the million itself.
    float left = -1.0e6f;
    float right = 1.0e6f;
    float top = -1.0e6f;
};

TFieldBounds BoundsOf(CTemplateMiniGame& game, const CBubbleField& field)
{
    const engVector origin = field.FieldOrigin();
    TFieldBounds bounds;
    for (const TSpriteStates& e : game.Elements())
    {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        if (!look)
            continue;
        float ax = 0.0f, ay = 0.0f;
        look->GetAnchor(ax, ay);
        const float x = origin.x + e.position.x;
        if (e.mutex == CBubbleField::kWallMutex)
        {
            // Wall id 0 bounds the field on the left by its right edge: x 100, anchor 20 and width
            // 50 give 130. Another id counts as a right wall and gives its left edge, x minus
            // anchor. With several walls on a side the innermost wins.
            if (e.id == 0)
                bounds.left = std::max(bounds.left, x - ax + look->GetRegionWidth());
            else
                bounds.right = std::min(bounds.right, x - ax);
        }
        if (e.mutex == CBubbleField::kStopperMutex)
            bounds.top = std::max(bounds.top, origin.y + e.position.y - ay + look->GetRegionHeight());
    }
    return bounds;
}

// Where the shot starts on the design screen (the field origin without a shot).
engVector ShotStart(const CBubbleField& field)
{
    // The start is read from need_position, so it stays the same while the shot flies.
    const TSpriteStates* shot = field.Shot();
    return field.FieldOrigin() + (shot ? shot->need_position : engVector());
}
} // namespace

TReportSheet& DeclareBubbleField(TReportSheet& sheet, CTemplateMiniGame& game, CBubbleField& field)
{
    using namespace report;
    const auto place = [&field](int, const TSpriteStates& e) {
        const engVector at = field.FieldOrigin() + e.position;
        return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    };
    return sheet.Int("phase", [&field] { return long{field.Phase()}; })
        .Int("sx", [&field] { return std::lround(ShotStart(field).x); })
        .Int("sy", [&field] { return std::lround(ShotStart(field).y); })
        .Int("colour", [&field] { return field.Shot() ? long{field.Shot()->currentState} : 0L; })
        .Int("speed", [&field] { return field.Shot() ? SaturateCast<long>(std::round(field.Shot()->speed)) : 0L; })
        .Int("step", [&game] { return SaturateCast<long>(std::round(game.m_Words.step)); })
        .Int("left", [&game, &field] { return std::lround(BoundsOf(game, field).left); })
        .Int("right", [&game, &field] { return std::lround(BoundsOf(game, field).right); })
        .Int("top", [&game, &field] { return std::lround(BoundsOf(game, field).top); })
        .Rows("e", [&field](const TSpriteStates& e) { return field.IsSlot(e); }, {Id(), Of(place), Shown(), Look()});
}
