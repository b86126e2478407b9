// TReadWordsDesc: Mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TReadWordsDesc
{
    std::string Letters; // document of the letters (TLettersDesc)
    std::string cursor; // cursor name
    engVector position; // position of the text
    float width = 0.0f; // width
    float height = 0.0f; // height
    std::vector<std::string> words; // the words
    std::string user_sound1; // sound
    std::string user_sound2; // sound
};

void DeclareXmlMembers(MemberTiXmlBinding<TReadWordsDesc>& binding);
