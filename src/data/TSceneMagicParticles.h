// TSceneMagicParticles: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TMagicParticleDescStruct.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TSceneMagicParticles
{
    std::vector<TMagicParticleDescStruct> lower_layer; // emitters drawn first
    std::vector<TMagicParticleDescStruct> middle_layer; // emitters of the middle layer
    std::vector<TMagicParticleDescStruct> upper_layer; // emitters drawn last
};

void DeclareXmlMembers(MemberTiXmlBinding<TSceneMagicParticles>& binding);
