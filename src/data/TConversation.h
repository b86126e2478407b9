// TConversation: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TImage.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TConversation
{
    TImage image; // main picture of the line
    std::vector<TImage> Images; // further pictures
    std::vector<TImage> Particles; // particle emitters
    std::vector<TImage> Animations; // animations
    std::vector<TImage> Movies; // movies
    std::string speech; // text key of the line
    int align = 0; // alignment of the text
    int type = 0; // kind of line
    engVector talk_pos; // position of the text
    int time = 2; // time the line stays
    std::string sound; // sound key of the line
};

inline const char* XmlItemTag(const TConversation*) { return "Conversation"; }
void DeclareXmlMembers(MemberTiXmlBinding<TConversation>& binding);
