// TStateGlobalSub: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

class CSprite;

struct TStateGlobalSub
{
    std::string sprite; // sprite of the state
    std::string font; // font of the name text in that state

    int runtimeValue1 = 0;
    int runtimeValue2 = 0;
    // Run-time part: the sprite obtained from the room's resource group (not owned).
    CSprite* runtimeSprite = nullptr;
};

void DeclareXmlMembers(MemberTiXmlBinding<TStateGlobalSub>& binding);
