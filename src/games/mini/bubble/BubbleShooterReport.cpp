#include "games/mini/bubble/BubbleShooterReport.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/bubble/CBubbleField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string ReportBubbleShooter(CTemplateMiniGame& game, CBubbleField& field, const TBubbleShooterWords& words)
{
    const engVector origin = field.FieldOrigin();
    const TSpriteStates* shot = field.Shot();
    // The walls' inner edges and the stopper's lower edge.
    float left = -1.0e6f, right = 1.0e6f, top = -1.0e6f;
    std::string out;
    int count = 0;
    for (const TSpriteStates& e : game.Elements()) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        float ax = 0.0f, ay = 0.0f;
        if (look)
            look->GetAnchor(ax, ay);
        const float x = origin.x + e.position.x;
        const float y = origin.y + e.position.y;
        if (e.mutex == CBubbleField::kWallMutex && look) {
            if (e.id == 0)
                left = std::max(left, x - ax + look->GetRegionWidth());
            else
                right = std::min(right, x - ax);
        }
        if (e.mutex == CBubbleField::kStopperMutex && look)
            top = std::max(top, y - ay + look->GetRegionHeight());
        if (!field.IsSlot(e))
            continue;
        char entry[96];
        std::snprintf(entry, sizeof entry, " e%d=%d,%ld,%ld,%d,%d", count++, e.id, std::lround(x), std::lround(y),
                      e.visible ? 1 : 0, e.currentState);
        out += entry;
    }
    char head[320];
    std::snprintf(head, sizeof head,
                  "count=%d phase=%d ready=%d sx=%ld sy=%ld colour=%d speed=%ld fall=%ld level=%d levels=%d spawn=%ld "
                  "step=%ld left=%ld right=%ld top=%ld",
                  count, field.Phase(), words.ready ? 1 : 0, std::lround(origin.x + (shot ? shot->need_position.x : 0.0f)),
                  std::lround(origin.y + (shot ? shot->need_position.y : 0.0f)), shot ? shot->currentState : 0,
                  std::lround(shot ? shot->speed : 0.0f), std::lround(words.fall), words.level, words.levels,
                  std::lround(words.spawn * 1000.0f), std::lround(game.m_Words.step), std::lround(left), std::lround(right),
                  std::lround(top));
    return head + out;
}
