#include "data/TAttachedMovie.h"

#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

TAttachedMovie::TAttachedMovie(const std::string& movieName)
{
    if (movieName.empty())
        return;
    movie = g_MovieManager.CreateMovie(movieName.c_str());
    if (movie)
    {
        CLayeredMovie::LoadLayers(movie, false);
        movie->attached = 1;
    }
}

TAttachedMovie::TAttachedMovie(CLayeredMovie* existing) : movie(existing)
{
    if (movie)
        movie->attached = 1;
}

void TAttachedMovie::Update(float seconds)
{
    ++nesting;
    if (movie)
        CLayeredMovie::Update(movie, seconds);
    --nesting;
}

void TAttachedMovie::Render(const engVector* position, uint8_t layerFlag)
{
    if (!movie || layerFlag != layer)
        return;
    const engVector origin = position ? *position : engVector();
    const engVector at(origin.x + offsetX, origin.y + offsetY);
    CLayeredMovie::Render(movie, &at, &scale);
}
