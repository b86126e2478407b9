#include "games/framework/ElementHover.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"

namespace
{
constexpr int kStateNormal = 1;
constexpr int kStateUnderMouse = 2;
constexpr int kStateChosen = 3;
} // namespace

void ChangeElementMode(TSpriteStates& element, int mode)
{
    element.prevMode = element.mode;
    element.mode = mode;
    element.alpha = 0.0f;
}

bool UpdateElementHover(TSpriteStates& element, bool over)
{
    if (element.alpha < 255.0f)
        return false;
    if (element.mode == 0 && over)
    {
        ChangeElementMode(element, 1);
        return true;
    }
    if (element.mode == 1 && !over)
    {
        ChangeElementMode(element, 0);
        return true;
    }
    return false;
}

void LightElementUnderMouse(CTemplateMiniGame& game, TSpriteStates* under)
{
    if (under && under->currentState < kStateUnderMouse)
        game.SetElementState(under, kStateUnderMouse);
}

void DimElementLeft(CTemplateMiniGame& game, TSpriteStates* hovered, TSpriteStates* under)
{
    if (hovered && hovered != under && hovered->currentState < kStateChosen)
        game.SetElementState(hovered, kStateNormal);
}
