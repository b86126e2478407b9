#include "games/framework/MiniGameElements.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/framework/CTemplateMiniGame.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cstdint>

TSpriteStates* FindShownElementAt(CTemplateMiniGame& game, const engVector& point)
{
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

int BlockStateIndex(const TSpriteStates& element, int state)
{
    int64_t index = state;
    if (element.sequence > 0 && element.brush >= 1)
        index += static_cast<int64_t>(element.brush - 1) * element.sequence;
    if (index < 0 || index >= static_cast<int64_t>(element.statesSprites.size()))
        return -1;
    return static_cast<int>(index);
}

void SetBlockState(CTemplateMiniGame& game, TSpriteStates& element, int state)
{
    const int index = BlockStateIndex(element, state);
    if (index < 0)
        return;
    game.SetElementState(&element, static_cast<unsigned>(index));
    element.currentState = state;
}

int PlayNamedSound(const std::string& name)
{
    return name.empty() ? 0 : g_SoundManager.Play(name, false);
}
