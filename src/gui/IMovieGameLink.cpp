/*
 * Holds the current movie link, falling back to a do-nothing object instead of null.
 */
#include "gui/IMovieGameLink.h"

namespace
{
IMovieGameLink s_EmptyMovieLink;
IMovieGameLink* s_MovieLink = &s_EmptyMovieLink;
} // namespace

void SetMovieGameLink(IMovieGameLink* link)
{
    s_MovieLink = link ? link : &s_EmptyMovieLink;
}

IMovieGameLink& MovieGameLink()
{
    return *s_MovieLink;
}
