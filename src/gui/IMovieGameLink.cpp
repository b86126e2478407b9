#include "gui/IMovieGameLink.h"

namespace
{
IMovieGameLink s_EmptyLink;
IMovieGameLink* s_Link = &s_EmptyLink;
} // namespace

void SetMovieGameLink(IMovieGameLink* link)
{
    s_Link = link ? link : &s_EmptyLink;
}

IMovieGameLink& MovieGameLink()
{
    return *s_Link;
}
