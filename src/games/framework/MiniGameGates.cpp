/*
 * Tells whether an open dialog holds the games still, and maps or clips a field's rectangle from
 * the design screen to the window.
 */
#include "games/framework/MiniGameGates.h"

#include "games/hidden/hints/HintButton.h"
#include "gui/CGuiManager.h"
#include "profiles/WideScreenStretch.h"

bool IsMiniGameFrozen()
{
    return !g_ModalDialogs.empty();
}

TWindowClip MiniGameLetterboxClip(float x, float y, float width, float height)
{
    return DesignRectToCurrentWindow(x, y, width, height, DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT, IsWideScreenStretched());
}

void ClipToMiniGameField(float x, float y, float width, float height)
{
    // Takes the same design size and stretch setting as MiniGameLetterboxClip.
    ClipToDesignRect(x, y, width, height, DESIGN_SCREEN_WIDTH, DESIGN_SCREEN_HEIGHT, IsWideScreenStretched());
}
