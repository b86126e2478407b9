// CAnimation: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct CAnimation
{
    std::string anim_name; // animation name
    float anim_rotation = 0.0f; // rotation
    engVector anim_pos; // position

    int animation = -1; // run-time handle, -1: none
};

inline const char* XmlItemTag(const CAnimation*) { return "animation"; }
void DeclareXmlMembers(MemberTiXmlBinding<CAnimation>& binding);
