#include "games/mini/swap/CSwapStates.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"

#include <climits>

namespace
{
// The colour swap's row under this game's name.
constexpr TMiniGameRow kSwapStatesRow = RowNamed(CSwapColor::kRow, "CSwapStates");
} // namespace

CSwapStates::CSwapStates() : CSwapColor(kSwapStatesRow) {}

bool CSwapStates::LoadDescription(const char* path)
{
    // The colour swap's load gives every piece its "paint"; its ApplyColor is this game's, which
    // shows nothing, so the start look is set here.
    const bool loaded = CSwapColor::LoadDescription(path);
    for (TSpriteStates& e : Elements())
        if (IsPiece(e))
            SetElementState(&e, kIdle);
    return loaded;
}

void CSwapStates::ResetPlay()
{
    CSwapColor::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        e.paint = e.first_state;
        SetElementState(&e, kIdle);
    }
}

TSpriteStates* CSwapStates::SetElementState(TSpriteStates* element, unsigned state)
{
    if (element && state <= INT_MAX)
        SetBlockState(*this, *element, static_cast<int>(state), kPaintBlocks);
    return element;
}

DEFINE_GAME_CREATOR(CSwapStates)
