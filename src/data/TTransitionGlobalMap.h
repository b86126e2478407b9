// TTransitionGlobalMap: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

class CSprite;

struct TTransitionGlobalMap
{
    std::string particle; // particle emitter shown at the transition
    engVector position; // position
    float click_radius = 0.0f; // radius around the position that takes the click
    int dst_room = -1; // number of the room it leads to
    std::string sprite_select; // sprite shown under the pointer
    engVector sprite_position; // position of that sprite

    // Run-time part.
    std::string runtimeName;
    int runtimeValue1 = 0;
    int runtimeValue2 = 0;
    bool runtimeFlag = true; // enabled
    CSprite* runtimeSprite = nullptr; // of sprite_select, not owned
};

inline const char* XmlItemTag(const TTransitionGlobalMap*) { return "tranisition"; }
void DeclareXmlMembers(MemberTiXmlBinding<TTransitionGlobalMap>& binding);
