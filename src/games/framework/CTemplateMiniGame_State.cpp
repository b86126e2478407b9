// The saved state of a template game: what KeepState lists, in the row's container, written
// after the game's move has ended and read back checked.
#include "games/framework/CTemplateMiniGame.h"

#include "engine/engDesignMouse.h"
#include "games/framework/TStateKeeper.h"

char* CTemplateMiniGame::Serialize()
{
    for (int i = 0; i < kFinishSteps && IsMidMove(); ++i)
    {
        TMiniInput closed;
        closed.mouse = GetDesignMousePos();
        closed.finishing = true;
        Step(closed, m_Row->finishStep);
    }
    if (m_Row->kept == EKeptContainer::None)
        return nullptr;
    TStateKeeper keeper(*this, m_Row->kept);
    KeepState(keeper);
    return keeper.Print();
}

bool CTemplateMiniGame::Deserialize(const char* text)
{
    if (!m_Row->keptReadsBack)
        return false;
    TStateKeeper keeper(*this, m_Row->kept);
    if (!keeper.Read(text))
        return false;
    KeepState(keeper);
    return !keeper.Refused();
}
