// TMovieDescStr: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TMovieDesc.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TMovieDescStr
{
    std::vector<TMovieDesc> Movies_array; // the declared movies
};

void DeclareXmlMembers(MemberTiXmlBinding<TMovieDescStr>& binding);
