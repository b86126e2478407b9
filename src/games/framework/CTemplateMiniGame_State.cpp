// The saved state of a template game: what KeepState lists, in the row's container, written
// after the game's move has ended and read back checked.
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameGates.h"

#include "engine/engDesignMouse.h"
#include "games/framework/TStateKeeper.h"
#include "shell/XmlInputLimits.h"

#include <tinyxml.h>

#include <cstring>

namespace
{
// A state written while the game is solved says so on its root element: a win that came with
// the last move (or with a move the save finished) by a flag of the game's rule is not told by
// the layout alone.
constexpr char kRoot[] = "<Serialize";
constexpr char kSolvedMark[] = " solved=\"1\"";

char* MarkSolved(char* text)
{
    const char* root = text ? std::strstr(text, kRoot) : nullptr;
    if (!root)
        return text;
    const size_t at = static_cast<size_t>(root - text) + sizeof kRoot - 1;
    const size_t length = std::strlen(text);
    char* marked = new char[length + sizeof kSolvedMark];
    std::memcpy(marked, text, at);
    std::memcpy(marked + at, kSolvedMark, sizeof kSolvedMark - 1);
    std::memcpy(marked + at + sizeof kSolvedMark - 1, text + at, length - at + 1);
    delete[] text;
    return marked;
}
} // namespace

bool CTemplateMiniGame::IsMarkedSolved(const char* text)
{
    if (!text)
        return false;
    TiXmlDocument document;
    if (!ParseXmlText(&document, text, std::strlen(text)))
        return false;
    const TiXmlElement* root = document.RootElement();
    const char* solved = root ? root->Attribute("solved") : nullptr;
    return solved && std::strcmp(solved, "1") == 0;
}

void CTemplateMiniGame::FinishMove()
{
    for (int i = 0; i < kFinishSteps && IsMidMove(); ++i)
    {
        TMiniInput closed;
        closed.mouse = GetDesignMousePos();
        closed.finishing = true;
        closed.frozen = IsMiniGameFrozen();
        Step(closed, m_Row->finishStep);
    }
}

char* CTemplateMiniGame::Serialize()
{
    FinishMove();
    if (m_Row->kept == EKeptContainer::None)
        return nullptr;
    TStateKeeper keeper(*this, m_Row->kept);
    KeepState(keeper);
    char* text = keeper.Print();
    // A row that reads nothing back starts afresh at a restore, and a game without elements is
    // never solved by one: no mark.
    return m_Solved && m_Row->keptReadsBack && HasPlayableLoad() ? MarkSolved(text) : text;
}

bool CTemplateMiniGame::Deserialize(const char* text)
{
    if (!m_Row->keptReadsBack)
        return false;
    TStateKeeper keeper(*this, m_Row->kept);
    if (!keeper.Read(text))
        return false;
    KeepState(keeper);
    if (keeper.Refused())
        return false;
    if (HasPlayableLoad() && IsMarkedSolved(text))
        m_Solved = true;
    return true;
}
