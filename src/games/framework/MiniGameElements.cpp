/*
 * Finds and counts elements in a game's list, and picks their looks out of blocks. Entry 0 of an
 * element's sprites holds the chosen look, and the blocks are counted from entry 1. Choosing a
 * state overwrites entry 0 only, so the blocks stay whole for the next choice.
 */
#include "games/framework/MiniGameElements.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/framework/CTemplateMiniGame.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cstdint>

TSpriteStates* FindShownElementAt(CTemplateMiniGame& game, const engVector& point)
{
    // The result points into this vector, so it must not be kept across a change of the list's
    // size.
    std::vector<TSpriteStates>& elements = game.Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && it->visible && game.HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

int CountElementsWithId(CTemplateMiniGame& game, int id)
{
    return static_cast<int>(
        std::count_if(game.Elements().begin(), game.Elements().end(), [id](const TSpriteStates& e) { return e.id == id; }));
}

int BlockStateIndex(const TSpriteStates& element, int state, const TLookBlocks& blocks)
{
    const int block = element.*blocks.block;
    const int size = element.*blocks.size;
    int64_t index = state;
    // Block 3 of size 4 with state 2 gives 2 x 4 + 2 = 10. Block 0 gives 2 by default, but -4 + 2
    // = -2, no look, when the sum is taken exactly.
    if (!blocks.belowOneIsOneBlock || (size > 0 && block >= 1))
        index += (static_cast<int64_t>(block) - 1) * size;
    if (index < 0 || index >= static_cast<int64_t>(element.statesSprites.size()))
        return -1;
    return static_cast<int>(index);
}

void SetBlockState(CTemplateMiniGame&, TSpriteStates& element, int state, const TLookBlocks& blocks)
{
    const int index = BlockStateIndex(element, state, blocks);
    if (index < 0)
        return;
    element.statesSprites[0] = element.statesSprites[static_cast<size_t>(index)];
    element.currentState = state;
}

bool CopyLookBlock(TSpriteStates& element, int block, int size)
{
    if (block < 0 || size < 0)
        return false;
    const int64_t first = 1 + static_cast<int64_t>(block) * size;
    const int64_t end = first + size;
    // Block 1 of size 3 covers looks 4 to 6, so the list needs at least 7 entries.
    if (end - 1 >= static_cast<int64_t>(element.statesSprites.size()))
        return false;
    std::vector<CSprite*>& looks = element.statesSprites;
    // Forward, as the blocks never overlap but block 0, which is copied onto itself.
    for (int64_t i = 0; i < size; ++i)
        looks[static_cast<size_t>(1 + i)] = looks[static_cast<size_t>(first + i)];
    return true;
}

int PlayNamedSound(const std::string& name)
{
    return name.empty() ? 0 : g_SoundManager.Play(name, false);
}
