/*
 * Plays one movie at a time for a catch game: Start takes it by name, Update advances it each
 * frame, and Release gives it back.
 */
#include "games/mini/timing/TCatchMovieStep.h"

#include "engine/EngineRef.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

bool TCatchMovieStep::Start(const std::string& name, const engVector* at, const std::string& owner, const char* what)
{
    Release();
    m_Movie = g_MovieManager.CreateMovie(name.c_str());
    if (!m_Movie)
    {
        EngineLog("%s: the %s \"%s\" is no movie; its step is skipped", owner.c_str(), what, name.c_str());
        return false;
    }
    if (at)
        m_Movie->position = *at;
    CLayeredMovie::LoadLayers(m_Movie, false);
    CLayeredMovie::Update(m_Movie, 0.0f);
    return true;
}

bool TCatchMovieStep::Update(float dt)
{
    if (!m_Movie)
        return false;
    // The movie advances before it is asked, so the frame that ends it already returns false.
    CLayeredMovie::Update(m_Movie, dt);
    return !m_Movie->IsFinished();
}

void TCatchMovieStep::Release()
{
    g_MovieManager.ReleaseMovie(m_Movie);
    // Clearing the pointer keeps a later Release from giving the same reference back twice.
    m_Movie = nullptr;
}
