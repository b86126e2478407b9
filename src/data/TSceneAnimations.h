// TSceneAnimations: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/THOObject.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TSceneAnimations
{
    std::vector<THOObject> Objects; // animated objects of the scene; the scene starts an animation named by "name" for every ...
};

void DeclareXmlMembers(MemberTiXmlBinding<TSceneAnimations>& binding);
