// TAttachedMovie: a scripted movie taken by a control, a world object or a notebook
// page, with its offset, scale and the render pass it is drawn in. The movie itself
// stays with the movie registry; the record only marks it attached.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>

class CLayeredMovie;

struct TAttachedMovie
{
    CLayeredMovie* movie = nullptr; // null when none
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float scale = 1.0f;
    int32_t nesting = 0;  // raised while the movie updates
    uint8_t layer = 0;    // render pass the movie is drawn in

    // Makes the movie through the movie registry when the name is not empty.
    explicit TAttachedMovie(const std::string& movieName);
    explicit TAttachedMovie(CLayeredMovie* existing);

    void Update(float seconds);
    // Draws only in the record's own pass; a null position is (0, 0).
    void Render(const engVector* position, uint8_t layerFlag);
};
