// TMovieDesc: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TMovieDesc
{
    std::string Name; // name under which the movie is played
    std::string Dir; // path of the movie file (root "Scene")
};

inline const char* XmlItemTag(const TMovieDesc*) { return "Movie"; }
void DeclareXmlMembers(MemberTiXmlBinding<TMovieDesc>& binding);
