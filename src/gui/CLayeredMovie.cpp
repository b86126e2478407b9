#include "gui/CLayeredMovie.h"

#include "shell/CEventDispatcher.h"

CLayeredMovie::CLayeredMovie(const std::string& name, const TArdwynMovie& description)
    : m_name(name), m_description(description)
{
}

CLayeredMovie::~CLayeredMovie()
{
    Stop();
}

void CLayeredMovie::LoadLayers(CLayeredMovie* movie, int)
{
    if (movie)
        movie->m_layersLoaded = true;
}

void CLayeredMovie::Start()
{
    m_time = 0.0f;
    m_finished = false;
    m_playing = true;
    g_EventDispatcher.PushArgument(m_name);
    g_EventDispatcher.Send(EVENT_KIND_GAME, 21, EVENT_ANY_SOURCE);
}

void CLayeredMovie::Update(CLayeredMovie* movie, float dt)
{
    if (!movie || !movie->enabled_ || !movie->m_playing)
        return;
    movie->m_time += dt;
    if (movie->m_description.life_time > 0.0f && movie->m_time >= movie->m_description.life_time)
    {
        movie->m_finished = true;
        movie->Stop();
    }
}

void CLayeredMovie::Render(CLayeredMovie* movie, const engVector*, const float*)
{
    if (!movie || !movie->enabled_)
        return;
    // Layers are not drawn: a movie renders nothing, loaded or not.
}

void CLayeredMovie::Stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    g_EventDispatcher.PushArgument(m_name);
    g_EventDispatcher.Send(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE);
}
