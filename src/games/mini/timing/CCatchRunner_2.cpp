/*
 * Plays levels that each have their own runner, speed and target rectangle. ApplyLevel makes the
 * element with id 100 + level the runner and shows that level's pieces. PlayHeld, called by the
 * base while the button is held, tests the runner's place and starts the win or the loss. After a
 * win the base calls HasNextLevel with the level number already raised.
 */
#include "games/mini/timing/CCatchRunner_2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/mini/timing/TimingGamesReport.h"

#include <algorithm>

namespace
{
constexpr TMiniGameRow kCatchRunner2Row = CCatchRunnerBase::RowNamed("CCatchRunner_2");
} // namespace

CCatchRunner_2::CCatchRunner_2() : CCatchRunnerBase(kCatchRunner2Row) {}

float CCatchRunner_2::RunnerSpeed() const
{
    const TSpriteStates* runner = ElementAt(m_RunnerIndex);
    return runner ? runner->speed : 0.0f;
}

bool CCatchRunner_2::LoadDescription(const char* path)
{
    const bool loaded = CCatchRunnerBase::LoadDescription(path);
    m_WonRunnerIndex = -1;
    if (loaded)
    {
        LogDoubledIds({kDisplayId, kHoverId, kFailureId});
        if (!GetElementById(kRunnerIdBase + 1))
            GameLog("the description has no runner of level 1 (id %d); nothing can be caught", kRunnerIdBase + 1);
        // Levels are an unbroken run of ids: with 101, 102 and 104 the loop stops at 103, and play
        // ends after level 2 at the latest.
        for (int level = 2; GetElementById(kRunnerIdBase + level); ++level)
            LogDoubledIds({kRunnerIdBase + level});
    }
    ApplyLevel();
    return loaded;
}

void CCatchRunner_2::ApplyLevel()
{
    m_RunnerIndex = IndexOf(GetElementById(kRunnerIdBase + m_Level));
    SetLevelDisplay();
    const TSpriteStates* runner = Runner();
    if (!runner || runner->vector_int.empty())
        return;
    // All pieces are hidden before the listed ones are shown. A runner that carries mutex 100
    // itself vanishes too unless its own id is in the list.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPieceMutex)
            e.visible = false;
    for (int id : runner->vector_int)
    {
        if (TSpriteStates* piece = GetElementById(id))
            piece->visible = true;
        else
            GameLog("level %d shows element %d, which does not exist", m_Level, id);
    }
}

bool CCatchRunner_2::IsInsideTarget(const TSpriteStates& runner)
{
    const engVector& a = runner.particle_fx_delta;
    const engVector& b = runner.particle_fx_highlight_delta;
    // The two corners may come in either order: x values 300 and 100 give the range 100 to 300,
    // and 100 itself is outside.
    const engVector& p = runner.position;
    return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
}

bool CCatchRunner_2::HasNextLevel()
{
    const TSpriteStates* won = ElementAt(m_WonRunnerIndex);
    if (won && won->accept_good_state)
        return false;
    return GetElementById(kRunnerIdBase + m_Level) != nullptr;
}

void CCatchRunner_2::PlayHeld(bool onRunner)
{
    if (!onRunner)
        return;
    TSpriteStates* runner = Runner();
    if (!runner)
        return;
    if (IsInsideTarget(*runner))
    {
        // Stored first, because without a movie WinLevel reaches HasNextLevel before it returns.
        m_WonRunnerIndex = m_RunnerIndex;
        WinLevel(runner->movie, nullptr);
        return;
    }
    LoseCatch();
}

void CCatchRunner_2::DeclareReport(TReportSheet& sheet)
{
    const auto piece = [this](const TSpriteStates& e, const engVector&, TTimingPiece* told) {
        if (&e != Runner())
            return;
        told->role = 'r';
        told->low += e.particle_fx_delta;
        told->high += e.particle_fx_highlight_delta;
    };
    DeclareTimingElements(sheet.Answer("timing"), *this, "runner2", piece).Int("phase", m_Phase).Int("level", m_Level);
}

DEFINE_GAME_CREATOR(CCatchRunner_2)
