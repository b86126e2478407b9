// CFreePlayGame: the free play of a scene from the extras (game type 78). Each object that
// opens a sub-game the profile holds a medal for shows that medal; screen 2's texts show the
// medal counts and the free-play score. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

#include <vector>

class CBaseGui;
class CSprite;

class CFreePlayGame : public CFindObject
{
public:
    struct TMedalSpot
    {
        float x = 0.0f;
        float y = 0.0f;
        int kind = 0; // 0 gold, 1 silver, 2 bronze
    };

    CFreePlayGame();
    ~CFreePlayGame() override;

    bool Init() override;
    void RenderEffects() override;
    void RenderForeground() override;

    std::vector<TMedalSpot> m_Medals;
    CSprite* m_MedalSprites[3] = {nullptr, nullptr, nullptr}; // not owned
    // Gold, silver and bronze counts, then the score; each may be null.
    CBaseGui* m_Texts[4] = {nullptr, nullptr, nullptr, nullptr};
};
