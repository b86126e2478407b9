/*
 * Supplies the level rules of a catching game whose play is driven by CCatchRunnerBase. A load
 * finds the runner and sets up the level; PlayHeld judges a catch by the runner's x against the
 * current zone and reports the result through WinLevel or LoseCatch. Zones and movies are both
 * looked up by m_Level, which counts from 1.
 */
#include "games/mini/timing/CCatchRunner.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/mini/timing/TimingGamesReport.h"
#include "shell/CSoundManager.h"

namespace
{
// A sound that is still playing is not started again, so repeated catches do not stack it.
void PlayOnce(const std::string& name)
{
    if (!name.empty() && !g_SoundManager.IsPlaying(name))
        g_SoundManager.Play(name, false);
}
} // namespace

namespace
{
constexpr TMiniGameRow kCatchRunnerRow = CCatchRunnerBase::RowNamed("CCatchRunner");
} // namespace

CCatchRunner::CCatchRunner() : CCatchRunnerBase(kCatchRunnerRow) {}

bool CCatchRunner::LoadDescription(const char* path)
{
    const bool loaded = CCatchRunnerBase::LoadDescription(path);
    // Set before ApplyLevel, which overwrites it only if the level has a zone.
    m_SpeedFactor = 1.0f;
    m_RunnerIndex = IndexOf(GetElementById(kRunnerId));
    if (loaded)
    {
        if (!Runner())
            GameLog("the description has no runner (id %d); nothing can be caught", kRunnerId);
        LogDoubledIds({kDisplayId, kRunnerId, kMoviesId, kFailureId});
        for (int level = 1; level <= LevelCount(); ++level)
        {
            LogDoubledIds({kZoneIdBase + level});
            if (!GetElementById(kZoneIdBase + level))
                GameLog("level %d has no zone (id %d); a catch on the runner passes it", level, kZoneIdBase + level);
        }
    }
    ApplyLevel();
    return loaded;
}

// The movie list goes first, even if it is empty. Without a movies element the zones are counted
// up to the first missing id: zones 1, 2 and 4 give two levels.
int CCatchRunner::LevelCount()
{
    if (const TSpriteStates* movies = GetElementById(kMoviesId))
        return static_cast<int>(movies->Animations.size());
    int levels = 0;
    while (GetElementById(kZoneIdBase + levels + 1))
        ++levels;
    return levels;
}

void CCatchRunner::ApplyLevel()
{
    TSpriteStates* zone = CurrentZone();
    // Without a current zone the comparison fails for each zone, and all of them are hidden.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kZoneMutex)
            e.visible = &e == zone;
    if (zone)
        m_SpeedFactor = zone->speed;
    SetLevelDisplay();
}

bool CCatchRunner::IsInsideZone(const TSpriteStates& runner, const TSpriteStates& zone)
{
    // Both ends are excluded: a zone at x 100 with "min_length" 40 holds a runner at 101 or 139,
    // but not at 100 or 140.
    return runner.position.x > zone.position.x && runner.position.x < zone.position.x + zone.min_length;
}

bool CCatchRunner::HasNextLevel()
{
    // The last level still counts: with three levels 3 passes and 4 does not.
    return m_Level <= LevelCount();
}

void CCatchRunner::PlayHeld(bool onRunner)
{
    if (!onRunner)
    {
        PlayOnce(m_Words.user_sound1);
        return;
    }
    const TSpriteStates* zone = CurrentZone();
    const TSpriteStates* runner = Runner();
    if (!runner)
        return;
    if (!zone || IsInsideZone(*runner, *zone))
    {
        PlayOnce(m_Words.sound_win);
        const TSpriteStates* movies = GetElementById(kMoviesId);
        // Level 1 takes entry 0. A level of 0 would wrap to a huge number, which the size test
        // below rejects.
        const size_t entry = static_cast<size_t>(m_Level - 1);
        if (movies && entry < movies->Animations.size())
            WinLevel(movies->Animations[entry], &movies->position);
        else
            WinLevel(std::string(), nullptr);
        return;
    }
    PlayOnce(m_Words.sound_lose);
    LoseCatch();
}

void CCatchRunner::DeclareReport(TReportSheet& sheet)
{
    const auto piece = [this](const TSpriteStates& e, const engVector& at, TTimingPiece* told) {
        if (&e == Runner())
        {
            told->role = 'r';
        }
        else if (e.mutex == kZoneMutex)
        {
            told->role = 'z';
            told->low = at;
            // The same stretch that IsInsideZone tests, told from the zone's place on.
            told->high = at + engVector(e.min_length, 0.0f);
        }
    };
    DeclareTimingElements(sheet.Answer("timing"), *this, "runner", piece).Int("phase", m_Phase).Int("level", m_Level);
}

DEFINE_GAME_CREATOR(CCatchRunner)
