#include "games/framework/ElementHover.h"

#include "data/TSpriteStates.h"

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
