// TLayerMovieDialogAnswer: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TLayerMovieDialogAnswer
{
    std::string text; // text key of the choice
    std::string movie; // movie played when it is chosen
    std::string last_phrase; // text key shown after the choice
    std::string icon_spt_name; // icon sprite of the choice
    engVector icon_spt_offset; // offset of the icon
};

inline const char* XmlItemTag(const TLayerMovieDialogAnswer*) { return "answer"; }
void DeclareXmlMembers(MemberTiXmlBinding<TLayerMovieDialogAnswer>& binding);
