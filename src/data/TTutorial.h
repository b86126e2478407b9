// TTutorial: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TTutorial
{
    int game_type = -1; // game type the page explains
    std::string inventory_obj; // inventory object shown with the page
    std::string text_caption; // text key of the caption
    std::string text_description; // text key of the text
    std::string sprite_back; // background sprite
    std::string anim_name; // animation shown on the page
};

inline const char* XmlItemTag(const TTutorial*) { return "tutorial"; }
void DeclareXmlMembers(MemberTiXmlBinding<TTutorial>& binding);
