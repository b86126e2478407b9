/*
 * Moves a runner between two points and turns each catch attempt into phases played by a step
 * chain. Step moves the runner in every phase, then hands a held button to the derived game's
 * PlayHeld or updates the chain. WinLevel and LoseCatch fill m_Chain and give it an end callback,
 * which goes on to the next level or returns to play. The chain works with the movie that m_Movie
 * holds, so code that drops both clears the chain first.
 */
#include "games/mini/timing/CCatchRunnerBase.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

CCatchRunnerBase::~CCatchRunnerBase()
{
    m_Chain.Clear();
    ReleaseMovie();
}

std::string CCatchRunnerBase::Owner() const
{
    return std::string(GameName()) + " game_n=" + std::to_string(GetGameNumber());
}

bool CCatchRunnerBase::TakeMovie(const std::string& name, const char* what)
{
    ReleaseMovie();
    m_Movie = g_MovieManager.CreateMovie(name.c_str());
    if (!m_Movie)
        GameLog("the %s \"%s\" is no movie; its step is skipped", what, name.c_str());
    return m_Movie != nullptr;
}

void CCatchRunnerBase::ReleaseMovie()
{
    g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
}

bool CCatchRunnerBase::LoadDescription(const char* path)
{
    m_Chain.Clear();
    ReleaseMovie();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<int> movieHolders;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kMovieMutex)
            movieHolders.push_back(IndexOf(&e));
        // A number that is none would carry into every position it moves.
        if (!std::isfinite(e.speed) || !std::isfinite(e.need_position.x) || !std::isfinite(e.need_position.y))
        {
            GameLog("element %d has a speed or target that is no number; it stands still", e.id);
            // One bad value of the three resets both speed and target, so a good target is given
            // up along with a bad speed.
            e.speed = 0.0f;
            e.need_position = e.position;
        }
    }
    HookOnlyElements(std::move(movieHolders));
    m_Direction = false;
    m_Level = 1;
    m_Phase = kPlay;
    return loaded;
}

void CCatchRunnerBase::ResetPlay()
{
    m_Chain.Clear();
    ReleaseMovie();
    m_Level = 1;
    ApplyLevel();
    m_Phase = kPlay;
}

void CCatchRunnerBase::LogDoubledIds(std::initializer_list<int> ids)
{
    for (int id : ids)
    {
        const auto count = std::count_if(Elements().begin(), Elements().end(), [id](const TSpriteStates& e) { return e.id == id; });
        if (count > 1)
            GameLog("%d elements carry id %d; the last of them takes its part", static_cast<int>(count), id);
    }
}

void CCatchRunnerBase::SetLevelDisplay()
{
    TSpriteStates* display = GetElementById(kDisplayId);
    if (!display)
        return;
    display->brush = m_Level;
    // Level 3 with a sequence of 4 gives (3 - 1) * 4 + 1 = 9. The sum is done in 64 bits so that
    // the test below sees the true value; a result that does not fit leaves the old state in
    // place.
    const int64_t state = static_cast<int64_t>(m_Level - 1) * display->sequence + 1;
    if (state >= 0 && state <= static_cast<int64_t>(UINT32_MAX))
        SetElementState(display, static_cast<unsigned>(state));
}

void CCatchRunnerBase::WinLevel(const std::string& movie, const engVector* at)
{
    m_Chain.Begin(Owner());
    if (!movie.empty() && TakeMovie(movie, "level movie"))
    {
        TLevelChain::TMovieStart start;
        if (at)
            start.at = *at;
        start.updateAtStart = true;
        m_Chain.AddMovie(kWonLevel, m_Movie, "\"" + movie + "\"", nullptr, start);
    }
    m_Chain.SetEnd([this] {
        // Raised before AdvanceLevel, because HasNextLevel asks about the level that m_Level now
        // names.
        ++m_Level;
        AdvanceLevel();
    });
    m_Chain.Start();
    // With no movie the chain ends inside Start and AdvanceLevel has already chosen play or
    // finished, which must not be overwritten.
    if (m_Chain.IsRunning())
        m_Phase = m_Chain.Phase(m_Phase);
}

void CCatchRunnerBase::LoseCatch()
{
    TSpriteStates* failure = GetElementById(kFailureId);
    if (!failure)
        return;
    m_Chain.Begin(Owner());
    if (TakeMovie(failure->movie, "failure movie"))
        m_Chain.AddMovie(kLost, m_Movie, "\"" + failure->movie + "\"", nullptr, {failure->position, true});
    else
        // Without its movie a failure still keeps the button from counting for one frame.
        m_Chain.AddStep(kLost, [](float) { return false; });
    m_Chain.SetEnd([this] {
        ReleaseMovie();
        m_Phase = kPlay;
    });
    m_Chain.Start();
    m_Phase = kLost;
}

void CCatchRunnerBase::AdvanceLevel()
{
    if (!HasNextLevel())
    {
        // The last movie stays held until a reset, a load or the destructor releases it.
        m_Phase = kFinished;
        return;
    }
    ReleaseMovie();
    ApplyLevel();
    m_Phase = kPlay;
}

void CCatchRunnerBase::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* runner = Runner();
    if (runner)
    {
        const engVector target = m_Direction ? runner->need_position : runner->startPosition;
        // A false return flips the direction, so the next frame heads for the other end. The move
        // comes before the switch, so a catch is judged at the runner's new place.
        if (!MovePointToward(runner->position, target, RunnerSpeed() / 10.0f, dt))
            m_Direction = !m_Direction;
    }

    switch (m_Phase)
    {
    case kPlay:
        // The null test matters in a level without a runner: with nothing under the pointer, null
        // would equal null and count as a hold on the runner.
        if (input.click)
            PlayHeld(input.under && input.under == runner);
        break;
    case kWonLevel:
    case kLost:
        m_Chain.Update(dt);
        break;
    default:
        break;
    }
    // Tested after the switch, since PlayHeld or the chain's end callback can finish the game
    // within this same call.
    if (m_Phase == kFinished)
        m_Solved = true;
}

void CCatchRunnerBase::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* element = ElementAt(index);
    if (!element || element->mutex != kMovieMutex)
        return;
    if (CLayeredMovie* movie = m_Chain.RunningMovie())
    {
        // At the place its start gave it (the movie's layers are drawn from the offset); a movie
        // started without one stands where its layers say.
        const engVector at = movie->position;
        CLayeredMovie::Render(movie, &at, nullptr);
    }
}
