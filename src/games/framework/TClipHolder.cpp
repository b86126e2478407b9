/*
 * Pairs each movie taken from the movie manager with one release, and passes starting, advancing
 * and drawing on to the layered movie. With no clip held these calls do nothing, so callers need
 * not ask first.
 */
#include "games/framework/TClipHolder.h"

#include "engine/engVector.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>

TClipHolder& TClipHolder::operator=(TClipHolder&& other) noexcept
{
    if (this != &other)
    {
        // The clip held so far goes back first; overwriting the pointer would lose its reference.
        Reset();
        m_Clip = other.m_Clip;
        other.m_Clip = nullptr;
    }
    return *this;
}

bool TClipHolder::Take(const std::string& name)
{
    Reset();
    if (!name.empty())
        m_Clip = g_MovieManager.CreateMovie(name.c_str());
    return m_Clip != nullptr;
}

void TClipHolder::Start()
{
    if (m_Clip)
        CLayeredMovie::LoadLayers(m_Clip, false);
}

void TClipHolder::Advance(float dt)
{
    if (m_Clip)
        CLayeredMovie::Update(m_Clip, dt);
}

void TClipHolder::Reset()
{
    if (m_Clip)
        g_MovieManager.ReleaseMovie(m_Clip);
    m_Clip = nullptr;
}

bool TClipHolder::Finished() const
{
    return m_Clip && m_Clip->IsFinished();
}

void TClipHolder::Draw(const engVector& offset, float alpha) const
{
    if (!m_Clip)
        return;
    // Replaced before the clamp, since converting NaN to an integer is undefined.
    const float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 255.0f);
    m_Clip->SetAlphaCap(static_cast<int32_t>(a));
    CLayeredMovie::Render(m_Clip, &offset, nullptr);
}
