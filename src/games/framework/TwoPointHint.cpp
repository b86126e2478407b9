/*
 * Starts a game's own hint on the state it inherits from CFindObject, then aims that game's two
 * particles. The start comes first, since it switches both particles off and clears the flag that
 * showing sets.
 */
#include "games/framework/TwoPointHint.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/hints/CParticleHint.h"
#include "scenes/SceneGlobals.h"

#include <cstddef>

void StartTwoPointHint(CFindObject& game)
{
    for (CParticleHint* hint : {game.m_SceneHint, game.m_InventoryHint})
        if (hint)
        {
            hint->SetMode(0);
            hint->SetUserFlag(false);
        }
    g_HintSpent = false;
    game.m_HintTime = kTwoPointHintSeconds;
    game.m_HintState = 1;
}

void ShowTwoPointHint(CFindObject& game, const std::vector<engVector>& points)
{
    CParticleHint* hints[2] = {game.m_SceneHint, game.m_InventoryHint};
    // Stops at the shorter of the two lists, so one point moves the first particle and leaves the
    // second off.
    for (size_t k = 0; k < 2 && k < points.size(); ++k)
        if (hints[k])
        {
            hints[k]->FlyTo(points[k], nullptr);
            hints[k]->SetMode(1);
        }
    // Stays clear without a point.
    if (!points.empty())
        g_HintSpent = true;
}

engVector TwoPointHintTarget(const CTemplateMiniGame& game, const TSpriteStates& element)
{
    const engVector at = element.position + game.m_Puzzle.field_data.position;
    const CSprite* sprite = element.statesSprites.empty() || !element.visible ? nullptr : element.statesSprites.front();
    return ReportSpriteMiddle(sprite, at);
}
