/*
 * Plays a list of steps in the order they were added, one at a time. Begin empties the list, the
 * Add calls and SetEnd fill it, and Start enters the first step that can run. Update then drives
 * that step once a frame and, when it is done, has StartFrom enter the next. Running past the last
 * step leads to Finish, which calls the end function. m_Running and m_Current together say which
 * step is current, and the query methods rely on both.
 */
#include "games/framework/TLevelChain.h"

#include "engine/EngineRef.h"
#include "gui/CLayeredMovie.h"
#include "media/CParticleManager.h"

#include <utility>

void TLevelChain::Begin(const std::string& owner)
{
    // Clear leaves m_Current at the old list's length, which may be a valid index once new steps
    // are added; until Start, m_Running alone keeps them idle.
    Clear();
    m_Owner = owner;
    m_Steps.clear();
    m_End = nullptr;
}

void TLevelChain::AddEffect(int phase, int emitter, const engVector& at, const std::string& what)
{
    TStep step;
    step.kind = EKind::Effect;
    step.phase = phase;
    step.emitter = emitter;
    step.at = at;
    step.what = what;
    m_Steps.push_back(std::move(step));
}

void TLevelChain::AddMovie(int phase, CLayeredMovie* movie, const std::string& what, MovieFrame everyFrame)
{
    TStep step;
    step.kind = EKind::Movie;
    step.phase = phase;
    step.movie = movie;
    step.what = what;
    step.everyFrame = std::move(everyFrame);
    m_Steps.push_back(std::move(step));
}

void TLevelChain::AddStep(int phase, Step own)
{
    TStep step;
    step.kind = EKind::Own;
    step.phase = phase;
    step.own = std::move(own);
    m_Steps.push_back(std::move(step));
}

void TLevelChain::SetEnd(std::function<void()> end)
{
    m_End = std::move(end);
}

void TLevelChain::Start()
{
    // Set before StartFrom, because a chain with nothing to play finishes inside that call. Set
    // afterwards, it would mark the ended chain as running again.
    m_Running = true;
    StartFrom(0);
}

void TLevelChain::StartFrom(size_t index)
{
    // A `continue` inside the switch moves this loop on to the next step, while a `return` leaves
    // m_Current on the step just entered. With steps 0 and 1 missing, step 2 is entered in the
    // same call.
    for (m_Current = index; m_Current < m_Steps.size(); ++m_Current)
    {
        TStep& step = m_Steps[m_Current];
        m_Clock = 0.0f;
        switch (step.kind)
        {
        case EKind::Effect:
            if (step.emitter < 0)
            {
                EngineLog("%s: the effect %s is missing; its step is skipped", m_Owner.c_str(), step.what.c_str());
                continue;
            }
            g_ParticleManager.StartEmitter(step.emitter);
            g_ParticleManager.SetEmitterPosition(step.emitter, step.at, true);
            return;
        case EKind::Movie:
            if (!step.movie)
            {
                EngineLog("%s: the movie %s is missing; its step is skipped", m_Owner.c_str(), step.what.c_str());
                continue;
            }
            CLayeredMovie::LoadLayers(step.movie, false);
            return;
        case EKind::Own:
            // An empty function is skipped without a log line.
            if (!step.own)
                continue;
            return;
        }
    }
    Finish();
}

void TLevelChain::Finish()
{
    m_Running = false;
    // The end may begin the next chain.
    std::function<void()> end = std::move(m_End);
    m_End = nullptr;
    if (end)
        end();
}

void TLevelChain::Update(float dt)
{
    if (!m_Running || m_Current >= m_Steps.size())
        return;
    // The reference points into m_Steps, so the callbacks called below must not add or clear
    // steps.
    TStep& step = m_Steps[m_Current];
    bool done = false;
    switch (step.kind)
    {
    case EKind::Effect:
        g_ParticleManager.UpdateEmitter(dt, step.emitter);
        done = !g_ParticleManager.IsEmitterActive(step.emitter);
        break;
    case EKind::Movie:
        CLayeredMovie::Update(step.movie, dt);
        // The clock includes this frame's dt, so the first call of everyFrame gets dt, not 0.
        m_Clock += dt;
        if (step.everyFrame)
            step.everyFrame(m_Clock);
        done = step.movie->IsFinished();
        break;
    case EKind::Own:
        done = !step.own(dt);
        break;
    }
    if (done)
        StartFrom(m_Current + 1);
}

void TLevelChain::Clear()
{
    // The steps and the end function are kept; only Begin drops them.
    m_Running = false;
    m_Current = m_Steps.size();
}

int TLevelChain::Phase(int idle) const
{
    return m_Running && m_Current < m_Steps.size() ? m_Steps[m_Current].phase : idle;
}

CLayeredMovie* TLevelChain::RunningMovie() const
{
    return m_Running && m_Current < m_Steps.size() && m_Steps[m_Current].kind == EKind::Movie ? m_Steps[m_Current].movie
                                                                                              : nullptr;
}

int TLevelChain::RunningEmitter() const
{
    return m_Running && m_Current < m_Steps.size() && m_Steps[m_Current].kind == EKind::Effect ? m_Steps[m_Current].emitter
                                                                                               : -1;
}
