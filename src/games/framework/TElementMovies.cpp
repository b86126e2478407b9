/*
 * Takes a movie per element by name and keeps three lists in step: the movie of each element, its
 * playing flag, and each distinct movie once. Take fills them and Release empties them. Update and
 * Rewind walk the distinct list, so a shared movie is not advanced twice, while Start, Stop and
 * AdvancePlaying work from the flags.
 */
#include "games/framework/TElementMovies.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engVector.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>
#include <string>

void TElementMovies::Take(const std::vector<TSpriteStates>& elements, int game)
{
    Take(elements, game, &TSpriteStates::movie, "movie");
}

void TElementMovies::Take(const std::vector<TSpriteStates>& elements, int game, std::string TSpriteStates::*member,
                          const char* field)
{
    Release();
    // Sized to the element list, with null for elements without a movie, so that an element's
    // index fits both lists.
    m_Movies.assign(elements.size(), nullptr);
    m_Playing.assign(elements.size(), false);
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        const std::string& name = e.*member;
        if (name.empty())
            continue;
        m_Movies[i] = g_MovieManager.CreateMovie(name.c_str());
        if (!m_Movies[i])
        {
            if (std::string(field) == "movie")
                EngineLog("game_n=%d: element %d names the movie \"%s\", which is not declared; it shows none", game,
                          e.id, name.c_str());
            else
                EngineLog("game_n=%d: element %d's \"%s\" names the movie \"%s\", which is not declared; it shows none",
                          game, e.id, field, name.c_str());
        }
    }
    // Elements naming the same movie share one (the movie manager's): it plays once.
    for (CLayeredMovie* movie : m_Movies)
        if (movie && std::find(m_Distinct.begin(), m_Distinct.end(), movie) == m_Distinct.end())
            m_Distinct.push_back(movie);
}

void TElementMovies::Release()
{
    // Walks the list per element, not the distinct one: each successful CreateMovie took its own
    // reference, so three elements sharing a movie release it three times.
    for (CLayeredMovie* movie : m_Movies)
        if (movie)
            g_MovieManager.ReleaseMovie(movie);
    m_Movies.clear();
    m_Playing.clear();
    m_Distinct.clear();
}

void TElementMovies::Update(float dt)
{
    for (CLayeredMovie* movie : m_Distinct)
        CLayeredMovie::Update(movie, dt);
}

void TElementMovies::Rewind()
{
    for (CLayeredMovie* movie : m_Distinct)
        CLayeredMovie::LoadLayers(movie, false);
}

void TElementMovies::RewindOf(size_t index)
{
    if (CLayeredMovie* movie = Of(index))
        CLayeredMovie::LoadLayers(movie, false);
}

void TElementMovies::Draw(size_t index, const engVector& place, float alpha)
{
    CLayeredMovie* movie = Of(index);
    if (!movie)
        return;
    const float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 255.0f);
    movie->SetAlphaCap(static_cast<int32_t>(a));
    CLayeredMovie::Render(movie, &place, nullptr);
}

bool TElementMovies::Start(size_t index)
{
    CLayeredMovie* movie = Of(index);
    if (!movie)
        return false;
    bool shared = false;
    // Looks for another element already playing the same movie; rewinding then would throw that
    // one back to its start.
    for (size_t i = 0; i < m_Movies.size(); ++i)
        if (i != index && m_Playing[i] && m_Movies[i] == movie)
            shared = true;
    if (!shared)
        CLayeredMovie::LoadLayers(movie, false);
    // An element that already plays alone is rewound and goes on playing.
    m_Playing[index] = true;
    return true;
}

void TElementMovies::Stop(size_t index)
{
    // Only the flag changes: the movie keeps its position, and a sharing element that still plays
    // keeps it running.
    if (index < m_Playing.size())
        m_Playing[index] = false;
}

void TElementMovies::StopAll()
{
    std::fill(m_Playing.begin(), m_Playing.end(), false);
}

bool TElementMovies::HasEnded(size_t index) const
{
    // IsPlaying checks the index, and Start sets the flag only where there is a movie, so the
    // pointer is not null here.
    return IsPlaying(index) && m_Movies[index]->IsFinished();
}

bool TElementMovies::AnyPlaying() const
{
    return std::find(m_Playing.begin(), m_Playing.end(), true) != m_Playing.end();
}

void TElementMovies::AdvancePlaying(float dt)
{
    for (CLayeredMovie* movie : m_Distinct)
        for (size_t i = 0; i < m_Movies.size(); ++i)
            if (m_Playing[i] && m_Movies[i] == movie)
            {
                CLayeredMovie::Update(movie, dt);
                // One playing element is enough: two sharing a movie with dt 0.1 advance it by
                // 0.1, not 0.2.
                break;
            }
}
