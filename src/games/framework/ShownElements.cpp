#include "games/framework/ShownElements.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/framework/CTemplateMiniGame.h"

#include <algorithm>

uint32_t WhiteWithAlpha(float alpha)
{
    return (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) << 24) | 0xFFFFFFu;
}

void DrawShownElements(CTemplateMiniGame& game, const std::function<void(int index)>& after)
{
    const engVector origin = game.m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(game.m_Alpha);
    std::vector<TSpriteStates>& elements = game.Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (!e.statesSprites.empty() && e.visible)
            DrawSpriteTinted(e.statesSprites.front(), origin.x + e.position.x, origin.y + e.position.y, e.angle, 1.0f,
                             1.0f, colour);
        if (after)
            after(static_cast<int>(i));
    }
}
